# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's facts, in one place: the name and version come from
# project(), the rest from here. The program (BuildInfo.h), the packaging
# files (configured from packaging/*.in) and the tests take them from this
# file; nothing else spells them out.

# The project owns no web host yet; example.org stands in for it here as in
# the info window. Software centres fetch the screenshot from this address.
set(ORBISK_HOMEPAGE "https://orbisk.example.org/" CACHE STRING
  "Where Orbisk is published, with a trailing slash; docs/screenshot.png belongs there")
# The desktop entry's and the AppStream data's id.
set(ORBISK_APP_ID org.example.orbisk)
# The settings file below the configuration folders, named after the id:
# org.example.orbisk gives org.example/orbisk.conf.
string(REGEX REPLACE "\\.([^.]*)$" "/\\1.conf" ORBISK_SETTINGS_FILE "${ORBISK_APP_ID}")
# The windows' captions, and the title of the error boxes.
set(ORBISK_CAPTION "${PROJECT_NAME} V${PROJECT_VERSION}")
set(ORBISK_TITLE "${PROJECT_NAME} v${PROJECT_VERSION}")
# What --version prints.
set(ORBISK_VERSION_LINE "${PROJECT_NAME} ${PROJECT_VERSION}")

set(ORBISK_BUILD_INFO ${CMAKE_BINARY_DIR}/buildinfo)
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildInfo.h.in ${ORBISK_BUILD_INFO}/BuildInfo.h @ONLY)
# For the scripts run by hand on a build folder (bench/startup.sh).
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildInfo.sh.in ${CMAKE_BINARY_DIR}/BuildInfo.sh @ONLY)
add_library(orbisk_buildinfo INTERFACE)
target_include_directories(orbisk_buildinfo INTERFACE ${ORBISK_BUILD_INFO})
# The same facts for the tests that drive the program from outside.
set(ORBISK_BUILD_INFO_ENVIRONMENT
  "ORBISK_VERSION=${PROJECT_VERSION}"
  "ORBISK_VERSION_LINE=${ORBISK_VERSION_LINE}"
  "ORBISK_CAPTION=${ORBISK_CAPTION}"
  "ORBISK_TITLE=${ORBISK_TITLE}"
  "ORBISK_APP_ID=${ORBISK_APP_ID}")
