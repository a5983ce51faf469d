#include "ui/controls/VQRTButton.h"

#include "foundation/images/VQGraphics.h"
#include "platform/uikit/ControlEvents.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cstdint>
#include <limits>

VQRTButton::VQRTButton(QWidget* parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    platform::ui::trackTouches(this);
}

void VQRTButton::setFill(bool fill)
{
    fill_ = fill;
    redraw();
}

void VQRTButton::setRound(bool round)
{
    round_ = round;
    redraw();
}

void VQRTButton::setFillColor(const QVariant& color)
{
    fillColor_ = color;
    redraw();
}

void VQRTButton::setTextColor(const QVariant& color)
{
    textColor_ = color;
    normalTitle_ = getColorWithObj(color);
    update();
}

void VQRTButton::setHFillColor(const QVariant& color)
{
    hFillColor_ = color;
    redraw();
}

void VQRTButton::setHTextColor(const QVariant& color)
{
    hTextColor_ = color;
    highlightedTitle_ = getColorWithObj(color);
    update();
}

void VQRTButton::setSFillColor(const QVariant& color)
{
    sFillColor_ = color;
    redraw();
}

void VQRTButton::setSTextColor(const QVariant& color)
{
    sTextColor_ = color;
    redraw();
}

void VQRTButton::setCornerRadius(double radius)
{
    if (radius != static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        cornerRadius_ = radius;
    redraw();
}

void VQRTButton::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

std::optional<QColor> VQRTButton::getColorWithObj(const QVariant& obj)
{
    return VQGraphics::getColorWithObj(obj);
}

void VQRTButton::draw()
{
    const std::optional<QColor> fillColor = getColorWithObj(fillColor_);
    if (fill_)
        normalBackground_ = fillColor;
    else
        normalBackground_ = QColor(Qt::transparent);
    borderColor_ = fill_ ? QColor(Qt::transparent) : fillColor.value_or(QColor(Qt::transparent));

    if (std::optional<QColor> pressed = getColorWithObj(hFillColor_))
        highlightedBackground_ = pressed;
    else if (!fill_)
        highlightedBackground_ = QColor(231, 230, 227);
    // Filled without a pressed colour: the pressed look stays as it was.

    if (std::optional<QColor> chosen = getColorWithObj(sFillColor_))
        selectedBackground_ = chosen;
    if (std::optional<QColor> chosenText = getColorWithObj(sTextColor_))
        selectedTitle_ = chosenText;

    layerRadius_ = round_ ? height() / 2.0 : cornerRadius_;
}

std::optional<QColor> VQRTButton::backgroundColor(State state) const
{
    switch (state) {
    case State::Highlighted:
        return highlightedBackground_ ? highlightedBackground_ : normalBackground_;
    case State::Selected:
        return selectedBackground_ ? selectedBackground_ : normalBackground_;
    case State::Normal:
        break;
    }
    return normalBackground_;
}

std::optional<QColor> VQRTButton::titleColor(State state) const
{
    switch (state) {
    case State::Highlighted:
        return highlightedTitle_ ? highlightedTitle_ : normalTitle_;
    case State::Selected:
        return selectedTitle_ ? selectedTitle_ : normalTitle_;
    case State::Normal:
        break;
    }
    return normalTitle_;
}

void VQRTButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    redraw();
}

void VQRTButton::paintEvent(QPaintEvent*)
{
    draw();
    const State state = isDown() ? State::Highlighted : (selected_ ? State::Selected : State::Normal);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, layerRadius_, layerRadius_);
    // Clipped to the rounded bounds, as a layer that masks its content.
    painter.setClipPath(shape);
    if (std::optional<QColor> background = backgroundColor(state))
        painter.fillPath(shape, *background);
    painter.setPen(titleColor(state).value_or(palette().color(QPalette::ButtonText)));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (borderColor_.alpha() > 0) {
        painter.setClipping(false);
        painter.setPen(QPen(borderColor_, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
    }
}
