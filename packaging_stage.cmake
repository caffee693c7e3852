# Run by cpack on the staged files (CPACK_PRE_BUILD_SCRIPTS): strips the executable and the
# modules of their symbols and of the compiler's notes, and drops the licence text, which a Debian system keeps
# once in /usr/share/common-licenses (the copyright file points there).
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB_RECURSE modules "${staged}/lib*/conigrafo/modules/*.so")
foreach(binary "${staged}/bin/conigrafo" ${modules})
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
                          "${binary}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "strip failed on ${binary}")
  endif()
endforeach()
file(REMOVE "${staged}/share/doc/conigrafo/LICENSE")
