// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// Reading and writing the three fields, run against the operating system's
// files and against the in-memory fake, so the fake is known to behave like
// the real thing wherever the other tests rely on it.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "memory_file_access.h"
#include "os_file_access.h"
#include "save_state_fixture.h"
#include "save_state_io.h"

namespace korvane::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct RealFiles {
    TempDir dir;
    OsFileAccess access;

    std::string Create(const std::string &name, const Bytes &bytes) {
        WriteFileBytes(dir.Path(name), bytes);
        return CoreFileName(dir.Path(name));
    }
    std::string CreateFolder(const std::string &name) {
        std::filesystem::create_directory(dir.Path(name));
        return CoreFileName(dir.Path(name));
    }
    std::string Missing(const std::string &name) const { return CoreFileName(dir.Path(name)); }
    bool Exists(const std::string &path) const {
        return std::filesystem::exists(FromCoreFileName(path));
    }
    Bytes Contents(const std::string &path) const { return ReadFileBytes(FromCoreFileName(path)); }
    // A new file renamed over the name, as programs save.
    void Replace(const std::string &path, const Bytes &bytes) {
        const std::filesystem::path target = FromCoreFileName(path);
        const std::filesystem::path copy = target.string() + ".new";
        WriteFileBytes(copy, bytes);
        std::filesystem::rename(copy, target);
    }
    // Another program writing into the file itself.
    void WriteInPlace(const std::string &path, std::size_t offset, const Bytes &bytes) {
        std::fstream file(FromCoreFileName(path), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(offset));
        file.write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.flush());
    }
};

struct FakeFiles {
    MemoryFileAccess access;

    std::string Create(const std::string &name, const Bytes &bytes) {
        access.Put("/fake/" + name, {bytes});
        return "/fake/" + name;
    }
    std::string CreateFolder(const std::string &name) {
        access.Put("/fake/" + name, {{}, MemoryFileAccess::Kind::kFolder});
        return "/fake/" + name;
    }
    std::string Missing(const std::string &name) const { return "/fake/" + name; }
    bool Exists(const std::string &path) const { return access.Exists(path); }
    Bytes Contents(const std::string &path) const { return access.Bytes(path); }
    void Replace(const std::string &path, const Bytes &bytes) { access.Put(path, {bytes}); }
    void WriteInPlace(const std::string &path, std::size_t offset, const Bytes &bytes) {
        access.WriteInPlace(path, offset, bytes);
    }
};

template <typename Files>
class SaveStateIoTest : public ::testing::Test {
protected:
    Files files;

    std::string SaveState(const FieldValues &values, std::size_t size = kShortestStateSize) {
        Bytes bytes = MakeSaveStateBytes(size);
        SetFieldValues(bytes, values);
        return files.Create("state.zs1", bytes);
    }
};

using Backends = ::testing::Types<RealFiles, FakeFiles>;
TYPED_TEST_SUITE(SaveStateIoTest, Backends);

TYPED_TEST(SaveStateIoTest, ReadsFieldEncodingsAtTheirEdges) {
    // The fixture stores each value as the tests' own table says: a byte
    // for Beans, two bytes low first and two's complement for hit points.
    const FieldValues cases[] = {
        {{"Beans", 255}, {"Player1HP", 32767}, {"Player2HP", -32768}},
        {{"Beans", 0}, {"Player1HP", -1}, {"Player2HP", 1}},
        {{"Beans", 128}, {"Player1HP", 300}, {"Player2HP", 0}},
        {{"Beans", 1}, {"Player1HP", -32768}, {"Player2HP", 32767}},
    };
    for (const FieldValues &values : cases) {
        const std::string name = this->SaveState(values);
        EXPECT_EQ(ReadSaveStateFields(this->files.access, name), InTableOrder(values))
            << "Beans " << values.at("Beans");
    }
}

TYPED_TEST(SaveStateIoTest, WriteChangesOnlyTheFieldBytesAndKeepsTheLength) {
    for (const std::size_t size : {kShortestStateSize, std::size_t{300000}}) {
        const std::string name =
            this->SaveState({{"Beans", 1}, {"Player1HP", 770}, {"Player2HP", 1284}}, size);
        const Bytes before = this->files.Contents(name);

        WriteSaveStateFields(
            this->files.access, name,
            InTableOrder({{"Beans", 200}, {"Player1HP", 300}, {"Player2HP", -2}}));

        Bytes after = this->files.Contents(name);
        ASSERT_EQ(after.size(), size);
        EXPECT_EQ(after[10000], 200);
        EXPECT_EQ(after[267923], 0x2C);
        EXPECT_EQ(after[267924], 0x01);
        EXPECT_EQ(after[268179], 0xFE);
        EXPECT_EQ(after[268180], 0xFF);
        for (const std::size_t offset : FieldByteOffsets()) {
            after[offset] = before[offset];
        }
        EXPECT_TRUE(after == before) << "a byte outside the fields changed";
    }
}

TYPED_TEST(SaveStateIoTest, WritingBackWhatWasReadLeavesTheFileUnchanged) {
    const std::string name =
        this->SaveState({{"Beans", 255}, {"Player1HP", -32768}, {"Player2HP", 0}});
    const Bytes before = this->files.Contents(name);

    WriteSaveStateFields(this->files.access, name, ReadSaveStateFields(this->files.access, name));

    EXPECT_TRUE(this->files.Contents(name) == before);
}

TYPED_TEST(SaveStateIoTest, ReadAfterWriteGivesTheValuesWritten) {
    const std::string name = this->SaveState({{"Beans", 0}, {"Player1HP", 0}, {"Player2HP", 0}});
    for (const SaveStateValues values : {SaveStateValues{255, 32767, -32768},
                                         SaveStateValues{0, 1, -1}, SaveStateValues{7, 300, 0}}) {
        WriteSaveStateFields(this->files.access, name, values);
        EXPECT_EQ(ReadSaveStateFields(this->files.access, name), values);
    }
}

// What a Load's read of `name`, or a Save's write, was refused with;
// nothing when it was not refused.
template <typename Files>
std::optional<SaveStateProblem> Refusal(Files &files, const std::string &name, bool writing) {
    try {
        if (writing) {
            WriteSaveStateFields(files.access, name, {9, 9, 9});
        } else {
            ReadSaveStateFields(files.access, name);
        }
    } catch (const SaveStateError &error) {
        return error.problem();
    }
    return std::nullopt;
}

// Both must be refused with `expected` and leave every byte as it was.
template <typename Files>
void ExpectRefusedAndUntouched(Files &files, const std::string &name,
                               const SaveStateProblem &expected) {
    const Bytes before = files.Contents(name);
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "save" : "load");
        EXPECT_EQ(Refusal(files, name, writing), expected);
        EXPECT_TRUE(files.Contents(name) == before) << "the file was changed";
    }
}

// Both must be refused as `kind`, naming the file; the system's reason, if
// any, is its own.
template <typename Files>
void ExpectRefusedAs(Files &files, const std::string &name, SaveStateProblem::Kind kind) {
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "save" : "load");
        const std::optional<SaveStateProblem> problem = Refusal(files, name, writing);
        ASSERT_TRUE(problem) << "not refused";
        EXPECT_EQ(problem->kind, kind);
        EXPECT_EQ(problem->file_name, name);
    }
}

TYPED_TEST(SaveStateIoTest, MissingFileIsReportedAndNeverCreated) {
    const std::string name = this->files.Missing("nothing-here.zst");
    ExpectRefusedAs(this->files, name, SaveStateProblem::Kind::kNotFound);
    EXPECT_FALSE(this->files.Exists(name));
}

using Naming = ArchiveFormat::Naming;

ArchiveFormat Compressed(std::string_view name, Naming naming = Naming::kName,
                         std::string_view other = {}) {
    return {ArchiveKind::kCompressed, name, naming, other};
}

ArchiveFormat Archive(std::string_view name) {
    return {ArchiveKind::kArchive, name};
}

SaveStateProblem ArchiveProblem(const std::string &name, const ArchiveFormat &format) {
    SaveStateProblem problem;
    problem.kind = SaveStateProblem::Kind::kArchive;
    problem.file_name = name;
    problem.archive_format = format;
    return problem;
}

TYPED_TEST(SaveStateIoTest, RefusesAFileTooShortAndLeavesItUntouched) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{10001}, std::size_t{268180}}) {
        SCOPED_TRACE(size);
        const std::string name =
            this->files.Create("short" + std::to_string(size) + ".zs1", MakeSaveStateBytes(size));
        SaveStateProblem expected;
        expected.kind = SaveStateProblem::Kind::kTooShort;
        expected.file_name = name;
        expected.size = size;
        ExpectRefusedAndUntouched(this->files, name, expected);
    }
}

// Archives and compressed files as their own tools write them, from a state
// that begins with the emulator's header: tests/archives/make_archives.sh
// makes them into the folder KORVANE_TEST_ARCHIVES before the tests run.
// Each is longer than a save state, so only its signature keeps a Save out.
TYPED_TEST(SaveStateIoTest, RefusesArchivesMadeByTheirOwnToolsAndLeavesThemUntouched) {
    const std::filesystem::path folder = std::filesystem::path(KORVANE_TEST_ARCHIVES);
    ASSERT_TRUE(std::filesystem::exists(folder / "state.zs1"))
        << folder << " holds no archives: tests/archives/make_archives.sh makes them";
    const std::pair<const char *, ArchiveFormat> cases[] = {
        {"state.zst", Compressed("Zstandard")},
        {"state.skippable.zst", Compressed("Zstandard", Naming::kEither, "LZ4")},
        {"state.zs1.gz", Compressed("gzip")},
        {"state.zs1.bz2", Compressed("bzip2")},
        {"state.zs1.xz", Compressed("xz")},
        {"state.zs1.lzma", Compressed("LZMA")},
        {"state.zs1.lz4", Compressed("LZ4")},
        {"state.zs1.legacy.lz4", Compressed("LZ4", Naming::kLegacy)},
        {"state.zs1.lz", Compressed("lzip")},
        {"state.zs1.Z", Compressed("compress", Naming::kProgram, ".Z")},
        {"state.zs1.lzo", Compressed("lzop")},
        {"state.zs1.zz", Compressed("zlib")},
        {"state.zs1.lrz", Compressed("lrzip")},
        {"state.zs1.rz", Compressed("rzip")},
        {"state.zs1.szdd", Compressed("SZDD", Naming::kMakers, "Microsoft")},
        {"state.zs1.zip", Archive("zip")},
        {"state.sfx.zip", Archive("zip")},
        {"state.zs1.7z", Archive("7-Zip")},
        {"state.zs1.cab", Archive("Microsoft Cabinet")},
        {"state.zs1.ustar.tar", Archive("tar")},
        {"state.zs1.gnu.tar", Archive("tar")},
        {"state.zs1.v7.tar", Archive("tar")},
        {"state.zs1.newc.cpio", Archive("cpio")},
        {"state.zs1.odc.cpio", Archive("cpio")},
        {"state.zs1.bin.cpio", Archive("cpio")},
        {"state.zs1.a", Archive("ar")},
        {"state.zs1.arj", Archive("ARJ")},
        {"state.zs1.sqsh", Archive("squashfs")},
    };
    for (const auto &[file, format] : cases) {
        SCOPED_TRACE(file);
        const Bytes bytes = ReadFileBytes(folder / file);
        ASSERT_GT(bytes.size(), kShortestStateSize);
        const std::string name = this->files.Create(file, bytes);
        ExpectRefusedAndUntouched(this->files, name, ArchiveProblem(name, format));
    }
    // The state that they were made from loads.
    const std::string state = this->files.Create("state.zs1", ReadFileBytes(folder / "state.zs1"));
    EXPECT_NO_THROW(ReadSaveStateFields(this->files.access, state));
}

// The formats that no Debian tool writes, and the edges of the signatures:
// their published first bytes, on a file of a save state's size.
TYPED_TEST(SaveStateIoTest, RefusesArchivesKnownByTheirPublishedHeaders) {
    struct Case {
        std::string label;
        std::size_t offset;
        Bytes magic;
        ArchiveFormat format;
    };
    const Case cases[] = {
        {"RAR 4", 0, {'R', 'a', 'r', '!', 0x1A, 0x07, 0x00, 0xCF, 0x90, 0x73}, Archive("RAR")},
        {"RAR 5", 0, {'R', 'a', 'r', '!', 0x1A, 0x07, 0x01, 0x00, 0x33, 0x92}, Archive("RAR")},
        {"Zstandard v0.1", 0, {0xFD, 0x2F, 0xB5, 0x1E}, Compressed("Zstandard")},
        {"Zstandard v0.2", 0, {0x22, 0xB5, 0x2F, 0xFD}, Compressed("Zstandard")},
        {"Zstandard v0.5", 0, {0x25, 0xB5, 0x2F, 0xFD}, Compressed("Zstandard")},
        {"Zstandard v0.7", 0, {0x27, 0xB5, 0x2F, 0xFD}, Compressed("Zstandard")},
        {"small Zstandard", 0, {0x28, 0xB5, 0x2F, 0xFD}, Compressed("Zstandard")},
        {"last skippable frame",
         0,
         {0x5F, 0x2A, 0x4D, 0x18},
         Compressed("Zstandard", Naming::kEither, "LZ4")},
        {"empty zip", 0, {'P', 'K', 0x05, 0x06}, Archive("zip")},
        {"spanned zip", 0, {'P', 'K', 0x07, 0x08}, Archive("zip")},
        {"ACE", 7, {'*', '*', 'A', 'C', 'E', '*', '*'}, Archive("ACE")},
        {"LHA", 2, {'-', 'l', 'h', '5', '-'}, Archive("LHA")},
        {"LArc", 2, {'-', 'l', 'z', 's', '-'}, Archive("LHA")},
        {"PMarc 0", 2, {'-', 'p', 'm', '0', '-'}, Archive("PMarc")},
        {"PMarc 1", 2, {'-', 'p', 'm', '1', '-'}, Archive("PMarc")},
        {"PMarc 2", 2, {'-', 'p', 'm', '2', '-'}, Archive("PMarc")},
        {"RPM", 0, {0xED, 0xAB, 0xEE, 0xDB}, Archive("RPM")},
        {"xar", 0, {'x', 'a', 'r', '!'}, Archive("xar")},
        {"Snappy",
         0,
         {0xFF, 0x06, 0x00, 0x00, 's', 'N', 'a', 'P', 'p', 'Y'},
         Compressed("Snappy")},
        {"KWAJ",
         0,
         {'K', 'W', 'A', 'J', 0x88, 0xF0, 0x27, 0xD1},
         Compressed("KWAJ", Naming::kMakers, "Microsoft")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Bytes bytes = MakeSaveStateBytes(270000);
        std::copy(c.magic.begin(), c.magic.end(), bytes.begin() + static_cast<long>(c.offset));
        // The smallest file that shows the signature whole is refused too.
        for (const std::size_t size : {bytes.size(), c.offset + c.magic.size()}) {
            bytes.resize(size);
            const std::string name = this->files.Create(c.label + ".zs1", bytes);
            ExpectRefusedAndUntouched(this->files, name, ArchiveProblem(name, c.format));
        }
    }
}

// No signature refuses a file that begins with the emulator's header, even
// one that carries a signature further on or ends as a zip does; and the
// header is not required, only told.
TYPED_TEST(SaveStateIoTest, LoadsStatesWithOrWithoutTheEmulatorsHeader) {
    const Bytes with_header = MakeSaveStateBytes(kShortestStateSize);
    Bytes with_tar_magic = with_header;
    const std::string ustar = "ustar";
    std::copy(ustar.begin(), ustar.end(), with_tar_magic.begin() + 257);
    Bytes with_zip_end = with_header;
    const Bytes end_record = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0,
                              0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::copy(end_record.begin(), end_record.end(), with_zip_end.end() - 22);
    const std::tuple<const char *, Bytes, bool> cases[] = {
        {"with header.zs1", with_header, true},
        {"with tar magic.zs1", with_tar_magic, true},
        {"with a zip's end.zs1", with_zip_end, true},
        {"without header.zs1", MakeSaveStateBytes(kShortestStateSize, 1, Header::kWithout), false},
    };
    for (const auto &[file, bytes, has_header] : cases) {
        SCOPED_TRACE(file);
        const std::string name = this->files.Create(file, bytes);
        EXPECT_EQ(ReadSaveState(this->files.access, name).has_header, has_header);
        EXPECT_NO_THROW(WriteSaveStateFields(this->files.access, name, {1, 1, 1}));
    }
}

// Without the header, a zip is known by its end record, whose comment
// reaches to the file's end; a tar header in the V7 layout by its checksum.
TYPED_TEST(SaveStateIoTest, RefusesHeaderlessFilesByAZipEndOrAV7TarChecksum) {
    const auto headerless = [] { return MakeSaveStateBytes(270000, 3, Header::kWithout); };
    const auto with_end = [&](std::size_t comment, std::size_t after) {
        Bytes bytes = headerless();
        const std::size_t at = bytes.size() - after - comment - 22;
        const Bytes record = {'P', 'K', 5, 6};
        std::copy(record.begin(), record.end(), bytes.begin() + static_cast<long>(at));
        bytes[at + 20] = static_cast<std::uint8_t>(comment & 0xFF);
        bytes[at + 21] = static_cast<std::uint8_t>(comment >> 8);
        return bytes;
    };
    const auto v7_tar = [&](int checksum_delta) {
        Bytes bytes = headerless();
        std::fill_n(bytes.begin(), 512, std::uint8_t{0});
        const std::string name = "state.zs1";
        std::copy(name.begin(), name.end(), bytes.begin());
        std::fill_n(bytes.begin() + 148, 8, std::uint8_t{' '});
        long sum = 0;
        for (std::size_t i = 0; i < 512; ++i) {
            sum += bytes[i];
        }
        char field[24];
        std::snprintf(field, sizeof field, "%06lo", sum + checksum_delta);
        std::copy_n(field, 7, bytes.begin() + 148);  // six digits and a NUL
        return bytes;
    };
    const std::tuple<std::string, Bytes, bool> cases[] = {
        {"zip end, no comment", with_end(0, 0), true},
        {"zip end, longest comment", with_end(65535, 0), true},
        {"zip end, comment too short to reach the end", with_end(10, 5), false},
        {"V7 tar", v7_tar(0), true},
        {"V7 tar, wrong checksum", v7_tar(1), false},
    };
    for (const auto &[label, bytes, refused] : cases) {
        SCOPED_TRACE(label);
        const std::string name = this->files.Create(label + ".zs1", bytes);
        const ArchiveFormat format = Archive(label.starts_with("zip") ? "zip" : "tar");
        if (refused) {
            ExpectRefusedAndUntouched(this->files, name, ArchiveProblem(name, format));
        } else {
            EXPECT_FALSE(ReadSaveState(this->files.access, name).has_header);
        }
    }
}

// A Save that expects the file that Load read, holding what Load read, writes
// nothing into another file under the name or over another program's values;
// the file that it wrote is what the next Save expects.
TYPED_TEST(SaveStateIoTest, WritesOnlyOverTheFileAndValuesExpected) {
    const std::string name = this->SaveState({{"Beans", 5}, {"Player1HP", 10}, {"Player2HP", 20}});
    const SaveStateContents loaded = ReadSaveState(this->files.access, name);
    EXPECT_EQ(loaded.values, InTableOrder({{"Beans", 5}, {"Player1HP", 10}, {"Player2HP", 20}}));

    SaveOutcome outcome = WriteSaveStateFieldsOver(this->files.access, name, {6, 10, 20},
                                                   {loaded.file, loaded.values});
    EXPECT_EQ(outcome.check, SaveCheck::kAsExpected);
    EXPECT_EQ(outcome.file, loaded.file);
    EXPECT_EQ(this->files.Contents(name)[10000], 6);
    // Its own Save changed the file; the next expects what it wrote.
    outcome = WriteSaveStateFieldsOver(this->files.access, name, {7, 10, 20},
                                       {outcome.file, {6, 10, 20}});
    EXPECT_EQ(outcome.check, SaveCheck::kAsExpected);
    const SaveStateVersion expected{outcome.file, {7, 10, 20}};

    this->files.WriteInPlace(name, FindTestField("Player1HP")->offset,
                             {99});  // another program's Player 1 HP
    Bytes before = this->files.Contents(name);
    EXPECT_EQ(WriteSaveStateFieldsOver(this->files.access, name, {8, 10, 20}, expected).check,
              SaveCheck::kChanged);
    EXPECT_TRUE(this->files.Contents(name) == before);

    this->files.Replace(name, MakeSaveStateBytes(kShortestStateSize, 4));
    before = this->files.Contents(name);
    const SaveStateVersion after_change{expected.file, {7, 99, 20}};
    EXPECT_EQ(WriteSaveStateFieldsOver(this->files.access, name, {8, 10, 20}, after_change).check,
              SaveCheck::kOtherFile);
    EXPECT_TRUE(this->files.Contents(name) == before);
    // What the user confirms is written, into the file now under the name.
    EXPECT_NE(WriteSaveStateFields(this->files.access, name, {8, 10, 20}), expected.file);
    EXPECT_EQ(this->files.Contents(name)[10000], 8);
}

// A NUL ends a name for the system, which would then open "state.zs1".
TYPED_TEST(SaveStateIoTest, ANameWithANulIsRefusedAndNothingElseIsOpened) {
    const std::string name = this->SaveState({{"Beans", 5}, {"Player1HP", 10}, {"Player2HP", 20}});
    const Bytes before = this->files.Contents(name);
    const std::string with_nul = name + std::string("\0.txt", 5);
    for (const bool writing : {false, true}) {
        SCOPED_TRACE(writing ? "save" : "load");
        const std::optional<SaveStateProblem> problem = Refusal(this->files, with_nul, writing);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->kind, SaveStateProblem::Kind::kNulInName);
    }
    EXPECT_TRUE(this->files.Contents(name) == before);
}

TYPED_TEST(SaveStateIoTest, RefusesAFolderOnLoadAndOnSave) {
    ExpectRefusedAs(this->files, this->files.CreateFolder("folder.zs1"),
                    SaveStateProblem::Kind::kIsFolder);
}

// What only a fault-injecting file can reach: every write, the flush and the
// close are checked, and the file is never left open.
class SaveStateFaultTest : public ::testing::Test {
protected:
    FakeFiles files;
    std::string name = files.Create("state.zs1", MakeSaveStateBytes(kShortestStateSize));
};

TEST_F(SaveStateFaultTest, EveryFailureWhileSavingIsReported) {
    using Faults = MemoryFileAccess::Faults;
    // Each field that a write reached before the failure holds its new
    // value, as read back (through the name again after a failed close);
    // the others hold their old ones.
    struct Case {
        std::string label;
        void (*inject)(Faults &);
        std::size_t fields_written;
    };
    const Case cases[] = {
        {"first write", [](Faults &f) { f.fail_write_number = 1; }, 0},
        {"second write", [](Faults &f) { f.fail_write_number = 2; }, 1},
        {"third write", [](Faults &f) { f.fail_write_number = 3; }, 2},
        {"flush", [](Faults &f) { f.fail_flush = true; }, kFieldCount},
        {"close", [](Faults &f) { f.fail_close = true; }, kFieldCount},
    };
    const SaveStateValues before = ReadSaveStateFields(files.access, name);
    const SaveStateValues meant = InTableOrder({{"Beans", 1}, {"Player1HP", 2}, {"Player2HP", 3}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        files.access.Put(name, {MakeSaveStateBytes(kShortestStateSize)});
        files.access.faults = {};
        c.inject(files.access.faults);
        try {
            WriteSaveStateFields(files.access, name, meant);
            ADD_FAILURE() << "the failure was not reported";
        } catch (const SaveStateError &error) {
            const SaveStateProblem &problem = error.problem();
            EXPECT_EQ(problem.kind, SaveStateProblem::Kind::kWriteFailed);
            EXPECT_FALSE(problem.system_reason.empty());
            ASSERT_TRUE(problem.left.values_known);
            for (std::size_t i = 0; i < kFieldCount; ++i) {
                SCOPED_TRACE(kSaveStateFields[i].name);
                const bool written = i < c.fields_written;
                EXPECT_EQ(problem.left.values[i], written ? meant[i] : before[i]);
                EXPECT_EQ(problem.fields[i], before[i] == meant[i] ? FieldWrite::kUnchanged
                                             : written             ? FieldWrite::kSaved
                                                                   : FieldWrite::kNotSaved);
            }
        }
        EXPECT_EQ(files.access.open_now(), 0);
    }
}

// Cut short by another program while the bytes went in, the file has been
// grown back by them: a failure, never a success. (A file of exactly the
// fields' length, cut and grown back to it, can't be told by its length.)
TEST_F(SaveStateFaultTest, AFileCutShortWhileSavingIsReported) {
    const std::string longer = files.Create("longer.zs1", MakeSaveStateBytes(300000));
    files.access.faults.cut_after_first_write = 100;
    try {
        WriteSaveStateFields(files.access, longer, {1, 2, 3});
        ADD_FAILURE() << "the cut was not reported";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kCutWhileSaving);
    }
    EXPECT_EQ(files.access.open_now(), 0);
}

TEST_F(SaveStateFaultTest, AFailedReadIsReported) {
    files.access.faults.fail_read = true;
    try {
        ReadSaveStateFields(files.access, name);
        ADD_FAILURE() << "the failure was not reported";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kReadFailed);
        EXPECT_EQ(error.problem().system_reason, "Input/output error");
    }
    EXPECT_EQ(files.access.open_now(), 0);
}

TEST_F(SaveStateFaultTest, NothingIsWrittenIntoARefusedOrReadOnlyFile) {
    files.access.Put("/fake/short", {MakeSaveStateBytes(100)});
    files.access.Put("/fake/read-only", {MakeSaveStateBytes(kShortestStateSize), {}, true});
    EXPECT_THROW(WriteSaveStateFields(files.access, "/fake/short", {1, 1, 1}), SaveStateError);
    EXPECT_THROW(WriteSaveStateFields(files.access, "/fake/read-only", {1, 1, 1}), SaveStateError);
    EXPECT_EQ(files.access.writes(), 0);
    EXPECT_EQ(files.access.open_now(), 0);
    // Reading needs no write access.
    EXPECT_NO_THROW(ReadSaveStateFields(files.access, "/fake/read-only"));
}

// A value that its field can't store is refused before the file is opened,
// rather than cut to its low bits.
TEST_F(SaveStateFaultTest, AValueThatItsFieldCantStoreIsRefusedBeforeOpening) {
    for (const SaveStateValues values :
         {SaveStateValues{256, 1, 1}, SaveStateValues{-1, 1, 1}, SaveStateValues{0, 32768, 1},
          SaveStateValues{0, 1, -32769}}) {
        EXPECT_THROW(WriteSaveStateFields(files.access, name, values), std::out_of_range)
            << values[0] << ", " << values[1] << ", " << values[2];
    }
    EXPECT_EQ(files.access.opens(), 0);
}

// What only the operating system's files show.
class OsFileTest : public ::testing::Test {
protected:
    RealFiles files;
};

TEST_F(OsFileTest, ReadOnlyFileLoadsButIsNotWritten) {
    Bytes bytes = MakeSaveStateBytes(kShortestStateSize);
    const FieldValues values{{"Beans", 42}, {"Player1HP", 10}, {"Player2HP", 20}};
    SetFieldValues(bytes, values);
    const std::string name = files.Create("read-only.zs1", bytes);
    // On Windows this sets the file's read-only attribute.
    std::filesystem::permissions(FromCoreFileName(name), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
    if (std::fstream(FromCoreFileName(name), std::ios::in | std::ios::out)) {
        GTEST_SKIP() << "this user writes into read-only files (root does, also under Wine); "
                        "the fake covers this case";
    }

    EXPECT_EQ(ReadSaveStateFields(files.access, name), InTableOrder(values));
    try {
        WriteSaveStateFields(files.access, name, {1, 1, 1});
        ADD_FAILURE() << "a read-only file was written";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kAccessDenied);
        EXPECT_EQ(error.problem().system_code, std::errc::permission_denied);
    }
    EXPECT_TRUE(files.Contents(name) == bytes);
}

// The system's error comes as the portable condition too, errno's or
// Windows' alike, so that the window can word it in the user's language.
TEST_F(OsFileTest, TheSystemsErrorComesAsItsPortableCondition) {
    try {
        ReadSaveStateFields(files.access, files.Missing("gone.zs1"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kNotFound);
        EXPECT_EQ(error.problem().system_code, std::errc::no_such_file_or_directory);
    }
}

TEST_F(OsFileTest, ANameWithLettersBeyondAsciiIsReadAndWritten) {
    const std::string name = files.Create("Spielstand \u00e4\u00f6\u00fc \u30bb\u30fc\u30d6.zs1",
                                          MakeSaveStateBytes(kShortestStateSize));
    WriteSaveStateFields(files.access, name, {7, 300, -2});
    EXPECT_EQ(ReadSaveStateFields(files.access, name), (SaveStateValues{7, 300, -2}));
    EXPECT_EQ(files.Contents(name).size(), kShortestStateSize);
}

TEST_F(OsFileTest, NonRegularFilesAreRefusedWithoutWaiting) {
#ifdef _WIN32
    // The reserved devices, with or without an extension or a folder, some
    // of which Windows opens (NUL, COM1) and some of which it fails to (a
    // printer that isn't there, the console of a windowed program);
    // Windows has no named pipes in the file system.
    const std::vector<std::string> names = {
        "NUL", "COM1", "AUX.zs1", "CON", "CON.zs1", "LPT1", "PRN.zs1", files.Missing("LPT2.zs1")};
#else
    const std::string fifo = files.Missing("pipe.zs1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A socket, which open() would refuse with "no such device or address".
    const std::string socket_name = files.Missing("socket.zs1");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_name.size(), sizeof address.sun_path);
    std::copy(socket_name.begin(), socket_name.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    const std::vector<std::string> names = {fifo, socket_name, "/dev/null"};
#endif
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        for (const bool write : {false, true}) {
            try {
                if (write) {
                    WriteSaveStateFields(files.access, name, {1, 1, 1});
                } else {
                    ReadSaveStateFields(files.access, name);
                }
                ADD_FAILURE() << "not refused";
            } catch (const SaveStateError &error) {
                EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kNotRegular);
            }
        }
    }
#ifndef _WIN32
    ::close(listening);
#endif
#ifdef _WIN32
    // Nothing was made in the place of LPT2.zs1 either.
    EXPECT_TRUE(std::filesystem::is_empty(files.dir.Path("")));
#endif
}

#ifdef _WIN32
// The system's reason comes in the user's language, as UTF-8, without a
// full stop of its own. The Windows tests run this once more under Wine in
// Catalan and Japanese locales, naming in KORVANE_EXPECTED_REASON the words
// that its reason must hold there.
TEST_F(OsFileTest, TheSystemsReasonIsUtf8InTheUsersLanguage) {
    const std::string name = files.Create("held.zs1", MakeSaveStateBytes(kShortestStateSize));
    // Held open by another program that shares it with no one.
    const HANDLE held = ::CreateFileW(FromCoreFileName(name).c_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string reason;
    try {
        ReadSaveStateFields(files.access, name);
        ADD_FAILURE() << "a file held by another program was read";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kOpenFailed);
        reason = error.problem().system_reason;
    }
    ::CloseHandle(held);
    EXPECT_FALSE(reason.empty());
    EXPECT_GT(::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, reason.data(),
                                    static_cast<int>(reason.size()), nullptr, 0),
              0)
        << "not UTF-8: " << reason;
    // The message adds its own full stop: no stop of the system's, ASCII or
    // ideographic (Japanese), nor the line break or spaces after it.
    for (const std::string ending : {".", "\u3002", " ", "\n", "\r"}) {
        EXPECT_FALSE(reason.ends_with(ending)) << reason << " ends with " << ending;
    }
    // Read as UTF-16: the ANSI environment would hold the words in the local
    // code page.
    if (const wchar_t *expected = ::_wgetenv(L"KORVANE_EXPECTED_REASON")) {
        const std::string words = CoreFileName(std::filesystem::path(expected));
        EXPECT_NE(reason.find(words), std::string::npos) << reason << " lacks " << words;
    }
}
#endif

}  // namespace
}  // namespace korvane::testing
