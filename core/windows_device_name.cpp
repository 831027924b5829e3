// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "windows_device_name.h"

#include <array>
#include <string>

namespace korvane {
namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char &c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

bool IsDeviceStem(std::string_view stem) {
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    for (std::string_view name : kPlain) {
        if (stem == name) {
            return true;
        }
    }
    if (stem.size() < 4 || (stem.substr(0, 3) != "COM" && stem.substr(0, 3) != "LPT")) {
        return false;
    }
    const std::string_view number = stem.substr(3);
    // The superscript digits, as UTF-8: U+00B9, U+00B2, U+00B3.
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

}  // namespace

bool NamesWindowsDevice(std::string_view path) {
    if (path.starts_with("\\\\?\\")) {
        return false;
    }
    const std::size_t slash = path.find_last_of("\\/:");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Windows ignores what follows the first dot, and spaces before it.
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    return IsDeviceStem(Upper(name));
}

}  // namespace korvane
