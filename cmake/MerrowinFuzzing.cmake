# libFuzzer targets: merrowin_add_fuzzer(<name> SOURCES <files...> [LIBS <targets...>]) builds fuzz_<name>.
# Coverage feedback is compiled only into the sources the fuzzers read (fuzz/coverage-allowlist.txt): the
# rest of the sanitizer build, and so its test run, stays as fast as without fuzzers.
if(NOT MERROWIN_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "MERROWIN_BUILD_FUZZERS needs clang and MERROWIN_SANITIZE=ON")
endif()
set(MERROWIN_FUZZ_ALLOWLIST ${CMAKE_SOURCE_DIR}/fuzz/coverage-allowlist.txt)
add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-coverage-allowlist=${MERROWIN_FUZZ_ALLOWLIST})

function(merrowin_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${F_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()
