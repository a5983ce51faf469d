#include "PopupsTestSupport.h"

#include "platform/uikit/ImageBlur.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/VisualEffectView.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QPainter>

using platform::ui::VisualEffectView;

namespace blurviewcontroltest {

QWidget* filledView(QWidget* parent, const QColor& color, const QRect& frame)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    view->setGeometry(frame);
    view->show();
    return view;
}

QList<QWidget*> tagged(QWidget* view, int tag)
{
    QList<QWidget*> found;
    for (QWidget* child : view->findChildren<QWidget*>()) {
        if (platform::ui::viewTag(child) == tag)
            found << child;
    }
    return found;
}

// A host view on a shown window: white, with a red right half.
class BlurViewControlTest : public popupstest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        host = filledView(&window, Qt::white, QRect(0, 0, 400, 300));
        filledView(host, Qt::red, QRect(200, 0, 200, 300));
    }

    QWidget* host = nullptr;
};

TEST_F(BlurViewControlTest, TwoRealTimeLayersThenOneRemovalLeaveOne)
{
    VQBlurViewControl::removeRealTimeBlurViewFromeView(host); // none yet: nothing happens
    EXPECT_EQ(host->children().size(), 1);

    VQBlurViewControl::addRealTimeBlurViewToView(host);
    VQBlurViewControl::addRealTimeBlurViewToView(host);
    const QList<QWidget*> layers = tagged(host, VQBlurViewControl::RealTimeBlurTag);
    ASSERT_EQ(layers.size(), 2);
    // In front of what was there, dark at 0.6, over the whole view through later size changes.
    EXPECT_EQ(host->children().indexOf(layers[0]), 1);
    auto* layer = qobject_cast<VisualEffectView*>(layers[0]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->effectStyle(), platform::ui::BlurEffectStyle::Dark);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0.6);
    host->resize(500, 350);
    EXPECT_EQ(layers[1]->geometry(), QRect(0, 0, 500, 350));

    VQBlurViewControl::removeRealTimeBlurViewFromeView(host);
    EXPECT_EQ(tagged(host, VQBlurViewControl::RealTimeBlurTag).size(), 1);
    testsupport::processEvents();
    EXPECT_EQ(tagged(host, VQBlurViewControl::RealTimeBlurTag).size(), 1);
}

TEST_F(BlurViewControlTest, TheRealTimeLayerBlursWhatLiesBelowItButNotThePopupAbove)
{
    VQBlurViewControl::addRealTimeBlurViewToView(host);
    filledView(host, Qt::green, QRect(150, 100, 100, 100)); // the popup
    auto* layer = qobject_cast<VisualEffectView*>(tagged(host, VQBlurViewControl::RealTimeBlurTag).value(0));
    ASSERT_NE(layer, nullptr);
    layer->refresh();

    const QImage backdrop = layer->blurredBackdrop();
    ASSERT_FALSE(backdrop.isNull());
    const auto at = [&](double x, double y) {
        return backdrop.pixelColor(int(x * backdrop.width()), int(y * backdrop.height()));
    };
    EXPECT_GT(at(0.2, 0.5).green(), 240); // white on the left
    EXPECT_GT(at(0.8, 0.5).red(), 240);   // red on the right
    EXPECT_LT(at(0.8, 0.5).green(), 20);
    EXPECT_LT(at(0.6, 0.5).green(), 30); // under the popup: still the red half
    EXPECT_GT(at(0.6, 0.5).red(), 200);
    // Near the edge the two halves run into each other.
    const QColor edge = at(0.5, 0.5);
    EXPECT_GT(edge.green(), 40);
    EXPECT_LT(edge.green(), 215);
}

TEST_F(BlurViewControlTest, AStaticBackgroundFromASnapshotLiesBehindEverySubviewAndFollowsItsHost)
{
    QWidget* background = nullptr;
    VQBlurViewControl::addBlurViewFromBackgroundViewInRect(host->rect(), host,
                                                           [&](QWidget* view) { background = view; });
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(host->children().indexOf(background), 0);
    auto* image = qobject_cast<platform::ui::ImageView*>(background);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image().size(), QSize(800, 600)); // two pixels per point
    auto* frost =
        qobject_cast<VisualEffectView*>(platform::ui::viewWithTag(background, VQBlurViewControl::StaticBlurTag));
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->effectStyle(), platform::ui::BlurEffectStyle::ExtraLight);
    EXPECT_DOUBLE_EQ(frost->alpha(), 0.9);

    host->resize(640, 480);
    VQBlurViewControl::layoutBlurView(background, host);
    EXPECT_EQ(background->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(frost->geometry(), QRect(0, 0, 640, 480));
    host->resize(700, 500);
    EXPECT_EQ(frost->geometry(), QRect(0, 0, 700, 500));

    // Nothing to take a picture of: nothing added, no completion.
    QWidget empty(&window);
    empty.resize(0, 0);
    bool called = false;
    VQBlurViewControl::addBlurViewFromBackgroundViewInRect(QRect(), &empty, [&](QWidget*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(empty.children().isEmpty());
}

TEST(ImageBlurTest, BlursTintsAndRefusesPicturesUnderOnePoint)
{
    QImage sharp(40, 20, QImage::Format_ARGB32_Premultiplied);
    sharp.fill(Qt::white);
    QPainter(&sharp).fillRect(0, 0, 20, 20, Qt::black);

    const QImage blurred = platform::ui::imageByApplyingBlur(sharp, 2, QColor(), 1.0);
    ASSERT_EQ(blurred.size(), sharp.size());
    EXPECT_EQ(blurred.pixelColor(1, 10), QColor(Qt::black));
    EXPECT_EQ(blurred.pixelColor(38, 10), QColor(Qt::white));
    EXPECT_GT(blurred.pixelColor(20, 10).red(), 60);
    EXPECT_LT(blurred.pixelColor(20, 10).red(), 200);

    const QImage tinted = platform::ui::imageByApplyingBlur(sharp, 0, QColor(255, 255, 255, 128), 1.0);
    EXPECT_NEAR(tinted.pixelColor(1, 10).red(), 128, 2);

    EXPECT_TRUE(platform::ui::imageByApplyingBlur(QImage(), 2, QColor(), 1.0).isNull());
    QImage tiny(1, 1, QImage::Format_ARGB32_Premultiplied);
    tiny.setDevicePixelRatio(2);
    EXPECT_TRUE(platform::ui::imageByApplyingBlur(tiny, 2, QColor(), 1.0).isNull());
}

} // namespace blurviewcontroltest
