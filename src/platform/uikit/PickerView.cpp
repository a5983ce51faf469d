#include "platform/uikit/PickerView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::ui {

PickerView::PickerView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(RowHeight * 3);
}

PickerView::~PickerView() = default;

void PickerView::setComponents(const QList<QStringList>& components)
{
    QList<Column> columns;
    for (qsizetype i = 0; i < components.size(); ++i) {
        Column column;
        column.rows = components[i];
        const int old = i < columns_.size() ? columns_[i].selected : 0;
        column.selected = column.rows.isEmpty() ? -1 : std::clamp(old, 0, int(column.rows.size()) - 1);
        column.weight = i < columns_.size() ? columns_[i].weight : 1;
        columns.append(column);
    }
    columns_ = columns;
    update();
}

void PickerView::setRows(int component, const QStringList& rows)
{
    if (component < 0 || component >= columns_.size())
        return;
    Column& column = columns_[component];
    column.rows = rows;
    column.selected = rows.isEmpty() ? -1 : std::clamp(std::max(column.selected, 0), 0, int(rows.size()) - 1);
    update();
}

void PickerView::setComponentWidths(const QList<int>& weights)
{
    for (qsizetype i = 0; i < columns_.size() && i < weights.size(); ++i)
        columns_[i].weight = std::max(1, weights[i]);
    update();
}

int PickerView::numberOfComponents() const
{
    return int(columns_.size());
}

int PickerView::numberOfRowsInComponent(int component) const
{
    if (component < 0 || component >= columns_.size())
        return 0;
    return int(columns_[component].rows.size());
}

QString PickerView::titleForRow(int row, int component) const
{
    if (component < 0 || component >= columns_.size())
        return {};
    return columns_[component].rows.value(row);
}

int PickerView::selectedRowInComponent(int component) const
{
    if (component < 0 || component >= columns_.size())
        return -1;
    return columns_[component].selected;
}

void PickerView::selectRow(int row, int component)
{
    if (component < 0 || component >= columns_.size())
        return;
    Column& column = columns_[component];
    if (column.rows.isEmpty())
        return;
    column.selected = std::clamp(row, 0, int(column.rows.size()) - 1);
    update();
}

QRect PickerView::componentRect(int component) const
{
    if (component < 0 || component >= columns_.size())
        return {};
    int total = 0;
    int before = 0;
    for (qsizetype i = 0; i < columns_.size(); ++i) {
        if (i < component)
            before += columns_[i].weight;
        total += columns_[i].weight;
    }
    const int left = width() * before / total;
    const int right = width() * (before + columns_[component].weight) / total;
    return QRect(left, 0, right - left, height());
}

int PickerView::componentAt(const QPoint& point) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (componentRect(i).contains(point))
            return i;
    }
    return -1;
}

void PickerView::userSelect(int component, int row)
{
    Column& column = columns_[component];
    if (column.rows.isEmpty())
        return;
    row = std::clamp(row, 0, int(column.rows.size()) - 1);
    if (row == column.selected)
        return;
    column.selected = row;
    update();
    if (didSelectRow)
        didSelectRow(row, component);
}

void PickerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int band = (height() - RowHeight) / 2;
    painter.fillRect(QRect(0, band, width(), RowHeight), QColor(0xF2, 0xF2, 0xF2));
    painter.setPen(QColor(0xCC, 0xCC, 0xCC));
    painter.drawLine(0, band, width(), band);
    painter.drawLine(0, band + RowHeight, width(), band + RowHeight);
    for (int c = 0; c < columns_.size(); ++c) {
        const QRect area = componentRect(c);
        const Column& column = columns_[c];
        if (column.selected < 0)
            continue;
        // Only the rows that can show around the band.
        const int reach = band / RowHeight + 1;
        for (int r = column.selected - reach; r <= column.selected + reach; ++r) {
            if (r < 0 || r >= column.rows.size())
                continue;
            const QRect cell(area.left(), band + (r - column.selected) * RowHeight, area.width(), RowHeight);
            painter.setPen(r == column.selected ? QColor(Qt::black) : QColor(0x99, 0x99, 0x99));
            painter.drawText(cell, Qt::AlignCenter, column.rows[r]);
        }
    }
}

void PickerView::wheelEvent(QWheelEvent* event)
{
    const int component = componentAt(event->position().toPoint());
    const int delta = event->angleDelta().y();
    if (component < 0 || delta == 0) {
        event->ignore();
        return;
    }
    // Turning the wheel away from the person brings earlier rows into the band.
    userSelect(component, columns_[component].selected + (delta > 0 ? -1 : 1));
    event->accept();
}

void PickerView::mousePressEvent(QMouseEvent* event)
{
    dragComponent_ = componentAt(event->position().toPoint());
    dragStartY_ = event->position().toPoint().y();
    dragStartRow_ = dragComponent_ >= 0 ? columns_[dragComponent_].selected : 0;
    dragged_ = false;
}

void PickerView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragComponent_ < 0)
        return;
    const int dy = event->position().toPoint().y() - dragStartY_;
    if (std::abs(dy) >= RowHeight / 4)
        dragged_ = true;
    if (!dragged_)
        return;
    // The column follows the finger; the row that lands in the band is chosen.
    const int rows = int(std::lround(double(-dy) / RowHeight));
    Column& column = columns_[dragComponent_];
    if (!column.rows.isEmpty()) {
        column.selected = std::clamp(dragStartRow_ + rows, 0, int(column.rows.size()) - 1);
        update();
    }
}

void PickerView::mouseReleaseEvent(QMouseEvent* event)
{
    const int component = dragComponent_;
    dragComponent_ = -1;
    if (component < 0)
        return;
    Column& column = columns_[component];
    if (dragged_) {
        const int row = column.selected;
        column.selected = dragStartRow_;
        userSelect(component, row);
        return;
    }
    // A tap on a row above or below the band turns it into the band.
    const int band = (height() - RowHeight) / 2;
    const int y = event->position().toPoint().y() - band;
    const int offset = y < 0 ? -((-y + RowHeight - 1) / RowHeight) : y / RowHeight;
    if (offset != 0)
        userSelect(component, column.selected + offset);
}

} // namespace platform::ui
