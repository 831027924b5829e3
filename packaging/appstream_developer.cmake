# SPDX-FileCopyrightText: 2026 The Korvane editor developers
# SPDX-License-Identifier: MIT
# The metainfo names its developer in the form that this system's AppStream
# validator accepts: AppStream 1.0 wants <developer id=...><name>, deprecates
# <developer_name> and flags its absence; older validators (0.16) know only
# <developer_name> and report <developer> as an unknown tag. Each metainfo
# form is validated as it would be installed, and the first one that draws no
# remark about its developer is written. Without appstreamcli the AppStream
# 1.0 form is written.

# korvane_appstream_developer(TEMPLATE OUTPUT): configures TEMPLATE into
# OUTPUT with @KORVANE_APPSTREAM_DEVELOPER@ in that form.
function(korvane_appstream_developer template output)
    set(name "The Korvane editor developers")
    set(forms "<developer id=\"org.example\">\n    <name>${name}</name>\n  </developer>"
              "<developer_name>${name}</developer_name>")
    list(GET forms 0 chosen)
    set(found "no appstreamcli: the AppStream 1.0 form")
    find_program(KORVANE_APPSTREAMCLI appstreamcli)
    if(KORVANE_APPSTREAMCLI)
        set(found "neither form validates cleanly: the AppStream 1.0 form")
        get_filename_component(probe_name "${output}" NAME)
        set(probe "${CMAKE_CURRENT_BINARY_DIR}/appstream-probe/${probe_name}")
        foreach(form IN LISTS forms)
            set(KORVANE_APPSTREAM_DEVELOPER "${form}")
            configure_file("${template}" "${probe}" @ONLY)
            execute_process(COMMAND "${KORVANE_APPSTREAMCLI}" validate --pedantic --no-net "${probe}"
                            RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
            if(NOT failed AND NOT said MATCHES "developer")
                set(chosen "${form}")
                string(REGEX MATCH "<[a-z_]+" found "${form}")
                set(found "${found}> (what ${KORVANE_APPSTREAMCLI} accepts)")
                break()
            endif()
        endforeach()
        file(REMOVE_RECURSE "${CMAKE_CURRENT_BINARY_DIR}/appstream-probe")
    endif()
    message(STATUS "The metainfo names its developer with ${found}")
    set(KORVANE_APPSTREAM_DEVELOPER "${chosen}")
    configure_file("${template}" "${output}" @ONLY)
endfunction()
