#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/NavigationController.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace platform {
class DispatchSourceTimer;
}

// Posted (no object) when the window changes size; open small keypads close.
inline constexpr char DismissSmallDigitalKeyboardViewNotification[] = "DismissSmallDigitalKeyboardViewNotification";
// Posted (no object) when the cashier chose to handle a new reservation; the
// dining main screen opens its reservation screen.
inline constexpr char PushReservationDepositControllerNotification[] = "PushReservationDepositControllerNotification";
// Posted on the main thread by data synchronisation when a pushed change
// created a reservation with deposit; user information {"uid": ...}.
inline constexpr char NewReservationDepositNotification[] = "NewReservationDepositNotification";

// The navigation controller at the root of the window. Beyond navigation it
// keeps the application in landscape, tells open small keypads to close when
// the window changes size, reminds the cashier every 180 s of web-shop orders
// not yet handled (while the store option for it is on and the application
// is in the foreground), and announces newly arrived reservations. Main
// thread only.
class VQNavigationController : public platform::ui::NavigationController {
    Q_OBJECT
public:
    static constexpr double CheckOrderNoticeInterval = 180;
    static constexpr double NewReservationThrottle = 0.1;
    static constexpr double InformationPanelSeconds = 2.5;

    explicit VQNavigationController(platform::ui::ViewController* rootViewController = nullptr,
                                    QObject* parent = nullptr);
    ~VQNavigationController() override;

    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;
    // What the top screen prefers.
    platform::ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
    // The default handling, then (from the main queue) the notice that closes small keypads.
    void viewWillTransitionToSize(const QSize& size) override;

    // Starts the check for unhandled web-shop orders when the store option
    // `webOrderRewarning` is on (read here only); a check already running is
    // replaced. The first check comes 180 s after the start.
    void startCheckOrderNoticeNoDelivery();
    void stopCheckOrderNoticeNoDelivery();
    bool isCheckingOrderNoticeNoDelivery() const;

    // One check: reminds once when any notice is neither delivered nor invalid.
    void timerForOrderNoticeNoDelivery();
    // The reminder: a sound, then a short information panel.
    void noticeNoDelivery();
    // A new reservation: a sound, then on the dining main screen a reminder
    // card with a button that leads to the reservations, elsewhere a short
    // information panel.
    void newReservationDepositWithNotification(const platform::Notification& notification);
    void dismissMessageRemindingView();

    QWidget* messageRemindingView() const;

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<platform::DispatchSourceTimer> checkOrderNoticeNoDeliveryTimer_;
    QPointer<QWidget> messageRemindingView_;
    platform::NotificationCenter::Token reservationObserver_;
    // Throttling of the reservation notices: only the last of a burst counts.
    std::uint64_t reservationGeneration_ = 0;
};
