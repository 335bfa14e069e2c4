# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# dialogue_case(), the grammar of dialogue_cases.cmake: writes a case into its own folder,
# <dialogue_dir>/<name>: its input (stdin, or stdin.<code> for each of BYTES), the stdout,
# stderr and status it expects, and case.cmake, what run_dialogue.cmake needs to run it.
# It then hands the case to dialogue_case_run(<name> <folder> <skip reason, or "">), which
# the includer defines: tests/CMakeLists.txt adds a test for each program under test,
# run_table.cmake runs it at once.
#
# The includer sets dialogue_dir, texts_file (read with texts.cmake), newline and
# size_limiter (prlimit, or empty), then includes dialogue_cases.cmake.
puteri2_require_texts(${texts_file} prompt_a prompt_b header)

function(dialogue_case name)
    cmake_parse_arguments(PARSE_ARGV 1 case "WIDE" "INPUT;STDIN_FROM;POWERS;STOPS_AT;STDOUT_TO;STDOUT_LIMIT;ERROR"
        "ARGS;BYTES")
    if(NOT DEFINED case_POWERS AND "POWERS" IN_LIST ARGN)
        set(case_POWERS "")  # an interval that holds no power of two
    endif()
    set(dir ${dialogue_dir}/${name})
    file(REMOVE_RECURSE ${dir})
    set(run "set(ARGS \"${case_ARGS}\")\nset(WIDE ${case_WIDE})\n")
    if(DEFINED case_ERROR)
        # The message's name in texts.txt; %c is the bound's letter.
        puteri2_require_texts(${texts_file} ${case_ERROR})
        string(REPLACE "%c" "${case_STOPS_AT}" case_ERROR "${text_${case_ERROR}}")
    endif()

    set(stdin_files ${case_STDIN_FROM})
    if(case_BYTES)
        foreach(code IN LISTS case_BYTES)
            string(ASCII ${code} byte)
            string(REPLACE "{BYTE}" "${byte}" input "${case_INPUT}")
            file(WRITE ${dir}/stdin.${code} "${input}")
            list(APPEND stdin_files ${dir}/stdin.${code})
        endforeach()
    elseif(NOT DEFINED case_STDIN_FROM)
        file(WRITE ${dir}/stdin "${case_INPUT}")
        set(stdin_files ${dir}/stdin)
    endif()
    string(APPEND run "set(STDIN_FILES \"${stdin_files}\")\n")
    if(case_WIDE)
        # The reference run that sets a wide case's limit (tests/limits.cmake): the first
        # 1/wide_share of the candidates from 1.
        math(EXPR reference "1073741824 / ${wide_share}")
        file(WRITE ${dir}/reference "1 ${reference}\n")
    endif()

    set(whole "${text_prompt_a}${text_prompt_b}${text_header}${newline}${case_POWERS}")
    set(stderr "${case_ERROR}${newline}")
    set(status 1)
    if(DEFINED case_STDOUT_LIMIT)
        # What fits of the whole output, then the error. The limit is the length of the text
        # that must fit, in which the program's texts are named.
        if(NOT DEFINED case_POWERS OR NOT DEFINED case_ERROR)
            message(FATAL_ERROR "dialogue case ${name}: STDOUT_LIMIT needs POWERS and ERROR")
        endif()
        string(REPLACE "{newline}" "${newline}" fits "${case_STDOUT_LIMIT}")
        foreach(part IN ITEMS prompt_a prompt_b header)
            string(REPLACE "{${part}}" "${text_${part}}" fits "${fits}")
        endforeach()
        string(LENGTH "${fits}" limit)
        string(SUBSTRING "${whole}" 0 ${limit} stdout)
        if(NOT stdout STREQUAL fits)
            message(FATAL_ERROR "dialogue case ${name}: its output does not begin with what STDOUT_LIMIT says fits")
        endif()
        string(APPEND run "set(STDOUT_LIMIT ${limit})\n")
    elseif(DEFINED case_POWERS)
        set(stdout "${whole}")
        set(stderr "")
        set(status 0)
    elseif(DEFINED case_ERROR AND DEFINED case_STDOUT_TO)
        set(stdout "")
        string(APPEND run "set(STDOUT_FILE ${case_STDOUT_TO})\n")
    elseif(DEFINED case_ERROR AND case_STOPS_AT STREQUAL "a")
        set(stdout "${text_prompt_a}")
    elseif(DEFINED case_ERROR AND case_STOPS_AT STREQUAL "b")
        set(stdout "${text_prompt_a}${text_prompt_b}")
    else()
        message(FATAL_ERROR "dialogue case ${name}: give POWERS, or ERROR with STOPS_AT a|b or STDOUT_TO")
    endif()
    if(DEFINED case_STDOUT_TO OR DEFINED case_STDOUT_LIMIT)
        # A mark for the browser tests, which have no files to write to.
        file(WRITE ${dir}/stdout-is-a-file "")
    endif()
    file(WRITE ${dir}/stdout "${stdout}")
    file(WRITE ${dir}/stderr "${stderr}")
    file(WRITE ${dir}/status "${status}")
    file(WRITE ${dir}/case.cmake "${run}")

    # What this build knows it cannot do: the case is skipped, and says why.
    set(skip_reason "")
    if(IS_DIRECTORY "${case_STDIN_FROM}" AND CMAKE_HOST_WIN32)
        set(skip_reason "a Windows host cannot open a folder as standard input")
    elseif(DEFINED case_STDOUT_TO AND NOT EXISTS "${case_STDOUT_TO}")
        set(skip_reason "this machine has no ${case_STDOUT_TO}")
    elseif(DEFINED case_STDOUT_LIMIT AND NOT size_limiter)
        set(skip_reason "no file-size limit for this program here (a Windows program, or no prlimit)")
    endif()
    dialogue_case_run(${name} ${dir} "${skip_reason}")
endfunction()
