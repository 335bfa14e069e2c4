# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# dialogue_case(), the grammar of dialogue_cases.cmake: writes a case's input and expected
# answer into its own folder, <dialogue_dir>/<name>, then hands the case to
# dialogue_case_run(), which the includer defines: tests/CMakeLists.txt adds a test for
# each program under test, run_table.cmake runs it at once.
#
#   dialogue_case_run(<name> <case folder> <standard input> <wide: ON|OFF> <skip reason, or "">
#                     <run_dialogue.cmake's options for the case>...)
#
# run_dialogue.cmake takes the program's arguments too, as "-DARGS=${case_ARGS}": a list,
# which a call would split.
#
# The includer sets dialogue_dir, texts_file (read with texts.cmake), newline,
# vertical_tab, form_feed and size_limiter (prlimit, or empty), then includes
# dialogue_cases.cmake.

function(dialogue_case name)
    cmake_parse_arguments(PARSE_ARGV 1 case "WIDE" "INPUT;STDIN_FROM;POWERS;STOPS_AT;STDOUT_TO;STDOUT_LIMIT;ERROR" "ARGS")
    if(NOT DEFINED case_POWERS AND "POWERS" IN_LIST ARGN)
        set(case_POWERS "")  # an interval that holds no power of two
    endif()
    set(dir ${dialogue_dir}/${name})
    if(DEFINED case_ERROR)
        # The message's name in texts.txt; %c is the bound's letter.
        puteri2_require_texts(${texts_file} ${case_ERROR})
        string(REPLACE "%c" "${case_STOPS_AT}" case_ERROR "${text_${case_ERROR}}")
    endif()

    if(DEFINED case_STDIN_FROM)
        set(stdin_file ${case_STDIN_FROM})
    else()
        set(stdin_file ${dir}/stdin)
        string(REPLACE "{VT}" "${vertical_tab}" input "${case_INPUT}")
        string(REPLACE "{FF}" "${form_feed}" input "${input}")
        file(WRITE ${stdin_file} "${input}")
    endif()

    set(stdout_option "")
    if(DEFINED case_STDOUT_LIMIT)
        # What fits of the whole output, then the error. The limit is the length of the text
        # that must fit, in which the program's texts are named.
        if(NOT DEFINED case_POWERS OR NOT DEFINED case_ERROR)
            message(FATAL_ERROR "dialogue case ${name}: STDOUT_LIMIT needs POWERS and ERROR")
        endif()
        set(fits "${case_STDOUT_LIMIT}")
        foreach(part IN ITEMS prompt_a prompt_b header newline)
            set(value "${newline}")
            if(NOT part STREQUAL "newline")
                set(value "${text_${part}}")
            endif()
            string(REPLACE "{${part}}" "${value}" fits "${fits}")
        endforeach()
        set(whole "${text_prompt_a}${text_prompt_b}${text_header}${newline}${case_POWERS}")
        string(LENGTH "${fits}" limit)
        string(SUBSTRING "${whole}" 0 ${limit} stdout)
        if(NOT stdout STREQUAL fits)
            message(FATAL_ERROR "dialogue case ${name}: its output does not begin with what STDOUT_LIMIT says fits")
        endif()
        set(stderr "${case_ERROR}${newline}")
        set(status 1)
        set(stdout_option -DSTDOUT_LIMIT=${limit} "-DPRLIMIT=${size_limiter}")
    elseif(DEFINED case_POWERS)
        set(stdout "${text_prompt_a}${text_prompt_b}${text_header}${newline}${case_POWERS}")
        set(stderr "")
        set(status 0)
    elseif(DEFINED case_ERROR)
        set(stderr "${case_ERROR}${newline}")
        set(status 1)
        if(DEFINED case_STDOUT_TO)
            set(stdout "")
            set(stdout_option -DSTDOUT_FILE=${case_STDOUT_TO})
        elseif(case_STOPS_AT STREQUAL "a")
            set(stdout "${text_prompt_a}")
        elseif(case_STOPS_AT STREQUAL "b")
            set(stdout "${text_prompt_a}${text_prompt_b}")
        else()
            message(FATAL_ERROR "dialogue case ${name}: ERROR needs STOPS_AT a|b or STDOUT_TO")
        endif()
    else()
        message(FATAL_ERROR "dialogue case ${name}: give POWERS or ERROR")
    endif()
    file(REMOVE ${dir}/stdout-is-a-file)
    if(DEFINED case_STDOUT_TO OR DEFINED case_STDOUT_LIMIT)
        # A mark for the browser tests, which have no files to write to.
        file(WRITE ${dir}/stdout-is-a-file "")
    endif()
    file(WRITE ${dir}/stdout "${stdout}")
    file(WRITE ${dir}/stderr "${stderr}")
    file(WRITE ${dir}/status "${status}")

    # What this build knows it cannot do: the case is skipped, and says why.
    set(skip_reason "")
    if(IS_DIRECTORY "${stdin_file}" AND CMAKE_HOST_WIN32)
        set(skip_reason "a Windows host cannot open a folder as standard input")
    elseif(DEFINED case_STDOUT_TO AND NOT EXISTS "${case_STDOUT_TO}")
        set(skip_reason "this machine has no ${case_STDOUT_TO}")
    elseif(DEFINED case_STDOUT_LIMIT AND NOT size_limiter)
        set(skip_reason "no file-size limit for this program here (a Windows program, or no prlimit)")
    endif()
    set(wide OFF)
    if(case_WIDE)
        set(wide ON)
    endif()
    dialogue_case_run(${name} ${dir} ${stdin_file} ${wide} "${skip_reason}"
        -DCASE_DIR=${dir} -DSTDIN_FILE=${stdin_file} -DTEXTS=${texts_file} ${stdout_option})
endfunction()
