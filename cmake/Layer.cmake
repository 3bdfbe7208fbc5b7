# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Each layer of src/ is one static library. Its headers are reachable as
# "<layer>/Name.h" only from the targets that link it: the build tree holds
# one include root per layer with a link to that layer's folder alone, so an
# include against the direction of the layers fails to compile.
function(orbisk_layer target folder)
  add_library(${target} STATIC ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
