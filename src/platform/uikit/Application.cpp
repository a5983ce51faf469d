#include "platform/uikit/Application.h"

#include "platform/foundation/NotificationCenter.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace platform::ui {

namespace application_detail {

// Qt turns a touch nobody took into mouse events that come after the touch
// itself; they are the same finger and must not count again.
bool isMouseFromTouch(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto* device = static_cast<const QMouseEvent&>(event).pointingDevice();
        return device && device->type() == QInputDevice::DeviceType::TouchScreen;
    }
    default:
        return false;
    }
}

bool affectsWindowPresence(QObject* receiver, QEvent::Type type)
{
    switch (type) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Close:
        break;
    default:
        return false;
    }
    if (receiver->isWindowType())
        return true;
    return receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow();
}

// Windows that make the application "in front" when one of them shows; popups,
// tool tips and the like come and go with a real window.
bool countsAsShown(const QWindow* window)
{
    const Qt::WindowType type = window->type();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return window->isVisible() && !(window->windowStates() & Qt::WindowMinimized);
}

} // namespace application_detail

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    connect(this, &QGuiApplication::applicationStateChanged, this,
            &Application::applicationStateChanged);
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (delegate_)
            delegate_->willTerminate();
    });
}

Application::~Application()
{
    // The delegate owns windows and controllers: let them go while Qt still works.
    delegate_.reset();
}

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::setDelegate(std::unique_ptr<ApplicationDelegate> delegate)
{
    delegate_ = std::move(delegate);
}

ApplicationDelegate* Application::delegate() const
{
    return delegate_.get();
}

int Application::run()
{
    if (delegate_)
        delegate_->didFinishLaunching();
    return exec();
}

bool Application::isInBackground() const
{
    return presence_ == Presence::Background;
}

bool Application::isActive() const
{
    return active_;
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!receiver || !event)
        return QApplication::notify(receiver, event);

    const QEvent::Type type = event->type();
    // Events of other threads pass through here too; everything below
    // belongs to the main thread.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    if (!Event::isUserInput(type)) {
        const bool result = QApplication::notify(receiver, event);
        if (application_detail::affectsWindowPresence(receiver, type))
            scheduleWindowCheck();
        return result;
    }

    // An input reaches a window first and the window hands copies of it to its
    // widgets from inside that delivery: count the outermost one only. A window
    // receiver is always new input (a nested event loop may run inside a
    // widget's handler); QTest hands input straight to widgets at depth zero.
    const bool counts = (receiver->isWindowType() || inputDepth_ == 0)
        && !application_detail::isMouseFromTouch(*event);
    if (!counts)
        return QApplication::notify(receiver, event);

    Event input;
    input.receiver = receiver;
    input.event = event;
    input.touchPhase = Event::touchPhaseOf(*event);
    ++inputDepth_;
    bool result = false;
    try {
        result = QApplication::notify(receiver, event);
    } catch (...) {
        --inputDepth_;
        throw;
    }
    --inputDepth_;
    sendEvent(input);
    return result;
}

void Application::sendEvent(const Event&)
{
}

void Application::scheduleWindowCheck()
{
    if (windowCheckScheduled_)
        return;
    windowCheckScheduled_ = true;
    // Windows change state in several steps (hide, state change, focus): look
    // once they have settled.
    QMetaObject::invokeMethod(this, &Application::checkWindows, Qt::QueuedConnection);
}

void Application::checkWindows()
{
    windowCheckScheduled_ = false;
    const Qt::ApplicationState state = applicationState();
    bool shown = false;
    if (state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (application_detail::countsAsShown(window)) {
                shown = true;
                break;
            }
        }
    }

    auto& center = NotificationCenter::defaultCenter();
    switch (presence_) {
    case Presence::Launching:
        // Launch does not pass through the foreground callback.
        if (shown)
            presence_ = Presence::Foreground;
        break;
    case Presence::Foreground:
        if (!shown) {
            presence_ = Presence::Background;
            if (delegate_)
                delegate_->didEnterBackground();
            center.post(ApplicationDidEnterBackgroundNotification, this);
        }
        break;
    case Presence::Background:
        if (shown) {
            presence_ = Presence::Foreground;
            if (delegate_)
                delegate_->willEnterForeground();
            center.post(ApplicationWillEnterForegroundNotification, this);
        }
        break;
    }
}

void Application::applicationStateChanged(Qt::ApplicationState state)
{
    auto& center = NotificationCenter::defaultCenter();
    const bool active = state == Qt::ApplicationActive;
    if (active != active_) {
        active_ = active;
        if (active) {
            if (delegate_)
                delegate_->didBecomeActive();
            center.post(ApplicationDidBecomeActiveNotification, this);
        } else {
            if (delegate_)
                delegate_->willResignActive();
            center.post(ApplicationWillResignActiveNotification, this);
        }
    }
    scheduleWindowCheck();
}

} // namespace platform::ui
