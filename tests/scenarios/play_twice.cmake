# play_twice(LEVEL SEED): plays the level twice with the seed, each time from a fresh store in
# ${DATA}, and fails unless both runs exit 0 and print the same mission line; leaves it in `line`.
macro(play_twice level seed)
  foreach(run 1 2)
    file(REMOVE_RECURSE ${DATA})
    execute_process(COMMAND ${EMULATOR} ${SNIPER} --headless --level ${level} --autoplay --seed ${seed} --data-dir ${DATA}
                    OUTPUT_VARIABLE line_${run} ERROR_QUIET RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "level ${level}, run ${run} exited with ${rc}")
    endif()
  endforeach()
  if(NOT line_1 STREQUAL line_2)
    message(FATAL_ERROR "level ${level}: the same seed gave two lines:\n${line_1}\n${line_2}")
  endif()
  set(line "${line_1}")
endmacro()
