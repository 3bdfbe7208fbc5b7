// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace orbisk {

class PaintBox;

// Drawing on a paint box with the conventions the drawings are laid out for:
// a line does not paint its end point; a rectangle or ellipse covers the
// pixels from its first corner up to, not including, the second; text stands
// by its top-left corner, on the brush colour when the brush is solid; no
// antialiasing. Pen, brush, font and the current position persist between
// handlers. Coordinates may lie far outside the box: everything is clipped.
// Coordinates and widths are logical; the picture is drawn at the screen's
// device pixel ratio, a 1-pixel line being `ratio` device pixels across.
class Canvas {
public:
    enum class PenStyle { Solid, Dash };
    enum class BrushStyle { Solid, Clear };

    explicit Canvas(PaintBox& box);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Colour, width and style at once: a drawing step that relies on its pen
    // sets all three instead of trusting what the last step left.
    void setPen(QColor color, int width, PenStyle style)
    {
        setPenColor(color);
        setPenWidth(width);
        setPenStyle(style);
    }
    void setPenColor(QColor color) { penColor_ = color; }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    QColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    PenStyle penStyle() const { return penStyle_; }

    void setBrushColor(QColor color) { brushColor_ = color; }
    void setBrushStyle(BrushStyle style) { brushStyle_ = style; }
    QColor brushColor() const { return brushColor_; }
    BrushStyle brushStyle() const { return brushStyle_; }

    // The box's own font until a font is set.
    void setFont(const QFont& font);
    QFont font() const;
    // The picture's window-text colour (PicturePalette.h) until a colour is set.
    void setFontColor(QColor color) { fontColor_ = color; }

    // The picture's background (PicturePalette.h), the colour an erase leaves.
    QColor backgroundColor() const;

    QPoint penPos() const { return position_; }
    void moveTo(int x, int y) { position_ = {x, y}; }
    void lineTo(int x, int y);
    // Lines through the points in turn, as moveTo the first and lineTo each
    // of the others, with the pen worked out once for all of them.
    void polyline(std::span<const QPoint> points);
    // Lines from each point at an even index to the one after it, as moveTo
    // and lineTo for each pair; a last point without a pair is left out.
    void lines(std::span<const QPoint> ends);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const QString& text);
    // What textOut covers of the picture, in logical pixels; empty for no text.
    QSize textExtent(const QString& text) const;

private:
    struct TextCache;
    struct Stroke;
    struct Pen {
        QColor color;
        int width;
        PenStyle style;
    };
    Pen currentPen() const { return {penColor_, penWidth_, penStyle_}; }
    // The colour a solid brush fills with; none for a clear brush.
    std::optional<QRgb> brushFill() const;

    // Each drawing step takes the pen, brush and colours as they are when it
    // is asked for, and draws on the picture, or on a picture made later.
    template <typename Step>
    void draw(Step step, std::optional<QPoint> corner = std::nullopt);
    void strokes(std::span<const QPoint> points, std::size_t step);
    void drawStrokes(QImage& image, const Pen& pen, std::span<const QPoint> points, std::size_t step);
    void drawSegment(const Stroke& pen, long long x0, long long y0, long long x1, long long y1);
    void drawRectangle(QImage& image, const Pen& pen, std::optional<QRgb> brush, int x1, int y1, int x2, int y2);
    void drawEllipse(QImage& image, const Pen& pen, std::optional<QRgb> brush, int x1, int y1, int x2, int y2);
    void drawText(QImage& image, int x, int y, const QString& text, const QFont& face, QRgb ink,
                  std::optional<QRgb> background);
    void changed();

    PaintBox& box_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColor_;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    bool hasFont_ = false;
    QFont font_;
    QColor fontColor_;
    QPoint position_;
    std::unique_ptr<TextCache> textCache_;
};

// A control that shows what the program drew on it. It keeps the picture
// until the program erases it: covering, resizing or minimising the window
// loses nothing. The picture is made when it is first shown or read: until
// then the drawing steps are kept, so a window that is not yet open costs
// neither the memory of its pictures nor the time to draw them.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);
    ~PaintBox() override;

    Canvas& canvas() { return canvas_; }

    // Clears the picture to the background colour at once.
    void erase();
    // How often the picture was erased: a drawing that keeps track of what
    // it put on the picture sees when that is gone.
    std::uint64_t erasures() const { return erasures_; }

    QColor backgroundColor() const;
    // The last columns of the box lie outside its picture: an erase leaves
    // them in the window's own colour, as around the box.
    void setColumnsOutside(int columns) { columnsOutside_ = columns; }
    // The kept picture, at the box's size in device pixels: its
    // devicePixelRatio is the screen's, times the zoom.
    const QImage& image() { return surface(); }
    // Whether the picture exists yet, or only the steps that draw it.
    bool pictureMade() const { return !image_.isNull(); }

    // A zoomed box shows its canvas enlarged by the factor: the drawings
    // keep their coordinates and are drawn at the finer resolution. Set
    // before the box is resized to the zoomed size.
    void setZoom(qreal zoom) { zoom_ = zoom; }
    qreal zoom() const { return zoom_; }
    // The canvas's size in its own coordinates: the box's size unzoomed.
    QSize canvasSize() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Canvas;
    // The picture, made now if it was not, at the box's present size.
    QImage& surface();
    void scheduleUpdate();
    // A drawing step covers at most these device pixels.
    void drawn(long long left, long long top, long long right, long long bottom);

    // Keeps a drawing step until the picture is made; corner: where a step
    // that draws nothing left of it or above it begins.
    void keep(std::function<void(QImage&)> draw, std::optional<QPoint> corner = std::nullopt);
    // Paints a small part of a picture not yet made from the kept steps,
    // without making it: false where it had better be made.
    bool paintKept(QPainter& painter, const QRect& area);

    QImage image_;
    int columnsOutside_ = 0;
    std::uint64_t erasures_ = 0;
    // An erase fills only what was drawn since the last one, as long as the
    // colours and the columns outside are those of the last whole fill.
    struct Fill {
        QRgb paper;
        QRgb window;
        long long outsideFrom;
        friend bool operator==(const Fill&, const Fill&) = default;
    };
    Fill currentFill() const;
    Fill filled_{};
    void fillBackground(QImage& image, const Fill& fill);
    // The picture's size in device pixels, and its ratio.
    struct Geometry {
        QSize device;
        qreal ratio;
        friend bool operator==(const Geometry&, const Geometry&) = default;
    };
    Geometry currentGeometry() const;
    // A new picture of that geometry, filled; what was drawn is kept.
    void resizeTo(const Geometry& geometry, const Fill& fill);
    // Until the picture is made: the geometry and fill it begins with, and
    // the steps since, a change of size among them.
    struct Step {
        std::function<void(QImage&)> draw;
        std::optional<QPoint> corner;
    };
    void plan();
    void make();
    // Hands over the kept steps and forgets the plan.
    std::vector<Step> takeSteps();
    std::optional<Geometry> plannedGeometry_;
    Geometry lastPlanned_{};
    Fill plannedFill_{};
    std::vector<Step> steps_;
    bool resizeKept_ = false;
    // What was drawn, kept per cell of the picture: in every cell the
    // rectangle around what was drawn into it, in the cell's own pixels.
    // Marking costs the same however many strokes come, and an erase fills
    // little more than was drawn, also along a slanted line.
    struct Cell {
        std::uint8_t left, top, right, bottom; // right == 0: nothing drawn
    };
    QSize keptSize_; // the picture's, in device pixels
    std::vector<Cell> cells_;
    int cellColumns_ = 0;
    std::vector<std::uint32_t> touched_; // the cells drawn into, in order
    // Long thin rectangles, as the frame and the axes leave, are kept as
    // they are: in cells each would cost dozens of them.
    struct Span {
        int left, top, right, bottom; // right and bottom exclusive
    };
    std::vector<Span> spans_;
    bool drawnAnywhere_ = true;
    qreal ratio_;
    qreal zoom_ = 1;
    bool updatePending_ = false;
    Canvas canvas_;
};

} // namespace orbisk
