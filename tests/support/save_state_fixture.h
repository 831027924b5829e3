// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::testing {

// How the emulator's save states begin.
inline constexpr char kTestStateHeader[] = "ZSNES Save State File V0.6\x1a\x3c";

// The fields as the tests know them, written here by hand apart from the
// code's table (core/save_state_field.h), so that a wrong row there can't
// pass: the byte offset, the width in bytes, and the range that the user can
// give the value. A test about every field walks the code's table and finds
// each field's row here; a field without one fails it.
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

// The shortest save state: it ends with the last byte of Player 2 HP.
inline constexpr std::size_t kShortestStateSize = 268181;

// A made-up file of the size of a save state: the emulator's header (or,
// without it, a first line that is neither a header nor an archive
// signature), then varied bytes from a seeded generator, so that a write in
// the wrong place shows.
enum class Header { kWith, kWithout };
std::vector<std::uint8_t> MakeSaveStateBytes(std::size_t size, std::uint32_t seed = 1,
                                             Header header = Header::kWith);

// The five field bytes of `bytes`, low byte first for the hit points.
struct FieldBytes {
    std::uint8_t beans;
    std::uint8_t player1_low, player1_high;
    std::uint8_t player2_low, player2_high;
};
void SetFieldBytes(std::vector<std::uint8_t> &bytes, const FieldBytes &fields);
FieldBytes GetFieldBytes(const std::vector<std::uint8_t> &bytes);

// Offsets of the bytes that a save may change.
inline constexpr std::size_t kFieldOffsets[] = {10000, 267923, 267924, 268179, 268180};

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
