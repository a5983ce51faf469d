#include "ui/bars/VQNViewAssist.h"

#include "core/screens/ViewHelpers.h"

#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QWidget>

QWidget* VQNViewAssist::roundBackgroundViewWithFrame(const QRect& frame, const QColor& backgroundColor)
{
    auto* view = new QWidget;
    view->setGeometry(frame);
    view->setAutoFillBackground(true);
    QPalette p = view->palette();
    p.setColor(QPalette::Window, backgroundColor);
    view->setPalette(p);
    const double radius = frame.height() / 2.0;
    foundation::modifyBorderWithColor(view, backgroundColor, 1, radius);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, frame.width(), frame.height()), radius, radius);
    view->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    return view;
}
