#include "reservations/screens/VQNTimeGroupListView.h"

#include <QMouseEvent>
#include <cmath>

VQNTimeGroupListView::VQNTimeGroupListView(const QRectF& frame, double subViewWidth,
                                           std::shared_ptr<VQNReservationDepositTimeGroupList> cell,
                                           ClickBlock cilckBlock, QWidget* parent)
    : QWidget(parent)
    , timeGroupList(std::move(cell))
    , clickBlock_(std::move(cilckBlock))
{
    setGeometry(frame.toRect());
    const int count = subViewWidth > 0 ? int(std::floor(frame.width() / subViewWidth)) : 0;
    for (int i = 0; i < count; ++i) {
        auto model = std::make_shared<VQNTimeGroupListModel>();
        model->frame = QRectF(1 + subViewWidth * i, 1, subViewWidth - 2, frame.height() - 2);
        models << model;
    }
}

VQNTimeGroupListView::~VQNTimeGroupListView() = default;

void VQNTimeGroupListView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void VQNTimeGroupListView::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap: pressed and released on the strip; where plays no part.
    const bool tap = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap && clickBlock_)
        clickBlock_(timeGroupList);
}
