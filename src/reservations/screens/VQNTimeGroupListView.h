#pragma once

#include "reservations/VQNReservationDepositTimeGroupList.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>

// One sub-slot of a timetable cell: its rectangle in the cell's strip, and
// the reservation block the grid placed there (none while free).
class VQNTimeGroupListModel {
public:
    QRectF frame;
    QPointer<QWidget> view;
};

// The strip over one timetable cell: it divides the cell into sub-slots one
// block wide (a 1-point margin on every side) and reports a tap on the cell.
// Blocks placed on it take their own taps.
class VQNTimeGroupListView : public QWidget {
    Q_OBJECT
public:
    using ClickBlock = std::function<void(const std::shared_ptr<VQNReservationDepositTimeGroupList>& cell)>;

    VQNTimeGroupListView(const QRectF& frame, double subViewWidth,
                         std::shared_ptr<VQNReservationDepositTimeGroupList> timeGroupList, ClickBlock cilckBlock,
                         QWidget* parent = nullptr);
    ~VQNTimeGroupListView() override;

    std::shared_ptr<VQNReservationDepositTimeGroupList> timeGroupList;
    // Left to right; the grid sets a sub-slot's view when it places a block.
    QList<std::shared_ptr<VQNTimeGroupListModel>> models;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickBlock clickBlock_;
    bool pressed_ = false;
};
