// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a German text for the translation tools without needing Qt here; the
// same definition as the toolkit's, so either header may come first. The
// layers above translate such texts where they show them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
