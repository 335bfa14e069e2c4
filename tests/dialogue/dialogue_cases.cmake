# SPDX-FileCopyrightText: 2026 The puteri2 authors
# SPDX-License-Identifier: MIT
# The dialogue cases: what is typed, and what the program must answer.
#   dialogue_case(<name> INPUT "<typed>" [BYTES <code>...] | STDIN_FROM <path>
#                 POWERS "<the line after the header>"        a normal run, status 0
#               | STOPS_AT <a|b> ERROR <message>             input refused, status 1
#               | STDOUT_TO <path> ERROR <message>           output failed, status 1
#               | STDOUT_LIMIT "<what fits>" POWERS "<...>" ERROR <message>   standard output a file
#                     that can hold only <what fits> ({prompt_a}, {prompt_b}, {header}, {newline}
#                     stand for the texts), then the error, status 1
#                 [ARGS <argument>...] [WIDE])
# WIDE: the widest scans, whose limit follows the machine (limits.cmake). BYTES: one run for each
# byte code, which stands for {BYTE} in INPUT. <message>: a name in tests/texts.txt, whose %c is
# STOPS_AT's letter. Standard output is compared byte for byte, the powers each followed by one
# blank. INPUT takes CMake's \n \t \r, and ${VT} and ${FF}, a vertical tab and a form feed.
string(ASCII 11 VT)
string(ASCII 12 FF)

# The main paths.
dialogue_case(one_to_ten                INPUT "1\n10\n"        POWERS "1 2 4 8 ")
dialogue_case(seven_to_hundred          INPUT "7\n100\n"       POWERS "8 16 32 64 ")
dialogue_case(hundred_to_130            INPUT "100\n130\n"     POWERS "128 ")
dialogue_case(one_to_512                INPUT "1\n512\n"       POWERS "1 2 4 8 16 32 64 128 256 512 ")
dialogue_case(negative_to_three         INPUT "-10\n3\n"       POWERS "1 2 ")

# One-candidate intervals: 1 has its own case, 2 is the first doubling, 3 just misses.
dialogue_case(just_one                  INPUT "1\n1\n"         POWERS "1 ")
dialogue_case(just_two                  INPUT "2\n2\n"         POWERS "2 ")
dialogue_case(just_three                INPUT "3\n3\n"         POWERS "")
dialogue_case(just_zero                 INPUT "0\n0\n"         POWERS "")
dialogue_case(all_negative              INPUT "-5\n-1\n"       POWERS "")
dialogue_case(lower_above_upper         INPUT "10\n1\n"        POWERS "")

# The top of the 32-bit range: 2^30 is the last power; the scan must not overflow nor go past it.
dialogue_case(largest_power             INPUT "1073741824\n1073741824\n"  POWERS "1073741824 ")
dialogue_case(below_largest_power       INPUT "1073741800\n1073741823\n"  POWERS "")
dialogue_case(up_to_int_max             INPUT "1073741800\n2147483647\n"  POWERS "1073741824 ")
dialogue_case(whole_positive_range      WIDE INPUT "1\n2147483647\n"      POWERS "1 2 4 8 16 32 64 128 256 512 1024 2048 4096 8192 16384 32768 65536 131072 262144 524288 1048576 2097152 4194304 8388608 16777216 33554432 67108864 134217728 268435456 536870912 1073741824 ")
dialogue_case(above_largest_power       INPUT "1073741825\n2147483647\n"  POWERS "")
dialogue_case(int_max_alone             INPUT "2147483647\n2147483647\n"  POWERS "")
dialogue_case(int_min_alone             INPUT "-2147483648\n-2147483648\n" POWERS "")
dialogue_case(widest_reversed           INPUT "2147483647\n-2147483648\n" POWERS "")
dialogue_case(int_min_to_zero_reversed  INPUT "0\n-2147483648\n"          POWERS "")
# From the smallest value: the 2^31 candidates below 1 are none of them a power.
dialogue_case(int_min_to_ten            INPUT "-2147483648\n10\n"         POWERS "1 2 4 8 ")

# The scan tests the candidates from 2 on in blocks of main.cpp's `block`, and of a last,
# shorter block writes those up to b. A power at the first and at the last candidate of a
# block, and a block that ends at b right before a power: a block one candidate too short or
# long, or one that starts off by one, loses a power, writes one twice or writes one past b.
# The bounds follow `block` as main.cpp sets it; the powers between them are counted, not scanned.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../../main.cpp block REGEX "^constexpr std::int32_t block = [0-9]+;")
if(NOT block MATCHES "= ([0-9]+)")
    message(FATAL_ERROR "main.cpp sets no `constexpr std::int32_t block = <number>;` to work out the block cases from")
endif()
set(block ${CMAKE_MATCH_1})
function(block_case name a b)
    math(EXPR a "${a}")
    math(EXPR b "${b}")
    set(powers "")
    foreach(n RANGE 30)
        math(EXPR power "1 << ${n}")
        if(a LESS_EQUAL power AND power LESS_EQUAL b)
            string(APPEND powers "${power} ")
        endif()
    endforeach()
    dialogue_case(${name} INPUT "${a}\n${b}\n" POWERS "${powers}")
endfunction()
# low: the first power inside a block, not at its start; high: one 256 blocks or more up, and
# base, a lower bound from which high's double starts a block.
math(EXPR above "${block} + 2")
math(EXPR far "${block} * 256")
set(low "")
set(high "")
foreach(n RANGE 2 28)
    math(EXPR power "1 << ${n}")
    math(EXPR offset "(${power} - 2) % ${block}")
    if(NOT low AND power GREATER_EQUAL above AND offset GREATER 0)
        set(low ${power})
    endif()
    if(NOT high AND power GREATER_EQUAL far)
        set(high ${power})
    endif()
endforeach()
if(NOT low OR NOT high)
    message(FATAL_ERROR "a block of ${block} leaves no room below 2^30 for the block cases")
endif()
math(EXPR base "2 * ${high} - ${high} / ${block} * ${block}")
block_case(power_starts_a_block          "${low} - ${block}"      "${low} + ${block} - 1")
block_case(power_ends_a_block            "${low} - ${block} + 1"  "2 * ${low}")
block_case(block_ends_before_power       2                        "${low} - 1")
block_case(high_power_ends_a_block       "${base} + 1"            "4 * ${high}")
block_case(high_power_starts_a_block     ${base}                  "3 * ${high} - 1")
block_case(high_block_ends_before_power  ${base}                  "2 * ${high} - 1")

# How numbers may be typed: "%d" skips white space, takes a sign and zeros, leaves what follows.
dialogue_case(both_on_one_line          INPUT "1 10"                     POWERS "1 2 4 8 ")
dialogue_case(blank_lines_and_tabs      INPUT "\n\n  \t1\n\n\t  10\n"    POWERS "1 2 4 8 ")
dialogue_case(every_white_space         INPUT "${VT}${FF}\r\n 1\r\n${FF}10\r\n" POWERS "1 2 4 8 ")
dialogue_case(plus_signs                INPUT "+1 +8"                    POWERS "1 2 4 8 ")
dialogue_case(leading_zeros             INPUT "-0003 0000000000000000000000016" POWERS "1 2 4 8 16 ")
dialogue_case(minus_zero                INPUT "-0 +0"                    POWERS "")
dialogue_case(limits_with_leading_zeros INPUT "-0002147483648 -000000002147483647\n" POWERS "")
dialogue_case(top_with_leading_zeros    INPUT "0001073741824 00002147483647\n"       POWERS "1073741824 ")
dialogue_case(no_blank_before_sign      INPUT "-4+4"                     POWERS "1 2 4 ")
dialogue_case(sign_ends_lower_bound     INPUT "1-10"                     POWERS "")
dialogue_case(text_after_upper_bound    INPUT "1 10abc\n"                POWERS "1 2 4 8 ")
dialogue_case(third_number_ignored      INPUT "1 10 1000\n"              POWERS "1 2 4 8 ")
dialogue_case(decimal_upper_bound       INPUT "1 10.9\n"                 POWERS "1 2 4 8 ")
# A line of a megabyte: 1, a blank and a million zeros, which read as 0.
string(REPEAT "0" 1000000 million_zeros)
dialogue_case(megabyte_line             INPUT "1 ${million_zeros}\n"    POWERS "")
dialogue_case(arguments_ignored         INPUT "1\n10\n"                  POWERS "1 2 4 8 " ARGS 100 200 --help)

# Refused input: the run stops at the bound concerned, with one line on standard error.
dialogue_case(empty_input               INPUT ""             STOPS_AT a ERROR missing)
dialogue_case(only_white_space          INPUT " \n\t\n"      STOPS_AT a ERROR missing)
dialogue_case(upper_bound_missing       INPUT "5\n"          STOPS_AT b ERROR missing)
dialogue_case(word_for_lower            INPUT "abc\n10\n"    STOPS_AT a ERROR not_integer)
dialogue_case(text_after_lower_digits   INPUT "12abc\n"      STOPS_AT b ERROR not_integer)
dialogue_case(decimal_lower_bound       INPUT "1.5 3\n"      STOPS_AT b ERROR not_integer)
dialogue_case(decimal_point             INPUT "2.5\n"        STOPS_AT b ERROR not_integer)
dialogue_case(decimal_comma             INPUT "1,5\n"        STOPS_AT b ERROR not_integer)
dialogue_case(hexadecimal               INPUT "0x10 20\n"    STOPS_AT b ERROR not_integer)
dialogue_case(sign_alone                INPUT "-\n"          STOPS_AT a ERROR not_integer)
dialogue_case(blank_after_sign          INPUT "- 5 10\n"     STOPS_AT a ERROR not_integer)
dialogue_case(two_signs                 INPUT "5 +-3\n"      STOPS_AT b ERROR not_integer)
# Any byte before a number but a sign, a digit or a blank "%d" skips in the C locale: NUL from a
# file, as CMake holds none, then every other byte, DEL and those above 127 included.
dialogue_case(nul_before_number         STDIN_FROM ${CMAKE_CURRENT_LIST_DIR}/nul_before_number STOPS_AT a ERROR not_integer)
foreach(byte RANGE 1 255)
    list(APPEND bytes ${byte})
endforeach()
list(FILTER bytes EXCLUDE REGEX "^(9|1[0-3]|32|43|45|4[89]|5[0-7])$")
# On Windows a Ctrl-Z (26) ends a text-mode stream: there the program finds no a.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    list(REMOVE_ITEM bytes 26)
    dialogue_case(ctrl_z_before_number  INPUT "{BYTE}5 10\n" BYTES 26 STOPS_AT a ERROR missing)
endif()
dialogue_case(byte_before_number        INPUT "{BYTE}5 10\n" BYTES ${bytes} STOPS_AT a ERROR not_integer)
dialogue_case(int_max_plus_one          INPUT "2147483648 1\n"  STOPS_AT a ERROR out_of_range)
dialogue_case(int_min_minus_one         INPUT "1 -2147483649\n" STOPS_AT b ERROR out_of_range)
dialogue_case(forty_digits              INPUT "1234567890123456789012345678901234567890 1\n" STOPS_AT a ERROR out_of_range)

# The streams themselves failing.
dialogue_case(input_unreadable          STDIN_FROM /     STOPS_AT a ERROR unreadable)
# Every write fails, the prompts' included.
dialogue_case(output_unwritable         INPUT "1\n10\n"  STDOUT_TO /dev/full ERROR unwritable)
# Only the last write fails: the header, which no power follows, waits in the buffer until the end.
dialogue_case(output_full_at_the_end    INPUT "3\n3\n"    POWERS ""
    STDOUT_LIMIT "{prompt_a}{prompt_b}" ERROR unwritable)
# Only earlier writes fail: "4 " and every later power, when passed on; the write at the end,
# with nothing left to write, succeeds. A power lost on the way is a wrong result all the same.
dialogue_case(output_full_midway        INPUT "1\n1024\n" POWERS "1 2 4 8 16 32 64 128 256 512 1024 "
    STDOUT_LIMIT "{prompt_a}{prompt_b}{header}{newline}1 2 " ERROR unwritable)
