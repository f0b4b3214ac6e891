# Plays LEVEL with SEED on a fresh store through SCRIPT (which starts the store at 5 coins and
# level 1 open) and checks the mission's end against the store: the JSON line says RESULT; a won
# mission pays 3, 4 or 5 coins a kill (no vehicles on these levels), a lost one nothing; a second
# run on the same store then finds 5 + those coins and "levels_unlocked" UNLOCKED.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${EMULATOR} ${SNIPER} --headless --level ${LEVEL} --seed ${SEED} --data-dir ${DATA} --exec ${SCRIPT}
                OUTPUT_VARIABLE line ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the mission exited with ${rc}:\n${log}")
endif()
if(NOT line MATCHES "^{\"level\":${LEVEL},\"result\":\"${RESULT}\"")
  message(FATAL_ERROR "expected level ${LEVEL} ${RESULT}, got ${line}")
endif()
string(JSON kills GET "${line}" kills)
string(JSON coins GET "${line}" coins)
set(paid 0)
if(RESULT STREQUAL "won")
  foreach(r 3 4 5)
    math(EXPR reward "${r} * ${kills}")
    if(coins EQUAL reward)
      set(paid ${r})
    endif()
  endforeach()
elseif(coins EQUAL 0)
  set(paid none)
endif()
if(NOT paid OR kills LESS 1)
  message(FATAL_ERROR "${coins} coins for ${kills} kills in a mission ${RESULT}: ${line}")
endif()
# A second run on the same store reads what the first one kept.
math(EXPR stored "5 + ${coins}")
file(WRITE ${DATA}-check.txt "expect store total_coins ${stored}\nexpect store levels_unlocked ${UNLOCKED}\nquit\n")
execute_process(COMMAND ${EMULATOR} ${SNIPER} --headless --level ${LEVEL} --seed ${SEED} --data-dir ${DATA} --exec ${DATA}-check.txt
                OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the store after ${line}:\n${log}")
endif()
