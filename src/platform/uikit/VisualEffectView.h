#pragma once

#include <QImage>
#include <QWidget>

namespace platform::ui {

// Looks of the frosted layer.
enum class BlurEffectStyle { ExtraLight, Light, Dark };

// A frosted layer: shows a blurred picture of what lies under it in its
// parent (the parent's own painting and the siblings stacked below it), under
// a light or dark tint, at the layer's opacity. The picture is taken again
// when the layer is shown, moved or resized and on refresh(); views stacked
// above the layer never show in it. Like any view it takes the touches that
// land on it, so the views below cannot be used through it.
class VisualEffectView : public QWidget {
    Q_OBJECT
public:
    explicit VisualEffectView(BlurEffectStyle style, QWidget* parent = nullptr);
    ~VisualEffectView() override;

    BlurEffectStyle effectStyle() const;
    // Opacity of the whole layer, 0 to 1.
    qreal alpha() const;
    void setAlpha(qreal alpha);

    // Takes and blurs the picture of what lies below now.
    void refresh();
    // The blurred picture in use (null before the first one).
    QImage blurredBackdrop() const;
    // The tint drawn over the picture.
    QColor tintColor() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleRefresh();

    BlurEffectStyle style_;
    qreal alpha_ = 1.0;
    QImage backdrop_;
    bool refreshPending_ = false;
};

} // namespace platform::ui
