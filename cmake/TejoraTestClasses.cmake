# Run after a test program links (cmake -P): asks the program for its test classes
# (TEJORA_TEST_LIST=1) and writes its ctest entries, one per class, each running the program
# with TEJORA_TEST_CLASS=<class>; a program of one class stays one entry under its own name.
# Inputs: EXE, NAME, OUT, OUTPUT_DIR, WORKDIR, TIMEOUT.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env TEJORA_TEST_LIST=1 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ${EXE}
    OUTPUT_VARIABLE listed
    ERROR_VARIABLE errors
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NAME} did not list its test classes (${rc}):\n${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" classes "${listed}")
list(LENGTH classes count)
set(env "QT_QPA_PLATFORM=offscreen;TEJORA_TEST_OUTPUT=${OUTPUT_DIR}")
set(text "# Written by the build from what ${NAME} lists; do not edit.\n")
macro(entry test_name extra_env)
    string(APPEND text "add_test([=[${test_name}]=] [=[${EXE}]=])\n")
    string(APPEND text "set_tests_properties([=[${test_name}]=] PROPERTIES ENVIRONMENT [=[${env}${extra_env}]=] "
        "LABELS [=[${NAME}]=] TIMEOUT ${TIMEOUT} WORKING_DIRECTORY [=[${WORKDIR}]=])\n")
endmacro()
if(count LESS_EQUAL 1)
    entry("${NAME}" "")
else()
    foreach(class IN LISTS classes)
        entry("${NAME}::${class}" ";TEJORA_TEST_CLASS=${class}")
    endforeach()
endif()
# Rewritten only when the entries change, so ctest's own files are not touched for nothing.
set(old "")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUT}" "${text}")
endif()
