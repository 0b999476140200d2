# merrowin_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>])
# One GoogleTest executable; every test case becomes its own CTest entry (and process). The shared main
# (tests/support/TestMain.cpp) puts SDL on its dummy drivers, so no display or sound card is needed.
find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

add_library(merrowin_test_main OBJECT ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
target_link_libraries(merrowin_test_main PUBLIC GTest::gtest)

function(merrowin_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT;ENVIRONMENT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} merrowin_test_main GTest::gmock GTest::gtest)
  set(properties TIMEOUT ${T_TIMEOUT})
  if(T_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()
