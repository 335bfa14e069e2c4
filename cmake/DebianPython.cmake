# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# PUTERI2_PYTHON: a python3 that has Debian's own parsers of its files (python3-debian), which
# the notices and the check of debian/ use. A python3 earlier on the PATH (a pyenv shim, say)
# may lack them: the search passes over it, and puteri2_python_missing names it when no other has.
function(puteri2_has_debian_parsers result candidate)
    execute_process(COMMAND ${candidate} -c "import debian.copyright, debian.changelog, debian.debian_support"
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(PUTERI2_PYTHON NAMES python3 VALIDATOR puteri2_has_debian_parsers
    DOC "A python3 with python3-debian's module debian")
set(puteri2_python_missing "")
if(NOT PUTERI2_PYTHON)
    find_program(puteri2_any_python NAMES python3 NO_CACHE)
    if(puteri2_any_python)
        set(puteri2_python_missing "${puteri2_any_python} lacks the module debian (Debian: python3-debian)")
    else()
        set(puteri2_python_missing "no python3 with the module debian (Debian: python3 and python3-debian)")
    endif()
endif()
