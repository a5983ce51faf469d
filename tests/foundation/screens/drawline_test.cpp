// Hairlines on views: which lines a direction makes, where insets put them,
// and that they follow the view when it is resized.
#include "foundation/screens/VQDrawLine.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace drawline_test {

// Frames in a fixed order, since the lines come as an unordered set.
std::vector<QRect> sorted(std::vector<QRect> rects)
{
    const auto key = [](const QRect& r) { return std::make_tuple(r.top(), r.left(), r.width(), r.height()); };
    std::sort(rects.begin(), rects.end(), [&](const QRect& a, const QRect& b) { return key(a) < key(b); });
    return rects;
}

std::vector<QRect> frames(const QSet<QWidget*>& lines)
{
    std::vector<QRect> result;
    for (QWidget* line : lines)
        result.push_back(line->geometry());
    return sorted(result);
}

TEST(DrawLine, DirectionsInsetsAndWidths)
{
    const QMarginsF none;
    const QMarginsF sides(15, 0, 15, 0); // left, top, right, bottom
    const struct {
        const char* name;
        unsigned direction;
        QMarginsF insets;
        double width;
        std::vector<QRect> lines;
    } cases[] = {
        {"nothing", 0, none, 1, {}},
        {"unknown bit", 64, none, 1, {}},
        {"bottom", VQDrawLineDirectionBottom, none, 1, {QRect(0, 79, 200, 1)}},
        {"top and bottom", 5, none, 2, {QRect(0, 0, 200, 2), QRect(0, 78, 200, 2)}},
        {"frame", 15, none, 1, {QRect(0, 0, 200, 1), QRect(0, 0, 1, 80), QRect(0, 79, 200, 1), QRect(199, 0, 1, 80)}},
        {"frame inset at the sides", 15, sides, 1,
         {QRect(15, 0, 170, 1), QRect(15, 0, 1, 80), QRect(15, 79, 170, 1), QRect(184, 0, 1, 80)}},
        {"bottom inset all round", VQDrawLineDirectionBottom, QMarginsF(10, 5, 20, 3), 1, {QRect(10, 76, 170, 1)}},
        {"centre cross ignores insets", 48, sides, 1, {QRect(99, 0, 1, 80), QRect(0, 39, 200, 1)}},
        {"half point is one pixel", VQDrawLineDirectionTop, none, 0.5, {QRect(0, 0, 200, 1)}},
    };
    for (const auto& c : cases) {
        QWidget view;
        view.resize(200, 80);
        const QSet<QWidget*> lines = VQDrawLine::drawLineToView(&view, c.direction, c.insets, Qt::red, c.width);
        EXPECT_EQ(frames(lines), sorted(c.lines)) << c.name;
        for (QWidget* line : lines)
            EXPECT_EQ(line->parentWidget(), &view) << c.name;
    }
}

TEST(DrawLine, LinesFollowTheViewAndSitInFront)
{
    QWidget view;
    view.resize(200, 80);
    auto* label = new QWidget(&view);
    label->setGeometry(0, 0, 200, 80);
    const QSet<QWidget*> lines = VQDrawLine::drawLineToView(&view, 12 | 16, Qt::black, 1);
    ASSERT_EQ(lines.size(), 3);
    view.show(); // a hidden widget gets its resize events only when shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (QWidget* line : lines)
        EXPECT_GT(view.children().indexOf(line), view.children().indexOf(label)) << "in front of older children";

    view.resize(300, 120);
    EXPECT_EQ(frames(lines), sorted({QRect(0, 119, 300, 1), QRect(299, 0, 1, 120), QRect(149, 0, 1, 120)}));

    // Removing the kept lines is how callers redraw.
    qDeleteAll(lines);
    EXPECT_EQ(view.findChildren<QWidget*>().size(), 1);
}

TEST(DrawLine, LinesShowTheirColourAndLetClicksThrough)
{
    struct Target : QWidget {
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } view;
    view.resize(100, 40);
    view.setAutoFillBackground(true);
    VQDrawLine::drawLineToView(&view, VQDrawLineDirectionBottom, QColor(0, 0, 255), 2);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(50, 39), qRgb(0, 0, 255));
    EXPECT_EQ(shot.pixel(50, 38), qRgb(0, 0, 255));
    EXPECT_NE(shot.pixel(50, 37), qRgb(0, 0, 255));

    // Through the window, so that the click lands on whatever is on top there.
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(50, 39));
    EXPECT_EQ(view.presses, 1);
}

} // namespace drawline_test
