// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

namespace orbisk {

// A sunken box that shows one picture at its own size, centred and clipped,
// on the window colour. Until a picture is loaded it shows its name in
// parentheses, so an empty box can be told apart from a missing one.
class ImageBox : public QFrame {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Replaces the picture with the bitmap file (see LoadBitmapFile). On an
    // error the picture stays as it was and the Error propagates. An empty
    // file loads an empty picture: the box then shows nothing.
    void loadFromFile(const QString& fileName);

    const QImage& picture() const { return picture_; }
    bool hasLoaded() const { return loaded_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool loaded_ = false;
};

} // namespace orbisk
