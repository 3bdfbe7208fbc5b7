# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian's hardening (stack protector, format checks, fortified functions,
# read-only relocations, immediate binding), as dpkg-buildflags gives it, for
# every build but the sanitizer and fuzzing ones, whose instrumentation does
# that work itself. The build type keeps choosing the optimisation and the
# debug information.
# ORBISK_HARDENED tells the package test whether to expect it.
set(ORBISK_HARDENED ON)
if(ORBISK_SANITIZE OR ORBISK_FUZZ)
  set(ORBISK_HARDENED OFF)
endif()
find_program(ORBISK_DPKG_BUILDFLAGS dpkg-buildflags)
if(ORBISK_DPKG_BUILDFLAGS AND ORBISK_HARDENED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ORBISK_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-ffile-prefix-map=")
    # Fortification needs the optimiser; without it GCC only warns.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
      list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
    endif()
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    add_library(orbisk_fortify_check OBJECT ${CMAKE_SOURCE_DIR}/cmake/FortifyCheck.cpp)
  endif()
endif()
