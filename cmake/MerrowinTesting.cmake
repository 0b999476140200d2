# merrowin_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>])
# One GoogleTest executable; every test case becomes its own CTest entry (and process). The shared main
# (tests/support/TestMain.cpp) puts SDL on its dummy drivers, so no display or sound card is needed.
find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

# What every test of the sanitizer build runs with: the leak check's suppressions (tests/support/lsan.supp).
set(MERROWIN_SANITIZER_ENVIRONMENT)
if(MERROWIN_SANITIZE)
  # Quoted for the sanitizer's option reader, so a source folder whose name has a space still works.
  set(MERROWIN_SANITIZER_ENVIRONMENT "LSAN_OPTIONS=suppressions='${CMAKE_SOURCE_DIR}/tests/support/lsan.supp'")
endif()

add_library(merrowin_test_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
target_link_libraries(merrowin_test_main PUBLIC GTest::gtest)

function(merrowin_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT;ENVIRONMENT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} merrowin_test_main GTest::gmock GTest::gtest)
  merrowin_precompile_headers(${name} <gtest/gtest.h> <gmock/gmock.h>)
  set(properties TIMEOUT ${T_TIMEOUT})
  # A test with an environment of its own names its leak suppressions there (their files repeat the shared line).
  if(T_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${T_ENVIRONMENT}")
  elseif(MERROWIN_SANITIZER_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${MERROWIN_SANITIZER_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# merrowin_add_play_script(<name> SCRIPT <file> SECONDS <s> EXPECT <regex...> [EDITION <e>] [WINDOW <WxH>] [SEED <n>]
#                          [LANGUAGE <l>] [MICROPHONE <file.wav>] [MICROPHONE_PERMISSION granted|ask|denied|never-ask])
# Runs the app's executable headless on the bundled content with an input script of tools/play/ and checks its
# diagnostic lines ([scene], [finish], [gate], ...) appear in the given order. The random picks are seeded (1
# unless SEED says otherwise), so a script that taps what a game happened to place plays the same every run.
function(merrowin_add_play_script name)
  cmake_parse_arguments(P "" "SCRIPT;SECONDS;EDITION;WINDOW;SEED;LANGUAGE;MICROPHONE;MICROPHONE_PERMISSION" "EXPECT"
    ${ARGN})
  if(NOT P_EDITION)
    set(P_EDITION merrowin)
  endif()
  if(NOT P_WINDOW)
    set(P_WINDOW 1280x720)
  endif()
  if(NOT DEFINED P_SEED)
    set(P_SEED 1)
  endif()
  set(expect_file ${CMAKE_CURRENT_BINARY_DIR}/play_${name}.expect)
  string(REPLACE ";" "\n" lines "${P_EXPECT}")
  file(WRITE ${expect_file} "${lines}\n")
  add_test(NAME play.${name}
    COMMAND ${CMAKE_COMMAND} -DAPP=$<TARGET_FILE:merrowin> -DSCRIPT=${P_SCRIPT} -DSECONDS=${P_SECONDS}
            -DEDITION=${P_EDITION} -DWINDOW=${P_WINDOW} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/play_${name}
            -DEXPECT_FILE=${expect_file} -DSEED=${P_SEED} -DLANGUAGE=${P_LANGUAGE} -DMICROPHONE=${P_MICROPHONE}
            -DMICROPHONE_PERMISSION=${P_MICROPHONE_PERMISSION} -P ${CMAKE_SOURCE_DIR}/cmake/RunPlayScript.cmake)
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 600)
  if(MERROWIN_SANITIZER_ENVIRONMENT)
    set_tests_properties(play.${name} PROPERTIES ENVIRONMENT "${MERROWIN_SANITIZER_ENVIRONMENT}")
  endif()
endfunction()
