# Build helpers shared by every folder of the tree.

# Adds each listed folder that has a CMakeLists.txt; a listed folder without
# one is a slip in the list, and says so.
function(nc_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    else()
      message(WARNING "Listed folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
    endif()
  endforeach()
endfunction()

# The compile options every test program shares; the precompiled header is
# only valid for a compilation with the same ones.
function(nc_gtest_options name)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  # Test code is mostly assertion glue: at -O0 it compiles well below the
  # release -O2 (an eighth below -O1), and the code under test, in the
  # libraries and the tool programs, keeps its own flags.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O0> ${NOMCRAFT_PCH_OPTIONS})
  # Under the sanitizers the libraries carry the checks that matter; the test
  # code itself compiles at -O0 without debug records, which takes the
  # sanitizer tree's test programs about 40% less compile time.
  if(NOMCRAFT_SANITIZE)
    target_compile_options(${name} PRIVATE -O0 -g0)
  endif()
  # GCC 12 does not keep a header's #pragma GCC diagnostic regions in a
  # precompiled header, so the three false positives libstdc++ turns off
  # inside std::char_traits would be reported in every test that builds a
  # string; turn off the same three for the test programs.
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                           -Wno-stringop-overread)
  endif()
endfunction()

# Parsing GoogleTest and the standard library is over half the compile time of
# a test source, so the test programs share one precompiled header of them,
# built once per build tree by nc_gtest_pch (a stub program of the same
# compile options; a test program as donor would make every other one wait
# for its whole build). A tree that builds one test program (the tsan preset)
# sets CMAKE_DISABLE_PRECOMPILE_HEADERS: there the header costs more than it
# saves.
function(nc_gtest_pch_target)
  if(TARGET nc_gtest_pch)
    return()
  endif()
  set(stub ${PROJECT_BINARY_DIR}/nc_gtest_pch.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "int main() { return 0; }\n")
  add_executable(nc_gtest_pch EXCLUDE_FROM_ALL ${stub})
  nc_gtest_options(nc_gtest_pch)
  target_precompile_headers(nc_gtest_pch PRIVATE
    <gtest/gtest.h>
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <fstream> <functional> <map> <memory> <random> <set> <span> <sstream> <string>
    <utility> <vector>)
endfunction()

# Test sources per unity batch (see nc_add_gtest).
set(NOMCRAFT_TEST_UNITY_BATCH 12 CACHE STRING "Test sources compiled together in one unity batch (1: each on its own)")

# nc_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every test case becomes a CTest test.
function(nc_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${NOMCRAFT_PUBLIC_INCLUDE} ${NOMCRAFT_PRIVATE_INCLUDE})
  nc_gtest_options(${name})
  # A test source is small beside the GoogleTest and project headers it
  # includes: compiling the sources of a program in batches, one translation
  # unit per batch, parses those headers once per batch instead of once per
  # file. So the file-local helpers of a program's sources have names of
  # their own, and a test derives from a fixture of an anonymous namespace
  # only inside that namespace (GCC warns of it in an included file).
  if(NOMCRAFT_TEST_UNITY_BATCH GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                             UNITY_BUILD_BATCH_SIZE ${NOMCRAFT_TEST_UNITY_BATCH})
  else()
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    nc_gtest_pch_target()
    target_precompile_headers(${name} REUSE_FROM nc_gtest_pch)
  endif()
  if(NOMCRAFT_SANITIZE)
    # Under the sanitizers a process costs most of a second to start and to
    # check for leaks at exit: the whole executable is one CTest test.
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "NOMCRAFT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         PROPERTIES ENVIRONMENT "NOMCRAFT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# nc_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(nc_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${NOMCRAFT_PUBLIC_INCLUDE} ${NOMCRAFT_PRIVATE_INCLUDE})
endfunction()

# nc_add_fuzz_target(<name> SOURCES <files...> ARGS <libFuzzer options...>
#                    [LIBS <targets...>] [INCLUDES <dirs...>] [DEPENDS <targets...>])
# With Clang, a coverage-guided libFuzzer executable, run briefly as a test
# with ARGS (longer by hand); with other compilers, nothing. The public
# headers are always on its include path.
function(nc_add_fuzz_target name)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;ARGS;LIBS;INCLUDES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  target_include_directories(${name} PRIVATE ${NOMCRAFT_PUBLIC_INCLUDE} ${ARG_INCLUDES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name} ${ARG_ARGS})
endfunction()

# The Debian system Python, for which python3-rdkit is built.
set(NOMCRAFT_SYSTEM_PYTHON /usr/bin/python3 CACHE FILEPATH "System Python 3 with RDKit")

# nc_folder_library(<target> PARTS <sub-folders...> DEPS <targets...>)
# One library (static unless NOMCRAFT_LIBRARY_TYPE says SHARED) assembled from several sub-folders; each sub-folder adds
# its sources with target_sources(<target> PRIVATE ...). The library exists
# once at least one sub-folder has joined the build.
function(nc_folder_library name)
  cmake_parse_arguments(ARG "" "" "PARTS;DEPS" ${ARGN})
  set(present)
  foreach(part IN LISTS ARG_PARTS)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/CMakeLists.txt)
      list(APPEND present ${part})
    else()
      message(WARNING "Listed folder ${CMAKE_CURRENT_SOURCE_DIR}/${part} has no CMakeLists.txt")
    endif()
  endforeach()
  if(NOT present)
    return()
  endif()
  add_library(${name} ${NOMCRAFT_LIBRARY_TYPE})
  target_include_directories(${name} PUBLIC ${NOMCRAFT_PUBLIC_INCLUDE}
                                     PRIVATE ${NOMCRAFT_PRIVATE_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  foreach(part IN LISTS present)
    add_subdirectory(${part})
  endforeach()
endfunction()

# nc_generated_sources(<library> NAME <target> SCRIPT <script.py> INPUTS <files...>
#                      OUTPUTS <files...> COMMENT <text>)
# Runs a checked-in generator (system Python) as `script inputs... outputs...`
# whenever the script, an input or the generators' shared helpers (ncgen.py)
# change; the library waits for it. The library
# is defined in a parent folder, so the generation is a target of its own.
function(nc_generated_sources lib)
  cmake_parse_arguments(ARG "" "NAME;SCRIPT;COMMENT" "INPUTS;OUTPUTS" ${ARGN})
  set(dirs)
  foreach(out IN LISTS ARG_OUTPUTS)
    get_filename_component(dir ${out} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  add_custom_command(
    OUTPUT ${ARG_OUTPUTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dirs}
    COMMAND ${NOMCRAFT_SYSTEM_PYTHON} ${ARG_SCRIPT} ${ARG_INPUTS} ${ARG_OUTPUTS}
    DEPENDS ${ARG_SCRIPT} ${PROJECT_SOURCE_DIR}/cmake/ncgen.py ${ARG_INPUTS}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(${ARG_NAME} DEPENDS ${ARG_OUTPUTS})
  add_dependencies(${lib} ${ARG_NAME})
endfunction()

# nc_unity_skip(<target> <sources...>)
# Trees that compile the libraries in unity batches (the sanitizer presets set
# CMAKE_UNITY_BUILD) leave these sources of <target> on their own: each
# defines file-local helpers under the same names as a neighbour. Paths are
# relative to the calling folder.
function(nc_unity_skip target)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
