#pragma once

#include <QImage>
#include <QRect>

#include <functional>

class QWidget;

namespace platform::ui {
class ImageView;
class VisualEffectView;
} // namespace platform::ui

// Blurred layers in views:
// - a static blurred background at the back of a screen's root view (the
//   login and main sale screens), kept by the screen and re-laid with
//   layoutBlurView() on every layout pass;
// - a real-time dark frosted layer over a screen while a popup shows on top
//   of it, found again by its tag when the popup closes.
// Everything added is an ordinary subview of the caller's view; the control
// keeps nothing. Main thread only; completions run before the call returns.
class VQBlurViewControl {
public:
    // Tag of the frosted layer inside a static background.
    static constexpr int StaticBlurTag = 110;
    // Tag of a real-time layer.
    static constexpr int RealTimeBlurTag = 1024;

    // A static background from the default picture in `rect` on `view`; the
    // completion gets it. Without a picture nothing is added and the
    // completion is not called.
    static void addBlurViewInRect(const QRect& rect, QWidget* view, const std::function<void(QWidget*)>& block);
    // The same from a picture of `view` as it shows now.
    static void addBlurViewFromBackgroundViewInRect(const QRect& rect, QWidget* view,
                                                    const std::function<void(QWidget*)>& block);
    // The view rendered opaque at 2 pixels per point; null without a view or area.
    static QImage getImageFromBackgroundView(const QWidget* view);
    // "bg_main.jpg", or "bg_main_beauty" in the art-training and beauty
    // editions, from the application's images; the completion gets a null
    // image when it is missing.
    static void getDefaultImage(const std::function<void(const QImage&)>& block);
    // The static background: an image view with the picture and an
    // extra-light frosted child (alpha 0.9, tag 110), at the back of `view`.
    static platform::ui::ImageView* addBlurViewForOfficialInRect(const QRect& rect, const QImage& sourceImage,
                                                                QWidget* view);
    // An image view with a blurred, whitened copy of the picture computed
    // here (radius 2, white 0.97 at 0.82, saturation 2), at the back of `view`.
    static platform::ui::ImageView* addBlurViewForCustomizeInRect(const QRect& rect, const QImage& sourceImage,
                                                                 QWidget* view);
    // A dark frosted layer at alpha 0.6 with that frame (no parent).
    static platform::ui::VisualEffectView* effectViewWithFrame(const QRect& frame);
    // Lays a dark layer over the whole view, in front of its subviews, tagged
    // 1024, following the view's size. Each call adds one more.
    static void addRealTimeBlurViewToView(QWidget* view);
    // Removes the first layer tagged 1024 (the view itself first, then its
    // descendants depth first); nothing when there is none.
    static void removeRealTimeBlurViewFromeView(QWidget* view);
    // Keeps the background and its tagged frosted child on the host's edges.
    static void layoutBlurView(QWidget* blurView, QWidget* onView);

    VQBlurViewControl() = delete;
};
