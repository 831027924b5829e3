# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The desktop's own files in the program's languages: the desktop entry, the
# AppStream metainfo and the MIME type's comment, which menus, software
# centres and file managers show before the program runs and which Qt's
# tools don't read. Their texts are translated in po/<language>.po, one for
# each language of KORVANE_LANGUAGES; msgfmt writes each file with its
# translations, the XML files by the ITS rules that AppStream and
# shared-mime-info install for gettext (po/make_pot.sh extracts the texts by
# the same rules). The po files are copied into the build beside a LINGUAS
# made from KORVANE_LANGUAGES, which is what msgfmt reads the languages
# from, so that the languages are listed once, in ui/CMakeLists.txt.
# `cmake --build build --target update_translations` also brings the po
# files up to date with the sources (see docs/DEVELOPING.md).

find_program(KORVANE_MSGFMT msgfmt)
find_program(KORVANE_MSGMERGE msgmerge)
if(NOT KORVANE_MSGFMT OR NOT KORVANE_MSGMERGE)
    message(FATAL_ERROR "msgfmt or msgmerge is missing: install Debian's gettext "
                        "(scripts/packages.sh lists it)")
endif()
# The rules are the build machine's, also where the program is built for
# another.
find_path(KORVANE_GETTEXT_ITS_DIR metainfo.its
          PATHS /usr/local/share/gettext/its /usr/share/gettext/its
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT KORVANE_GETTEXT_ITS_DIR OR NOT EXISTS "${KORVANE_GETTEXT_ITS_DIR}/shared-mime-info.its")
    message(FATAL_ERROR "The ITS rules for gettext of AppStream (metainfo.its) and of "
                        "shared-mime-info are missing from /usr/share/gettext/its: install "
                        "Debian's appstream and shared-mime-info (scripts/packages.sh lists them)")
endif()
# msgfmt picks the rules for a file by its name; GETTEXTDATADIRS puts these
# before any that gettext itself has for the same names.
get_filename_component(KORVANE_GETTEXT_DATA_DIR "${KORVANE_GETTEXT_ITS_DIR}" DIRECTORY)
set(KORVANE_MSGFMT_COMMAND "${CMAKE_COMMAND}" -E env "GETTEXTDATADIRS=${KORVANE_GETTEXT_DATA_DIR}"
                           "${KORVANE_MSGFMT}")

set(KORVANE_PO_DIR "${PROJECT_SOURCE_DIR}/po")
set(KORVANE_PO_BUILD_DIR "${CMAKE_CURRENT_BINARY_DIR}/po")
set(KORVANE_PO_FILES)
set(linguas)
foreach(language IN LISTS KORVANE_LANGUAGES)
    if(NOT EXISTS "${KORVANE_PO_DIR}/${language}.po")
        message(FATAL_ERROR "po/${language}.po is missing: the desktop's files are translated "
                            "into every language of KORVANE_LANGUAGES (see docs/DEVELOPING.md)")
    endif()
    configure_file("${KORVANE_PO_DIR}/${language}.po" "${KORVANE_PO_BUILD_DIR}/${language}.po"
                   COPYONLY)
    list(APPEND KORVANE_PO_FILES "${KORVANE_PO_BUILD_DIR}/${language}.po")
    string(APPEND linguas "${language}\n")
endforeach()
file(CONFIGURE OUTPUT "${KORVANE_PO_BUILD_DIR}/LINGUAS" CONTENT "${linguas}")

# korvane_translate_desktop_file(MODE TEMPLATE OUTPUT): makes OUTPUT, the
# TEMPLATE with the translations of every language; MODE is --desktop or
# --xml.
function(korvane_translate_desktop_file mode template output)
    # msgfmt makes no folder, and only Ninja makes the outputs' folders.
    get_filename_component(folder "${output}" DIRECTORY)
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
        COMMAND ${KORVANE_MSGFMT_COMMAND} ${mode} "--template=${template}"
                -d "${KORVANE_PO_BUILD_DIR}" -o "${output}"
        DEPENDS "${template}" ${KORVANE_PO_FILES} "${KORVANE_PO_BUILD_DIR}/LINGUAS"
        COMMENT "Translating ${template}"
        VERBATIM)
endfunction()

# Brings the po files up to date with the texts of the sources; lupdate's
# target, which does the same for the .ts files, runs it too.
set(pot "${KORVANE_PO_BUILD_DIR}/korvane-editor.pot")
set(merges)
foreach(language IN LISTS KORVANE_LANGUAGES)
    list(APPEND merges COMMAND "${KORVANE_MSGMERGE}" --quiet --update --backup=none
                               "${KORVANE_PO_DIR}/${language}.po" "${pot}")
endforeach()
add_custom_target(update_desktop_translations
    COMMAND bash "${KORVANE_PO_DIR}/make_pot.sh" "${PROJECT_SOURCE_DIR}" "${pot}"
            "${KORVANE_GETTEXT_ITS_DIR}"
    ${merges}
    COMMENT "Bringing po/*.po up to date with the desktop entry, metainfo and MIME type"
    VERBATIM)
if(TARGET update_translations)
    add_dependencies(update_translations update_desktop_translations)
endif()
