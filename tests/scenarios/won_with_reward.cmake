# Plays LEVEL with SEED to its end with the built-in player from a store of 5 coins and level 1
# open, then checks the reward against the kills: the mission's coins are r per soldier with r
# one of 3, 4, 5 (no vehicles on these levels), and the store holds 5 + those coins and level 2.
file(REMOVE_RECURSE ${DATA})
file(WRITE ${DATA}-play.txt "store set total_coins int 5\nstore set levels_unlocked int 1\nautoplay\n")
execute_process(COMMAND ${SNIPER} --headless --level ${LEVEL} --seed ${SEED} --data-dir ${DATA} --exec ${DATA}-play.txt
                OUTPUT_VARIABLE line ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the mission exited with ${rc}:\n${log}")
endif()
if(NOT line MATCHES "^{\"level\":${LEVEL},\"result\":\"won\"")
  message(FATAL_ERROR "expected level ${LEVEL} won, got ${line}")
endif()
string(JSON kills GET "${line}" kills)
string(JSON coins GET "${line}" coins)
foreach(r 3 4 5)
  math(EXPR reward "${r} * ${kills}")
  if(coins EQUAL reward)
    set(paid ${r})
  endif()
endforeach()
if(NOT paid OR kills LESS 1)
  message(FATAL_ERROR "${coins} coins for ${kills} kills is not 3, 4 or 5 a soldier: ${line}")
endif()
# A second run on the same store reads what the first one kept.
math(EXPR stored "5 + ${coins}")
file(WRITE ${DATA}-check.txt "expect store total_coins ${stored}\nexpect store levels_unlocked 2\nquit\n")
execute_process(COMMAND ${SNIPER} --headless --level ${LEVEL} --seed ${SEED} --data-dir ${DATA} --exec ${DATA}-check.txt
                OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the store after ${line}:\n${log}")
endif()
