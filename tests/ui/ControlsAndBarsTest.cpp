#include "core/screens/InterfaceFiles.h"
#include "core/screens/LayerBorder.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/Switch.h"
#include "support/EventLoop.h"
#include "ui/bars/VQBottomLineView.h"
#include "ui/bars/VQBottomView.h"
#include "ui/bars/VQNBackView.h"
#include "ui/bars/VQNFontImageList.h"
#include "ui/bars/VQNViewAssist.h"
#include "ui/controls/VQCircleLabel.h"
#include "ui/controls/VQRTButton.h"
#include "ui/controls/VQTagButton.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace controlsandbarstest {

const QColor kBlue(27, 145, 197);
const QColor kPressedGrey(231, 230, 227);

class ShownHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 300);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    static QColor pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

    QWidget host;
};

using FlatButtonTest = ShownHost;

TEST_F(FlatButtonTest, OutlineButtonShowsLightGreyWhilePressedAndFillColourOnlyAsBorder)
{
    auto* button = new VQRTButton(&host);
    button->setGeometry(10, 10, 120, 40);
    button->setFill(false);
    button->setFillColor(QStringLiteral("blue"));
    button->show();
    const QPoint centre = button->rect().center();
    EXPECT_NE(pixel(button, centre.x(), centre.y()), kPressedGrey);
    EXPECT_EQ(button->layerBorderColor(), kBlue);

    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(pixel(button, centre.x(), centre.y()), kPressedGrey);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    EXPECT_NE(pixel(button, centre.x(), centre.y()), kPressedGrey);
}

TEST_F(FlatButtonTest, FilledButtonByColourNameHasNoVisibleBorderAndKeepsItsLookWhenPressed)
{
    auto* button = new VQRTButton(&host);
    button->setGeometry(10, 10, 120, 40);
    button->setFillColor(QStringLiteral("blue"));
    button->show();
    const QPoint centre = button->rect().center();
    EXPECT_EQ(pixel(button, centre.x(), centre.y()), kBlue);
    EXPECT_EQ(button->layerBorderColor().alpha(), 0);
    EXPECT_EQ(pixel(button, 3, 20), kBlue) << "no border line inside the edge";

    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(pixel(button, centre.x(), centre.y()), kBlue);
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
}

TEST_F(FlatButtonTest, CornerRadiusFollowsRoundFlagAndIgnoresNotFoundMarker)
{
    auto* button = new VQRTButton(&host);
    button->setGeometry(10, 10, 120, 40);
    button->setFillColor(QColor(Qt::red));
    button->setCornerRadius(7);
    button->setRound(true);
    button->show();
    button->grab();
    EXPECT_EQ(button->layerCornerRadius(), 20);
    EXPECT_NE(pixel(button, 1, 1), QColor(Qt::red)) << "the corner is cut away";

    button->setRound(false);
    button->setCornerRadius(9.2233720368547758e18);
    button->grab();
    EXPECT_EQ(button->cornerRadius(), 7);
    EXPECT_EQ(button->layerCornerRadius(), 7);
}

TEST_F(FlatButtonTest, SelectedAndTitleColoursApplyPerState)
{
    auto* button = new VQRTButton(&host);
    button->setGeometry(10, 10, 120, 40);
    button->setFillColor(QStringLiteral("white"));
    button->setTextColor(QStringLiteral("black"));
    button->setHTextColor(QColor(Qt::green));
    button->setSFillColor(QStringLiteral("red"));
    button->show();
    button->grab();
    using State = VQRTButton::State;
    EXPECT_EQ(button->titleColor(State::Normal), QColor(47, 47, 47));
    EXPECT_EQ(button->titleColor(State::Highlighted), QColor(Qt::green));
    EXPECT_EQ(button->titleColor(State::Selected), QColor(47, 47, 47)) << "no selected title colour given";
    button->setSelected(true);
    EXPECT_EQ(pixel(button, 5, 20), QColor(251, 62, 63));
}

TEST(SwitchTest, CallsBackOnlyOnUserChangesToEveryCallback)
{
    QWidget host;
    host.resize(200, 200);
    QList<bool> first, second;
    std::unique_ptr<platform::ui::Switch> control(
        platform::ui::Switch::createWithCenter(QPointF(100, 100), true, [&](bool on) { first << on; }, &host));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(control->geometry().center(), QPoint(100, 100));
    EXPECT_TRUE(control->isOn());
    EXPECT_TRUE(first.isEmpty());

    control->setOnBlock([&](bool on) { second << on; });
    QTest::mouseClick(control.get(), Qt::LeftButton);
    EXPECT_EQ(first, QList<bool>{false});
    EXPECT_EQ(second, QList<bool>{false});

    control->setOn(true);
    EXPECT_EQ(first, QList<bool>{false}) << "a change made in code is not reported";
}

TEST(CircleLabelTest, TextShowsOnlyAfterTheQuantityLabelExists)
{
    VQCircleLabel badge(QRect(0, 0, 20, 20));
    badge.setText(QStringLiteral("3"));
    EXPECT_EQ(badge.textLabel(), nullptr);
    badge.createQuantityLabel();
    badge.setText(QStringLiteral("4"));
    ASSERT_NE(badge.textLabel(), nullptr);
    EXPECT_EQ(badge.textLabel()->text(), QStringLiteral("4"));
    EXPECT_EQ(badge.textLabel()->geometry(), QRect(0, 0, 20, 20));
}

TEST_F(FlatButtonTest, TagButtonReportsTapsToItsDelegateOnly)
{
    struct Recorder : VQTagButtonDelegate {
        QList<VQTagButton*> taps;
        void touchUpInsideForButton(VQTagButton* button) override { taps << button; }
    } recorder;
    auto* button = new VQTagButton(QRect(10, 10, 100, 40), &host);
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
    button->delegate = &recorder;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(recorder.taps, QList<VQTagButton*>{button});
    EXPECT_FALSE(button->isSelectStatus);
}

using BarsTest = ShownHost;

TEST_F(BarsTest, BottomViewLiesBehindTheHostsViewsAndFillsIt)
{
    auto* content = new QLabel(QStringLiteral("content"), &host);
    content->setGeometry(10, 10, 100, 30);
    auto* bottom = VQBottomView::addBottomViewToView(&host);
    ASSERT_NE(bottom, nullptr);
    const QList<QWidget*> subviews = host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(subviews.first(), bottom);
    EXPECT_EQ(bottom->geometry(), host.rect());
    host.resize(500, 250);
    EXPECT_EQ(bottom->geometry(), QRect(0, 0, 500, 250));
}

TEST_F(BarsTest, UnloadableBottomViewAddsNothing)
{
    InterfaceFiles::registerFile(QStringLiteral("VQBottomView"), [] { return QList<QObject*>{}; });
    EXPECT_EQ(VQBottomView::addBottomViewToView(&host), nullptr);
    EXPECT_TRUE(host.findChildren<QWidget*>().isEmpty());
    InterfaceFiles::registerFile(QStringLiteral("VQBottomView"), [] {
        return QList<QObject*>{platform::ui::instantiateFromNib<VQBottomView>()};
    });
}

TEST_F(BarsTest, BottomLineStopsTenPointsShortOfEachSide)
{
    auto* line = new VQBottomLineView(&host);
    line->setGeometry(0, 0, 100, 5);
    line->setLineColor(Qt::red);
    line->show();
    const QImage image = line->grab().toImage();
    for (int x : {10, 50, 89})
        EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::red)) << x;
    for (int x : {9, 90})
        EXPECT_NE(image.pixelColor(x, 0), QColor(Qt::red)) << x;
    EXPECT_NE(image.pixelColor(50, 2), QColor(Qt::red));
}

TEST_F(BarsTest, CapsuleHasHalfHeightRadiusAndBorderOfItsFill)
{
    std::unique_ptr<QWidget> capsule(VQNViewAssist::roundBackgroundViewWithFrame(QRect(5, 5, 120, 40), kBlue));
    EXPECT_EQ(capsule->geometry(), QRect(5, 5, 120, 40));
    const LayerBorder* border = LayerBorder::of(capsule.get());
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->cornerRadius(), 20);
    EXPECT_EQ(border->color(), kBlue);
    EXPECT_FALSE(capsule->mask().contains(QPoint(0, 0))) << "clipped to the rounded shape";
    EXPECT_TRUE(capsule->mask().contains(QPoint(60, 20)));
}

TEST(IconFontTablesTest, KnownNamesGiveTheirGlyphAndOthersStandForThemselves)
{
    EXPECT_EQ(VQNFontImageList::fontName(), QStringLiteral("iconfont"));
    EXPECT_EQ(VQNFontImageList::iconWithName(QStringLiteral("popup_close")), QString(QChar(0xE663)));
    EXPECT_EQ(VQNFontImageList::iconWithName(QStringLiteral("jingbao")), QStringLiteral("jingbao"));
    EXPECT_EQ(VQNFontImageDictionary::iconWithName(QStringLiteral("jingbao")), QString(QChar(0xE60B)));
    EXPECT_EQ(VQNFontImageDictionary::iconWithName(QStringLiteral("iconsetting")), QString(QChar(0xE603)));
    EXPECT_EQ(VQNFontImageDictionary::iconWithName(QStringLiteral("no_such")), QStringLiteral("no_such"));
}

TEST_F(BarsTest, BackBarSitsTopLeftAndRunsItsCallbackPerTap)
{
    int backs = 0;
    VQNBackView::addBackViewToView(&host, [&] { ++backs; });
    auto* bar = host.findChild<VQNBackView*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->pos(), QPoint(0, 0));
    EXPECT_FALSE(bar->backTitleLabel->text().isEmpty());
    QTest::mouseClick(bar->backButton, Qt::LeftButton);
    QTest::mouseClick(bar->backButton, Qt::LeftButton);
    EXPECT_EQ(backs, 2);
    bar->backBlock = nullptr;
    QTest::mouseClick(bar->backButton, Qt::LeftButton);
    EXPECT_EQ(backs, 2);
}

} // namespace controlsandbarstest
