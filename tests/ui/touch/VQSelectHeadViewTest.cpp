#include "ui/touch/VQSelectHeadView.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace headtest {

TEST(SelectHeadViewTest, TouchDownChoosesTheTabAtOnceAndMovesTheBarUnderIt)
{
    QList<int> reported;
    VQSelectHeadView head({QStringLiteral("全部"), QStringLiteral("待付款"), QStringLiteral("已完成")},
                          [&](int index) { reported << index; });
    head.resize(400, 60);
    head.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&head));

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(head.tabButton(i)->geometry(), QRect(i * 100, 20, 100, 30));
    EXPECT_EQ(head.lineView->geometry(), QRect(30, 45, 40, 5));
    EXPECT_EQ(head.bottomLineView->geometry(), QRect(20, 58, 360, 2));

    QTest::mousePress(head.tabButton(2), Qt::LeftButton, {}, QPoint(0, 15)); // x 200 in the header
    EXPECT_EQ(reported, QList<int>{2}); // before the finger lifts
    EXPECT_EQ(head.lineView->geometry(), QRect(225, 50, 50, 5));
    QTest::mouseRelease(head.tabButton(2), Qt::LeftButton, {}, QPoint(0, 15));

    QTest::mouseClick(head.tabButton(0), Qt::LeftButton);
    QTest::mouseClick(head.tabButton(0), Qt::LeftButton);
    EXPECT_EQ(reported, (QList<int>{2, 0, 0}));
    EXPECT_EQ(head.lineView->geometry(), QRect(25, 50, 50, 5)); // wider and lower after any touch
}

TEST(SelectHeadViewTest, WithoutTitlesThereIsNoBar)
{
    VQSelectHeadView head({}, {});
    head.resize(200, 60);
    EXPECT_FALSE(head.lineView->isVisibleTo(&head));
    EXPECT_EQ(head.tabButton(0), nullptr);
}

} // namespace headtest
