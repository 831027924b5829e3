// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// Load's and Save's calls (ReadSaveStateFields, and WriteSaveStateFieldsOver
// with the check of the file and its fields) against a baseline that makes
// the same system calls by hand, on a file of a save state's size and on a
// sparse file of 4 GiB: the cost must not grow with the file. Beside them,
// for the reader only, the fewest calls that move the bytes (open, the
// reads or the writes, for Save the flush, close): how far the checks
// before writing stand from the disk's own cost. The three take turns on
// one file, each first in turn, and each write puts other values into the
// fields than the last one did: a flush of bytes that changed nothing, or
// of a file whose times did not move, is nearly free, and would flatter
// whichever side got it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "archive_signature.h"
#include "os_file_access.h"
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

// The same calls that the editor makes: stat of the name (a folder or a
// device is never opened), open, fstat, the archive check's
// read of the first bytes, the field reads, for Save the field writes, a
// second fstat (the length check) and fsync, then close. Nothing is checked
// beyond what keeps the loop honest.
void BaselineRead(const std::string &name, unsigned char out[5]) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::abort();
    }
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    unsigned char head[korvane::kArchiveHeadLength];
    if (fd < 0 || ::fstat(fd, &st) != 0 || ::pread(fd, head, sizeof head, 0) != sizeof head ||
        ::pread(fd, out, 1, 10000) != 1 || ::pread(fd, out + 1, 2, 267923) != 2 ||
        ::pread(fd, out + 3, 2, 268179) != 2 || ::close(fd) != 0) {
        std::abort();
    }
}

using Bytes = std::array<unsigned char, 5>;

Bytes FieldBytes(const korvane::SaveStateValues &values) {
    const auto byte = [](int value, int shift) {
        return static_cast<unsigned char>(static_cast<unsigned>(value) >> shift & 0xFF);
    };
    return {byte(values[0], 0), byte(values[1], 0), byte(values[1], 8), byte(values[2], 0),
            byte(values[2], 8)};
}

void BaselineSave(const std::string &name, const korvane::FileIdentity &expected_file,
                  const Bytes &expected, const Bytes &in) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::abort();
    }
    const int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    unsigned char head[korvane::kArchiveHeadLength];
    Bytes found{};
    if (fd < 0 || ::fstat(fd, &st) != 0 || ::pread(fd, head, sizeof head, 0) != sizeof head ||
        static_cast<std::uint64_t>(st.st_dev) != expected_file.device ||
        static_cast<std::uint64_t>(st.st_ino) != expected_file.file ||
        ::pread(fd, found.data(), 1, 10000) != 1 || ::pread(fd, &found[1], 2, 267923) != 2 ||
        ::pread(fd, &found[3], 2, 268179) != 2 || found != expected ||
        ::pwrite(fd, in.data(), 1, 10000) != 1 || ::pwrite(fd, &in[1], 2, 267923) != 2 ||
        ::pwrite(fd, &in[3], 2, 268179) != 2 || ::fstat(fd, &st) != 0 || ::fsync(fd) != 0 ||
        ::close(fd) != 0) {
        std::abort();
    }
}

// The fewest calls that read the fields, and that write them to the disk.
void FewestRead(const std::string &name, unsigned char out[5]) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::pread(fd, out, 1, 10000) != 1 || ::pread(fd, out + 1, 2, 267923) != 2 ||
        ::pread(fd, out + 3, 2, 268179) != 2 || ::close(fd) != 0) {
        std::abort();
    }
}

void FewestSave(const std::string &name, const Bytes &in) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 || ::pwrite(fd, in.data(), 1, 10000) != 1 || ::pwrite(fd, &in[1], 2, 267923) != 2 ||
        ::pwrite(fd, &in[3], 2, 268179) != 2 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        std::abort();
    }
}

// Save as the editor makes it: over the file that was loaded, while it holds
// the values that were loaded.
void EditorSave(const std::string &name, const korvane::FileIdentity &file,
                const korvane::SaveStateValues &expected, const korvane::SaveStateValues &values) {
    const korvane::SaveOutcome outcome = korvane::WriteSaveStateFieldsOver(
        korvane::SystemFileAccess(), name, values, {file, expected, true});
    if (outcome.check != korvane::SaveCheck::kAsExpected) {
        std::abort();
    }
}

double Median(std::vector<double> &times) {
    if (times.empty()) {
        return 0;
    }
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

// Runs `editor`, `baseline` and `fewest` once each per iteration, each of
// them first in turn, and reports the median time of each call, in
// microseconds, and the editor's against each of the others.
template <typename Editor, typename Baseline, typename Fewest>
void Interleaved(benchmark::State &state, Editor editor, Baseline baseline, Fewest fewest) {
    using Clock = std::chrono::steady_clock;
    std::array<std::vector<double>, 3> times;
    const auto timed = [&times](std::size_t which, auto call) {
        const auto start = Clock::now();
        call();
        times[which].push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    };
    const auto run = [&](std::size_t which) {
        switch (which) {
            case 0:
                timed(0, editor);
                break;
            case 1:
                timed(1, baseline);
                break;
            default:
                timed(2, fewest);
                break;
        }
    };
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < 3; ++i) {
            run((first + i) % 3);
        }
        first = (first + 1) % 3;
    }
    const double editor_us = Median(times[0]);
    const double baseline_us = Median(times[1]);
    const double fewest_us = Median(times[2]);
    state.counters["editor_us"] = editor_us;
    state.counters["baseline_us"] = baseline_us;
    state.counters["fewest_us"] = fewest_us;
    state.counters["ratio"] = baseline_us > 0 ? editor_us / baseline_us : 0;
    state.counters["ratio_fewest"] = fewest_us > 0 ? editor_us / fewest_us : 0;
}

void BM_Load(benchmark::State &state) {
    const std::string &name = FileFor(state);
    unsigned char bytes[5];
    Interleaved(
        state, [&] { benchmark::DoNotOptimize(korvane::ReadSaveStateFields(name)); },
        [&] {
            BaselineRead(name, bytes);
            benchmark::DoNotOptimize(bytes);
        },
        [&] {
            FewestRead(name, bytes);
            benchmark::DoNotOptimize(bytes);
        });
}

void BM_Save(benchmark::State &state) {
    const std::string &name = FileFor(state);
    // Two sets of values in turn: every Save, the editor's or the
    // baseline's, changes the bytes that the one before wrote.
    const std::array<korvane::SaveStateValues, 2> values = {{{7, 300, 400}, {8, 301, 401}}};
    const korvane::FileIdentity file =
        korvane::ReadSaveState(korvane::SystemFileAccess(), name).file;
    korvane::WriteSaveStateFields(name, values[0]);
    std::size_t held = 0;
    Interleaved(
        state,
        [&] {
            EditorSave(name, file, values[held], values[1 - held]);
            held = 1 - held;
        },
        [&] {
            BaselineSave(name, file, FieldBytes(values[held]), FieldBytes(values[1 - held]));
            held = 1 - held;
        },
        [&] {
            FewestSave(name, FieldBytes(values[1 - held]));
            held = 1 - held;
        });
}

// Arg 0: a file of a save state's size; arg 1: a sparse file of 4 GiB.
BENCHMARK(BM_Load)->Arg(0)->Arg(1);
BENCHMARK(BM_Save)->Arg(0)->Arg(1);

// Keeps the counters of every run (the medians' over repetitions, when
// there are repetitions) for the table at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                auto &kept = counters[run.run_name.str()];
                for (const auto &[name, counter] : run.counters) {
                    kept[name] = counter.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> counters;
};

}  // namespace

int main(int argc, char **argv) {
    // TMPDIR picks the file system: a flush costs what that disk makes it.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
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

    auto &c = reporter.counters;
    std::printf("\n%-6s %-14s %12s %12s %8s %10s %8s\n", "call", "file", "editor us",
                "baseline us", "ratio", "fewest us", "ratio");
    for (const char *call : {"Load", "Save"}) {
        for (const auto &[arg, label] : {std::pair{"0", "268181 bytes"}, {"1", "4 GiB sparse"}}) {
            const std::string name = std::string("BM_") + call + "/" + arg;
            if (c.contains(name)) {
                std::printf("%-6s %-14s %12.2f %12.2f %8.3f %10.2f %8.3f\n", call, label,
                            c[name]["editor_us"], c[name]["baseline_us"], c[name]["ratio"],
                            c[name]["fewest_us"], c[name]["ratio_fewest"]);
            }
        }
    }
    for (const char *call : {"Load", "Save"}) {
        const std::string small = std::string("BM_") + call + "/0";
        const std::string sparse = std::string("BM_") + call + "/1";
        if (c.contains(small) && c.contains(sparse) && c[small]["editor_us"] > 0) {
            std::printf("%s: 4 GiB sparse / 268181 bytes = %.3f\n", call,
                        c[sparse]["editor_us"] / c[small]["editor_us"]);
        }
    }
    return 0;
}
