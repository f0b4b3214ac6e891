# Plays level 2 with seed 7 twice from a fresh store and compares the JSON lines.
include(${CMAKE_CURRENT_LIST_DIR}/play_twice.cmake)
play_twice(2 7)
if(NOT line MATCHES "\"result\":\"won\"")
  message(FATAL_ERROR "expected a won mission, got ${line}")
endif()
