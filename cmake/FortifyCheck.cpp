// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Built with the program's flags wherever cmake/Hardening.cmake fortifies.
// The package silences lintian's hardening-no-fortify-functions, which
// cannot tell a fortified build whose calls have no known buffer sizes from
// an unfortified one; this keeps the build itself from losing fortification
// unnoticed.
#include <unistd.h>

#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 2
#error "not fortified: the build lacks -D_FORTIFY_SOURCE=2 or optimisation"
#endif
