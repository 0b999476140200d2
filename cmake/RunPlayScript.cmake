# cmake -DAPP=... -DSCRIPT=... -DWORK_DIR=... -DSECONDS=... -DEXPECT_FILE=... [-DEDITION=...] [-DWINDOW=WxH] [-DSEED=N]
#       [-DLANGUAGE=L] [-DMICROPHONE=F.wav] [-DMICROPHONE_PERMISSION=P] -P RunPlayScript.cmake
# Plays one input script headless on a fresh data folder and checks that the run printed a line matching each
# regular expression of EXPECT_FILE (one per line), in that order. The diagnostic lines go to the error stream.
foreach(required APP SCRIPT WORK_DIR SECONDS EXPECT_FILE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunPlayScript: ${required} is not set")
  endif()
endforeach()
if(NOT DEFINED EDITION)
  set(EDITION merrowin)
endif()
if(NOT DEFINED WINDOW)
  set(WINDOW 1280x720)
endif()

set(run_args)
if(DEFINED SEED AND NOT SEED STREQUAL "")
  set(run_args --seed "${SEED}")
endif()
if(DEFINED LANGUAGE AND NOT LANGUAGE STREQUAL "")
  list(APPEND run_args --language "${LANGUAGE}")
endif()
if(DEFINED MICROPHONE AND NOT MICROPHONE STREQUAL "")
  list(APPEND run_args --microphone "${MICROPHONE}")
endif()
if(DEFINED MICROPHONE_PERMISSION AND NOT MICROPHONE_PERMISSION STREQUAL "")
  list(APPEND run_args --microphone-permission "${MICROPHONE_PERMISSION}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data" "${WORK_DIR}/shots")
execute_process(
  COMMAND "${APP}" --headless --edition "${EDITION}" --window "${WINDOW}" --seconds "${SECONDS}"
          --script "${SCRIPT}" --data-dir "${WORK_DIR}/data" --screenshot-dir "${WORK_DIR}/shots"
          ${run_args}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 600)
file(WRITE "${WORK_DIR}/output.log" "${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "RunPlayScript: the app ended with ${result}; its output is in ${WORK_DIR}/output.log\n${output}\n${errors}")
endif()

file(STRINGS "${EXPECT_FILE}" patterns)
set(output "${output}${errors}")
set(rest "${output}")
foreach(pattern IN LISTS patterns)
  string(REGEX MATCH "${pattern}" found "${rest}")
  if(found STREQUAL "")
    message(FATAL_ERROR "RunPlayScript: no line matching \"${pattern}\" (in order); output:\n${output}")
  endif()
  string(FIND "${rest}" "${found}" at)
  string(LENGTH "${found}" length)
  math(EXPR from "${at} + ${length}")
  string(SUBSTRING "${rest}" ${from} -1 rest)
endforeach()
message(STATUS "RunPlayScript: ${SCRIPT} printed every expected line")
