#include "ui/popups/VQBlurViewControl.h"

#include "account/VQNTradeVersionControl.h"
#include "foundation/images/VQImageHelper.h"
#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/EdgePin.h"
#include "platform/uikit/ImageBlur.h"
#include "platform/uikit/ImageView.h"
#include "platform/uikit/ViewRemoval.h"
#include "platform/uikit/ViewSnapshot.h"
#include "platform/uikit/ViewTag.h"
#include "platform/uikit/VisualEffectView.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace vqblurviewcontrol_detail {

constexpr qreal SnapshotScale = 2.0;

// Editions 10 (art training) and 6 (beauty) have their own background.
bool isArtTrainVersionOrBeautyVersion()
{
    return VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion();
}

// An application picture by name; a name without extension also finds the
// .png or .jpg of that name.
QImage applicationImage(const QString& name)
{
    QImage image = VQImageHelper::loadImage(name);
    if (image.isNull() && !name.contains(QLatin1Char('.'))) {
        image = VQImageHelper::loadImage(name + QStringLiteral(".png"));
        if (image.isNull())
            image = VQImageHelper::loadImage(name + QStringLiteral(".jpg"));
    }
    return image;
}

} // namespace vqblurviewcontrol_detail

void VQBlurViewControl::addBlurViewInRect(const QRect& rect, QWidget* view, const std::function<void(QWidget*)>& block)
{
    platform::assertMainThread();
    getDefaultImage([&](const QImage& image) {
        if (image.isNull())
            return;
        QWidget* background = addBlurViewForOfficialInRect(rect, image, view);
        if (background && block)
            block(background);
    });
}

void VQBlurViewControl::addBlurViewFromBackgroundViewInRect(const QRect& rect, QWidget* view,
                                                            const std::function<void(QWidget*)>& block)
{
    platform::assertMainThread();
    const QImage image = getImageFromBackgroundView(view);
    if (image.isNull())
        return;
    QWidget* background = addBlurViewForOfficialInRect(rect, image, view);
    if (background && block)
        block(background);
}

QImage VQBlurViewControl::getImageFromBackgroundView(const QWidget* view)
{
    platform::assertMainThread();
    return platform::ui::renderViewImage(view, vqblurviewcontrol_detail::SnapshotScale, true);
}

void VQBlurViewControl::getDefaultImage(const std::function<void(const QImage&)>& block)
{
    platform::assertMainThread();
    const QString name = vqblurviewcontrol_detail::isArtTrainVersionOrBeautyVersion() ? QStringLiteral("bg_main_beauty")
                                                                                        : QStringLiteral("bg_main.jpg");
    const QImage image = vqblurviewcontrol_detail::applicationImage(name);
    if (block)
        block(image);
}

platform::ui::ImageView* VQBlurViewControl::addBlurViewForOfficialInRect(const QRect& rect, const QImage& sourceImage,
                                                                        QWidget* view)
{
    platform::assertMainThread();
    if (!view)
        return nullptr;
    auto* background = new platform::ui::ImageView(QPixmap::fromImage(sourceImage), view);
    background->setGeometry(rect);
    auto* effect = new platform::ui::VisualEffectView(platform::ui::BlurEffectStyle::ExtraLight, background);
    effect->setAlpha(0.9);
    // The caller's frame, read in the image view's own coordinates.
    effect->setGeometry(rect);
    platform::ui::setViewTag(effect, StaticBlurTag);
    effect->show();
    background->show();
    background->lower();
    return background;
}

platform::ui::ImageView* VQBlurViewControl::addBlurViewForCustomizeInRect(const QRect& rect, const QImage& sourceImage,
                                                                         QWidget* view)
{
    platform::assertMainThread();
    if (!view)
        return nullptr;
    const QImage blurred =
        platform::ui::imageByApplyingBlur(sourceImage, 2, QColor::fromRgbF(0.97f, 0.97f, 0.97f, 0.82f), 2.0);
    auto* background = new platform::ui::ImageView(QPixmap::fromImage(blurred), view);
    background->setGeometry(rect);
    background->show();
    background->lower();
    return background;
}

platform::ui::VisualEffectView* VQBlurViewControl::effectViewWithFrame(const QRect& frame)
{
    platform::assertMainThread();
    auto* effect = new platform::ui::VisualEffectView(platform::ui::BlurEffectStyle::Dark);
    effect->setAlpha(0.6);
    effect->setGeometry(frame);
    return effect;
}

void VQBlurViewControl::addRealTimeBlurViewToView(QWidget* view)
{
    platform::assertMainThread();
    if (!view)
        return;
    platform::ui::VisualEffectView* effect = effectViewWithFrame(view->rect());
    platform::ui::setViewTag(effect, RealTimeBlurTag);
    effect->setParent(view);
    effect->show();
    effect->raise();
    platform::ui::pinEdges(effect, view);
    effect->refresh();
}

void VQBlurViewControl::removeRealTimeBlurViewFromeView(QWidget* view)
{
    platform::assertMainThread();
    if (QWidget* layer = platform::ui::viewWithTag(view, RealTimeBlurTag))
        platform::ui::removeFromSuperview(layer);
}

void VQBlurViewControl::layoutBlurView(QWidget* blurView, QWidget* onView)
{
    platform::assertMainThread();
    if (!blurView || !onView)
        return;
    platform::ui::pinEdges(blurView, onView);
    if (QWidget* effect = platform::ui::viewWithTag(blurView, StaticBlurTag))
        platform::ui::pinEdges(effect, onView);
}
