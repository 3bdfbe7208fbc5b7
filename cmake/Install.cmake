# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package.
#
# The program reads logo.bmp from its working folder, so the binary lives in
# lib/orbisk and bin/orbisk is a launcher that changes into share/orbisk
# first. The paths are fixed (no multiarch libdir): the launcher finds the
# binary and the logo relative to itself.

# The packaging files that name the version or the id are made from
# templates, with the facts of cmake/BuildInfo.cmake.
configure_file(${CMAKE_SOURCE_DIR}/packaging/metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${ORBISK_APP_ID}.metainfo.xml @ONLY)
# The manual page in English, the base language of the package's texts,
# and in German, in which it is written first.
configure_file(${CMAKE_SOURCE_DIR}/packaging/orbisk.en.1.in ${CMAKE_BINARY_DIR}/orbisk.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/orbisk.1.in ${CMAKE_BINARY_DIR}/de/orbisk.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)

# Debian wants the manual page and the changelog compressed, reproducibly.
set(ORBISK_COMPRESSED)
foreach(file orbisk.1 de/orbisk.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}.gz
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_BINARY_DIR}/${file} ${CMAKE_BINARY_DIR}/${file}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/${file} VERBATIM)
  list(APPEND ORBISK_COMPRESSED ${CMAKE_BINARY_DIR}/${file}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${ORBISK_COMPRESSED})

install(TARGETS Orbisk RUNTIME DESTINATION lib/orbisk)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/orbisk DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/logo.bmp DESTINATION share/orbisk)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/orbisk.desktop DESTINATION share/applications RENAME ${ORBISK_APP_ID}.desktop)
install(FILES ${CMAKE_BINARY_DIR}/${ORBISK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The scene files' type, so a double-click opens them in the program.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/orbisk-scene.xml DESTINATION share/mime/packages RENAME ${ORBISK_APP_ID}.xml)
foreach(size ${ORBISK_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/orbisk.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ORBISK_SCALABLE_ICON} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/orbisk.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/orbisk.lintian-overrides DESTINATION share/lintian/overrides RENAME orbisk)
install(FILES ${CMAKE_BINARY_DIR}/de/orbisk.1.gz DESTINATION share/man/de/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/orbisk)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbisk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orbisk")
set(CPACK_PACKAGE_CONTACT "Orbisk maintainers <orbisk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interference at a multiple slit as a phasor diagram")
set(CPACK_PACKAGE_DESCRIPTION
  "Orbisk shows physics classes the interference at the double slit up to the
six-fold slit as a phasor diagram: equal phasors, each turned by the same
phase angle against the one before, and their resultant. It plots the
intensity against the phase angle, point by point or as a whole curve. The
user interface speaks German and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORBISK_HOMEPAGE})
# The Qt libraries come from dpkg-shlibdeps; the fonts the layout is measured
# in and the German toolkit texts are loaded at run time, so they are named.
# Qt's SVG library, which the large graph's export needs, is named as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, libqt6svg6")
include(CPack)
