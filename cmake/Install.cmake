# Installation and the Debian package.
#
# The program reads logo.bmp from its working folder, so the binary lives in
# lib/orbisk and bin/orbisk is a launcher that changes into share/orbisk
# first. The paths are fixed (no multiarch libdir): the launcher finds the
# binary and the logo relative to itself.

install(TARGETS Orbisk RUNTIME DESTINATION lib/orbisk)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/orbisk DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/logo.bmp DESTINATION share/orbisk)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/orbisk.desktop DESTINATION share/applications)
foreach(size ${ORBISK_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/orbisk.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbisk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orbisk")
set(CPACK_PACKAGE_CONTACT "Orbisk maintainers <orbisk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interferenz am Mehrfachspalt im Zeigerdiagramm")
set(CPACK_PACKAGE_DESCRIPTION
  "Orbisk zeigt die Interferenz am Doppelspalt bis zum Sechsfachspalt als Zeigerdiagramm und zeichnet die Intensität gegen den Phasenwinkel.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orbisk.example.org/")
# The Qt libraries come from dpkg-shlibdeps; the fonts the layout is measured
# in and the German toolkit texts are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
