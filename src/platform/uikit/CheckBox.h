#pragma once

#include "platform/uikit/Control.h"

#include <QColor>
#include <QPointer>

class QVariantAnimation;

namespace platform::ui {

class CheckBox;

// What a check box tells its owner.
class CheckBoxDelegate {
public:
    virtual ~CheckBoxDelegate() = default;
    // A tap on the box switched it; on() is already the new state.
    virtual void didTapCheckBox(CheckBox* /*checkBox*/) {}
    // An animated switch finished.
    virtual void animationDidStopForCheckBox(CheckBox* /*checkBox*/) {}
};

// An animated check box: a circle or rounded square that shows a check mark
// when on. A tap (touch up inside) switches it with its animation, sends
// ValueChanged and tells the delegate; setOn() from code tells nobody.
// Main thread only.
class CheckBox : public Control {
    Q_OBJECT
public:
    enum class BoxType { Circle, Square };
    // How the box switches: the check mark drawn in one or two strokes, the
    // box filling, a bounce (the filled box springs to size), a flat fill,
    // or a fade.
    enum class AnimationType { Stroke, OneStroke, Fill, Bounce, Flat, Fade };

    explicit CheckBox(QWidget* parent = nullptr);
    ~CheckBox() override;

    bool on() const;
    void setOn(bool on, bool animated = false);

    // Not owned; clear it before the delegate goes.
    CheckBoxDelegate* delegate() const;
    void setDelegate(CheckBoxDelegate* delegate);

    AnimationType onAnimationType() const;
    void setOnAnimationType(AnimationType type);
    AnimationType offAnimationType() const;
    void setOffAnimationType(AnimationType type);
    // Seconds; 0.5 by default.
    double animationDuration() const;
    void setAnimationDuration(double seconds);
    bool isAnimating() const;

    BoxType boxType() const;
    void setBoxType(BoxType type);
    qreal lineWidth() const;
    void setLineWidth(qreal width);
    // The box's line while off, the line, fill and mark while on.
    QColor tintColor() const;
    void setTintColor(const QColor& color);
    QColor onTintColor() const;
    void setOnTintColor(const QColor& color);
    QColor onFillColor() const;
    void setOnFillColor(const QColor& color);
    QColor onCheckColor() const;
    void setOnCheckColor(const QColor& color);

    QSize sizeHint() const override;

Q_SIGNALS:
    void didTap(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void animateTo(bool on);

    bool on_ = false;
    CheckBoxDelegate* delegate_ = nullptr;
    AnimationType onAnimationType_ = AnimationType::Stroke;
    AnimationType offAnimationType_ = AnimationType::Stroke;
    double animationDuration_ = 0.5;
    BoxType boxType_ = BoxType::Circle;
    qreal lineWidth_ = 2;
    QColor tintColor_ = QColor(0xd3, 0xd3, 0xd3);
    QColor onTintColor_ = QColor(0x00, 0x7a, 0xff);
    QColor onFillColor_ = Qt::transparent;
    QColor onCheckColor_ = QColor(0x00, 0x7a, 0xff);
    // 0 shows off, 1 shows on; moves between them while animating.
    qreal progress_ = 0;
    QPointer<QVariantAnimation> animation_;
};

} // namespace platform::ui
