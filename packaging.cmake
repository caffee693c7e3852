# cpack -G DEB (from the build folder) makes a Debian package of what `cmake --install` puts
# in place; its dependencies come from the shared libraries the executable links.
set(CPACK_PACKAGE_NAME conigrafo)
set(CPACK_PACKAGE_VENDOR "The Conigrafo developers")
set(CPACK_PACKAGE_CONTACT "The Conigrafo developers <conigrafo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 columns, as a package manager shows them.
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching program for plane analytic geometry with an Italian user interface.
Points, segments, straight lines, circles, ellipses, hyperbolas, parabolas, the
graph of a function of x and polygons with their symmetric, translated and
rototranslated copies are picked from the menus, plotted in a Cartesian frame
and their equations written into a results table. The drawing can be exported
as PDF, SVG or PNG and printed; the Italian handbook is inside the program.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so no shared library names them: the X11 and Wayland windows. (The SVG
# library the icon needs is linked, so its dependency is found.) Read at start, so that Qt's
# own dialogs, buttons and menus speak Italian: Qt's translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# What Debian's policy asks of the staged files before they are packed: the binary stripped as
# dh_strip strips it, and no licence text beside the copyright file.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging_stage.cmake)
include(CPack)
