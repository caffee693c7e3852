# cpack -G DEB (from the build folder) makes a Debian package of what `cmake --install` puts
# in place; its dependencies come from the shared libraries the executable links.
set(CPACK_PACKAGE_NAME conigrafo)
set(CPACK_PACKAGE_VENDOR "The Conigrafo developers")
set(CPACK_PACKAGE_CONTACT "The Conigrafo developers <conigrafo@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching program for plane analytic geometry with an Italian user interface: figures \
picked from the menus are plotted in a Cartesian frame and their equations written into a \
results table.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so no shared library names them: the X11 and Wayland windows and the
# SVG window icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
include(CPack)
