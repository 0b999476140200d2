# cmake -DAPP=... -DMONKEY=... -DWORK_DIR=... -DSEED=N -DSECONDS=S [-DEDITION=...] [-DWINDOW=WxH]
#       [-DROAD=play-script -DSCENE=NAME] -P RunMonkey.cmake
# One random-input run of the app, headless on a fresh data folder: SECONDS of seeded random input from the
# start, or after the road of a play script into its scene (a first run finds when the scene opens). It
# fails on a crash, a sanitizer report, a run that does not end, and a screen other than the main menu that
# no back press leaves (tools/monkey/MonkeyRunCheck.h); then a second start on the same data folder must reach the main menu.
foreach(required APP MONKEY WORK_DIR SEED SECONDS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "RunMonkey: ${required} is not set")
  endif()
endforeach()
if(NOT DEFINED EDITION)
  set(EDITION merrowin)
endif()
if(NOT DEFINED WINDOW)
  set(WINDOW 1280x720)
endif()
# Real seconds one start of the app may take before it counts as a run that does not end (three starts
# stay within the test's time-out).
set(hang_limit 600)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
set(common --headless --edition "${EDITION}" --window "${WINDOW}" --seed "${SEED}")

# Runs the app; fails on a crash, a hang or a non-zero end, naming the log.
function(run_app label log)
  execute_process(COMMAND "${APP}" ${common} ${ARGN}
    OUTPUT_FILE "${log}" ERROR_FILE "${log}.err" RESULT_VARIABLE result TIMEOUT ${hang_limit})
  file(READ "${log}.err" errors)
  file(APPEND "${log}" "${errors}")
  file(REMOVE "${log}.err")
  if(result MATCHES "timeout|Timeout")
    message(FATAL_ERROR "RunMonkey: the ${label} did not end within ${hang_limit} s (seed ${SEED}); log ${log}")
  elseif(NOT result EQUAL 0)
    file(STRINGS "${log}" lines)
    list(LENGTH lines count)
    if(count GREATER 80)
      math(EXPR from "${count} - 80")
      list(SUBLIST lines ${from} 80 lines)
    endif()
    list(JOIN lines "\n" tail)
    message(FATAL_ERROR "RunMonkey: the ${label} ended with ${result} (seed ${SEED}, ${EDITION} ${WINDOW}); "
                        "log ${log}, its end:\n${tail}")
  endif()
endfunction()

# Checks a log with the monkey's rules, printing its scenes.
function(check_log label log run_end)
  execute_process(COMMAND "${MONKEY}" check --log "${log}" --run-end ${run_end} ${ARGN}
    OUTPUT_VARIABLE report RESULT_VARIABLE result)
  message(STATUS "${label}:\n${report}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "RunMonkey: the ${label} failed (seed ${SEED}, ${EDITION} ${WINDOW}); log ${log}")
  endif()
endfunction()

set(road_args)
if(DEFINED ROAD)
  run_app("road into ${SCENE}" "${WORK_DIR}/road.log" --data-dir "${WORK_DIR}/road-data" --script "${ROAD}"
          --until-scene "${SCENE}" --seconds 120)
  execute_process(COMMAND "${MONKEY}" opened-at --log "${WORK_DIR}/road.log" --scene "${SCENE}"
    OUTPUT_VARIABLE opened OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "RunMonkey: ${ROAD} did not open ${SCENE}")
  endif()
  file(REMOVE_RECURSE "${WORK_DIR}/road-data")
  set(road_args --road "${ROAD}" --opened-at "${opened}")
endif()

execute_process(COMMAND "${MONKEY}" script --seed ${SEED} --window ${WINDOW} --seconds ${SECONDS} ${road_args}
                        --out "${WORK_DIR}/monkey.script"
  OUTPUT_VARIABLE written RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "RunMonkey: no script written")
endif()
message(STATUS "${written}")
# Two seconds past the last event's start, so its scene change is seen.
string(REGEX MATCH "to t=([0-9]+)" _ "${written}")
math(EXPR run_end "${CMAKE_MATCH_1} + 3")

run_app("random-input run" "${WORK_DIR}/run.log" --data-dir "${WORK_DIR}/data" --script "${WORK_DIR}/monkey.script"
        --seconds ${run_end})
check_log("random-input run" "${WORK_DIR}/run.log" ${run_end} --script "${WORK_DIR}/monkey.script")

run_app("second start" "${WORK_DIR}/restart.log" --data-dir "${WORK_DIR}/data" --until-scene MainMenu --seconds 60)
check_log("second start" "${WORK_DIR}/restart.log" 60)
