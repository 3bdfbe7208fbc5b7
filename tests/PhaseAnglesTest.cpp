// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The phase angle marked at every joint of the chain: where the arcs lie,
// and that they change nothing of the chain itself.

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/PhasorDiagram.h"
#include "model/PhasorChain.h"
#include "WindowTesting.h"

namespace orbisk {
namespace {

const double Pi = std::acos(-1.0);

// The diagram box as the main window lays it out, once with the angles and
// once without.
class PhaseAngles : public ::testing::Test {
protected:
    PhaseAngles()
    {
        plain.resize(705, 505);
        marked.resize(705, 505);
    }

    void draw(const PhasorChain& chain, const DiagramPixels& pixels)
    {
        for (PaintBox* box : {&plain, &marked}) {
            box->erase();
            Canvas& canvas = box->canvas();
            if (box == &marked)
                DrawPhaseAngles(canvas, chain, pixels);
            DrawPhasorChain(canvas, pixels);
            DrawResultant(canvas, pixels, true);
        }
    }

    PaintBox plain;
    PaintBox marked;
};

// One joint as the test sees it: where it is drawn, the direction of the
// vector before it and the turn to the next, from the numbers.
struct Joint {
    QPointF at;
    double from;  // radians, y upward
    double sweep; // signed radians
};

// The angle of a pixel seen from the joint, relative to the vector before
// it, in (-pi, pi].
double AngleFrom(const Joint& joint, QPointF p)
{
    const double a = std::atan2(joint.at.y() - p.y(), p.x() - joint.at.x()) - joint.from;
    return std::remainder(a, 2 * Pi);
}

bool WithinWedge(const Joint& joint, QPointF p, double reach)
{
    const QPointF d = p - joint.at;
    const double distance = std::hypot(d.x(), d.y());
    if (distance > reach + 1.5)
        return false;
    if (distance < 1.5)
        return true;
    // A pixel's rounding turns it by up to a pixel and a half at its distance.
    const double slack = std::asin(std::min(1.0, 1.5 / distance));
    const double a = AngleFrom(joint, p);
    return a >= std::min(0.0, joint.sweep) - slack && a <= std::max(0.0, joint.sweep) + slack;
}

bool HasColourNear(const QImage& image, QPointF p, QColor colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy);
            if (image.rect().contains(q) && QColor(image.pixel(q)) == colour)
                return true;
        }
    return false;
}

TEST_F(PhaseAngles, ArcsLieBetweenTheVectorsAndLeaveTheChainAsItWas)
{
    // At the fixed scale and fitted into the box ("Zeigerdiagramm einpassen").
    for (bool fitted : {false, true})
    for (int count = 2; count <= 6; ++count)
        for (Extended length : {1.0L, 3.0L, 10.0L})
            for (int degrees : {30, 90, 200, 300}) {
                SCOPED_TRACE(std::string(fitted ? "fitted, " : "") + "count " + std::to_string(count) + ", length " +
                             std::to_string(double(length)) + ", angle " + std::to_string(degrees));
                const PhasorChain chain = EvaluatePhasorChain(count, length, degrees);
                const DiagramScale scale =
                    fitted ? FittedDiagramScale(chain.VectorCount, chain.Length, QSize(705, 505)) : DiagramScale{};
                const DiagramPixels pixels = ComputeDiagramPixels(chain, scale);
                draw(chain, pixels);

                // The vectors' drawn length, from the pixels; the turn as the
                // chain turns, clockwise above 180 degrees.
                const double drawn = std::hypot(double(pixels.Tips[1].x() - pixels.Tips[0].x()),
                                                double(pixels.Tips[1].y() - pixels.Tips[0].y()));
                const double sweep = (degrees > 180 ? degrees - 360 : degrees) * Pi / 180;
                std::vector<Joint> joints;
                for (int k = 1; k < count; ++k) {
                    const PhasorVector& before = chain.Vectors[k - 1];
                    joints.push_back({QPointF(pixels.Tips[k - 1]), std::atan2(double(before.Y), double(before.X)), sweep});
                }
                // The label "φ" stands just outside the middle of the first arc.
                const Joint& first = joints.front();
                const double middle = first.from + sweep / 2;
                const QPointF firstMiddle =
                    first.at + PhaseArcRadius(drawn) * QPointF(std::cos(middle), -std::sin(middle));

                const QImage& a = plain.image();
                const QImage& b = marked.image();
                const QRgb background = plain.backgroundColor().rgb();
                int outside = 0, overwritten = 0, foreign = 0;
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x) {
                        if (a.pixel(x, y) == b.pixel(x, y))
                            continue;
                        if (a.pixel(x, y) != background)
                            ++overwritten;
                        if (QColor(b.pixel(x, y)) != PhaseAngleColor)
                            ++foreign;
                        const QPointF p(x, y);
                        const QPointF fromLabel = p - firstMiddle;
                        const bool inLabel = std::hypot(fromLabel.x(), fromLabel.y()) <= 18;
                        const bool inWedge = std::any_of(joints.begin(), joints.end(), [&](const Joint& j) {
                            return WithinWedge(j, p, drawn / 3);
                        });
                        outside += inLabel || inWedge ? 0 : 1;
                    }
                EXPECT_EQ(outside, 0) << "pixels beyond every joint's angle";
                EXPECT_EQ(overwritten, 0) << "dots, vectors and the resultant as without the angles";
                EXPECT_EQ(foreign, 0) << "only the arcs' colour";
                // Every joint has its arc.
                for (const Joint& j : joints) {
                    const double mid = j.from + j.sweep / 2;
                    const QPointF arc = j.at + PhaseArcRadius(drawn) * QPointF(std::cos(mid), -std::sin(mid));
                    if (b.rect().contains(arc.toPoint())) {
                        EXPECT_TRUE(HasColourNear(b, arc, PhaseAngleColor))
                            << "no arc at the joint " << j.at.x() << "," << j.at.y();
                    }
                }
            }
}

TEST_F(PhaseAngles, TheFirstJointIsLabelledPhi)
{
    // Two vectors of length 3 at 90 degrees: the joint at (240, 280), the
    // arc from the right round to the top, "φ" to the upper right of it.
    const PhasorChain chain = EvaluatePhasorChain(2, 3, 90);
    draw(chain, ComputeDiagramPixels(chain));
    const int arc = testing::CountPixels(&marked, QRect(240, 255, 25, 25),
                                         [](QColor c) { return c == PhaseAngleColor; });
    const int label = testing::CountPixels(&marked, QRect(250, 242, 25, 25),
                                           [](QColor c) { return c == PhaseAngleColor; });
    EXPECT_GT(arc, 20);
    EXPECT_GT(label, arc / 2) << "the label beyond the arc";
}

TEST_F(PhaseAngles, NothingWhereTheVectorsDoNotTurnOrThereIsNoJoint)
{
    struct Case {
        const char* name;
        Extended count, length, degrees;
    };
    const Case cases[] = {
        {"0 degrees", 4, 3, 0},
        {"360 degrees", 4, 3, 360},
        {"a single vector", 1, 3, 90},
        {"vectors shorter than a pixel", 4, 0.01L, 90},
        {"no vector", 0, 3, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PhasorChain chain = EvaluatePhasorChain(c.count, c.length, c.degrees);
        draw(chain, ComputeDiagramPixels(chain));
        EXPECT_EQ(marked.image(), plain.image());
    }
}

// Negative lengths reach far off the box: the arcs are clipped like the
// chain and still lie under it.
TEST_F(PhaseAngles, FarOffChainsAreClipped)
{
    const PhasorChain chain = EvaluatePhasorChain(6, -1e6L, 30);
    draw(chain, ComputeDiagramPixels(chain));
    const QImage& a = plain.image();
    const QImage& b = marked.image();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ASSERT_EQ(a.pixel(x, y), plain.backgroundColor().rgb()) << x << "," << y;
                ASSERT_EQ(QColor(b.pixel(x, y)), PhaseAngleColor) << x << "," << y;
            }
}

// The arcs' many short strokes, those of several chains piled up between
// erases: every erase leaves the picture as an erase of all of it, at the
// device resolution of every ratio.
class PhaseAnglesHighDpi : public ::testing::TestWithParam<qreal> {};

TEST_P(PhaseAnglesHighDpi, EachEraseLeavesWhatAWholeEraseLeaves)
{
    QWidget window;
    window.resize(705, 505);
    PaintBox* box = new PaintBox(&window);
    box->setGeometry(0, 0, 705, 505);
    ASSERT_TRUE(testing::MoveToRatio(window, GetParam()));
    int drawn = 0;
    for (int count : {2, 6})
        for (Extended length : {1.0L, 3.0L, 10.0L})
            for (int degrees : {7, 95, 181, 300}) {
                const PhasorChain chain = EvaluatePhasorChain(count, length, degrees);
                const DiagramPixels pixels = ComputeDiagramPixels(chain);
                DrawPhaseAngles(box->canvas(), chain, pixels);
                DrawPhasorChain(box->canvas(), pixels);
                if (++drawn % 3 == 0) {
                    ASSERT_TRUE(testing::ErasesAsWhole(*box)) << "count " << count << ", length " << double(length)
                                                              << ", angle " << degrees;
                }
            }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PhaseAnglesHighDpi, ::testing::Values(1.0, 2.0, 1.5),
                         [](const ::testing::TestParamInfo<qreal>& info) {
                             return info.param == 1 ? "Single" : info.param == 2 ? "Double" : "OneAndAHalf";
                         });

} // namespace
} // namespace orbisk
