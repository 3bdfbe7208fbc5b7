// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QImage>
#include <QWidget>

#include "drawing/LargeGraph.h"

class QByteArray;

namespace orbisk {

// The plot of the large graph. A click or a drag in it chooses the whole
// angle under the mouse, once per angle reached.
class GraphPlot : public QWidget {
    Q_OBJECT

public:
    explicit GraphPlot(QWidget* parent = nullptr);

    void setContent(const LargeGraphContent* content) { content_ = content; }
    // The content changed as a whole: drawn anew at the next paint.
    void contentChanged();
    // A point added to a curve whose axes stay: drawn onto what is shown.
    void pointAdded(std::size_t curve, Extended angle);
    // The marker leaves what it covered and goes where the content says.
    QRectF markerArea() const;
    void markerMoved(const QRectF& before);
    LargeGraphLayout graphLayout() const { return LayOutLargeGraph(size(), font()); }
    // The plot as the screen shows it, at the window's device pixel ratio.
    QImage picture() const;
    // The plot as vector graphics; false when the generator fails.
    bool toSvg(QByteArray& svg) const;

signals:
    void angleChosen(int degrees);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void choose(qreal x);

    void updateArea(const QRectF& area);

    const LargeGraphContent* content_ = nullptr;
    std::optional<int> reached_; // the angle the drag last chose
    // Everything but the marker, at device resolution: a slider step then
    // repaints two narrow columns and a point.
    QImage base_;
};

} // namespace orbisk
