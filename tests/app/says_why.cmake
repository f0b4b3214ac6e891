# A run the game cannot play as asked says why on standard error; EXIT is the code it must end
# with and WORDS what it must say. ARGS are the game's own (a list), ENV_UNSET the variables
# taken out of its environment first.
foreach(name ${ENV_UNSET})
  unset(ENV{${name}})
endforeach()
execute_process(COMMAND ${EMULATOR} ${SNIPER} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL ${EXIT})
  message(FATAL_ERROR "ended with ${code}, not ${EXIT}:\n${out}${err}")
endif()
string(FIND "${err}" "${WORDS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "never said \"${WORDS}\":\n${err}")
endif()
