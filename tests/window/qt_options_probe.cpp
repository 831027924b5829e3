// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

// For qt_options_test.sh. With --list: the program's copy of Qt's options,
// one a line ("name value|flag every|x11|windows"), with no application
// object made. Otherwise: what is left of argv once QApplication has taken
// its options, one argument a line.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "command_line.h"

int main(int argc, char *argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const korvane::QtOption &option : korvane::QtOptions()) {
            using enum korvane::QtOption::Platform;
            const char *platform = option.platform == kEvery ? "every"
                                   : option.platform == kX11 ? "x11"
                                                             : "windows";
            std::printf("%s %s %s\n", option.name, option.takes_value ? "value" : "flag",
                        platform);
        }
        return 0;
    }
    const QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        std::printf("%s\n", argv[i]);
    }
    return 0;
}
