// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "save_state_field.h"

namespace korvane::testing {

// How the emulator's save states begin.
inline constexpr char kTestStateHeader[] = "ZSNES Save State File V0.6\x1a\x3c";

// The fields as the tests know them, written here by hand apart from the
// code's table (core/save_state_field.h), so that a wrong row there can't
// pass: the byte offset, the width in bytes, and the range that the user can
// give the value. A test about every field walks the code's table and finds
// each field's row here; a field without one fails core.test_fields
// (tests/core/test_fields_test.cpp), which runs before the other tests.
struct TestField {
    std::string_view name;
    std::size_t offset;
    int width;
    bool is_signed;
    int minimum;
    int maximum;
};
inline constexpr TestField kTestFields[] = {
    {"Beans", 10000, 1, false, 0, 255},
    {"Player1HP", 267923, 2, true, 1, 32767},
    {"Player2HP", 268179, 2, true, 1, 32767},
};

// The tests' row of the field of that name, or nullptr.
const TestField *FindTestField(std::string_view name);

// The shortest save state: it ends with the last byte of the field that
// lies furthest in.
inline constexpr std::size_t kShortestStateSize = [] {
    std::size_t end = 0;
    for (const TestField &field : kTestFields) {
        end = std::max(end, field.offset + static_cast<std::size_t>(field.width));
    }
    return end;
}();

// A made-up file of the size of a save state: the emulator's header (or,
// without it, a first line that is neither a header nor an archive
// signature), then varied bytes from a seeded generator, so that a write in
// the wrong place shows.
enum class Header { kWith, kWithout };
std::vector<std::uint8_t> MakeSaveStateBytes(std::size_t size, std::uint32_t seed = 1,
                                             Header header = Header::kWith);

// Values of fields by name, as the tests write them into a made-up state
// and read them back; a field that a list leaves out holds its default.
using FieldValues = std::map<std::string, int, std::less<>>;

// A field's value where a test gives it none: its least value, which every
// Load shows as it is.
int DefaultValue(const TestField &field);

// Writes every field of kTestFields into `bytes` (low byte first, two's
// complement for the signed ones): the values given, the others' defaults.
// A value is stored as the field's bytes hold it, so -1 is 0xFFFF in a
// field of two bytes.
void SetFieldValues(std::vector<std::uint8_t> &bytes, const FieldValues &values);
// Every field of kTestFields as `bytes` hold it.
FieldValues GetFieldValues(const std::vector<std::uint8_t> &bytes);
int GetFieldValue(const std::vector<std::uint8_t> &bytes, std::string_view name);

// Every field with the values given and the others' defaults.
FieldValues WithDefaults(const FieldValues &values);

// The values in the order of the code's field table, as its reads give
// them and its writes take them: the values given, the others' defaults.
// Throws for a field of the code's table that kTestFields lacks.
SaveStateValues InTableOrder(const FieldValues &values);

// Offsets of the bytes that a save may change: every byte of every field.
std::set<std::size_t> FieldByteOffsets();
// How many there are.
int FieldByteCount();

// A path as the editor's file access takes a name: UTF-8 on Windows, the
// bytes of the name elsewhere.
std::string CoreFileName(const std::filesystem::path &path);
std::filesystem::path FromCoreFileName(const std::string &name);

// A folder under the system's temporary folder, removed with all it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    // `name` is UTF-8.
    std::filesystem::path Path(const std::string &name) const;

private:
    std::filesystem::path path_;
};

void WriteFileBytes(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes);
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path &path);

}  // namespace korvane::testing
