# One instrumented build serves the suite under AddressSanitizer + UndefinedBehaviorSanitizer and
# the libFuzzer harnesses: every library carries the fuzzer's coverage counters
# (fuzzer-no-link), which an ordinary test program links without libFuzzer's main; only the
# harnesses link -fsanitize=fuzzer. -O1 keeps the instrumented suite and campaign quick while
# the sanitizers still see every access.
if(SNIPER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzzers need clang (cmake --preset sanitizers)")
  endif()
  set(SNIPER_SANITIZE ON)
endif()
if(NOT SNIPER_SANITIZE)
  return()
endif()
# UBSan's "undefined" group does not promise float-to-int overflow on every compiler; a float
# too big for its int is a fault too.
set(sniper_checks address,undefined,float-cast-overflow)
add_compile_options(-O1 -fsanitize=${sniper_checks} -fno-sanitize-recover=undefined,float-cast-overflow
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=${sniper_checks})
if(SNIPER_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
