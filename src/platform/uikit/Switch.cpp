#include "platform/uikit/Switch.h"

#include "platform/uikit/ControlEvents.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

namespace platform::ui {

namespace {
constexpr int kWidth = 51;
constexpr int kHeight = 31;
} // namespace

Switch::Switch(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    resize(kWidth, kHeight);
    // clicked() comes only from the user (mouse, keyboard), never from setChecked().
    connect(this, &QAbstractButton::clicked, this, &Switch::userChanged);
}

Switch* Switch::createWithCenter(const QPointF& center, bool on, OnBlock onBlock, QWidget* parent)
{
    auto* control = new Switch(parent);
    control->setOn(on);
    control->move(qRound(center.x() - kWidth / 2.0), qRound(center.y() - kHeight / 2.0));
    if (onBlock)
        control->setOnBlock(std::move(onBlock));
    return control;
}

void Switch::setOnBlock(OnBlock onBlock)
{
    if (onBlock)
        onBlocks_.push_back(std::move(onBlock));
}

QSize Switch::sizeHint() const
{
    return {kWidth, kHeight};
}

void Switch::userChanged(bool on)
{
    sendActionsForControlEvents(this, ControlEvent::ValueChanged);
    // A callback may add callbacks; they hear the next change.
    const std::vector<OnBlock> blocks = onBlocks_;
    for (const OnBlock& block : blocks)
        block(on);
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    painter.setPen(QPen(QColor(229, 229, 229), 1));
    painter.setBrush(isOn() ? QColor(76, 217, 100) : QColor(Qt::white));
    painter.drawRoundedRect(track, radius, radius);
    const double knob = track.height() - 2;
    const double x = isOn() ? track.right() - knob - 1 : track.left() + 1;
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.drawEllipse(QRectF(x, track.top() + 1, knob, knob));
    if (!isEnabled())
        painter.fillRect(rect(), QColor(255, 255, 255, 100));
}

} // namespace platform::ui
