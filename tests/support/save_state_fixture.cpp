#include "save_state_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace korvane::testing {

std::vector<std::uint8_t> MakeSaveStateBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto &byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    const std::string head = "KORVANE TEST FIXTURE";
    std::copy_n(head.begin(), std::min(head.size(), size), bytes.begin());
    return bytes;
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

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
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
        throw std::runtime_error("can't write the fixture " + path.string());
    }
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("can't read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace korvane::testing
