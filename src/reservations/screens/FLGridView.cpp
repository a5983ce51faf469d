#include "reservations/screens/FLGridView.h"

#include "foundation/time/DateFormats.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/uikit/TextField.h"
#include "platform/uikit/ViewTag.h"
#include "reservations/VQNReservationDepositTime.h"
#include "reservations/screens/VQNTimeGroupListView.h"
#include "reservations/screens/VQNTimeView.h"
#include "reservations/screens/VQNewReservationDepositOrderView.h"
#include "staff/VQGuider.h"

#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>
#include <algorithm>

namespace {

constexpr int EditingFieldTag = 999;
constexpr double SubSlotWidth = 120;

float single(double v)
{
    return float(v);
}

} // namespace

FLGridView::FLGridView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    gridLineColor = QColor(0xCC, 0xCC, 0xCC);
    gridLineColor.setAlphaF(0.5f);
}

FLGridView::~FLGridView() = default;

void FLGridView::setNumberOfRow(std::uint64_t rows)
{
    numberOfRow_ = rows;
    rowHeightArray_ = QList<std::optional<double>>(qsizetype(rows));
    manualSetRowHeightArray_ = QList<std::optional<double>>(
        qsizetype(rows), minHeight_ > 0 ? std::optional<double>(minHeight_) : std::nullopt);
}

void FLGridView::setMinHeight(double height)
{
    minHeight_ = height;
    if (numberOfRow_ == 0)
        return;
    for (auto& entry : manualSetRowHeightArray_)
        entry = height != 0 ? std::optional<double>(height) : std::nullopt;
}

void FLGridView::setItem(const std::shared_ptr<FLGridItem>& item, FLPosition position)
{
    if (!item)
        return;
    item->position = position;
    dataSource_[{position.row, position.column}] = item;
}

void FLGridView::setRowItems(const QList<std::shared_ptr<FLGridItem>>& items, std::uint64_t row)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        setItem(items[i], FLPosition{row, std::uint64_t(i)});
}

void FLGridView::setColumnItems(const QList<std::shared_ptr<FLGridItem>>& items, std::uint64_t column)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        setItem(items[i], FLPosition{std::uint64_t(i), column});
}

void FLGridView::removeAllItems()
{
    dataSource_.clear();
}

std::shared_ptr<FLGridItem> FLGridView::gridItemAtPosition(FLPosition position) const
{
    const auto found = dataSource_.find({position.row, position.column});
    return found == dataSource_.end() ? nullptr : found->second;
}

QList<std::shared_ptr<FLGridItem>> FLGridView::gridItemsAtRow(std::uint64_t row, std::uint64_t location,
                                                              std::uint64_t end) const
{
    QList<std::shared_ptr<FLGridItem>> items;
    for (std::uint64_t c = location; c < end; ++c) {
        if (auto item = gridItemAtPosition({row, c}))
            items.append(item);
    }
    return items;
}

QList<std::shared_ptr<FLGridItem>> FLGridView::gridItemsAtColumn(std::uint64_t column, std::uint64_t location,
                                                                 std::uint64_t end) const
{
    QList<std::shared_ptr<FLGridItem>> items;
    for (std::uint64_t r = location; r < end; ++r) {
        if (auto item = gridItemAtPosition({r, column}))
            items.append(item);
    }
    return items;
}

void FLGridView::setHeight(double height, std::uint64_t row)
{
    while (manualSetRowHeightArray_.size() <= qsizetype(row))
        manualSetRowHeightArray_.append(std::nullopt);
    manualSetRowHeightArray_[qsizetype(row)] = height;
}

double FLGridView::heightAtRow(std::uint64_t row) const
{
    std::optional<double> value = manualSetRowHeightArray_.value(qsizetype(row));
    if (!value)
        value = rowHeightArray_.value(qsizetype(row));
    return std::max<double>(single(value.value_or(0)), minHeight_);
}

double FLGridView::widthAtColumn(std::uint64_t column)
{
    if (!columnWidthList.isEmpty())
        return single(columnWidthList.value(qsizetype(column)));
    if (column == 0) {
        if (firstColumnWidth == 0)
            firstColumnWidth = 90;
        return firstColumnWidth;
    }
    if (otherColumnWidth == 0)
        otherColumnWidth = 120;
    return otherColumnWidth;
}

QRectF FLGridView::frameForItemAtPosition(FLPosition position) const
{
    const auto item = gridItemAtPosition(position);
    return item ? item->frame : QRectF();
}

std::shared_ptr<FLGridItem> FLGridView::itemAtPoint(const QPointF& point)
{
    double y = 0;
    for (std::uint64_t r = 0; r < numberOfRow_; ++r) {
        const double h = heightAtRow(r);
        double x = 0;
        for (std::uint64_t c = 0; c < numberOfcolumn_; ++c) {
            const double w = widthAtColumn(c);
            if (point.x() >= x && point.x() < x + w && point.y() >= y && point.y() < y + h)
                return gridItemAtPosition({r, c});
            x += w;
        }
        y += h;
    }
    return nullptr;
}

FLPosition FLGridView::atPositionGridItem(const std::shared_ptr<FLGridItem>& item) const
{
    for (const auto& [key, stored] : dataSource_) {
        if (stored == item)
            return FLPosition{key.first, key.second};
    }
    return FLPosition{10000, 10000};
}

void FLGridView::setActiveItem(std::shared_ptr<FLGridItem> item)
{
    activeItem_ = std::move(item);
    update();
}

void FLGridView::calculateForDisplay()
{
    // The views of the last run go, an open editing field too.
    // They wait for deletion (one of them may be handling the tap that asked
    // for this layout) under one hidden holder: thousands of parentless views
    // would each be a window, and every later window change would visit them all.
    if (!removedViews_)
        removedViews_ = std::make_unique<QWidget>();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
        child->setParent(removedViews_.get());
        child->deleteLater();
    }
    while (rowHeightArray_.size() < qsizetype(numberOfRow_))
        rowHeightArray_.append(std::nullopt);
    for (std::uint64_t r = 0; r < numberOfRow_; ++r) {
        const auto first = dataSource_.lower_bound({r, 0});
        const auto last = dataSource_.lower_bound({r + 1, 0});
        const std::optional<double> manual = manualSetRowHeightArray_.value(qsizetype(r));
        double height = 0;
        bool any = false;
        for (auto it = first; it != last; ++it) {
            const double measured = it->second->calculateHeightForWidth(widthAtColumn(it->first.second));
            height = std::max(height, measured);
            any = true;
        }
        if (manual)
            height = *manual;
        else if (maxHeight > 0 && any)
            height = maxHeight;
        if (r == 0 && firstRowHeight > 0)
            height = firstRowHeight;
        rowHeightArray_[qsizetype(r)] = height;
    }
    double y = 0;
    for (std::uint64_t r = 0; r < numberOfRow_; ++r) {
        const double h = heightAtRow(r);
        double x = 0;
        for (std::uint64_t c = 0; c < numberOfcolumn_; ++c) {
            const double w = widthAtColumn(c);
            if (const auto item = gridItemAtPosition({r, c})) {
                item->frame = QRectF(x, y, w, h);
                if (auto time = std::dynamic_pointer_cast<VQNReservationDepositTime>(item->data)) {
                    // "HH:mm" of the row's end.
                    (new VQNTimeView(item->frame, time->endTime.mid(11, 5), this))->show();
                } else if (auto cell = std::dynamic_pointer_cast<VQNReservationDepositTimeGroupList>(item->data)) {
                    const std::weak_ptr<FLGridItem> weak = item;
                    auto* strip = new VQNTimeGroupListView(
                        item->frame, SubSlotWidth, cell,
                        [weak](const std::shared_ptr<VQNReservationDepositTimeGroupList>& tapped) {
                            const auto owner = weak.lock();
                            if (owner && owner->clickHandleTimeGroupListBlock)
                                owner->clickHandleTimeGroupListBlock(tapped);
                        },
                        this);
                    strip->show();
                    creatrOrderViews(cell, strip, item);
                } else if (auto guider = std::dynamic_pointer_cast<VQGuider>(item->data)) {
                    auto* label = new QLabel(QStringLiteral("%1 %2").arg(guider->jobNumber, guider->name), this);
                    QFont bold = label->font();
                    bold.setPixelSize(14);
                    bold.setBold(true);
                    label->setFont(bold);
                    label->setAlignment(Qt::AlignCenter);
                    label->setStyleSheet(QStringLiteral("color: #333333; background: rgba(0, 0, 0, 13);"));
                    label->setGeometry(item->frame.toRect());
                    label->show();
                }
            }
            x += w;
        }
        y += h;
    }
}

void FLGridView::creatrOrderViews(const std::shared_ptr<VQNReservationDepositTimeGroupList>& cell,
                                  VQNTimeGroupListView* superView, const std::shared_ptr<FLGridItem>& gridItem)
{
    if (!cell || !superView)
        return;
    const auto place = [&](const std::shared_ptr<VQNReservationDeposit>& deposit, qsizetype index) {
        const auto& slot = superView->models[index];
        VQNewReservationDepositOrderView* block =
            creatrOrderViewFrame(slot->frame, deposit, cell->beginTime, gridItem);
        if (!block)
            return false;
        slot->view = block;
        block->setParent(superView);
        block->show();
        return true;
    };
    for (const auto& deposit : cell->timeGourp) {
        // A sub-slot the strip does not have gets no block.
        if (deposit && deposit->initIndex >= 0 && deposit->initIndex < superView->models.size())
            place(deposit, qsizetype(deposit->initIndex));
    }
    for (const auto& deposit : cell->timeGourp) {
        if (!deposit || deposit->initIndex != -1)
            continue;
        for (qsizetype i = 0; i < superView->models.size(); ++i) {
            if (!superView->models[i]->view) {
                if (place(deposit, i))
                    deposit->initIndex = i;
                break;
            }
        }
    }
}

VQNewReservationDepositOrderView* FLGridView::creatrOrderViewFrame(const QRectF& frame,
                                                                  const std::shared_ptr<VQNReservationDeposit>& deposit,
                                                                  const QString& beginTime,
                                                                  const std::shared_ptr<FLGridItem>& gridItem)
{
    if (!deposit)
        return nullptr;
    const QDateTime cellBegins = DateFormats::dateFromString(beginTime);
    const QDateTime began = DateFormats::dateFromString(deposit->beginDateTime);
    const bool continues = cellBegins.isValid() && began.isValid() && began < cellBegins;
    auto* block = new VQNewReservationDepositOrderView;
    block->refreshFrame(continues ? frame.adjusted(0, -4, 0, 0) : frame, deposit, continues);
    const std::weak_ptr<FLGridItem> weak = gridItem;
    block->tapBlock = [weak](const platform::ui::IndexPath&, const std::shared_ptr<VQNReservationDeposit>& tapped) {
        const auto owner = weak.lock();
        if (owner && owner->clickHandleOrderBlock)
            owner->clickHandleOrderBlock(tapped);
    };
    return block;
}

void FLGridView::layoutLeftRightViews()
{
    for (const auto& [key, item] : dataSource_)
        item->layoutOtherViewsInView(this);
}

QSizeF FLGridView::fittingSize()
{
    float width = 0;
    if (!columnWidthList.isEmpty()) {
        for (double w : columnWidthList)
            width += single(w);
    } else if (numberOfcolumn_ > 0) {
        width = single(widthAtColumn(0)) + single(widthAtColumn(1)) * float(numberOfcolumn_ - 1);
    }
    double height = 0;
    for (std::uint64_t r = 0; r < numberOfRow_; ++r)
        height += heightAtRow(r);
    return QSizeF(width, height);
}

void FLGridView::sizeToFit()
{
    const QSizeF size = fittingSize();
    resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

double FLGridView::snapToHalfPixel(double v)
{
    const double a = std::round(single(v));
    return a >= v ? a - 0.5 : a + 0.5;
}

void FLGridView::paintEvent(QPaintEvent* event)
{
    // The grid is far larger than the screen: only what lies in the exposed
    // area is drawn, and lines are cut to it (a line across the whole grid
    // costs the raster engine its full length on every scroll frame).
    const QRectF exposed = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
    QPainter painter(this);
    painter.setPen(QPen(gridLineColor, 0.5));
    const QSizeF size = fittingSize();
    const double left = std::max(0.0, exposed.left());
    const double right = std::min(size.width(), exposed.right());
    const double top = std::max(0.0, exposed.top());
    const double bottom = std::min(size.height(), exposed.bottom());
    const auto horizontal = [&](double line) {
        if (line >= exposed.top() && line <= exposed.bottom() && left < right)
            painter.drawLine(QPointF(left, line), QPointF(right, line));
    };
    const auto vertical = [&](double line) {
        if (line >= exposed.left() && line <= exposed.right() && top < bottom)
            painter.drawLine(QPointF(line, top), QPointF(line, bottom));
    };
    horizontal(0.5);
    double y = 0;
    for (std::uint64_t r = 0; r < numberOfRow_ && y <= exposed.bottom(); ++r) {
        y += heightAtRow(r);
        horizontal(snapToHalfPixel(y));
    }
    vertical(0.5);
    double x = 0;
    for (std::uint64_t c = 0; c < numberOfcolumn_ && x <= exposed.right(); ++c) {
        x += widthAtColumn(c);
        vertical(snapToHalfPixel(x));
    }
    for (const auto& [key, item] : dataSource_) {
        if (item->frame.united(item->frameForText()).intersects(exposed))
            item->drawWithHighlight(painter, item == activeItem_);
    }
}

void FLGridView::mousePressEvent(QMouseEvent* event)
{
    const auto item = itemAtPoint(event->position());
    if (item && item->isTouchable()) {
        setActiveItem(item);
        return;
    }
    event->ignore();
}

void FLGridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!activeItem_) {
        event->ignore();
        return;
    }
    // Moving onto another cell or off the grid drops the tap.
    if (itemAtPoint(event->position()) != activeItem_)
        setActiveItem(nullptr);
}

void FLGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!activeItem_) {
        event->ignore();
        return;
    }
    const std::shared_ptr<FLGridItem> item = activeItem_;
    setActiveItem(nullptr);
    QPointer<FLGridView> self(this);
    platform::dispatchMain([self, item] {
        if (self)
            self->handleTap(item);
    });
}

void FLGridView::handleTap(const std::shared_ptr<FLGridItem>& item)
{
    if (item->clickHandleBlock)
        item->clickHandleBlock();
    if (item->clickHandleItemFrameBlock)
        item->clickHandleItemFrameBlock(atPositionGridItem(item), item->frame);
    if (item->clickHandleItemHasTextFieldBlock) {
        activePosition = atPositionGridItem(item);
        auto* field = new platform::ui::TextField(this);
        platform::ui::setViewTag(field, EditingFieldTag);
        QFont font = field->font();
        font.setPixelSize(14);
        field->setFont(font);
        field->setAlignment(Qt::AlignCenter);
        field->setStyleSheet(QStringLiteral("background: white;"));
        field->setGeometry(item->frame.adjusted(1, 1, -1, -1).toRect());
        field->show();
        connect(field, &platform::ui::TextField::editingDidEnd, field, &QObject::deleteLater);
        item->clickHandleItemHasTextFieldBlock(field);
    }
}
