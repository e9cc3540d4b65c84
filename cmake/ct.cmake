# Shared build helpers for our own targets.

set(CT_CLAP_HEADERS /usr/share/dpf/distrho/src CACHE PATH "Folder holding the CLAP ABI headers (clap/...)")
if(NOT EXISTS "${CT_CLAP_HEADERS}/clap/entry.h")
  message(FATAL_ERROR "CLAP headers not found under ${CT_CLAP_HEADERS} (install Debian's dpf-source)")
endif()

# Our own code is warned about in every build; warnings stop the build only with CT_WERROR
# (CI turns it on), so a newer compiler or a packager's flags cannot break a user's build.
function(ct_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
      -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough>
    $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra>)
  if(CT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports impossible overlaps inside libstdc++'s own string code
  # (GCC bug 105329), so that check is off for this compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
  endif()
endfunction()

function(ct_sanitize target)
  if(CT_SANITIZE)
    # The instrumentation defeats GCC's flow analysis: it then reports values inside
    # libstdc++ (std::regex, std::function) as maybe uninitialised.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    # Public, so an executable of ours that links an instrumented library also links the runtime.
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    # In the fuzzing build every library of ours carries libFuzzer's coverage counters, so
    # the fuzzer sees which branches of the readers an input reached.
    if(CT_FUZZ)
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endif()
  if(CT_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  endif()
endfunction()

# ct_library(name SOURCES ... [DEPS ...]): a static library of ours, PIC, warnings as errors.
function(ct_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PUBLIC_INCLUDE" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_include_directories(${name} SYSTEM PUBLIC ${CT_CLAP_HEADERS})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
  ct_warnings(${name})
  ct_sanitize(${name})
endfunction()

# Every test runs with the update check off (CTKAVO_UPDATE_URL set but empty), so no test run
# reaches the network; a test that needs the check points it at its own 127.0.0.1 server.
# GoogleTest cases get it through ct_test; the tests a folder adds itself get it once the
# folder's CMakeLists.txt has been read.
set(CT_TEST_OFFLINE "CTKAVO_UPDATE_URL=set:")
function(ct_offline_folder_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t IN LISTS tests)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT_MODIFICATION "${CT_TEST_OFFLINE}")
  endforeach()
endfunction()
function(ct_defer_offline_tests)
  get_property(done DIRECTORY PROPERTY CT_OFFLINE_DEFERRED)
  if(NOT done)
    set_property(DIRECTORY PROPERTY CT_OFFLINE_DEFERRED ON)
    cmake_language(DEFER CALL ct_offline_folder_tests)
  endif()
endfunction()

# Line tables only, in the RelWithDebInfo build, for code whose full debug information costs most
# to build and link and is seldom stepped through: tests, benchmarks and the editor's template-heavy
# pages. Backtraces and sanitizer reports still name files and lines.
function(ct_light_debug target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# Tests and benchmarks link with lld where it is installed: it links the large test programs in a
# fraction of the time. The plug-ins keep the toolchain's own linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" CT_HAVE_LLD)
function(ct_fast_link target)
  if(CT_HAVE_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# One precompiled header (GoogleTest and the standard library) built once and shared by every
# GoogleTest program: most of a test file's compile time is spent reading those headers.
option(CT_TEST_PCH "Share one precompiled header among the GoogleTest programs" ON)
function(ct_test_pch_target)
  if(TARGET ct_test_pch OR NOT CT_TEST_PCH)
    return()
  endif()
  add_library(ct_test_pch OBJECT ${PROJECT_SOURCE_DIR}/tests/support/pch_anchor.cpp)
  target_include_directories(ct_test_pch PRIVATE ${PROJECT_SOURCE_DIR})
  target_include_directories(ct_test_pch SYSTEM PRIVATE ${CT_CLAP_HEADERS})
  target_link_libraries(ct_test_pch PRIVATE GTest::gtest)
  ct_test_flags(ct_test_pch)
  # Compiled as the programs' own code is (position-independent executable code), or GCC
  # refuses to use the header.
  set_target_properties(ct_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(ct_test_pch PRIVATE -fPIE)
  target_precompile_headers(ct_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_pch.h)
endfunction()

# The editor's files all read the editor state, and with it most of the parameter, preset and
# core headers: parsed file by file, that was most of the editor's compile. Each editor program
# parses them once. CT_EDITOR_PCH off builds without, which shows a file missing an include.
option(CT_EDITOR_PCH "Precompile the headers every editor file reads" ON)
function(ct_editor_pch target header)
  if(CT_EDITOR_PCH)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/${header})
    ct_pch_false_alarms(${target})
  endif()
endfunction()

# GCC 12 forgets that the standard library's inlined bodies come from system headers once they
# are read through a precompiled header, and then reports its known false alarms inside
# std::string's operator+ (a copy "out of bounds" or "overflowing" the string's small buffer).
# Only those two checks, only for that compiler and only where a precompiled header is read.
function(ct_pch_false_alarms target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
endfunction()

# What every GoogleTest program and the shared header are compiled with (the header is only used
# where the flags agree).
function(ct_test_flags target)
  ct_warnings(${target})
  # At -O3 GCC's flow-based null check fires inside GoogleTest's own assertion macros.
  target_compile_options(${target} PRIVATE -Wno-null-dereference)
  ct_sanitize(${target})
  ct_light_debug(${target})
  if(CT_TEST_PCH)
    ct_pch_false_alarms(${target})
  endif()
endfunction()

# ct_test(name SOURCES ... [DEPS ...] [LABELS ...] [TIMEOUT s] [FILTER gtest-filter] [PCH header]): a
# GoogleTest program registered with CTest (only the tests FILTER selects, when given).
function(ct_test name)
  cmake_parse_arguments(A "" "TIMEOUT;FILTER;PCH" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_include_directories(${name} SYSTEM PRIVATE ${CT_CLAP_HEADERS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  ct_test_flags(${name})
  ct_fast_link(${name})
  # A program whose files share more than the common header (PCH names it) parses its own.
  if(CT_TEST_PCH AND A_PCH AND CT_EDITOR_PCH)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_pch.h
      ${PROJECT_SOURCE_DIR}/${A_PCH})
  elseif(CT_TEST_PCH)
    ct_test_pch_target()
    target_precompile_headers(${name} REUSE_FROM ct_test_pch)
  endif()
  ct_defer_offline_tests()
  include(GoogleTest)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(props TIMEOUT ${A_TIMEOUT} ENVIRONMENT_MODIFICATION "${CT_TEST_OFFLINE}")
  if(A_LABELS)
    list(APPEND props LABELS "${A_LABELS}")
  endif()
  if(A_FILTER)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${A_FILTER}" PROPERTIES ${props})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${props})
  endif()
endfunction()

# ct_bench(name SOURCES ... [DEPS ...]): a Google Benchmark program (run by hand or by the bench label).
# Its sources register benchmarks only: the library's own main runs them.
function(ct_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
  ct_warnings(${name})
  # Benchmarks link the same instrumented libraries as the tests, so they need the same flags.
  ct_sanitize(${name})
  ct_light_debug(${name})
  ct_fast_link(${name})
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.05)
  ct_defer_offline_tests()
  set_tests_properties(${name} PROPERTIES LABELS bench TIMEOUT 600)
endfunction()

# ct_clap_plugin(target NAME "CT KAVO" SOURCES ... DEPS ...): a .clap bundle file, installed into CT_CLAP_INSTALL_DIR.
function(ct_clap_plugin target)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${target} MODULE ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_include_directories(${target} SYSTEM PRIVATE ${CT_CLAP_HEADERS})
  target_link_libraries(${target} PRIVATE ${A_DEPS})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".clap" OUTPUT_NAME "${A_NAME}"
    LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/clap-bundles")
  # Packed relative relocations: the loader reads a few kilobytes instead of one record per
  # pointer in the constant tables, which is most of the time a host spends loading the file.
  target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,-z,defs -Wl,-z,pack-relative-relocs -Wl,-O1)
  ct_warnings(${target})
  ct_sanitize(${target})
  install(TARGETS ${target} LIBRARY DESTINATION "${CT_CLAP_INSTALL_DIR}")
endfunction()

# Every sub-folder of DIR that has a CMakeLists.txt, in name order.
function(ct_add_subdirs)
  ct_defer_offline_tests()
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(c ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${c}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${c}/CMakeLists.txt")
      add_subdirectory(${c})
    endif()
  endforeach()
endfunction()
