# Installs the build into a scratch folder and checks what a desktop needs of it: every file in
# place, the desktop entry and the metadata valid, the installed program answering --version and
# exporting through its printing module.
# Run with -DBUILD_DIR=... -DSCRATCH=... -DAPP_ID=... -DVERSION=... -DLIBDIR=...
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${SCRATCH}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(desktop "${SCRATCH}/share/applications/${APP_ID}.desktop")
set(metainfo "${SCRATCH}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(f bin/conigrafo
          ${LIBDIR}/conigrafo/modules/conigrafo-working.so
          ${LIBDIR}/conigrafo/modules/conigrafo-printing.so
          share/applications/${APP_ID}.desktop
          share/metainfo/${APP_ID}.metainfo.xml
          share/mime/packages/${APP_ID}.xml
          share/icons/hicolor/scalable/apps/${APP_ID}.svg
          share/man/man1/conigrafo.1.gz
          share/man/it/man1/conigrafo.1.gz
          share/doc/conigrafo/changelog.gz
          share/doc/conigrafo/copyright
          share/doc/conigrafo/LICENSE)
  if(NOT EXISTS "${SCRATCH}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The algebra libraries are the working module's, Qt's print support and SVG the printing
# module's: the program starts without them.
execute_process(COMMAND objdump -p "${SCRATCH}/bin/conigrafo" OUTPUT_VARIABLE linked RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR linked MATCHES "NEEDED +lib(ginac|cln|Qt6PrintSupport|Qt6Svg)")
  message(FATAL_ERROR "bin/conigrafo links a module's libraries itself (${rc})")
endif()

function(check what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

check("desktop-file-validate" desktop-file-validate "${desktop}")
if(NOT output STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate complains:\n${output}")
endif()
# Pedantic, and not a note left: a note today is a warning of a later AppStream.
check("appstreamcli validate" appstreamcli validate --pedantic --no-net "${metainfo}")
if(output MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate --pedantic notes:\n${output}")
endif()

# The launcher, the icon and the metadata name one another.
file(READ "${desktop}" entry)
if(NOT entry MATCHES "\nExec=conigrafo %f\n" OR NOT entry MATCHES "\nIcon=${APP_ID}\n")
  message(FATAL_ERROR "the desktop entry does not start conigrafo with its icon")
endif()
# The lesson file's type, as the launcher names it: the database built from it knows the type.
if(NOT entry MATCHES "\nMimeType=application/x-conigrafo-lesson;\n")
  message(FATAL_ERROR "the desktop entry does not open lesson files")
endif()
find_program(XMLLINT xmllint)
if(XMLLINT)
  check("xmllint" "${XMLLINT}" --noout "${SCRATCH}/share/mime/packages/${APP_ID}.xml")
endif()
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  check("update-mime-database" "${UPDATE_MIME}" "${SCRATCH}/share/mime")
  if(NOT EXISTS "${SCRATCH}/share/mime/application/x-conigrafo-lesson.xml")
    message(FATAL_ERROR "the shared MIME database does not know the lesson file")
  endif()
endif()
# X11 names the window's class after the executable (WM_CLASS "conigrafo", "Conigrafo"); the
# launcher's spinner stops when that window maps.
if(NOT entry MATCHES "\nStartupWMClass=conigrafo\n")
  message(FATAL_ERROR "the desktop entry does not name the window's class conigrafo")
endif()
file(READ "${metainfo}" meta)
if(NOT meta MATCHES "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
   OR NOT meta MATCHES "<release version=\"${VERSION}\"")
  message(FATAL_ERROR "the metadata names another launcher or version")
endif()

foreach(page man/man1/conigrafo.1.gz man/it/man1/conigrafo.1.gz)
  check("man ${page}" man -l --warnings -E UTF-8 "${SCRATCH}/share/${page}")
  if(NOT output MATCHES "conigrafo" OR output MATCHES "warning:")
    message(FATAL_ERROR "man ${page}:\n${output}")
  endif()
endforeach()

check("conigrafo --version" "${SCRATCH}/bin/conigrafo" --version)
if(NOT output STREQUAL "Conigrafo ${VERSION}\n")
  message(FATAL_ERROR "conigrafo --version said: ${output}")
endif()
# The installed program finds its printing module: a lesson exported to SVG from the command line.
file(WRITE "${SCRATCH}/cerchio.conigrafo" "Conigrafo lezione 1\nmnucirconferenza1 \"0\" \"0\" \"3\" \"5\" sì\n")
set(ENV{QT_QPA_PLATFORM} offscreen)
check("conigrafo --export" "${SCRATCH}/bin/conigrafo" --export "${SCRATCH}/cerchio.svg"
      "${SCRATCH}/cerchio.conigrafo")
file(READ "${SCRATCH}/cerchio.svg" svg LIMIT 4096)
if(NOT svg MATCHES "^<\\?xml.*<svg ")
  message(FATAL_ERROR "the exported SVG is not one:\n${svg}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
