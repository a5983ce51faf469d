#include "../pickers/PickersTestSupport.h"
#include "platform/uikit/ImageView.h"
#include "ui/touch/HBLockSliderDelegate.h"
#include "ui/touch/HBLockSliderView.h"

#include <QList>
#include <QPixmap>

namespace slidertest {

class Recorder : public HBLockSliderDelegate {
public:
    void sliderValueChanging(HBLockSliderView* slider) override { changing << slider->value; }
    void sliderEndValueChanged(HBLockSliderView* slider) override { ended << slider->value; }
    QList<double> changing;
    QList<double> ended;
};

// A 300 x 50 track in a shown window, on the stopped clock.
class SliderTest : public pickerstest::KeyWindowTest {
protected:
    void SetUp() override
    {
        KeyWindowTest::SetUp();
        slider = new HBLockSliderView(QRect(100, 100, 300, 50), &window);
        slider->show();
        slider->setText(QStringLiteral("滑动确认"));
        slider->delegate = &recorder;
    }
    void drag(qreal fromX, const QList<qreal>& toX)
    {
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(int(fromX), 25));
        for (qreal x : toX)
            QTest::mouseMove(slider, QPoint(int(x), 25));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(int(toX.isEmpty() ? fromX : toX.last()), 25));
    }

    HBLockSliderView* slider = nullptr;
    Recorder recorder;
};

TEST_F(SliderTest, DraggedToTheEndReportsOneOnReleaseThenTheThumbSlidesBack)
{
    drag(7, {100, 200, 293});
    ASSERT_EQ(recorder.ended, QList<double>{1.0});
    EXPECT_EQ(recorder.changing.size(), 3);
    EXPECT_LT(recorder.changing.first(), recorder.changing.last());

    advance(0.25);
    EXPECT_GT(slider->foregroundFrame().width(), 0);
    EXPECT_LT(slider->foregroundFrame().width(), 293);
    advance(0.25);
    EXPECT_EQ(slider->foregroundView->width(), 0);
    EXPECT_DOUBLE_EQ(slider->value, 7.5 / 300); // half the 15-point thumb over the width
    EXPECT_EQ(slider->thumbImageView->x(), 0);
}

TEST_F(SliderTest, ReleasedHalfWayReportsBelowOneAndPastTheEndStaysOneWithAFullFill)
{
    drag(7, {150});
    ASSERT_EQ(recorder.ended.size(), 1);
    EXPECT_LT(recorder.ended[0], 1.0);
    EXPECT_NEAR(recorder.ended[0], 157.5 / 300, 1e-9);
    advance(0.5);

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(7, 25));
    QTest::mouseMove(slider, QPoint(350, 25));
    EXPECT_DOUBLE_EQ(slider->value, 1.0);
    EXPECT_GE(slider->foregroundView->width(), 300);
    EXPECT_EQ(slider->thumbFrame().right(), 350); // pinned to the finger past the end; the track clips it
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(350, 25));
    EXPECT_EQ(recorder.ended.last(), 1.0);
}

TEST_F(SliderTest, ATouchOnTheBareTrackMovesNothingUnlessTheThumbIsHidden)
{
    drag(150, {200, 250});
    EXPECT_TRUE(recorder.changing.isEmpty());
    EXPECT_TRUE(recorder.ended.isEmpty());
    EXPECT_EQ(slider->foregroundView->width(), 0);

    slider->setThumbHidden(true);
    slider->thumbBack = false;
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_EQ(slider->foregroundView->width(), 150); // jumps to the finger
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(150, 25));
    advance(0.5);
    EXPECT_EQ(slider->foregroundView->width(), 150); // no return without thumbBack
}

TEST_F(SliderTest, SliderValueIsClampedAndPlacesFillAndThumb)
{
    struct Case {
        double value;
        qreal fill;
        QRectF thumb;
    };
    const QList<Case> cases = {
        {2, 300, QRectF(285, 0.2, 15, 49.6)},
        {-1, 0, QRectF(0, 0.2, 15, 49.8)},
        {0.5, 150, QRectF(142.5, 0.2, 15, 49.6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider->setSliderValue(c.value);
        EXPECT_EQ(slider->foregroundFrame().width(), c.fill);
        EXPECT_EQ(slider->thumbFrame(), c.thumb);
    }
    bool done = false;
    slider->setSliderValue(1, true, [&](bool finished) { done = finished; });
    advance(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(slider->foregroundFrame().width(), 300);
}

TEST_F(SliderTest, FinishPictureShowsFromTheEndAndTheThumbPictureSetsTheWidth)
{
    QPixmap begin(40, 40);
    begin.fill(Qt::green);
    QPixmap finish(40, 40);
    finish.fill(Qt::red);
    slider->setThumbBeginImage(begin, finish);
    EXPECT_DOUBLE_EQ(slider->value, 20.0 / 300);

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(10, 25));
    QTest::mouseMove(slider, QPoint(281, 25));
    EXPECT_EQ(slider->thumbImageView->image().cacheKey(), finish.cacheKey());
    QTest::mouseMove(slider, QPoint(270, 25));
    EXPECT_EQ(slider->thumbImageView->image().cacheKey(), begin.cacheKey());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(270, 25));
}

} // namespace slidertest
