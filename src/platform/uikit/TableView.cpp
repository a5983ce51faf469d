#include "platform/uikit/TableView.h"

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/TableViewCell.h"
#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"
#include "platform/uikit/TableViewRowSwipe.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QScroller>
#include <QScrollerProperties>

#include <QDebug>
#include <QLabel>
#include <algorithm>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUiTableView, "ledrix.platform.uikit")

namespace platform::ui {

namespace tableview_detail {

// Cells are kept this far beyond the visible area, as a fraction of its height.
constexpr qreal MarginFraction = 0.125;

QLabel* titleView(const QString& title, bool header)
{
    auto* label = new QLabel(title);
    label->setObjectName(header ? QStringLiteral("TableViewSectionHeader") : QStringLiteral("TableViewSectionFooter"));
    label->setContentsMargins(15, 0, 15, 0);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace tableview_detail

TableView::TableView(Style style, QWidget* parent)
    : ScrollView(parent)
    , style_(style)
{
    platform::assertMainThread();
    connect(this, &ScrollView::willBeginDragging, this, [this] {
        cancelTouch();
        hideRowActions();
    });
    swipe_ = new TableViewRowSwipe(this);
    // Presses reach the rows at once (a drag that turns into a scroll cancels
    // the row's touch), so that a swipe on a row sees its whole drag.
    QScroller* scroller = QScroller::scroller(this);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    scroller->setScrollerProperties(properties);
}

TableView::~TableView()
{
    dataSource_ = nullptr;
    delegate_ = nullptr;
    ScrollView::setDelegate(nullptr);
}

TableView::Style TableView::style() const
{
    platform::assertMainThread();
    return style_;
}

TableViewDataSource* TableView::dataSource() const
{
    platform::assertMainThread();
    return dataSource_;
}

void TableView::setDataSource(TableViewDataSource* dataSource)
{
    platform::assertMainThread();
    dataSource_ = dataSource;
    reloadData();
}

TableViewDelegate* TableView::delegate() const
{
    platform::assertMainThread();
    return delegate_;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    platform::assertMainThread();
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
    geometryValid_ = false;
    setNeedsLayout();
}

qreal TableView::rowHeight() const
{
    platform::assertMainThread();
    return rowHeight_;
}

void TableView::setRowHeight(qreal height)
{
    platform::assertMainThread();
    rowHeight_ = height;
    geometryValid_ = false;
    setNeedsLayout();
}

qreal TableView::sectionHeaderHeight() const
{
    platform::assertMainThread();
    return sectionHeaderHeight_;
}

void TableView::setSectionHeaderHeight(qreal height)
{
    platform::assertMainThread();
    sectionHeaderHeight_ = height;
    geometryValid_ = false;
    setNeedsLayout();
}

qreal TableView::sectionFooterHeight() const
{
    platform::assertMainThread();
    return sectionFooterHeight_;
}

void TableView::setSectionFooterHeight(qreal height)
{
    platform::assertMainThread();
    sectionFooterHeight_ = height;
    geometryValid_ = false;
    setNeedsLayout();
}

QWidget* TableView::tableHeaderView() const
{
    platform::assertMainThread();
    return tableHeaderView_;
}

void TableView::setTableHeaderView(QWidget* view)
{
    platform::assertMainThread();
    if (view == tableHeaderView_)
        return;
    delete tableHeaderView_.data();
    tableHeaderView_ = view;
    if (view) {
        view->setParent(contentView());
        view->show();
    }
    geometryValid_ = false;
    setNeedsLayout();
}

QWidget* TableView::tableFooterView() const
{
    platform::assertMainThread();
    return tableFooterView_;
}

void TableView::setTableFooterView(QWidget* view)
{
    platform::assertMainThread();
    if (view == tableFooterView_)
        return;
    delete tableFooterView_.data();
    tableFooterView_ = view;
    if (view) {
        view->setParent(contentView());
        view->show();
    }
    geometryValid_ = false;
    setNeedsLayout();
}

void TableView::registerCellClass(const ViewClass<TableViewCell>& cellClass, const QString& identifier)
{
    platform::assertMainThread();
    cellClasses_.insert(identifier, cellClass);
}

void TableView::adopt(TableViewCell* cell, const QString& identifier)
{
    cell->setParent(contentView());
    if (!identifier.isNull())
        cell->reuseIdentifier_ = identifier;
    cell->tableView_ = this;
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier)
{
    platform::assertMainThread();
    if (TableViewCell* cell = pools_.dequeue(identifier)) {
        cell->prepareForReuse();
        return cell;
    }
    const ViewClass<TableViewCell> cellClass = cellClasses_.value(identifier);
    if (!cellClass)
        return nullptr;
    TableViewCell* cell = cellClass.instantiate();
    if (!cell)
        return nullptr;
    adopt(cell, identifier);
    ++instantiated_;
    return cell;
}

TableViewCell* TableView::dequeueReusableCell(const QString& identifier, const IndexPath&)
{
    platform::assertMainThread();
    if (TableViewCell* cell = dequeueReusableCell(identifier))
        return cell;
    qCWarning(lcUiTableView) << "TableView: no cell class registered for" << identifier;
    auto* cell = new TableViewCell(TableViewCell::Style::Default, identifier);
    adopt(cell, identifier);
    ++instantiated_;
    return cell;
}

void TableView::reloadData()
{
    platform::assertMainThread();
    cancelTouch();
    hideRowActions();
    geometryValid_ = false;
    selected_.clear(selectionPainter());
    reloadAll_ = true;
    setNeedsLayout();
}

void TableView::reloadRowsAtIndexPaths(const QList<IndexPath>& paths)
{
    platform::assertMainThread();
    for (const IndexPath& path : paths) {
        QPointer<TableViewCell> cell = visible_.take(path);
        if (cell)
            enqueue(path, cell);
    }
    // Their heights may have changed.
    geometryValid_ = false;
    layoutNow();
}

int TableView::numberOfSections()
{
    platform::assertMainThread();
    ensureGeometry();
    return static_cast<int>(sections_.size());
}

int TableView::numberOfRowsInSection(int section)
{
    platform::assertMainThread();
    ensureGeometry();
    return section >= 0 && section < sections_.size() ? sections_.at(section).rowCount : 0;
}

QList<TableViewCell*> TableView::visibleCells()
{
    platform::assertMainThread();
    layoutNow();
    QList<IndexPath> paths = visible_.keys();
    std::sort(paths.begin(), paths.end());
    QList<TableViewCell*> cells;
    for (const IndexPath& path : std::as_const(paths)) {
        if (TableViewCell* cell = visible_.value(path))
            cells.append(cell);
    }
    return cells;
}

QList<IndexPath> TableView::indexPathsForVisibleRows()
{
    platform::assertMainThread();
    layoutNow();
    QList<IndexPath> paths = visible_.keys();
    std::sort(paths.begin(), paths.end());
    return paths;
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& path)
{
    platform::assertMainThread();
    layoutNow();
    return visible_.value(path).data();
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const
{
    platform::assertMainThread();
    for (auto it = visible_.cbegin(); it != visible_.cend(); ++it) {
        if (it.value() == cell)
            return it.key();
    }
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPointF& point)
{
    platform::assertMainThread();
    ensureGeometry();
    const auto it = std::upper_bound(rowTops_.cbegin(), rowTops_.cend(), point.y());
    if (it == rowTops_.cbegin())
        return std::nullopt;
    const int row = static_cast<int>(it - rowTops_.cbegin()) - 1;
    if (point.y() >= rowTops_.at(row) + rowHeights_.at(row))
        return std::nullopt;
    const auto section = std::upper_bound(sections_.cbegin(), sections_.cend(), row,
                                          [](int r, const Section& s) { return r < s.firstRow; });
    const int s = static_cast<int>(section - sections_.cbegin()) - 1;
    return IndexPath(row - sections_.at(s).firstRow, s);
}

QRectF TableView::rectForRowAtIndexPath(const IndexPath& path)
{
    platform::assertMainThread();
    if (!isValid(path))
        return {};
    const int row = sections_.at(path.section).firstRow + path.row();
    return QRectF(0, rowTops_.at(row), width(), rowHeights_.at(row));
}

QWidget* TableView::headerViewForSection(int section)
{
    platform::assertMainThread();
    layoutNow();
    return headerViews_.value(section).data();
}

QWidget* TableView::footerViewForSection(int section)
{
    platform::assertMainThread();
    layoutNow();
    return footerViews_.value(section).data();
}

bool TableView::allowsSelection() const
{
    platform::assertMainThread();
    return allowsSelection_;
}

void TableView::setAllowsSelection(bool allows)
{
    platform::assertMainThread();
    allowsSelection_ = allows;
}

bool TableView::allowsMultipleSelection() const
{
    platform::assertMainThread();
    return allowsMultipleSelection_;
}

void TableView::setAllowsMultipleSelection(bool allows)
{
    platform::assertMainThread();
    allowsMultipleSelection_ = allows;
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const
{
    platform::assertMainThread();
    const QList<IndexPath> paths = indexPathsForSelectedRows();
    if (paths.isEmpty())
        return std::nullopt;
    return paths.first();
}

QList<IndexPath> TableView::indexPathsForSelectedRows() const
{
    platform::assertMainThread();
    return selected_.sorted();
}

void TableView::selectRowAtIndexPath(const std::optional<IndexPath>& path, bool animated,
                                     TableViewScrollPosition position)
{
    platform::assertMainThread();
    if (!path) {
        selected_.clear(selectionPainter());
        return;
    }
    if (!allowsSelection_ || !isValid(*path))
        return;
    selected_.select(*path, allowsMultipleSelection_, selectionPainter());
    if (position != TableViewScrollPosition::None)
        scrollToRowAtIndexPath(*path, position, animated);
}

void TableView::deselectRowAtIndexPath(const IndexPath& path, bool)
{
    platform::assertMainThread();
    selected_.deselect(path, selectionPainter());
}

void TableView::scrollToRowAtIndexPath(const IndexPath& path, TableViewScrollPosition position, bool animated)
{
    platform::assertMainThread();
    layoutNow();
    const QRectF rect = rectForRowAtIndexPath(path);
    if (rect.isNull())
        return;
    ScrollAlignment vertical = ScrollAlignment::Keep;
    switch (position) {
    case TableViewScrollPosition::None:
        scrollRectToVisible(rect, animated);
        return;
    case TableViewScrollPosition::Top:
        vertical = ScrollAlignment::Start;
        break;
    case TableViewScrollPosition::Middle:
        vertical = ScrollAlignment::Center;
        break;
    case TableViewScrollPosition::Bottom:
        vertical = ScrollAlignment::End;
        break;
    }
    setContentOffset(scrollOffsetForFrame(rect, QSizeF(size()), contentOffset(), vertical, ScrollAlignment::Keep),
                     animated);
}

int TableView::instantiatedCellCount() const
{
    platform::assertMainThread();
    return instantiated_;
}

std::optional<IndexPath> TableView::swipedRowIndexPath() const
{
    platform::assertMainThread();
    return swipedRow_;
}

QList<QAbstractButton*> TableView::rowActionButtons() const
{
    platform::assertMainThread();
    QList<QAbstractButton*> buttons;
    if (rowActions_) {
        for (QObject* child : rowActions_->children()) {
            if (auto* button = qobject_cast<QAbstractButton*>(child))
                buttons.append(button);
        }
    }
    return buttons;
}

void TableView::hideRowActions()
{
    platform::assertMainThread();
    swipedRow_.reset();
    if (rowActions_) {
        rowActions_->hide();
        rowActions_->deleteLater();
        rowActions_ = nullptr;
    }
}

bool TableView::isOnRowActions(const QWidget* widget) const
{
    return rowActions_ && (widget == rowActions_ || rowActions_->isAncestorOf(widget));
}

void TableView::showRowActions(const IndexPath& path)
{
    hideRowActions();
    if (!isValid(path))
        return;
    QList<TableViewRowAction> actions;
    QPointer<TableView> self(this);
    if (delegate_) {
        if (auto answered = delegate_->editActionsForRowAtIndexPath(this, path))
            actions = *answered;
    }
    if (!self)
        return;
    if (actions.isEmpty()) {
        QString title = delegate_ ? delegate_->titleForDeleteConfirmationButtonForRowAtIndexPath(this, path) : QString();
        if (!self)
            return;
        if (title.isEmpty())
            title = QStringLiteral("Delete");
        actions.append({TableViewRowAction::Style::Destructive, title, [self](const IndexPath& row) {
                            if (self && self->dataSource_)
                                self->dataSource_->commitEditingStyle(self, TableViewCellEditingStyle::Delete, row);
                        }});
    }
    const QRectF row = rectForRowAtIndexPath(path);
    const int height = static_cast<int>(row.height());
    auto* strip = new QWidget(contentView());
    strip->setObjectName(QStringLiteral("TableViewRowActions"));
    QList<QPushButton*> buttons;
    int total = 0;
    for (const TableViewRowAction& action : std::as_const(actions)) {
        auto* button = new QPushButton(action.title, strip);
        button->setObjectName(QStringLiteral("TableViewRowActionButton"));
        button->setFocusPolicy(Qt::NoFocus);
        const bool destructive = action.style != TableViewRowAction::Style::Normal;
        button->setStyleSheet(destructive ? QStringLiteral("background:#ff3b30;color:white;border:none;")
                                          : QStringLiteral("background:#c7c7cc;color:white;border:none;"));
        button->resize(std::max(74, QFontMetrics(button->font()).horizontalAdvance(action.title) + 30), height);
        total += button->width();
        buttons.append(button);
        connect(button, &QPushButton::clicked, this, [this, action, path] {
            hideRowActions();
            if (action.handler)
                action.handler(path);
        });
    }
    // The first action at the right edge, the next ones to its left.
    int x = total;
    for (QPushButton* button : std::as_const(buttons)) {
        x -= button->width();
        button->move(x, 0);
    }
    strip->setGeometry(static_cast<int>(row.right()) - total, static_cast<int>(row.top()), total, height);
    strip->show();
    strip->raise();
    rowActions_ = strip;
    swipedRow_ = path;
}

void TableView::layoutSubviews()
{
    runLayoutPasses(inLayout_, relayout_, [this] { performLayout(); });
}

void TableView::cellTouchBegan(TableViewCell* cell)
{
    cancelTouch();
    const std::optional<IndexPath> path = indexPathForCell(cell);
    if (!path || !allowsSelection_)
        return;
    const bool highlight = !delegate_ || delegate_->shouldHighlightRowAtIndexPath(this, *path);
    touch_.begin(cell, *path, highlight);
    if (!highlight)
        return;
    cell->setHighlighted(true, false);
    if (delegate_)
        delegate_->didHighlightRowAtIndexPath(this, *path);
}

void TableView::cellTouchEnded(TableViewCell* cell, bool inside)
{
    const std::optional<IndexPath> touched = touch_.finish(cell);
    if (!touched)
        return;
    const IndexPath path = *touched;
    QPointer<TableView> self(this);
    cell->setHighlighted(false, false);
    if (delegate_)
        delegate_->didUnhighlightRowAtIndexPath(this, path);
    if (self && inside && !isDragging() && isValid(path))
        userSelect(path);
}

void TableView::cancelTouch()
{
    TableViewCell* cell = touch_.cancel();
    if (!cell)
        return;
    cell->setHighlighted(false, false);
    if (delegate_)
        delegate_->didUnhighlightRowAtIndexPath(this, touch_.path());
}

void TableView::userSelect(const IndexPath& tapped)
{
    QPointer<TableView> self(this);
    if (allowsMultipleSelection_ && selected_.contains(tapped)) {
        const std::optional<IndexPath> path = delegate_ ? delegate_->willDeselectRowAtIndexPath(this, tapped) : tapped;
        if (!self || !path || !selected_.contains(*path))
            return;
        selected_.remove(*path);
        setCellSelected(*path, false);
        if (delegate_)
            delegate_->didDeselectRowAtIndexPath(this, *path);
        return;
    }
    const std::optional<IndexPath> path = delegate_ ? delegate_->willSelectRowAtIndexPath(this, tapped) : tapped;
    if (!self || !path || !isValid(*path))
        return;
    if (!allowsMultipleSelection_) {
        const QList<IndexPath> previous = indexPathsForSelectedRows();
        for (const IndexPath& p : previous) {
            if (p == *path)
                continue;
            const std::optional<IndexPath> leaving = delegate_ ? delegate_->willDeselectRowAtIndexPath(this, p) : p;
            if (!self)
                return;
            if (!leaving || !selected_.remove(*leaving))
                continue;
            setCellSelected(*leaving, false);
            if (delegate_)
                delegate_->didDeselectRowAtIndexPath(this, *leaving);
            if (!self)
                return;
        }
    }
    selected_.insert(*path);
    setCellSelected(*path, true);
    if (delegate_)
        delegate_->didSelectRowAtIndexPath(this, *path);
}

void TableView::setCellSelected(const IndexPath& path, bool selected)
{
    if (TableViewCell* cell = visible_.value(path))
        cell->setSelected(selected, false);
}

SelectionSet::Paint TableView::selectionPainter()
{
    return [this](const IndexPath& path, bool selected) { setCellSelected(path, selected); };
}

bool TableView::isValid(const IndexPath& path)
{
    ensureGeometry();
    return path.section >= 0 && path.section < sections_.size() && path.row() >= 0
        && path.row() < sections_.at(path.section).rowCount;
}

void TableView::ensureGeometry()
{
    if (geometryValid_)
        return;
    geometryValid_ = true;
    sections_.clear();
    rowTops_.clear();
    rowHeights_.clear();
    qreal y = tableHeaderView_ ? tableHeaderView_->height() : 0;
    const int sectionCount = dataSource_ ? std::max(0, dataSource_->numberOfSectionsInTableView(this)) : 0;
    sections_.reserve(sectionCount);
    for (int s = 0; s < sectionCount; ++s) {
        Section section;
        section.top = y;
        section.rowCount = std::max(0, dataSource_->numberOfRowsInSection(this, s));
        section.firstRow = static_cast<int>(rowTops_.size());
        std::optional<qreal> header = delegate_ ? delegate_->heightForHeaderInSection(this, s) : std::nullopt;
        if (!header)
            header = dataSource_->titleForHeaderInSection(this, s).isNull() ? 0 : sectionHeaderHeight_;
        std::optional<qreal> footer = delegate_ ? delegate_->heightForFooterInSection(this, s) : std::nullopt;
        if (!footer)
            footer = dataSource_->titleForFooterInSection(this, s).isNull() ? 0 : sectionFooterHeight_;
        section.headerHeight = std::max<qreal>(0, *header);
        section.footerHeight = std::max<qreal>(0, *footer);
        y += section.headerHeight;
        for (int r = 0; r < section.rowCount; ++r) {
            std::optional<qreal> h = delegate_ ? delegate_->heightForRowAtIndexPath(this, IndexPath(r, s)) : std::nullopt;
            const qreal height = std::max<qreal>(0, h.value_or(rowHeight_));
            rowTops_.append(y);
            rowHeights_.append(height);
            y += height;
        }
        y += section.footerHeight;
        section.bottom = y;
        sections_.append(section);
    }
    contentHeight_ = y + (tableFooterView_ ? tableFooterView_->height() : 0);
}

void TableView::layoutNow()
{
    if (!geometryValid_ || reloadAll_ || bounds() != laidBounds_)
        setNeedsLayout();
    layoutIfNeeded();
}

void TableView::performLayout()
{
    if (reloadAll_) {
        reloadAll_ = false;
        enqueueAllVisible();
        discardSectionViews();
        geometryValid_ = false;
    }
    ensureGeometry();
    setContentSize(QSizeF(width(), contentHeight_));
    const QRectF visible = bounds();
    laidBounds_ = visible;
    const qreal margin = visible.height() * tableview_detail::MarginFraction;
    const qreal top = visible.top() - margin;
    const qreal bottom = visible.bottom() + margin;
    const int w = width();

    if (tableHeaderView_)
        tableHeaderView_->setGeometry(0, 0, w, tableHeaderView_->height());
    if (tableFooterView_) {
        const int h = tableFooterView_->height();
        tableFooterView_->setGeometry(0, qRound(contentHeight_) - h, w, h);
    }

    // Rows in range.
    QList<IndexPath> wanted;
    auto first = std::upper_bound(rowTops_.cbegin(), rowTops_.cend(), top);
    int row = first == rowTops_.cbegin() ? 0 : static_cast<int>(first - rowTops_.cbegin()) - 1;
    auto sectionIt = std::upper_bound(sections_.cbegin(), sections_.cend(), row,
                                      [](int r, const Section& s) { return r < s.firstRow; });
    int s = std::max(0, static_cast<int>(sectionIt - sections_.cbegin()) - 1);
    for (; row < rowTops_.size() && rowTops_.at(row) <= bottom; ++row) {
        if (rowTops_.at(row) + rowHeights_.at(row) < top || rowHeights_.at(row) <= 0)
            continue;
        while (s + 1 < sections_.size() && sections_.at(s + 1).firstRow <= row)
            ++s;
        wanted.append(IndexPath(row - sections_.at(s).firstRow, s));
    }
    const QSet<IndexPath> wantedSet(wanted.cbegin(), wanted.cend());
    releaseUnwantedViews(visible_, wantedSet,
                         [this](const IndexPath& path, TableViewCell* cell) { enqueue(path, cell); });
    QPointer<TableView> self(this);
    for (const IndexPath& path : std::as_const(wanted)) {
        const int index = sections_.at(path.section).firstRow + path.row();
        const QRect frame(0, qRound(rowTops_.at(index)), w,
                          qRound(rowTops_.at(index) + rowHeights_.at(index)) - qRound(rowTops_.at(index)));
        TableViewCell* cell = visible_.value(path).data();
        if (cell) {
            if (cell->geometry() != frame)
                cell->setGeometry(frame);
            continue;
        }
        if (!dataSource_)
            break;
        cell = dataSource_->cellForRowAtIndexPath(this, path);
        if (!self)
            return;
        if (!cell) {
            qCWarning(lcUiTableView) << "TableView: the data source gave no cell for" << path;
            continue;
        }
        if (cell->tableView_ != this)
            adopt(cell, QString());
        cell->setHighlighted(false, false);
        cell->setSelected(selected_.contains(path), false);
        cell->setGeometry(frame);
        visible_.insert(path, cell);
        if (delegate_)
            delegate_->willDisplayCell(this, cell, path);
        if (!self)
            return;
        cell->show();
    }

    // Section headers and footers of the sections in range.
    for (int i = 0; i < sections_.size(); ++i) {
        const Section& section = sections_.at(i);
        const bool inRange = section.bottom >= top && section.top <= bottom;
        for (const bool header : {true, false}) {
            const qreal height = header ? section.headerHeight : section.footerHeight;
            QHash<int, QPointer<QWidget>>& views = header ? headerViews_ : footerViews_;
            if (!inRange || height <= 0) {
                if (QWidget* view = views.value(i))
                    view->hide();
                continue;
            }
            QWidget* view = sectionView(i, header);
            if (!self)
                return;
            if (!view)
                continue;
            qreal y = header ? section.top : section.bottom - height;
            if (header && style_ == Style::Plain) {
                // Stays at the top while its rows pass under it.
                y = std::clamp(visible.top(), section.top, std::max(section.top, section.bottom - height));
            }
            view->setGeometry(0, qRound(y), w, qRound(height));
            view->show();
            view->raise();
        }
    }
}

QWidget* TableView::sectionView(int section, bool header)
{
    QHash<int, QPointer<QWidget>>& views = header ? headerViews_ : footerViews_;
    if (QWidget* view = views.value(section))
        return view;
    QWidget* view = nullptr;
    if (delegate_)
        view = header ? delegate_->viewForHeaderInSection(this, section)
                      : delegate_->viewForFooterInSection(this, section);
    if (!view && dataSource_) {
        const QString title = header ? dataSource_->titleForHeaderInSection(this, section)
                                     : dataSource_->titleForFooterInSection(this, section);
        if (!title.isNull())
            view = tableview_detail::titleView(title, header);
    }
    if (!view)
        return nullptr;
    view->setParent(contentView());
    views.insert(section, view);
    return view;
}

void TableView::enqueue(const IndexPath& path, TableViewCell* cell)
{
    if (!cell)
        return;
    if (cell == touch_.cell())
        cancelTouch();
    cell->hide();
    if (delegate_)
        delegate_->didEndDisplayingCell(this, cell, path);
    pools_.enqueue(cell->reuseIdentifier(), cell);
}

void TableView::enqueueAllVisible()
{
    releaseAllViews(visible_, [this](const IndexPath& path, TableViewCell* cell) { enqueue(path, cell); });
}

void TableView::discardSectionViews()
{
    for (auto* views : {&headerViews_, &footerViews_}) {
        for (const QPointer<QWidget>& view : std::as_const(*views)) {
            if (view) {
                view->hide();
                view->deleteLater();
            }
        }
        views->clear();
    }
}

} // namespace platform::ui
