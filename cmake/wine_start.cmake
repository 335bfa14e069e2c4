# Starts a persistent wineserver for the prefix and makes one warm-up start of the program,
# which creates the prefix if it is new. Wine's daemons outlive this script, so none of
# them may hold a pipe that CTest waits on: their output goes to a log file.
file(MAKE_DIRECTORY "${PREFIX}")
set(log "${PREFIX}/../wine-start.log")
execute_process(COMMAND "${WINESERVER}" -p OUTPUT_FILE "${log}" ERROR_FILE "${log}.err")
file(WRITE "${PREFIX}/../wine-start.in" "1 2\n")
execute_process(
    COMMAND ${EMULATOR} "${PROGRAM}"
    INPUT_FILE "${PREFIX}/../wine-start.in"
    OUTPUT_FILE "${log}.out"
    ERROR_FILE "${log}.err2"
    RESULT_VARIABLE status
    TIMEOUT 240)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the warm-up start under Wine failed (${status}); see ${log}*")
endif()
