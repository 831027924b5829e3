# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# Run by `cmake --install`, when the prefix is known: installs the desktop
# entry. Where the prefix is /usr, whose programs are on every PATH, the
# entry names the program by its name; under any other prefix (/usr/local,
# ~/.local, /opt/...) by its full path, since a menu hides an entry whose
# TryExec it can't find on the PATH, and PATH often lacks ~/.local/bin.
#   KORVANE_ENTRY_SOURCE, KORVANE_ENTRY_BUILT, KORVANE_BINDIR, KORVANE_DATADIR

file(READ "${KORVANE_ENTRY_SOURCE}" entry)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(program "${CMAKE_INSTALL_PREFIX}/${KORVANE_BINDIR}/korvane-editor")
    # A string value escapes a backslash as two.
    string(REPLACE "\\" "\\\\" try_exec "${program}")
    # Exec quotes its program: inside the quotes ", `, $ and \ take a
    # backslash, which the string's own escaping doubles.
    set(quoted "${program}")
    string(REPLACE "\\" "\\\\\\\\" quoted "${quoted}")
    foreach(special IN ITEMS "\"" "`" "$")
        string(REPLACE "${special}" "\\\\${special}" quoted "${quoted}")
    endforeach()
    string(REPLACE "\nTryExec=korvane-editor\n" "\nTryExec=${try_exec}\n" entry "${entry}")
    string(REPLACE "\nExec=korvane-editor " "\nExec=\"${quoted}\" " entry "${entry}")
endif()
file(WRITE "${KORVANE_ENTRY_BUILT}" "${entry}")
file(INSTALL "${KORVANE_ENTRY_BUILT}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${KORVANE_DATADIR}/applications")
