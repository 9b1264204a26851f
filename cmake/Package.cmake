# The Debian package: `cpack -G DEB` in the build folder packs the install
# rules of cmake/Install.cmake under /usr, with the dependencies computed
# from the programs' libraries and the programs stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vindel)
set(CPACK_PACKAGE_VENDOR "Ekvilo Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Norwegian web browser with a quick-start tool")
set(CPACK_PACKAGE_DESCRIPTION
    "Vindel Internett is a web browser in Norwegian: an address line that
remembers the recently visited addresses, a favourites menu with a
favourites editor, a pop-up blocker, a calendar and clock, a tip of the
day and help pages in Norwegian.

Vindel Lynkar Tools (lynkar) starts the browser from the notification area.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VINDEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time rather than linked, so the computed list leaves it out;
# the engine's sandbox runs its web process under these two.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcanberra0, bubblewrap, xdg-dbus-proxy")
# Arial in the pages and controls is drawn with Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
