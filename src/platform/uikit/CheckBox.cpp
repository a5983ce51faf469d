#include "platform/uikit/CheckBox.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace checkbox_detail {

using Type = platform::ui::CheckBox::AnimationType;

QEasingCurve easing(Type type, bool on)
{
    if (type == Type::Bounce)
        return on ? QEasingCurve(QEasingCurve::OutBack) : QEasingCurve(QEasingCurve::InBack);
    return QEasingCurve(QEasingCurve::InOutQuad);
}

} // namespace checkbox_detail

namespace platform::ui {

CheckBox::CheckBox(QWidget* parent)
    : Control(parent)
{
    platform::assertMainThread();
    addTarget(ControlEvent::TouchUpInside, [this] {
        setOn(!on_, true);
        QPointer<CheckBox> guard(this);
        sendActionsForControlEvents(ControlEvent::ValueChanged);
        if (!guard)
            return;
        if (delegate_)
            delegate_->didTapCheckBox(this);
        if (guard)
            Q_EMIT didTap(on_);
    }, this);
}

CheckBox::~CheckBox() = default;

bool CheckBox::on() const
{
    platform::assertMainThread();
    return on_;
}

void CheckBox::setOn(bool on, bool animated)
{
    platform::assertMainThread();
    if (animation_)
        animation_->stop();
    on_ = on;
    if (animated && animationDuration_ > 0) {
        animateTo(on);
        return;
    }
    progress_ = on ? 1 : 0;
    update();
}

CheckBoxDelegate* CheckBox::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void CheckBox::setDelegate(CheckBoxDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
}

CheckBox::AnimationType CheckBox::onAnimationType() const
{
    platform::assertMainThread();
    return onAnimationType_;
}

void CheckBox::setOnAnimationType(AnimationType type)
{
    platform::assertMainThread();
    onAnimationType_ = type;
}

CheckBox::AnimationType CheckBox::offAnimationType() const
{
    platform::assertMainThread();
    return offAnimationType_;
}

void CheckBox::setOffAnimationType(AnimationType type)
{
    platform::assertMainThread();
    offAnimationType_ = type;
}

double CheckBox::animationDuration() const
{
    platform::assertMainThread();
    return animationDuration_;
}

void CheckBox::setAnimationDuration(double seconds)
{
    platform::assertMainThread();
    animationDuration_ = std::max(0.0, seconds);
}

bool CheckBox::isAnimating() const
{
    platform::assertMainThread();
    return animation_ && animation_->state() == QAbstractAnimation::Running;
}

CheckBox::BoxType CheckBox::boxType() const
{
    platform::assertMainThread();
    return boxType_;
}

void CheckBox::setBoxType(BoxType type)
{
    platform::assertMainThread();
    boxType_ = type;
    update();
}

qreal CheckBox::lineWidth() const
{
    platform::assertMainThread();
    return lineWidth_;
}

void CheckBox::setLineWidth(qreal width)
{
    platform::assertMainThread();
    lineWidth_ = width;
    update();
}

QColor CheckBox::tintColor() const
{
    platform::assertMainThread();
    return tintColor_;
}

void CheckBox::setTintColor(const QColor& color)
{
    platform::assertMainThread();
    tintColor_ = color;
    update();
}

QColor CheckBox::onTintColor() const
{
    platform::assertMainThread();
    return onTintColor_;
}

void CheckBox::setOnTintColor(const QColor& color)
{
    platform::assertMainThread();
    onTintColor_ = color;
    update();
}

QColor CheckBox::onFillColor() const
{
    platform::assertMainThread();
    return onFillColor_;
}

void CheckBox::setOnFillColor(const QColor& color)
{
    platform::assertMainThread();
    onFillColor_ = color;
    update();
}

QColor CheckBox::onCheckColor() const
{
    platform::assertMainThread();
    return onCheckColor_;
}

void CheckBox::setOnCheckColor(const QColor& color)
{
    platform::assertMainThread();
    onCheckColor_ = color;
    update();
}

QSize CheckBox::sizeHint() const
{
    platform::assertMainThread();
    return QSize(24, 24);
}

void CheckBox::animateTo(bool on)
{
    const AnimationType type = on ? onAnimationType_ : offAnimationType_;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(progress_);
    animation->setEndValue(on ? 1.0 : 0.0);
    animation->setDuration(static_cast<int>(animationDuration_ * 1000));
    animation->setEasingCurve(checkbox_detail::easing(type, on));
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toReal();
        update();
    });
    connect(animation, &QAbstractAnimation::finished, this, [this, on] {
        progress_ = on ? 1 : 0;
        update();
        if (delegate_)
            delegate_->animationDidStopForCheckBox(this);
    });
    animation_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) - lineWidth_;
    if (side <= 0)
        return;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    auto boxPath = [&](const QRectF& rect) {
        QPainterPath path;
        if (boxType_ == BoxType::Circle)
            path.addEllipse(rect);
        else
            path.addRoundedRect(rect, rect.width() * 0.15, rect.height() * 0.15);
        return path;
    };

    // The off line is always there; the on state is drawn over it.
    painter.setPen(QPen(tintColor_, lineWidth_));
    painter.drawPath(boxPath(box));
    const qreal p = std::clamp<qreal>(progress_, 0, 1.2);
    if (p <= 0)
        return;
    const AnimationType type = on_ ? onAnimationType_ : offAnimationType_;
    painter.save();
    if (type == AnimationType::Fade)
        painter.setOpacity(std::min<qreal>(p, 1));
    QRectF shown = box;
    if (type == AnimationType::Bounce || type == AnimationType::Fill) {
        const qreal scale = std::max<qreal>(p, 0.01);
        shown = QRectF(box.center() - QPointF(box.width() * scale / 2, box.height() * scale / 2),
                       box.size() * scale);
    }
    if (onFillColor_.alpha() > 0)
        painter.fillPath(boxPath(shown), onFillColor_);
    painter.setPen(QPen(onTintColor_, lineWidth_));
    painter.drawPath(boxPath(shown));

    // The check mark, drawn along its length for the stroke animations.
    QPainterPath mark;
    mark.moveTo(shown.left() + shown.width() * 0.27, shown.top() + shown.height() * 0.52);
    mark.lineTo(shown.left() + shown.width() * 0.44, shown.top() + shown.height() * 0.68);
    mark.lineTo(shown.left() + shown.width() * 0.74, shown.top() + shown.height() * 0.34);
    const bool stroke = type == AnimationType::Stroke || type == AnimationType::OneStroke;
    const qreal length = stroke ? std::min<qreal>(p, 1) : 1;
    QPainterPath partial;
    const int steps = 24;
    partial.moveTo(mark.pointAtPercent(0));
    for (int i = 1; i <= steps; ++i)
        partial.lineTo(mark.pointAtPercent(length * i / steps));
    QPen markPen(onCheckColor_, lineWidth_ * 1.2);
    markPen.setCapStyle(Qt::RoundCap);
    markPen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(markPen);
    painter.drawPath(partial);
    painter.restore();
}

} // namespace platform::ui
