#include "core/screens/VQViewManager.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/Control.h"
#include "platform/uikit/TextField.h"
#include "support/EventLoop.h"
#include "ui/bars/VQTopView.h"
#include "ui/fields/VQTextField.h"
#include "ui/search/VQNSearchView.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using platform::Clock;

namespace topbarandsearchtest {

// Debounce and throttle run on the stopped clock, moved by the test.
class ManualClockHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::setManual(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        host.resize(1024, 400);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override
    {
        advance(2);
        Clock::setReal();
    }
    static void advance(double seconds)
    {
        Clock::advanceSeconds(seconds);
        testsupport::processEvents();
    }

    QWidget host;
};

class TopBarTest : public ManualClockHost {
protected:
    void SetUp() override
    {
        ManualClockHost::SetUp();
        bar = VQTopView::addTopViewToView(&host, QStringLiteral("会员"), [this] { ++backs; }, [this] { ++helps; });
        ASSERT_NE(bar, nullptr);
    }
    void tap(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    VQTopView* bar = nullptr;
    int backs = 0;
    int helps = 0;
};

TEST_F(TopBarTest, BurstOfBackTapsGoesBackOnceAfterTheLastTapRests)
{
    tap(bar->backButton);
    advance(0.1);
    tap(bar->backButton);
    advance(0.1);
    tap(bar->backButton);
    advance(0.29);
    EXPECT_EQ(backs, 0);
    advance(0.02);
    EXPECT_EQ(backs, 1);
    advance(1);
    EXPECT_EQ(backs, 1);
}

TEST_F(TopBarTest, HelpAndCouponRunOncePerTap)
{
    int coupons = 0;
    EXPECT_TRUE(bar->inputView->isHidden());
    tap(bar->inputButton);
    bar->displayInputView([&] { ++coupons; });
    EXPECT_TRUE(bar->inputView->isVisible());
    tap(bar->helpButton);
    tap(bar->helpButton);
    tap(bar->inputButton);
    EXPECT_EQ(helps, 2);
    EXPECT_EQ(coupons, 1);
    EXPECT_EQ(backs, 0);
}

TEST_F(TopBarTest, SpansItsHostAtSixtyPointsAndShowsItsTexts)
{
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1024, 60));
    host.resize(700, 500);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 700, 60));
    EXPECT_EQ(bar->titleLabel->text(), QStringLiteral("会员"));
    EXPECT_EQ(host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first(), bar) << "behind the host's views";
    bar->title = QStringLiteral("later");
    EXPECT_EQ(bar->titleLabel->text(), QStringLiteral("会员"));
}

TEST_F(TopBarTest, HiddenBackTextKeepsBackWorkingAndHiddenHelpHidesTheGroup)
{
    bar->hideLeftTitle(true);
    EXPECT_TRUE(bar->backTitleLabel->isHidden());
    EXPECT_TRUE(bar->backButton->isVisible());
    tap(bar->backButton);
    advance(0.3);
    EXPECT_EQ(backs, 1);

    bar->hideRightTitle(true);
    EXPECT_FALSE(bar->helpButton->isVisible());
    EXPECT_FALSE(bar->helpTitleLabel->isVisible());
}

TEST_F(TopBarTest, DetailControlCoversTheCouponInputAreaAndRunsItsAction)
{
    int details = 0;
    bar->addDetailControlWithCallBack([&] { ++details; });
    auto* control = bar->findChild<platform::ui::Control*>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), bar->inputView->geometry());
    host.resize(800, 400);
    EXPECT_EQ(control->geometry(), bar->inputView->geometry());
    tap(control);
    EXPECT_EQ(details, 1);
}

TEST_F(TopBarTest, SettingControlStaysOnePlaceFromTheRightAndShowsTextWithoutImage)
{
    int settings = 0;
    platform::ui::Control* control =
        bar->addButtonControlWithTitle(QStringLiteral("打印"), QString(), [&] { ++settings; });
    EXPECT_EQ(control->geometry(), QRect(1024 - 180 - 90, 0, 90, 60));
    host.resize(900, 400);
    EXPECT_EQ(control->geometry(), QRect(900 - 180 - 90, 0, 90, 60));
    auto* label = control->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x(), 6);
    EXPECT_EQ(label->text(), QStringLiteral("打印"));
    tap(control);
    EXPECT_EQ(settings, 1);
}

class SearchViewTest : public ManualClockHost {
protected:
    void SetUp() override
    {
        ManualClockHost::SetUp();
        view = VQViewManager::loadViewOfClass<VQNSearchView>();
        ASSERT_NE(view, nullptr);
        view->setParent(&host);
        view->setGeometry(20, 80, 400, 50);
        view->show();
        field = view->searchTextField;
    }
    void init(bool network, bool realTime)
    {
        view->initWithPlaceholder(QStringLiteral("输入条码、拼音码、品名搜索"), network,
                                  [this](const QString& text) { log << QStringLiteral("change:") + text; }, false,
                                  realTime);
        view->editingEndBlock = [this](const QString& text) { log << QStringLiteral("end:") + text; };
    }
    void type(const QString& text) { ASSERT_TRUE(field->insertText(text)); }

    VQNSearchView* view = nullptr;
    VQTextField* field = nullptr;
    QStringList log;
};

TEST_F(SearchViewTest, RealTimeReportsFromTheSecondCharacterAtTheNextTurn)
{
    init(false, true);
    view->customBecomeFirstResponder();
    type(QStringLiteral("1"));
    testsupport::processEvents();
    EXPECT_TRUE(log.isEmpty());
    type(QStringLiteral("2"));
    EXPECT_TRUE(log.isEmpty()) << "held until the main queue's next turn";
    testsupport::processEvents();
    EXPECT_EQ(log, QStringList{QStringLiteral("change:12")});
}

TEST_F(SearchViewTest, NetworkSearchReportsOnceWhenTheTextRests)
{
    init(true, true);
    view->customBecomeFirstResponder();
    for (const char* key : {"a", "b", "c"}) {
        type(QString::fromLatin1(key));
        advance(0.05);
    }
    advance(0.5);
    EXPECT_TRUE(log.isEmpty());
    advance(0.1);
    EXPECT_EQ(log, QStringList{QStringLiteral("change:abc")});
}

TEST_F(SearchViewTest, OnReturnModeReportsOnlyOnReturnAndNotForEmptyText)
{
    init(false, false);
    EXPECT_EQ(field->returnKeyType(), platform::ui::TextField::ReturnKeyType::Search);
    view->customBecomeFirstResponder();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(log, QStringList{QStringLiteral("end:")});
    log.clear();

    view->customBecomeFirstResponder();
    type(QStringLiteral("6"));
    type(QStringLiteral("9"));
    advance(1);
    EXPECT_TRUE(log.isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(log, (QStringList{QStringLiteral("change:69"), QStringLiteral("end:69")}));
    EXPECT_FALSE(field->isEditing());
}

TEST_F(SearchViewTest, FastReportsMarkScannerInputUntilEditingBeginsAnew)
{
    init(false, true);
    view->customBecomeFirstResponder();
    type(QStringLiteral("1"));
    type(QStringLiteral("2"));
    testsupport::processEvents();
    advance(0.2);
    type(QStringLiteral("3"));
    testsupport::processEvents();
    EXPECT_FALSE(view->isScan) << "typed 0.2 s apart";
    advance(0.05);
    type(QStringLiteral("4"));
    testsupport::processEvents();
    EXPECT_TRUE(view->isScan);
    EXPECT_EQ(log.last(), QStringLiteral("change:1234"));

    view->customResignFirstResponder();
    view->customBecomeFirstResponder();
    EXPECT_FALSE(view->isScan);
}

TEST_F(SearchViewTest, ClearReportsEmptyTextAtOnceAndCodeSetTextReportsNothing)
{
    init(false, true);
    view->customBecomeFirstResponder();
    type(QStringLiteral("1"));
    type(QStringLiteral("2"));
    testsupport::processEvents();
    log.clear();

    view->setSearchTextFieldText(QStringLiteral("77"));
    testsupport::processEvents();
    EXPECT_EQ(field->text(), QStringLiteral("77"));
    EXPECT_TRUE(log.isEmpty());

    view->customResignFirstResponder();
    QTest::mouseClick(view->clearButton, Qt::LeftButton);
    EXPECT_EQ(log, QStringList{QStringLiteral("change:")});
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(field->isEditing()) << "clearing focuses the field";
    testsupport::processEvents();
    EXPECT_EQ(log, (QStringList{QStringLiteral("change:"), QStringLiteral("change:")}));
}

TEST_F(SearchViewTest, TopBarWithSearchScreenshot)
{
    VQTopView* bar = VQTopView::addTopViewToView(&host, QStringLiteral("商品"), nullptr, nullptr);
    bar->displayInputView(nullptr);
    init(false, true);
    view->setSearchTextFieldText(QStringLiteral("6901234567890"));
    view->raise();
    testsupport::processEvents();
    EXPECT_FALSE(uitest::saveScreenshot(&host, QStringLiteral("top-bar-with-search.png")).isEmpty());
}

} // namespace topbarandsearchtest
