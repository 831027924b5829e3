// Reading and writing the three fields, run against the operating system's
// files and against the in-memory fake, so the fake is known to behave like
// the real thing wherever the other tests rely on it.

#include <gtest/gtest.h>

#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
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
};

template <typename Files>
class SaveStateIoTest : public ::testing::Test {
protected:
    Files files;

    std::string SaveState(const FieldBytes &fields, std::size_t size = 268181) {
        Bytes bytes = MakeSaveStateBytes(size);
        SetFieldBytes(bytes, fields);
        return files.Create("state.zs1", bytes);
    }
};

using Backends = ::testing::Types<RealFiles, FakeFiles>;
TYPED_TEST_SUITE(SaveStateIoTest, Backends);

TYPED_TEST(SaveStateIoTest, ReadsFieldEncodingsAtTheirEdges) {
    struct Case {
        FieldBytes bytes;
        SaveStateValues expected;
    };
    const Case cases[] = {
        {{0xFF, 0xFF, 0x7F, 0x00, 0x80}, {255, 32767, -32768}},
        {{0x00, 0xFF, 0xFF, 0x01, 0x00}, {0, -1, 1}},
        {{0x80, 0x2C, 0x01, 0x00, 0x00}, {128, 300, 0}},
        {{0x01, 0x00, 0x80, 0xFF, 0x7F}, {1, -32768, 32767}},
    };
    for (const Case &c : cases) {
        const std::string name = this->SaveState(c.bytes);
        EXPECT_EQ(ReadSaveStateFields(this->files.access, name), c.expected)
            << "beans byte " << int{c.bytes.beans};
    }
}

TYPED_TEST(SaveStateIoTest, WriteChangesOnlyTheFiveFieldBytesAndKeepsTheLength) {
    for (const std::size_t size : {std::size_t{268181}, std::size_t{300000}}) {
        const std::string name = this->SaveState({1, 2, 3, 4, 5}, size);
        const Bytes before = this->files.Contents(name);

        WriteSaveStateFields(this->files.access, name, {200, 300, -2});

        Bytes after = this->files.Contents(name);
        ASSERT_EQ(after.size(), size);
        EXPECT_EQ(after[10000], 200);
        EXPECT_EQ(after[267923], 0x2C);
        EXPECT_EQ(after[267924], 0x01);
        EXPECT_EQ(after[268179], 0xFE);
        EXPECT_EQ(after[268180], 0xFF);
        for (const std::size_t offset : kFieldOffsets) {
            after[offset] = before[offset];
        }
        EXPECT_TRUE(after == before) << "a byte outside the fields changed";
    }
}

TYPED_TEST(SaveStateIoTest, WritingBackWhatWasReadLeavesTheFileUnchanged) {
    const std::string name = this->SaveState({0xFF, 0x00, 0x80, 0x00, 0x00});
    const Bytes before = this->files.Contents(name);

    WriteSaveStateFields(this->files.access, name, ReadSaveStateFields(this->files.access, name));

    EXPECT_TRUE(this->files.Contents(name) == before);
}

TYPED_TEST(SaveStateIoTest, ReadAfterWriteGivesTheValuesWritten) {
    const std::string name = this->SaveState({0, 0, 0, 0, 0});
    for (const SaveStateValues values : {SaveStateValues{255, 32767, -32768},
                                         SaveStateValues{0, 1, -1}, SaveStateValues{7, 300, 0}}) {
        WriteSaveStateFields(this->files.access, name, values);
        EXPECT_EQ(ReadSaveStateFields(this->files.access, name), values);
    }
}

TYPED_TEST(SaveStateIoTest, MissingFileIsReportedAndNeverCreated) {
    const std::string name = this->files.Missing("nothing-here.zst");
    for (const bool writing : {false, true}) {
        try {
            if (writing) {
                WriteSaveStateFields(this->files.access, name, {1, 1, 1});
            } else {
                ReadSaveStateFields(this->files.access, name);
            }
            ADD_FAILURE() << "no error for a missing file";
        } catch (const SaveStateError &error) {
            EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kNotFound);
            EXPECT_EQ(error.problem().file_name, name);
        }
        EXPECT_FALSE(this->files.Exists(name));
    }
}

// Files that must be refused before a field is read or written. Each case
// gives the file's bytes and the problem reported: an archive's format, or
// the length of a file too short.
TYPED_TEST(SaveStateIoTest, RefusesWhatCantBeASaveStateAndLeavesItUntouched) {
    struct Case {
        std::string label;
        Bytes bytes;
        std::string archive_format;  // empty: too short
    };
    auto archive = [](Bytes magic) {
        Bytes bytes = MakeSaveStateBytes(270000);
        std::copy(magic.begin(), magic.end(), bytes.begin());
        return bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}, ""},
        {"one byte short", MakeSaveStateBytes(268180), ""},
        {"just past the beans", MakeSaveStateBytes(10001), ""},
        {"zstd", archive({0x28, 0xB5, 0x2F, 0xFD}), "Zstandard"},
        {"small zstd", {0x28, 0xB5, 0x2F, 0xFD, 0x00}, "Zstandard"},
        {"zstd behind a skippable frame", archive({0x50, 0x2A, 0x4D, 0x18}), "Zstandard"},
        {"zstd behind the last skippable magic", archive({0x5F, 0x2A, 0x4D, 0x18}), "Zstandard"},
        {"gzip", archive({0x1F, 0x8B}), "gzip"},
        {"xz", archive({0xFD, 0x37, 0x7A, 0x58, 0x5A, 0x00}), "xz"},
        {"bzip2", archive({0x42, 0x5A, 0x68}), "bzip2"},
        {"zip", archive({0x50, 0x4B, 0x03, 0x04}), "zip"},
        {"empty zip", archive({0x50, 0x4B, 0x05, 0x06}), "zip"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = this->files.Create(c.label + ".zst", c.bytes);
        for (const bool writing : {false, true}) {
            try {
                if (writing) {
                    WriteSaveStateFields(this->files.access, name, {9, 9, 9});
                } else {
                    ReadSaveStateFields(this->files.access, name);
                }
                ADD_FAILURE() << "not refused";
            } catch (const SaveStateError &error) {
                SaveStateProblem expected;
                expected.kind = c.archive_format.empty() ? SaveStateProblem::Kind::kTooShort
                                                         : SaveStateProblem::Kind::kArchive;
                expected.file_name = name;
                expected.archive_format = c.archive_format;
                expected.size = c.archive_format.empty() ? c.bytes.size() : 0;
                EXPECT_EQ(error.problem(), expected);
            }
            EXPECT_TRUE(this->files.Contents(name) == c.bytes) << "the file was changed";
        }
    }
}

TYPED_TEST(SaveStateIoTest, RefusesAFolder) {
    const std::string name = this->files.CreateFolder("folder.zs1");
    EXPECT_THROW(ReadSaveStateFields(this->files.access, name), SaveStateError);
    try {
        WriteSaveStateFields(this->files.access, name, {1, 1, 1});
        ADD_FAILURE() << "a folder was written";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kIsFolder);
    }
}

// What only a fault-injecting file can reach: every write, the flush and the
// close are checked, and the file is never left open.
class SaveStateFaultTest : public ::testing::Test {
protected:
    FakeFiles files;
    std::string name = files.Create("state.zs1", MakeSaveStateBytes(268181));
};

TEST_F(SaveStateFaultTest, EveryFailureWhileSavingIsReported) {
    using Faults = MemoryFileAccess::Faults;
    struct Case {
        std::string label;
        void (*inject)(Faults &);
    };
    const Case cases[] = {
        {"first write", [](Faults &f) { f.fail_write_number = 1; }},
        {"second write", [](Faults &f) { f.fail_write_number = 2; }},
        {"third write", [](Faults &f) { f.fail_write_number = 3; }},
        {"flush", [](Faults &f) { f.fail_flush = true; }},
        {"close", [](Faults &f) { f.fail_close = true; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        files.access.faults = {};
        c.inject(files.access.faults);
        try {
            WriteSaveStateFields(files.access, name, {1, 2, 3});
            ADD_FAILURE() << "the failure was not reported";
        } catch (const SaveStateError &error) {
            EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kWriteFailed);
            EXPECT_FALSE(error.problem().system_reason.empty());
        }
        EXPECT_EQ(files.access.open_now(), 0);
    }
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
    files.access.Put("/fake/read-only", {MakeSaveStateBytes(268181), {}, true});
    EXPECT_THROW(WriteSaveStateFields(files.access, "/fake/short", {1, 1, 1}), SaveStateError);
    EXPECT_THROW(WriteSaveStateFields(files.access, "/fake/read-only", {1, 1, 1}), SaveStateError);
    EXPECT_EQ(files.access.writes(), 0);
    EXPECT_EQ(files.access.open_now(), 0);
    // Reading needs no write access.
    EXPECT_NO_THROW(ReadSaveStateFields(files.access, "/fake/read-only"));
}

// What only the operating system's files show.
class OsFileTest : public ::testing::Test {
protected:
    RealFiles files;
};

TEST_F(OsFileTest, ReadOnlyFileLoadsButIsNotWritten) {
    Bytes bytes = MakeSaveStateBytes(268181);
    SetFieldBytes(bytes, {42, 10, 0, 20, 0});
    const std::string name = files.Create("read-only.zs1", bytes);
    // On Windows this sets the file's read-only attribute.
    std::filesystem::permissions(FromCoreFileName(name), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
    if (std::fstream(FromCoreFileName(name), std::ios::in | std::ios::out)) {
        GTEST_SKIP() << "this user writes into read-only files (root does, also under Wine); "
                        "the fake covers this case";
    }

    EXPECT_EQ(ReadSaveStateFields(files.access, name), (SaveStateValues{42, 10, 20}));
    try {
        WriteSaveStateFields(files.access, name, {1, 1, 1});
        ADD_FAILURE() << "a read-only file was written";
    } catch (const SaveStateError &error) {
        EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kAccessDenied);
    }
    EXPECT_TRUE(files.Contents(name) == bytes);
}

TEST_F(OsFileTest, ANameWithLettersBeyondAsciiIsReadAndWritten) {
    const std::string name = files.Create("Spielstand \u00e4\u00f6\u00fc \u30bb\u30fc\u30d6.zs1",
                                          MakeSaveStateBytes(268181));
    WriteSaveStateFields(files.access, name, {7, 300, -2});
    EXPECT_EQ(ReadSaveStateFields(files.access, name), (SaveStateValues{7, 300, -2}));
    EXPECT_EQ(files.Contents(name).size(), 268181u);
}

TEST_F(OsFileTest, NonRegularFilesAreRefusedWithoutWaiting) {
#ifdef _WIN32
    // The null device; Windows has no named pipes in the file system.
    const std::vector<std::string> names = {"NUL"};
#else
    const std::string fifo = files.Missing("pipe.zs1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> names = {fifo, "/dev/null"};
#endif
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        try {
            ReadSaveStateFields(files.access, name);
            ADD_FAILURE() << "not refused";
        } catch (const SaveStateError &error) {
            EXPECT_EQ(error.problem().kind, SaveStateProblem::Kind::kNotRegular);
        }
    }
}

}  // namespace
}  // namespace korvane::testing
