#pragma once

#include "platform/uikit/ImageView.h"

#include <QPointF>
#include <QPointer>
#include <memory>

class STImageViewDelegate;

namespace platform::ui {
class PinchGestureRecognizer;
class ScrollView;
class TapGestureRecognizer;
class ViewAnimation;
}

// A picture that zooms between half and double size (pinch; a double tap
// toggles 1 and 2) and reports single taps and horizontal swipes. Zooming
// leaves the view as it is: a black zoom layer over it holds a scaled copy of
// the picture; a double tap back to 1 removes the layer.
class STImageVIew : public platform::ui::ImageView {
    Q_OBJECT
public:
    static constexpr double MinimumScale = 0.5;
    static constexpr double MaximumScale = 2;
    static constexpr double ZoomSeconds = 0.5;

    explicit STImageVIew(QWidget* parent = nullptr);
    explicit STImageVIew(const QRect& frame, QWidget* parent = nullptr);
    ~STImageVIew() override;

    double lastScale = 1;
    // Not owned; clear it before the delegate goes.
    STImageViewDelegate* delegate = nullptr;
    QPointF beginPoint;
    QPointF endPoint;
    bool moveState = false;
    bool doubleAction = false;

    // The zoom layer and the copy in it, made on first use.
    platform::ui::ScrollView* scaleScrollView();
    platform::ui::ImageView* scaleImgV();
    bool hasZoomLayer() const;
    // The factor the copy is drawn at now (it follows the double-tap animation).
    double shownScale() const;

    // A plain scroll view with the picture, offered to owners; zooming does not use it.
    platform::ui::ScrollView* scrollView();
    platform::ui::ImageView* scrollImgV();

    void setScaleImageWithScale(double scale);
    void resetView();

    void scaleImageViewAction(platform::ui::PinchGestureRecognizer* pinch);
    void singleClick(platform::ui::TapGestureRecognizer* tap);
    void doubleClick(platform::ui::TapGestureRecognizer* tap);

    platform::ui::PinchGestureRecognizer* pinchRecognizer() const { return pinch_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setUp();
    void showScale(double scale);

    platform::ui::PinchGestureRecognizer* pinch_ = nullptr;
    platform::ui::TapGestureRecognizer* singleTap_ = nullptr;
    platform::ui::TapGestureRecognizer* doubleTap_ = nullptr;
    QPointer<platform::ui::ScrollView> zoomLayer_;
    QPointer<platform::ui::ImageView> copy_;
    QPointer<platform::ui::ScrollView> scrollView_;
    QPointer<platform::ui::ImageView> scrollImage_;
    double shownScale_ = 1;
    std::shared_ptr<platform::ui::ViewAnimation> zoom_;
};
