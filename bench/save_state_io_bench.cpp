// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// ReadSaveStateFields and WriteSaveStateFields against a baseline that makes
// the same system calls by hand, on a file of a save state's size and on a
// sparse file of 4 GiB: the cost must not grow with the file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "archive_signature.h"
#include "save_state_io.h"

namespace {

std::string g_small_file;
std::string g_sparse_file;

const std::string &FileFor(const benchmark::State &state) {
    return state.range(0) == 0 ? g_small_file : g_sparse_file;
}

std::string MakeFile(const std::filesystem::path &path, off_t size) {
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    const char head[] = "ZSNES Save State File V0.6\x1a\x3c";
    if (fd < 0 || ::write(fd, head, sizeof head) != sizeof head || ::ftruncate(fd, size) != 0 ||
        ::close(fd) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return path;
}

// The same calls that the editor makes: open, fstat, the archive check's
// read of the first bytes, the field reads or writes, fsync after writing,
// close. Nothing is checked beyond what keeps the loop honest.
void BaselineRead(const std::string &name, unsigned char out[5]) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    unsigned char head[korvane::kArchiveHeadLength];
    if (fd < 0 || ::fstat(fd, &st) != 0 || ::pread(fd, head, sizeof head, 0) != sizeof head ||
        ::pread(fd, out, 1, 10000) != 1 || ::pread(fd, out + 1, 2, 267923) != 2 ||
        ::pread(fd, out + 3, 2, 268179) != 2 || ::close(fd) != 0) {
        std::abort();
    }
}

void BaselineWrite(const std::string &name, const unsigned char in[5]) {
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st {};
    unsigned char head[korvane::kArchiveHeadLength];
    if (fd < 0 || ::fstat(fd, &st) != 0 || ::pread(fd, head, sizeof head, 0) != sizeof head ||
        ::pwrite(fd, in, 1, 10000) != 1 || ::pwrite(fd, in + 1, 2, 267923) != 2 ||
        ::pwrite(fd, in + 3, 2, 268179) != 2 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        std::abort();
    }
}

void BM_ReadSaveStateFields(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(korvane::ReadSaveStateFields(FileFor(state)));
    }
}

void BM_BaselineRead(benchmark::State &state) {
    unsigned char bytes[5];
    for (auto _ : state) {
        BaselineRead(FileFor(state), bytes);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_WriteSaveStateFields(benchmark::State &state) {
    for (auto _ : state) {
        korvane::WriteSaveStateFields(FileFor(state), {7, 300, 400});
    }
}

void BM_BaselineWrite(benchmark::State &state) {
    const unsigned char bytes[5] = {7, 0x2C, 0x01, 0x90, 0x01};
    for (auto _ : state) {
        BaselineWrite(FileFor(state), bytes);
    }
}

// Arg 0: a file of a save state's size; arg 1: a sparse file of 4 GiB.
BENCHMARK(BM_ReadSaveStateFields)->Arg(0)->Arg(1);
BENCHMARK(BM_BaselineRead)->Arg(0)->Arg(1);
BENCHMARK(BM_WriteSaveStateFields)->Arg(0)->Arg(1);
BENCHMARK(BM_BaselineWrite)->Arg(0)->Arg(1);

// Collects the mean time of every run so that the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char **argv) {
    char pattern[] = "/tmp/korvane-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = pattern;
    g_small_file = MakeFile(dir / "small.zs1", 268181);
    g_sparse_file = MakeFile(dir / "sparse.zs1", off_t{4} << 30);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(dir);

    auto &t = reporter.times;
    std::printf("\n%-8s %-14s %12s %12s %8s\n", "call", "file", "editor", "baseline", "ratio");
    for (const char *call : {"Read", "Write"}) {
        for (const auto &[arg, label] : {std::pair{"0", "268181 bytes"}, {"1", "4 GiB sparse"}}) {
            const std::string editor = std::string("BM_") + call + "SaveStateFields/" + arg;
            const std::string baseline = std::string("BM_Baseline") + call + "/" + arg;
            if (t.contains(editor) && t.contains(baseline)) {
                std::printf("%-8s %-14s %12.0f %12.0f %8.3f\n", call, label, t[editor],
                            t[baseline], t[editor] / t[baseline]);
            }
        }
    }
    for (const char *call : {"ReadSaveStateFields", "WriteSaveStateFields"}) {
        const std::string small = std::string("BM_") + call + "/0";
        const std::string sparse = std::string("BM_") + call + "/1";
        if (t.contains(small) && t.contains(sparse)) {
            std::printf("%s: 4 GiB sparse / 268181 bytes = %.3f\n", call, t[sparse] / t[small]);
        }
    }
    return 0;
}
