// The application object's own program: it makes the application in main.
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/Application.h"
#include "support/EventLoop.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform::ui;
using testsupport::waitUntil;

namespace {

class RecordingApplication : public Application {
public:
    using Application::Application;

    QList<std::optional<TouchPhase>> phases;
    QList<QEvent::Type> types;
    std::function<void(const Event&)> onEvent;

protected:
    void sendEvent(const Event& event) override
    {
        phases.append(event.touchPhase);
        types.append(event.type());
        if (onEvent)
            onEvent(event);
    }
};

RecordingApplication& app()
{
    return *static_cast<RecordingApplication*>(Application::instance());
}

class RecordingDelegate : public ApplicationDelegate {
public:
    explicit RecordingDelegate(std::shared_ptr<QStringList> log)
        : log_(std::move(log))
    {
    }
    bool didFinishLaunching() override { return add("didFinishLaunching"); }
    void willEnterForeground() override { add("willEnterForeground"); }
    void didEnterBackground() override { add("didEnterBackground"); }
    void didBecomeActive() override { add("didBecomeActive"); }
    void willResignActive() override { add("willResignActive"); }
    void willTerminate() override { add("willTerminate"); }

private:
    bool add(const char* call)
    {
        log_->append(QString::fromLatin1(call));
        return true;
    }
    std::shared_ptr<QStringList> log_;
};

// Records the delegate's calls and the application's notices in one list.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app().setDelegate(std::make_unique<RecordingDelegate>(log));
        for (const char* name :
             {ApplicationWillEnterForegroundNotification, ApplicationDidEnterBackgroundNotification}) {
            tokens.append(platform::NotificationCenter::defaultCenter().addObserver(
                QString::fromLatin1(name), &app(),
                [this](const platform::Notification& n) { log->append("notice " + n.name); }));
        }
    }

    void TearDown() override
    {
        for (const auto& token : tokens)
            platform::NotificationCenter::defaultCenter().removeObserver(token);
        app().setDelegate(nullptr);
    }

    // Only foreground and background: activation follows the focus, which
    // the headless platform moves in its own way.
    QStringList presenceLog() const
    {
        QStringList out;
        for (const QString& entry : *log) {
            if (entry.contains("Foreground") || entry.contains("Background"))
                out.append(entry);
        }
        return out;
    }

    // Lets the application look at its windows, then takes what it logged.
    QStringList settle()
    {
        testsupport::processEvents();
        testsupport::processEvents();
        QStringList out = presenceLog();
        log->clear();
        return out;
    }

    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    QList<platform::NotificationCenter::Token> tokens;
};

const QStringList background{"didEnterBackground", "notice ApplicationDidEnterBackgroundNotification"};
const QStringList foreground{"willEnterForeground",
                             "notice ApplicationWillEnterForegroundNotification"};

TEST_F(LifecycleTest, BackgroundWhenTheOnlyWindowIsMinimisedOrHiddenForegroundWhenItShows)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    settle();
    ASSERT_FALSE(app().isInBackground());

    window.showMinimized();
    EXPECT_EQ(settle(), background);
    EXPECT_TRUE(app().isInBackground());
    window.showNormal();
    EXPECT_EQ(settle(), foreground);
    EXPECT_FALSE(app().isInBackground());

    window.hide();
    EXPECT_EQ(settle(), background);
    window.show();
    EXPECT_EQ(settle(), foreground);
}

TEST_F(LifecycleTest, LosingTheFocusOrOneOfTwoWindowsIsNotTheBackground)
{
    QWidget first, second;
    first.show();
    first.activateWindow();
    settle();
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_TRUE(settle().isEmpty());

    first.hide();
    EXPECT_TRUE(settle().isEmpty());
    second.showMinimized();
    EXPECT_EQ(settle(), background);
    first.show();
    EXPECT_EQ(settle(), foreground);
}

TEST_F(LifecycleTest, RunTellsTheDelegateLaunchingFinishedBeforeTheLoop)
{
    QTimer::singleShot(0, &app(), [] { QCoreApplication::exit(3); });
    EXPECT_EQ(app().run(), 3);
    ASSERT_FALSE(log->isEmpty());
    EXPECT_EQ(log->first(), "didFinishLaunching");
    EXPECT_TRUE(log->contains("willTerminate"));
}

enum class Input { WidgetClick, WindowClick, WidgetDrag, WindowDrag, KeyClick };

struct InputCase {
    const char* name;
    Input input;
    QList<std::optional<TouchPhase>> phases;
    friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }
};

class InputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputTest, EachInputIsSeenOnceAfterItsDispatch)
{
    QWidget window;
    window.resize(400, 300);
    auto* button = new QPushButton("OK", &window);
    button->setGeometry(100, 100, 120, 40);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    const QPoint inButton(10, 10);
    const QPoint inWindow = button->mapTo(&window, inButton);
    app().phases.clear();
    app().types.clear();
    // The click is handled by the time the application hears the release.
    int clicksWhenEnded = -1;
    app().onEvent = [&](const Event& event) {
        if (event.touchPhase == TouchPhase::Ended)
            clicksWhenEnded = clicks;
    };

    switch (GetParam().input) {
    case Input::WidgetClick:
        QTest::mouseClick(button, Qt::LeftButton, {}, inButton);
        break;
    case Input::WindowClick:
        QTest::mouseClick(handle, Qt::LeftButton, {}, inWindow);
        break;
    case Input::WidgetDrag:
        QTest::mousePress(button, Qt::LeftButton, {}, inButton);
        QTest::mouseMove(button, inButton + QPoint(5, 0));
        QTest::mouseMove(button, inButton + QPoint(10, 0));
        QTest::mouseRelease(button, Qt::LeftButton, {}, inButton + QPoint(10, 0));
        break;
    case Input::WindowDrag:
        QTest::mousePress(handle, Qt::LeftButton, {}, inWindow);
        QTest::mouseMove(handle, inWindow + QPoint(5, 0));
        QTest::mouseMove(handle, inWindow + QPoint(10, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow + QPoint(10, 0));
        break;
    case Input::KeyClick:
        button->setFocus();
        QTest::keyClick(button, Qt::Key_A);
        break;
    }

    QList<std::optional<TouchPhase>> touches;
    for (const auto& phase : std::as_const(app().phases)) {
        if (phase)
            touches.append(phase);
    }
    EXPECT_EQ(touches, GetParam().phases);
    app().onEvent = nullptr;
    if (GetParam().input == Input::KeyClick) {
        EXPECT_EQ(app().types, (QList<QEvent::Type>{QEvent::KeyPress, QEvent::KeyRelease}));
    } else {
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(clicksWhenEnded, 1);
    }
}

using P = TouchPhase;
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputTest,
    ::testing::Values(InputCase{"WidgetClick", Input::WidgetClick, {P::Began, P::Ended}},
                      InputCase{"WindowClick", Input::WindowClick, {P::Began, P::Ended}},
                      InputCase{"WidgetDrag", Input::WidgetDrag, {P::Began, P::Moved, P::Moved, P::Ended}},
                      InputCase{"WindowDrag", Input::WindowDrag, {P::Began, P::Moved, P::Moved, P::Ended}},
                      InputCase{"KeyClick", Input::KeyClick, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    RecordingApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
