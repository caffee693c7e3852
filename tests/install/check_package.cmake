# Makes the Debian package into a scratch folder and checks it: the installed files inside, the
# dependencies found from the shared libraries the executable links, each named once, and
# Debian's package checker without an error or a warning.
# Run with -DBUILD_DIR=... -DSCRATCH=... -DAPP_ID=... -DLIBDIR=...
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
foreach(library libqt6widgets6 libqt6gui6 libqt6printsupport6 libqt6core6 libc6 qt6-qpa-plugins
                libginac11 libgmp10 qt6-translations-l10n)
  if(NOT depends MATCHES "(^|, )${library}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()
string(STRIP "${depends}" depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
set(once ${names})
list(REMOVE_DUPLICATES once)
if(NOT once STREQUAL names)
  message(FATAL_ERROR "a dependency is named twice: ${depends}")
endif()

execute_process(COMMAND dpkg-deb --contents "${deb}" OUTPUT_VARIABLE contents RESULT_VARIABLE rc)
foreach(f usr/bin/conigrafo
          usr/${LIBDIR}/conigrafo/modules/conigrafo-working.so
          usr/${LIBDIR}/conigrafo/modules/conigrafo-printing.so
          usr/share/applications/${APP_ID}.desktop
          usr/share/metainfo/${APP_ID}.metainfo.xml
          usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
          usr/share/man/man1/conigrafo.1.gz
          usr/share/man/it/man1/conigrafo.1.gz
          usr/share/doc/conigrafo/changelog.gz
          usr/share/doc/conigrafo/copyright)
  string(FIND "${contents}" " ./${f}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the package: ${f}\n${contents}")
  endif()
endforeach()
# The copyright file points at the system's copy of the licence.
string(FIND "${contents}" "/doc/conigrafo/LICENSE" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the package carries a licence file of its own")
endif()

# The latest changelog entry is this version.
execute_process(COMMAND dpkg-deb --field "${deb}" Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-deb --fsys-tarfile "${deb}" COMMAND tar -xO ./usr/share/doc/conigrafo/changelog.gz
                COMMAND gzip -dc OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^conigrafo \\(${version}\\) ")
  message(FATAL_ERROR "the changelog's latest entry is not ${version}:\n${changelog}")
endif()

# Informational tags are left: the one it gives, spelling-error-in-binary "compres", is a piece
# of "Scrivi c compreso tra" as the compiler splits the constant.
execute_process(COMMAND lintian --fail-on error,warning --pedantic "${deb}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian (${rc}):\n${out}${err}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
