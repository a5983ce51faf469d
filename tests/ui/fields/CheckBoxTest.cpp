#include "core/screens/VQViewManager.h"
#include "platform/uikit/CheckBox.h"
#include "platform/uikit/Control.h"
#include "ui/fields/VQNCheckBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CheckBoxFixture : public testing::Test {
protected:
    // Loaded from its interface file and configured like the keypad's box.
    void configure(bool defaultOn, bool withCallback = true)
    {
        view.reset(VQViewManager::loadViewOfClass<VQNCheckBox>());
        ASSERT_NE(view, nullptr);
        VQNCheckBox::DidTapCheckBoxBlock block;
        if (withCallback)
            block = [this](bool on) { reports.push_back(on); };
        view->initCheckBoxWithFrame(QRect(20, 30, 120, 50), "打印小票", Qt::white, Qt::transparent,
                                    Qt::transparent, defaultOn, block);
        view->show();
    }

    // A tap where a finger would land: on whatever lies on top at that point.
    void tapAt(const QPoint& point)
    {
        QWidget* target = view->childAt(point);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(view.get(), point));
    }

    QPoint titlePoint() const { return view->checkBoxTitleLabel()->geometry().center(); }

    std::unique_ptr<VQNCheckBox> view;
    std::vector<bool> reports;
};

TEST_F(CheckBoxFixture, StartsInItsDefaultStateWithoutAnimationOrReport)
{
    configure(true);
    EXPECT_TRUE(view->checkBox()->on());
    EXPECT_FALSE(view->checkBox()->isAnimating());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(view->geometry(), QRect(20, 30, 120, 50));
    EXPECT_EQ(view->checkBoxTitleLabel()->text(), "打印小票");
    EXPECT_EQ(view->checkBox()->onAnimationType(), platform::ui::CheckBox::AnimationType::Bounce);
    EXPECT_EQ(view->checkBox()->geometry(), QRect(10, 13, 24, 24));
    EXPECT_EQ(view->checkBoxTitleLabel()->geometry(), QRect(41, 0, 79, 50));
}

TEST_F(CheckBoxFixture, TapsAnywhereToggleAndReportOnce)
{
    configure(false);
    // The transparent control lies over the title and the box.
    EXPECT_EQ(view->childAt(titlePoint()), view->checkBoxControl());
    EXPECT_EQ(view->childAt(view->checkBox()->geometry().center()), view->checkBoxControl());

    tapAt(titlePoint());
    EXPECT_TRUE(view->checkBox()->on());
    EXPECT_TRUE(view->checkBox()->isAnimating());
    tapAt(view->checkBox()->geometry().center());
    EXPECT_FALSE(view->checkBox()->on());
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(CheckBoxFixture, ATouchThatLeavesTheViewIsNoTap)
{
    configure(false);
    QWidget* control = view->checkBoxControl();
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(50, 25));
    QTest::mouseMove(control, QPoint(300, 25));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(300, 25));
    EXPECT_FALSE(view->checkBox()->on());
    EXPECT_TRUE(reports.empty());
}

TEST_F(CheckBoxFixture, SettingTheStateFromCodeReportsNothing)
{
    configure(false);
    view->setCheckBoxOn(true);
    EXPECT_TRUE(view->checkBox()->on());
    EXPECT_FALSE(view->checkBox()->isAnimating());
    EXPECT_TRUE(reports.empty());
}

TEST_F(CheckBoxFixture, WithoutACallbackTapsStillToggle)
{
    configure(false, false);
    tapAt(titlePoint());
    EXPECT_TRUE(view->checkBox()->on());
}

TEST_F(CheckBoxFixture, ATapOnTheBoxItselfReportsItsState)
{
    configure(false);
    // Only when nothing covers the box does a tap reach it.
    view->checkBoxControl()->hide();
    QTest::mouseClick(view->checkBox(), Qt::LeftButton);
    EXPECT_TRUE(view->checkBox()->on());
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST(ControlEvents, AButtonReportsItsTouches)
{
    using platform::ui::ControlEvent;
    QWidget window;
    auto* button = new QPushButton("OK", &window);
    button->setGeometry(0, 0, 100, 40);
    platform::ui::trackTouches(button);
    QStringList log;
    platform::ui::addTarget(button, ControlEvent::TouchDown, [&] { log << "down"; });
    platform::ui::addTarget(button, ControlEvent::TouchUpInside, [&](QWidget* sender) {
        log << (sender == button ? "up inside" : "wrong sender");
    });
    platform::ui::addTarget(button, ControlEvent::TouchUpOutside, [&] { log << "up outside"; });
    window.show();

    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(200, 5));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 5));
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(log, (QStringList{"down", "up inside", "down", "up outside"}));
}

} // namespace
