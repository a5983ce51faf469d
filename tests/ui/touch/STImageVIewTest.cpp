#include "../pickers/PickersTestSupport.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/TapGestureRecognizer.h"
#include "ui/touch/STImageVIew.h"
#include "ui/touch/STImageViewDelegate.h"

#include <QPixmap>

namespace imageviewtest {

class Recorder : public STImageViewDelegate {
public:
    void stImageVIewSingleClick(STImageVIew*) override { ++singles; }
    void swipeDirection(unsigned direction) override { swipes << direction; }
    int singles = 0;
    QList<unsigned> swipes;
};

class ImageViewTest : public pickerstest::KeyWindowTest {
protected:
    void SetUp() override
    {
        KeyWindowTest::SetUp();
        QPixmap photo(400, 300);
        photo.fill(Qt::darkCyan);
        view = new STImageVIew(QRect(0, 0, 400, 300), &window);
        view->setImage(photo);
        view->show();
        view->delegate = &recorder;
    }
    void doubleTap(QWidget* on)
    {
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseClick(on, Qt::LeftButton, {}, QPoint(200, 150));
    }
    void pinch(int notches)
    {
        QWheelEvent event(QPointF(200, 150), view->mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    STImageVIew* view = nullptr;
    Recorder recorder;
};

TEST_F(ImageViewTest, DoubleTapZoomsToTwoInHalfASecondAndBackToOneWithoutTheLayer)
{
    doubleTap(view);
    EXPECT_EQ(view->lastScale, 2);
    advance(0.25);
    EXPECT_GT(view->shownScale(), 1);
    EXPECT_LT(view->shownScale(), 2);
    advance(0.25);
    EXPECT_EQ(view->shownScale(), 2);
    ASSERT_TRUE(view->hasZoomLayer());
    EXPECT_EQ(view->scaleImgV()->size(), QSize(800, 600));
    EXPECT_EQ(view->scaleScrollView()->contentOffset(), QPointF(200, 150)); // the middle stays in the middle

    doubleTap(view->scaleScrollView()); // the layer now lies over the picture
    advance(0.5);
    testsupport::processEvents();
    EXPECT_EQ(view->lastScale, 1);
    EXPECT_FALSE(view->hasZoomLayer());
    advance(1);
    EXPECT_EQ(recorder.singles, 0); // neither double tap was also a single tap
}

TEST_F(ImageViewTest, PinchIsHeldBetweenHalfAndDouble)
{
    pinch(30);
    EXPECT_EQ(view->lastScale, 2);
    pinch(-3);
    EXPECT_NEAR(view->lastScale, 1.7, 1e-9); // each report adds only the change since the last
    pinch(-30);
    EXPECT_EQ(view->lastScale, 0.5);
    EXPECT_TRUE(view->hasZoomLayer()); // a pinch down keeps the layer
    doubleTap(view->scaleScrollView());
    advance(0.5);
    EXPECT_EQ(view->lastScale, 2);
}

TEST_F(ImageViewTest, SingleTapIsReportedOnlyAfterTheDoubleTapInterval)
{
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 100));
    const double interval = platform::ui::TapGestureRecognizer::tapInterval();
    advance(interval - 0.05);
    EXPECT_EQ(recorder.singles, 0);
    advance(0.1);
    EXPECT_EQ(recorder.singles, 1);
    EXPECT_TRUE(recorder.swipes.isEmpty()); // no movement, no swipe
}

TEST_F(ImageViewTest, AMovedTouchReportsItsHorizontalDirection)
{
    struct Case {
        int fromX, toX, toY;
        unsigned direction;
    };
    for (const Case& c : {Case{300, 100, 150, 2u}, Case{100, 300, 150, 1u}, Case{200, 200, 40, 1u}}) {
        recorder.swipes.clear();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(c.fromX, 150));
        QTest::mouseMove(view, QPoint((c.fromX + c.toX) / 2, (150 + c.toY) / 2));
        QTest::mouseMove(view, QPoint(c.toX, c.toY));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(c.toX, c.toY));
        EXPECT_EQ(recorder.swipes, QList<unsigned>{c.direction});
    }
    advance(1);
    EXPECT_EQ(recorder.singles, 0); // drags are not taps
}

} // namespace imageviewtest
