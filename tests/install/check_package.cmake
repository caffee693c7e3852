# Makes the Debian package into a scratch folder and checks it: the installed files inside, and
# dependencies found from the shared libraries the executable links.
# Run with -DBUILD_DIR=... -DSCRATCH=... -DAPP_ID=...
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND cpack --config "${BUILD_DIR}/CPackConfig.cmake" -G DEB -B "${SCRATCH}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${out}")
endif()
file(GLOB deb "${SCRATCH}/*.deb")
if(NOT deb)
  message(FATAL_ERROR "no .deb made:\n${out}")
endif()

execute_process(COMMAND dpkg-deb --field "${deb}" Depends OUTPUT_VARIABLE depends
                RESULT_VARIABLE rc)
foreach(library libqt6widgets6 libqt6gui6 libqt6printsupport6 libqt6core6 libc6 qt6-qpa-plugins)
  if(NOT depends MATCHES "(^|, )${library}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
foreach(f usr/bin/conigrafo
          usr/share/applications/${APP_ID}.desktop
          usr/share/metainfo/${APP_ID}.metainfo.xml
          usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
          usr/share/man/man1/conigrafo.1
          usr/share/doc/conigrafo/LICENSE)
  string(FIND "${contents}" " ./${f}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the package: ${f}\n${contents}")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
