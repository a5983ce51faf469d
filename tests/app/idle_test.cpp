#include "AppFixture.h"

#include "core/options/VQAppContext.h"
#include "core/screens/BannerCarouselView.h"
#include "core/screens/VQNavigationController.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/foundation/Folders.h"
#include "platform/foundation/UserDefaults.h"
#include "settings/VQNAdModeSettingPicModel.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

using platform::Clock;

class Idle : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Clock::setManual(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
        // As if no input had come yet in this process.
        application().setMyTimer(nullptr);
    }

    // The advertisement settings as the settings page stores them, with real pictures.
    static void storeAdSettings(std::int64_t waitTime, std::int64_t switchTime, int pictures)
    {
        const QString folder = platform::Folders::home() + QStringLiteral("/Documents/ad_data/image/");
        QDir().mkpath(folder);
        VQNAdModeSettingPicModel model;
        model.waitTime = waitTime;
        model.switchTime = switchTime;
        const QColor colours[] = {QColor(0xff, 0x55, 0x55), QColor(0x00, 0x99, 0xcc), QColor(0x74, 0xbb, 0x3c)};
        for (int i = 0; i < pictures; ++i) {
            const QString name = QStringLiteral("ad%1.jpg").arg(i);
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(colours[i % 3]);
            image.save(folder + name);
            model.picList << name;
        }
        platform::UserDefaults::standard().set(QString::fromLatin1(VQNAdModeSettingPicModel::UserDefaultsKey),
                                               model.toDictionary());
    }

    static void setSelfService(bool on) { VQAppContext::setClientMode(on ? 2 : 0); }

    void showScreen(platform::ui::ViewController* screen)
    {
        delegate->navigationContorller()->pushViewController(screen, false);
        settle();
    }

    void touch()
    {
        QTest::mouseClick(delegate->window(), Qt::LeftButton, {}, QPoint(500, 400));
        settle();
    }

    void idleFor(double seconds)
    {
        Clock::advanceSeconds(seconds);
        settle();
    }
};

TEST_F(Idle, SelfServiceSlideshowCoversTheWindowAfterTheWaitAndTheNextPressRemovesIt)
{
    storeAdSettings(30, 5, 2);
    setSelfService(true);
    launch();
    showScreen(new DiningMainScreenDouble);
    NoticeCounter idleNotices(kUserEnterFreeTimeoutNotification);

    touch();
    idleFor(29.9);
    EXPECT_EQ(delegate->adScrollView(), nullptr);
    idleFor(0.1);
    EXPECT_EQ(idleNotices.count, 1);
    QPointer<BannerCarouselView> slideshow = delegate->adScrollView();
    ASSERT_FALSE(slideshow.isNull());
    platform::ui::Window* window = delegate->window();
    EXPECT_EQ(slideshow->parentWidget(), window);
    EXPECT_EQ(slideshow->geometry(), window->rect());
    EXPECT_TRUE(slideshow->isVisible());
    EXPECT_EQ(window->childAt(window->rect().center()), slideshow.data()); // above everything
    EXPECT_EQ(slideshow->imagePaths(), VQNAdModeSettingPicModel::returnWholeURL());
    EXPECT_TRUE(slideshow->imagePaths().first().endsWith(QStringLiteral("/Documents/ad_data/image/ad0.jpg")));

    // A picture every switch time.
    EXPECT_EQ(slideshow->currentIndex(), 0);
    idleFor(5);
    EXPECT_EQ(slideshow->currentIndex(), 1);
    saveArtifact(window, QStringLiteral("idle-slideshow.png"));

    // The next press anywhere, on the slideshow itself too, takes it away.
    QTest::mousePress(slideshow.data(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(delegate->adScrollView(), nullptr);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    EXPECT_TRUE(slideshow.isNull());

    // And a new idle period begins.
    idleFor(30);
    EXPECT_EQ(idleNotices.count, 2);
    EXPECT_NE(delegate->adScrollView(), nullptr);
}

struct QuietCase {
    const char* name;
    bool selfService;
    std::int64_t waitTime;
    int pictures;
    bool onMainScreen;
    int idleNotices;
};

TEST_F(Idle, NothingShowsOnOtherScreensOrOutsideSelfService)
{
    const QuietCase cases[] = {
        {"login screen on top", true, 30, 2, false, 1},
        {"not self-service", false, 30, 2, true, 0},
        {"no pictures", true, 30, 0, true, 0},
        {"no waiting time", true, 0, 2, true, 0},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeAdSettings(c.waitTime, 5, c.pictures);
        setSelfService(c.selfService);
        launch();
        if (c.onMainScreen)
            showScreen(new RetailMainScreenDouble);
        NoticeCounter idleNotices(kUserEnterFreeTimeoutNotification);
        touch();
        idleFor(31);
        EXPECT_EQ(idleNotices.count, c.idleNotices);
        EXPECT_EQ(delegate->adScrollView(), nullptr);
        delegate.reset();
    }
}

TEST_F(Idle, OnePictureStandsStillAndASecondIdleNoticeReplacesTheSlideshow)
{
    storeAdSettings(30, 5, 1);
    setSelfService(true);
    launch();
    showScreen(new RetailMainScreenDouble);
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(QString::fromLatin1(kUserEnterFreeTimeoutNotification));
    QPointer<BannerCarouselView> first = delegate->adScrollView();
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->autoScroll());
    EXPECT_EQ(first->autoScrollTimeInterval(), 5);

    center.post(QString::fromLatin1(kUserEnterFreeTimeoutNotification));
    settle();
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(delegate->adScrollView(), nullptr);
}

TEST_F(Idle, BeginningsAndEndsOfTouchesRestartTheIdlePeriodMovesDoNot)
{
    launch();
    NoticeCounter starts(kAPPStartHandleEvent);
    platform::ui::Window* window = delegate->window();

    // The very first input, even one without touches, starts the timer.
    ASSERT_EQ(application().myTimer(), nullptr);
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(starts.count, 1);
    ASSERT_NE(application().myTimer(), nullptr);
    QTest::keyClick(window, Qt::Key_B);
    EXPECT_EQ(starts.count, 1);

    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(starts.count, 2);
    QTest::mouseMove(window, QPoint(150, 120));
    QTest::mouseMove(window, QPoint(200, 140));
    EXPECT_EQ(starts.count, 2);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 140));
    EXPECT_EQ(starts.count, 3);
}

} // namespace
