# The command line without a display: an unknown option gets the usage on standard error and
# exit status 2 before any window is tried (the X11 plugin with no display would abort), and
# --help lists every option that both manual pages describe, and no other.
# Run with -DPROGRAM=... -DMANPAGES=page;page
function(run)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          QT_QPA_PLATFORM=xcb "${PROGRAM}" ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(refused "--bogus" "-x" "--version=2" "-platform;offscreen;--bogus" "--help;--bogus")
  run(${refused})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "^conigrafo: [^\n]+\n\nUsage: ")
    message(FATAL_ERROR "conigrafo ${refused}: status ${rc}\n${out}${err}")
  endif()
endforeach()

run(--help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: ")
  message(FATAL_ERROR "conigrafo --help: status ${rc}\n${out}${err}")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" listed "${out}")
list(REMOVE_DUPLICATES listed)
list(SORT listed)
foreach(page ${MANPAGES})
  file(READ "${page}" text)
  string(REGEX MATCHALL "\\\\-\\\\-[a-z][a-z\\\\-]*" described "${text}")
  string(REPLACE "\\-" "-" described "${described}")
  list(REMOVE_DUPLICATES described)
  list(SORT described)
  if(NOT described STREQUAL listed)
    message(FATAL_ERROR "--help lists ${listed}; ${page} describes ${described}")
  endif()
endforeach()

run(--version)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Conigrafo ")
  message(FATAL_ERROR "conigrafo --version: status ${rc}\n${out}${err}")
endif()
