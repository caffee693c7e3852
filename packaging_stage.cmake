# Run by cpack on the staged files (CPACK_PRE_BUILD_SCRIPTS): strips the executable of its
# symbols and of the compiler's notes, and drops the licence text, which a Debian system keeps
# once in /usr/share/common-licenses (the copyright file points there).
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
                        "${staged}/bin/conigrafo" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "strip failed on ${staged}/bin/conigrafo")
endif()
file(REMOVE "${staged}/share/doc/conigrafo/LICENSE")
