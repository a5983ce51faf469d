#include "core/screens/VQNavigationController.h"

#include "core/options/VQAppContext.h"
#include "core/options/VQUserOption.h"
#include "core/screens/MainScreen.h"
#include "core/screens/RootNavigationHooks.h"
#include "core/screens/VQViewManager.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/prompts/Prompts.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace vqnavigationcontroller_detail {

void showInformationPanel(QPointer<VQNavigationController> controller, const QString& title)
{
    platform::dispatchMain([controller, title] {
        if (!controller)
            return;
        platform::Prompts::shared().toast(title, QString(), platform::Prompts::ToastStyle::Info,
                                          VQNavigationController::InformationPanelSeconds);
    });
}

void playMessageSound()
{
    if (const auto play = RootNavigationHooks::current().playMessageSound)
        play();
}

bool isDiningMainScreen(const QObject* controller)
{
    return MainScreen::kindOf(controller) == MainScreen::Kind::Dining;
}

} // namespace vqnavigationcontroller_detail

VQNavigationController::VQNavigationController(platform::ui::ViewController* rootViewController, QObject* parent)
    : NavigationController(rootViewController, parent)
{
}

VQNavigationController::~VQNavigationController()
{
    platform::NotificationCenter::defaultCenter().removeObserver(reservationObserver_);
    stopCheckOrderNoticeNoDelivery();
}

bool VQNavigationController::shouldAutorotate() const
{
    return true;
}

unsigned VQNavigationController::supportedInterfaceOrientations() const
{
    return platform::ui::InterfaceOrientationMask::Landscape;
}

platform::ui::InterfaceOrientation VQNavigationController::preferredInterfaceOrientationForPresentation() const
{
    if (platform::ui::ViewController* top = topViewController())
        return top->preferredInterfaceOrientationForPresentation();
    return NavigationController::preferredInterfaceOrientationForPresentation();
}

void VQNavigationController::viewWillTransitionToSize(const QSize& size)
{
    NavigationController::viewWillTransitionToSize(size);
    platform::dispatchMain([] {
        platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(DismissSmallDigitalKeyboardViewNotification));
    });
}

void VQNavigationController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    QPointer<VQNavigationController> self(this);
    reservationObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        QString::fromLatin1(NewReservationDepositNotification), nullptr,
        [self](const platform::Notification& notification) {
            // Of notices within 0.1 s of each other only the last counts, 0.1 s after it.
            platform::dispatchMain([self, notification] {
                if (!self)
                    return;
                const std::uint64_t generation = ++self->reservationGeneration_;
                platform::DispatchQueue::main()->after(NewReservationThrottle, [self, notification, generation] {
                    if (self && self->reservationGeneration_ == generation)
                        self->newReservationDepositWithNotification(notification);
                });
            });
        },
        this);
}

void VQNavigationController::startCheckOrderNoticeNoDelivery()
{
    const std::shared_ptr<VQUserOption> option = VQAppContext::getUserOption();
    if (!option || option->webOrderRewarning == 0)
        return;
    // A second start (foreground twice) replaces the running check instead of doubling it.
    stopCheckOrderNoticeNoDelivery();
    auto timer = platform::DispatchSourceTimer::create(platform::DispatchQueue::main());
    const auto interval = platform::Clock::fromSeconds(CheckOrderNoticeInterval);
    timer->setTimer(interval, interval, std::chrono::seconds(1));
    QPointer<VQNavigationController> self(this);
    timer->setEventHandler([self] {
        if (self)
            self->timerForOrderNoticeNoDelivery();
    });
    timer->resume();
    checkOrderNoticeNoDeliveryTimer_ = std::move(timer);
}

void VQNavigationController::stopCheckOrderNoticeNoDelivery()
{
    if (!checkOrderNoticeNoDeliveryTimer_)
        return;
    checkOrderNoticeNoDeliveryTimer_->cancel();
    checkOrderNoticeNoDeliveryTimer_.reset();
}

bool VQNavigationController::isCheckingOrderNoticeNoDelivery() const
{
    return checkOrderNoticeNoDeliveryTimer_ != nullptr;
}

void VQNavigationController::timerForOrderNoticeNoDelivery()
{
    const auto waiting = RootNavigationHooks::current().hasUndeliveredOrder;
    if (waiting && waiting())
        noticeNoDelivery();
}

void VQNavigationController::noticeNoDelivery()
{
    vqnavigationcontroller_detail::playMessageSound();
    vqnavigationcontroller_detail::showInformationPanel(
        this, VQInternationalControl::localizedText(QStringLiteral("亲，还有网络订单未处理，请抽空处理哦！")));
}

void VQNavigationController::newReservationDepositWithNotification(const platform::Notification&)
{
    const bool onMainScreen = vqnavigationcontroller_detail::isDiningMainScreen(topViewController());
    const QString text = VQInternationalControl::localizedText(QStringLiteral("您有新的预约，请及时处理！"));
    dismissMessageRemindingView();
    vqnavigationcontroller_detail::playMessageSound();

    if (!onMainScreen) {
        vqnavigationcontroller_detail::showInformationPanel(this, text);
        return;
    }

    const auto makeReminder = RootNavigationHooks::current().makeReminder;
    if (!makeReminder)
        return;
    QPointer<VQNavigationController> self(this);
    QWidget* reminder = makeReminder(
        text,
        [self] {
            if (!self)
                return;
            self->dismissMessageRemindingView();
            platform::NotificationCenter::defaultCenter().post(
                QString::fromLatin1(PushReservationDepositControllerNotification));
        },
        [self] {
            if (self)
                self->dismissMessageRemindingView();
        });
    if (!reminder)
        return;

    QWidget* host = view();
    reminder->setParent(host);
    reminder->move(qRound(host->width() / 2.0 - reminder->width() / 2.0), 20);
    messageRemindingView_ = reminder;
    reminder->show();
    reminder->raise();

    // Fades in over one second.
    auto* effect = new QGraphicsOpacityEffect(reminder);
    effect->setOpacity(0);
    reminder->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", reminder);
    fade->setDuration(1000);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QAbstractAnimation::finished, reminder, [reminder] { reminder->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void VQNavigationController::dismissMessageRemindingView()
{
    if (!messageRemindingView_)
        return;
    QPointer<QWidget> reminder = messageRemindingView_;
    messageRemindingView_ = nullptr;
    reminder->hide();
    // Deleted from the event loop: the reminder's own button may be asking.
    reminder->deleteLater();
}

QWidget* VQNavigationController::messageRemindingView() const
{
    return messageRemindingView_;
}
