#include "ui/bars/VQBottomLineView.h"

#include <QLineF>
#include <QPainter>
#include <QPaintEvent>

VQBottomLineView::VQBottomLineView(QWidget* parent)
    : QWidget(parent)
{
}

void VQBottomLineView::setLineColor(const QColor& color)
{
    lineColor_ = color;
    update();
}

QLineF VQBottomLineView::line() const
{
    return QLineF(10, 0, width() - 10, 0);
}

void VQBottomLineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A 1-point pen centred on y = 0 would show only half; the line fills the top pixel row.
    painter.fillRect(QRectF(line().x1(), 0, line().length(), 1), lineColor_);
}
