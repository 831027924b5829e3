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

std::vector<std::uint8_t> MakeSaveStateBytes(std::size_t size, std::uint32_t seed, Header header) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto &byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    const std::string head =
        header == Header::kWith ? std::string(kTestStateHeader) : "KORVANE TEST FIXTURE";
    std::copy_n(head.begin(), std::min(head.size(), size), bytes.begin());
    return bytes;
}

const TestField *FindTestField(std::string_view name) {
    const auto *row = std::ranges::find(kTestFields, name, &TestField::name);
    return row != std::ranges::end(kTestFields) ? row : nullptr;
}

void SetFieldBytes(std::vector<std::uint8_t> &bytes, const FieldBytes &fields) {
    bytes.at(10000) = fields.beans;
    bytes.at(267923) = fields.player1_low;
    bytes.at(267924) = fields.player1_high;
    bytes.at(268179) = fields.player2_low;
    bytes.at(268180) = fields.player2_high;
}

FieldBytes GetFieldBytes(const std::vector<std::uint8_t> &bytes) {
    return {bytes.at(10000), bytes.at(267923), bytes.at(267924), bytes.at(268179),
            bytes.at(268180)};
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
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

void WriteFileBytes(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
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
