# Breaks FILE in a copy of the level data DATA (BREAK: empty, truncated, missing, garbage or
# folder), then plays LEVEL headless with the built-in player. The run must fail: a non-zero
# exit, a message naming the file, no result line, and nothing won in the store.
set(copy ${OUT}/content)
set(store ${OUT}/store)
file(REMOVE_RECURSE ${OUT})
file(COPY ${DATA}/ DESTINATION ${copy})
set(target ${copy}/${FILE})
if(BREAK STREQUAL "empty")
  file(WRITE ${target} "")
elseif(BREAK STREQUAL "truncated")
  file(READ ${target} text)
  string(SUBSTRING "${text}" 0 700 text)
  file(WRITE ${target} "${text}")
elseif(BREAK STREQUAL "missing")
  file(REMOVE ${target})
elseif(BREAK STREQUAL "garbage")
  file(WRITE ${target} "levels: none, thank you\n")
elseif(BREAK STREQUAL "folder")
  file(REMOVE ${target})
  file(MAKE_DIRECTORY ${target})
else()
  message(FATAL_ERROR "unknown breakage ${BREAK}")
endif()

execute_process(COMMAND ${EMULATOR} ${SNIPER} --headless --autoplay --level ${LEVEL} --content-dir ${copy} --data-dir ${store}
                OUTPUT_VARIABLE line ERROR_VARIABLE log RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "the run exited 0 with ${FILE} ${BREAK}: ${line}\n${log}")
endif()
if(line MATCHES "result")
  message(FATAL_ERROR "a result was reported with ${FILE} ${BREAK}: ${line}")
endif()
if(NOT log MATCHES "level ${LEVEL} cannot be played[^\n]*\n[^\n]*${copy}/${FILE}")
  message(FATAL_ERROR "no message names ${FILE}:\n${log}")
endif()

# The shipped data plays on the same store: nothing was won there. The menu this run opens on
# seeds a first run's progress: the first level open and five coins.
file(WRITE ${OUT}/check.txt "expect store first_time 1\nexpect store levels_unlocked 1\nexpect store total_coins 5\nquit\n")
execute_process(COMMAND ${EMULATOR} ${SNIPER} --headless --data-dir ${store} --exec ${OUT}/check.txt
                OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the store after the failed run:\n${log}")
endif()
