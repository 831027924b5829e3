# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers. Used
# for Qt for Windows (scripts/windows.sh), for the Windows program and for
# the core's Windows tests (the "windows" presets), so that all of them are
# built by the same compiler and fit together.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model, which std::thread and Qt need; Debian's plain
# x86_64-w64-mingw32-g++ is the win32 one.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Qt's tools (moc, rcc) run on this machine: they are Debian's own Qt's, of
# the same version as the Qt source built for Windows.
set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "Where Qt for the build machine keeps its CMake files")
