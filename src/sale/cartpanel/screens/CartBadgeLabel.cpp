#include "sale/cartpanel/screens/CartBadgeLabel.h"

#include <QFontMetricsF>
#include <QPainter>

CartBadgeLabel::CartBadgeLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void CartBadgeLabel::setRotation(double degrees)
{
    rotation_ = degrees;
    update();
}

void CartBadgeLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    // Shrink to fit, as the badge is small and translations are longer.
    while (f.pointSizeF() > 6 && QFontMetricsF(f).horizontalAdvance(text()) > width())
        f.setPointSizeF(f.pointSizeF() - 1);
    painter.setFont(f);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(rotation_);
    painter.translate(-width() / 2.0, -height() / 2.0);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
