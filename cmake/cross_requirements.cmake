# Debian's arm64 cross build stops at configure time, before anything is built, when a package of
# tools/arm64-packages.txt or the emulator the suite runs through is missing, and says the exact
# line that installs them.
file(STRINGS ${PROJECT_SOURCE_DIR}/tools/arm64-packages.txt sniper_cross_lines REGEX "^[^#]")
set(sniper_cross_missing "")
foreach(pkg ${sniper_cross_lines})
  execute_process(COMMAND dpkg-query -W -f=\${Status} ${pkg}
                  OUTPUT_VARIABLE status ERROR_QUIET RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT status MATCHES "install ok installed")
    list(APPEND sniper_cross_missing ${pkg})
  endif()
endforeach()
if(NOT SNIPER_TARGET_EMULATOR AND NOT "qemu-user-static" IN_LIST sniper_cross_missing)
  list(APPEND sniper_cross_missing qemu-user-static)
endif()
if(sniper_cross_missing)
  list(JOIN sniper_cross_missing " " missing_line)
  message(FATAL_ERROR "The arm64 build needs Debian packages that are not installed. Install them with:\n"
                      "  sudo dpkg --add-architecture arm64 && sudo apt-get update && sudo apt-get install -y ${missing_line}\n")
endif()
