# Build helpers shared by every folder. Sources are found by globbing the folder, so a
# new .cpp/.h pair needs no edit here; .sql files under sql/ become Qt resources.

# Precompiled Qt headers shared by all targets: one of QtCore for the libraries below the
# widgets, one of QtWidgets for the rest.
add_library(tejora_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(tejora_pch_core PUBLIC Qt6::Core)
target_precompile_headers(tejora_pch_core PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_core.h)
add_library(tejora_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(tejora_pch PUBLIC Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(tejora_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)

# Test programs only drive the program's libraries, which keep their own optimisation: their own
# code is compiled unoptimised (about half the compile time), with precompiled headers of its own,
# the test library's among them. The test library's headers would read each program's own folders
# (for finding test data, which no test does): left undefined, one precompiled header serves all.
set(TEJORA_TEST_CODE_OPTIONS -O0 -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
add_library(tejora_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
# The test library's headers look at which Qt modules a program uses: every test program is given
# the same ones, so that the one header fits all.
target_link_libraries(tejora_pch_test PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Test)
target_compile_options(tejora_pch_test PRIVATE ${TEJORA_TEST_CODE_OPTIONS})
target_precompile_headers(tejora_pch_test PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_test.h)

function(tejora_use_pch target)
    cmake_parse_arguments(A "CORE;TEST" "" "" ${ARGN})
    if(A_TEST)
        target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Network Qt6::Test)
        target_compile_options(${target} PRIVATE ${TEJORA_TEST_CODE_OPTIONS})
        target_precompile_headers(${target} REUSE_FROM tejora_pch_test)
    elseif(A_CORE)
        target_link_libraries(${target} PRIVATE Qt6::Core)
        target_precompile_headers(${target} REUSE_FROM tejora_pch_core)
    else()
        target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::PrintSupport)
        target_precompile_headers(${target} REUSE_FROM tejora_pch)
    endif()
endfunction()

function(_tejora_sources out dir)
    file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c)
    set(${out} ${_src} PARENT_SCOPE)
endfunction()

function(_tejora_sql_resources target dir prefix)
    file(GLOB_RECURSE _sql CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/sql/*.sql)
    if(_sql)
        qt_add_resources(${target} "${target}_sql" PREFIX "/${prefix}" BASE ${dir} FILES ${_sql})
    endif()
endfunction()

# tejora_add_library(<name> [SHARED|STATIC] [DIR <dir>] [PREFIX <resource prefix>] DEPS <targets...> [DEFINES <defs...>] [CORE_PCH])
function(tejora_add_library name)
    cmake_parse_arguments(A "SHARED;STATIC;CORE_PCH" "DIR;PREFIX" "DEPS;DEFINES" ${ARGN})
    if(NOT A_DIR)
        set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    if(NOT A_PREFIX)
        file(RELATIVE_PATH A_PREFIX ${CMAKE_SOURCE_DIR} ${A_DIR})
    endif()
    _tejora_sources(_src ${A_DIR})
    set(_kind STATIC)
    if(A_SHARED)
        set(_kind SHARED)
    endif()
    if(NOT _src)
        # Nothing written yet: an interface target keeps dependants configurable.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${A_DEPS})
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_compile_definitions(${name} INTERFACE ${A_DEFINES})
        return()
    endif()
    add_library(${name} ${_kind} ${_src})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    target_compile_definitions(${name} PUBLIC ${A_DEFINES})
    if(A_CORE_PCH)
        tejora_use_pch(${name} CORE)
    else()
        tejora_use_pch(${name})
    endif()
    _tejora_sql_resources(${name} ${A_DIR} ${A_PREFIX})
endfunction()

# An area folder (core, masters, …) is one static library once it has code.
function(tejora_add_area_dirs)
    foreach(d ${ARGN})
        if(EXISTS ${CMAKE_SOURCE_DIR}/${d}/CMakeLists.txt)
            add_subdirectory(${d})
        endif()
    endforeach()
endfunction()

# How long one ctest entry (one test class) may run before it counts as hung.
set(TEJORA_TEST_TIMEOUT 300 CACHE STRING "Seconds a test class may run")

# tejora_add_test(<name> SOURCES <files...> DEPS <targets...>)
# One Qt Test executable per area; it may hold several test classes (tests/support/TestMain.h).
# Each class becomes its own ctest entry <name>::<class> (labelled <name>), found when the
# program links by asking it for its classes, so a class added to a source needs no edit here;
# a program of one class is one entry <name>.
# The source root as a test program sees it from its own folder (testsupport::sourcePath): a
# relative path, so that a build in another folder compiles the test to the same object.
function(tejora_test_reads_sources name)
    file(RELATIVE_PATH _src ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_SOURCE_DIR})
    if(_src STREQUAL "")
        set(_src .)
    endif()
    target_compile_definitions(${name} PRIVATE TEJORA_SOURCE_FROM_PROGRAM="${_src}")
endfunction()

function(tejora_add_test name)
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE ${A_DEPS} tejora_testsupport Qt6::Test)
    tejora_use_pch(${name} TEST)
    set(_classes ${CMAKE_CURRENT_BINARY_DIR}/${name}_classes.cmake)
    set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${name}> -D NAME=${name} -D OUT=${_classes}
            -D OUTPUT_DIR=${CMAKE_BINARY_DIR}/test-output -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR}
            -D TIMEOUT=${TEJORA_TEST_TIMEOUT} -P ${CMAKE_SOURCE_DIR}/cmake/TejoraTestClasses.cmake
        VERBATIM)
    file(WRITE ${_include}
        "if(EXISTS [=[${_classes}]=])\n"
        "    include([=[${_classes}]=])\n"
        "else()\n"
        "    add_test([=[${name}_NOT_BUILT]=] [=[${name}_NOT_BUILT]=])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})
endfunction()
