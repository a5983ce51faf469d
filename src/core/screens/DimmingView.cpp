#include "core/screens/DimmingView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

DimmingView::DimmingView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DimmingView"));
    setAttribute(Qt::WA_NoSystemBackground);
}

DimmingView::~DimmingView() = default;

double DimmingView::opacity() const
{
    return opacity_;
}

void DimmingView::setOpacity(double opacity)
{
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    update();
}

void DimmingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity_)));
}

void DimmingView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void DimmingView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
