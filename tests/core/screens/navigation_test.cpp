#include "ScreensFixture.h"

#include "core/database/DBConnection.h"
#include "core/options/VQAppContext.h"
#include "core/database/VQDatabase.h"
#include "core/options/VQUserOption.h"
#include "core/screens/MainScreen.h"
#include "core/screens/VQNavigationController.h"
#include "core/screens/VQViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/Window.h"
#include "push/screens/VQNMessageRemindingView.h"
#include "support/ScriptedPrompts.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Screens in the role of the two main sale screens.
class DiningMainScreenDouble : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    Kind mainScreenKind() const override { return Kind::Dining; }
};

class RetailMainScreenDouble : public VQViewController, public MainScreen {
    Q_OBJECT
public:
    Kind mainScreenKind() const override { return Kind::Retail; }
};

class RightHandedScreen : public VQViewController {
    Q_OBJECT
public:
    platform::ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override
    {
        return platform::ui::InterfaceOrientation::LandscapeRight;
    }
};

namespace {

using platform::Clock;
using platform::NotificationCenter;
using testsupport::ScriptedPrompts;

const QString kOrdersWaiting = QStringLiteral("亲，还有网络订单未处理，请抽空处理哦！");
const QString kNewReservation = QStringLiteral("您有新的预约，请及时处理！");
const QString kMessageIn = QStringLiteral("SoundPlayer play 3");

class RootNavigation : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        prompts = ScriptedPrompts::install();
        navigation = new VQNavigationController(new VQViewController);
        window.setRootViewController(navigation);
        window.show();
    }

    static void setWebOrderRewarning(int value)
    {
        auto option = std::make_shared<VQUserOption>();
        option->webOrderRewarning = value;
        VQAppContext::setUserOption(option);
    }

    static void addOrderNotice(int id, bool delivered, bool invalid, const QString& datetime)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table if not exists `order_notice` (`id` integer primary key, "
                                                        "`is_delivery` integer, `is_invalid` integer, `datetime` text)")));
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `order_notice` values (?, ?, ?, ?)"), id, delivered,
                                         invalid, datetime));
        });
    }

    int count(const QString& call) const { return services->count(call); }

    QStringList toasts() const
    {
        QStringList titles;
        for (const auto& request : prompts->requests(ScriptedPrompts::Kind::Toast))
            titles << request.title;
        return titles;
    }

    void postReservation()
    {
        NotificationCenter::defaultCenter().post(QString::fromLatin1(NewReservationDepositNotification), nullptr,
                                                 {{QStringLiteral("uid"), 42}});
    }

    std::shared_ptr<ScriptedPrompts> prompts;
    platform::ui::Window window;
    VQNavigationController* navigation = nullptr;
};

TEST_F(RootNavigation, KeepsLandscapeAndAsksTheTopScreenForItsPreference)
{
    EXPECT_TRUE(navigation->shouldAutorotate());
    EXPECT_EQ(navigation->supportedInterfaceOrientations(), 24u);
    navigation->pushViewController(new RightHandedScreen, false);
    EXPECT_EQ(navigation->preferredInterfaceOrientationForPresentation(),
              platform::ui::InterfaceOrientation::LandscapeRight);
}

TEST_F(RootNavigation, SizeChangeTellsSmallKeypadsToCloseOnceAfterwards)
{
    int posted = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(DismissSmallDigitalKeyboardViewNotification), nullptr,
        [&](const platform::Notification&) { ++posted; });
    navigation->viewWillTransitionToSize(QSize(1280, 800));
    EXPECT_EQ(posted, 0); // from the main queue, after the change was handled
    settle();
    EXPECT_EQ(posted, 1);
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(RootNavigation, UnhandledWebOrdersRemindEvery180SecondsWhileTheOptionIsOn)
{
    Clock::setManual(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    addOrderNotice(1, false, false, QStringLiteral("2024-05-01 08:00:00"));
    addOrderNotice(2, false, false, QStringLiteral("2024-05-01 08:30:00"));
    addOrderNotice(3, true, false, QStringLiteral("2024-05-01 08:40:00"));

    setWebOrderRewarning(0);
    navigation->startCheckOrderNoticeNoDelivery();
    EXPECT_FALSE(navigation->isCheckingOrderNoticeNoDelivery());

    setWebOrderRewarning(1);
    navigation->startCheckOrderNoticeNoDelivery();
    navigation->startCheckOrderNoticeNoDelivery(); // a second start replaces the first
    EXPECT_TRUE(navigation->isCheckingOrderNoticeNoDelivery());
    Clock::advanceSeconds(179);
    settle();
    EXPECT_EQ(count(kMessageIn), 0);

    // Two waiting orders still give one reminder per check.
    Clock::advanceSeconds(1);
    settle();
    EXPECT_EQ(count(kMessageIn), 1);
    EXPECT_EQ(toasts(), QStringList{kOrdersWaiting});
    Clock::advanceSeconds(180);
    settle();
    EXPECT_EQ(count(kMessageIn), 2);

    // Once every order is delivered the checks stay silent.
    VQDatabase::inDatabase(
        [](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `order_notice` set `is_delivery` = 1"))); });
    Clock::advanceSeconds(180);
    settle();
    EXPECT_EQ(count(kMessageIn), 2);

    navigation->stopCheckOrderNoticeNoDelivery();
    EXPECT_FALSE(navigation->isCheckingOrderNoticeNoDelivery());
    VQDatabase::inDatabase(
        [](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `order_notice` set `is_delivery` = 0"))); });
    Clock::advanceSeconds(360);
    settle();
    EXPECT_EQ(count(kMessageIn), 2);
}

TEST_F(RootNavigation, ABurstOfReservationsOnTheDiningScreenGivesOneReminderWhoseButtonOpensThem)
{
    Clock::setManual(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    auto* main = new DiningMainScreenDouble;
    navigation->pushViewController(main, false);
    int opened = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(PushReservationDepositControllerNotification), nullptr,
        [&](const platform::Notification&) { ++opened; });

    for (int i = 0; i < 3; ++i)
        postReservation();
    settle();
    Clock::advanceSeconds(0.099);
    settle();
    EXPECT_EQ(count(kMessageIn), 0);
    Clock::advanceSeconds(0.001);
    settle();
    EXPECT_EQ(count(kMessageIn), 1);

    QPointer<VQNMessageRemindingView> reminder = qobject_cast<VQNMessageRemindingView*>(navigation->messageRemindingView());
    ASSERT_FALSE(reminder.isNull());
    QWidget* host = navigation->view();
    EXPECT_EQ(reminder->parentWidget(), host);
    EXPECT_EQ(reminder->x() + reminder->width() / 2, host->width() / 2);
    EXPECT_EQ(reminder->y(), 20);
    EXPECT_EQ(reminder->titleLabel()->text(), QStringLiteral("消息提醒"));
    EXPECT_EQ(reminder->detailLabel()->text(), kNewReservation);
    EXPECT_FALSE(reminder->okButton()->isHidden());
    EXPECT_TRUE(toasts().isEmpty());

    // A second reservation replaces the reminder.
    postReservation();
    settle();
    Clock::advanceSeconds(0.1);
    settle();
    EXPECT_EQ(count(kMessageIn), 2);
    EXPECT_TRUE(reminder.isNull());
    reminder = qobject_cast<VQNMessageRemindingView*>(navigation->messageRemindingView());
    ASSERT_FALSE(reminder.isNull());

    QTest::mouseClick(reminder->okButton(), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(navigation->messageRemindingView(), nullptr);
    settle();
    EXPECT_TRUE(reminder.isNull());
    NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(RootNavigation, ReservationsElsewhereGiveAShortPanelAndNoReminder)
{
    Clock::setManual(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    navigation->pushViewController(new RetailMainScreenDouble, false);
    postReservation();
    settle();
    Clock::advanceSeconds(0.1);
    settle();
    EXPECT_EQ(count(kMessageIn), 1);
    EXPECT_EQ(navigation->messageRemindingView(), nullptr);
    ASSERT_EQ(toasts(), QStringList{kNewReservation});
    EXPECT_DOUBLE_EQ(prompts->requests(ScriptedPrompts::Kind::Toast).first().seconds, 2.5);
}

} // namespace

#include "navigation_test.moc"
