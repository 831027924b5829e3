// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "save_state_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace korvane::testing {

// Makes the save states that tests work on, puts named field values into them and reads them back.
// SetFieldValues and GetFieldValues turn values into bytes at the offsets of kTestFields and back,
// while InTableOrder lines the same values up with the code's own table. The two tables meet there
// by name alone, so a wrong offset in one isn't copied into the other. TempDir and the two file
// functions carry such bytes to and from real files; paths from a TempDir are good only while it
// lives.
std::vector<std::uint8_t> MakeSaveStateBytes(std::size_t size, std::uint32_t seed, Header header) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto &byte : bytes) {
        // The cast keeps the low 8 bits of each output. The standard fixes what mt19937 gives for
        // a seed, so the same seed makes the same file everywhere.
        byte = static_cast<std::uint8_t>(random());
    }
    const std::string head =
        header == Header::kWith ? std::string(kTestStateHeader) : "KORVANE TEST FIXTURE";
    // A size below the header's length takes only the part that fits: 10 bytes get the first 10
    // characters.
    std::copy_n(head.begin(), std::min(head.size(), size), bytes.begin());
    return bytes;
}

const TestField *FindTestField(std::string_view name) {
    const auto *row = std::ranges::find(kTestFields, name, &TestField::name);
    return row != std::ranges::end(kTestFields) ? row : nullptr;
}

int DefaultValue(const TestField &field) {
    return field.minimum;
}

void SetFieldValues(std::vector<std::uint8_t> &bytes, const FieldValues &values) {
    // Names are checked before the first write, so an unknown one throws with `bytes` unchanged.
    for (const auto &[name, value] : values) {
        if (FindTestField(name) == nullptr) {
            throw std::invalid_argument("no test field " + name);
        }
    }
    for (const TestField &field : kTestFields) {
        const auto given = values.find(field.name);
        const int value = given != values.end() ? given->second : DefaultValue(field);
        for (int i = 0; i < field.width; ++i) {
            // Low byte first: 300 (0x012C) for Player1HP puts 0x2C at 267923 and 0x01 at 267924.
            // at() throws when the state is too short for the field.
            bytes.at(field.offset + static_cast<std::size_t>(i)) =
                static_cast<std::uint8_t>(static_cast<unsigned>(value) >> (8 * i));
        }
    }
}

FieldValues GetFieldValues(const std::vector<std::uint8_t> &bytes) {
    FieldValues values;
    for (const TestField &field : kTestFields) {
        std::uint32_t stored = 0;
        for (int i = 0; i < field.width; ++i) {
            stored |= std::uint32_t{bytes.at(field.offset + static_cast<std::size_t>(i))}
                      << (8 * i);
        }
        // Two bytes span 65536, so a signed 0xFFFF (65535, not below 32768) becomes 65535 - 65536
        // = -1. The span has 64 bits so that the subtraction can go below zero.
        const std::int64_t span = std::int64_t{1} << (8 * field.width);
        const bool negative = field.is_signed && stored >= span / 2;
        values[std::string(field.name)] = static_cast<int>(negative ? stored - span : stored);
    }
    return values;
}

int GetFieldValue(const std::vector<std::uint8_t> &bytes, std::string_view name) {
    // Decodes the whole table for one value, so `bytes` must reach the last field whichever is
    // asked for.
    const FieldValues values = GetFieldValues(bytes);
    const auto found = values.find(name);
    if (found == values.end()) {
        throw std::invalid_argument("no test field " + std::string(name));
    }
    return found->second;
}

FieldValues WithDefaults(const FieldValues &values) {
    FieldValues all;
    for (const TestField &field : kTestFields) {
        const auto given = values.find(field.name);
        all[std::string(field.name)] = given != values.end() ? given->second : DefaultValue(field);
    }
    return all;
}

SaveStateValues InTableOrder(const FieldValues &values) {
    const FieldValues all = WithDefaults(values);
    SaveStateValues ordered{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const auto found = all.find(kSaveStateFields[i].name);
        if (found == all.end()) {
            throw std::invalid_argument("the tests have no field " +
                                        std::string(kSaveStateFields[i].name));
        }
        ordered[i] = found->second;
    }
    return ordered;
}

std::set<std::size_t> FieldByteOffsets() {
    std::set<std::size_t> offsets;
    for (const TestField &field : kTestFields) {
        for (int i = 0; i < field.width; ++i) {
            // A set, so a byte that two fields shared would count once. The present table gives 1
            // + 2 + 2 = 5 offsets.
            offsets.insert(field.offset + static_cast<std::size_t>(i));
        }
    }
    return offsets;
}

int FieldByteCount() {
    return static_cast<int>(FieldByteOffsets().size());
}

std::string CoreFileName(const std::filesystem::path &path) {
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

std::filesystem::path FromCoreFileName(const std::string &name) {
    return std::u8string(name.begin(), name.end());
}

TempDir::TempDir() {
    // A name nobody else has: create_directory fails on one that exists.
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path =
            std::filesystem::temp_directory_path() / ("korvane-test-" + std::to_string(random()));
        // False means that the folder is already there, and another name is tried; other errors
        // throw at once.
        if (std::filesystem::create_directory(path)) {
            path_ = path;
            return;
        }
    }
    throw std::runtime_error("can't make a temporary folder");
}

std::filesystem::path TempDir::Path(const std::string &name) const {
    return path_ / FromCoreFileName(name);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have left a read-only file or folder behind.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        // A folder that its owner can't write to would keep its contents from being removed. `add`
        // leaves the other permission bits as they are.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

void WriteFileBytes(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Flushed here because the destructor can't report a failure. A failed open or write also
    // leaves the stream in a failed state, so this one check covers them.
    if (!out.flush()) {
        throw std::runtime_error("can't write the fixture " + CoreFileName(path));
    }
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("can't read " + CoreFileName(path));
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace korvane::testing
