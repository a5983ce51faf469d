#pragma once

#include "reservations/VQNReservationDepositTimeGroupList.h"
#include "reservations/screens/FLGridItem.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

// A rectangular grid of items: rows with their own heights, columns with
// their own widths. It measures its rows, gives every item its frame, draws
// thin grid lines and the items' texts, shows a label for a staff member's
// cell, and turns a tap on a cell into the item's callbacks (after the
// touch's event, on the main queue). It never scrolls by itself: the
// scrolling form view holds it. Main thread only.
class VQNTimeGroupListView;
class VQNewReservationDepositOrderView;

class FLGridView : public QWidget {
    Q_OBJECT
public:
    explicit FLGridView(QWidget* parent = nullptr);
    ~FLGridView() override;

    std::uint64_t numberOfRow() const { return numberOfRow_; }
    // Drops every row height set by hand (they become minHeight, when set).
    void setNumberOfRow(std::uint64_t rows);
    std::uint64_t numberOfcolumn() const { return numberOfcolumn_; }
    void setNumberOfcolumn(std::uint64_t columns) { numberOfcolumn_ = columns; }
    double firstColumnWidth = 0; // 0 means 90 when first asked
    double otherColumnWidth = 0; // 0 means 120 when first asked
    double minHeight() const { return minHeight_; }
    // Overwrites every hand-set height with it (0 clears them).
    void setMinHeight(double height);
    double firstRowHeight = 0;
    double maxHeight = 0;
    QList<double> columnWidthList;
    QColor gridLineColor;

    void setItem(const std::shared_ptr<FLGridItem>& item, FLPosition position);
    void setRowItems(const QList<std::shared_ptr<FLGridItem>>& items, std::uint64_t row);
    void setColumnItems(const QList<std::shared_ptr<FLGridItem>>& items, std::uint64_t column);
    void removeAllItems();
    std::shared_ptr<FLGridItem> gridItemAtPosition(FLPosition position) const;
    // The items of the row in columns from `location` up to (not including) `end`, empty cells skipped.
    QList<std::shared_ptr<FLGridItem>> gridItemsAtRow(std::uint64_t row, std::uint64_t location, std::uint64_t end) const;
    QList<std::shared_ptr<FLGridItem>> gridItemsAtColumn(std::uint64_t column, std::uint64_t location,
                                                         std::uint64_t end) const;

    void setHeight(double height, std::uint64_t row);
    double heightAtRow(std::uint64_t row) const;
    double widthAtColumn(std::uint64_t column);
    QRectF frameForItemAtPosition(FLPosition position) const;
    std::shared_ptr<FLGridItem> itemAtPoint(const QPointF& point);
    // (10000, 10000) for an item not in the grid.
    FLPosition atPositionGridItem(const std::shared_ptr<FLGridItem>& item) const;

    std::shared_ptr<FLGridItem> activeItem() const { return activeItem_; }
    void setActiveItem(std::shared_ptr<FLGridItem> item);
    FLPosition activePosition;

    void calculateForDisplay();
    void layoutLeftRightViews();
    // Sizes the grid to its columns and rows; its place stays.
    void sizeToFit();

    // The grid's size from its columns and rows, at single precision as drawn.
    QSizeF fittingSize();

    // Timetable cells: the blocks of a cell's reservations on its strip. A
    // reservation keeps the sub-slot it has; the others take the free ones
    // from the left and keep them; one that finds none gets no block.
    void creatrOrderViews(const std::shared_ptr<VQNReservationDepositTimeGroupList>& cell,
                          VQNTimeGroupListView* superView, const std::shared_ptr<FLGridItem>& gridItem);
    // One block (not yet placed) in a sub-slot; a reservation that began
    // before the cell's half hour continues the block above: 4 higher, 4
    // taller and without details.
    VQNewReservationDepositOrderView* creatrOrderViewFrame(const QRectF& frame,
                                                          const std::shared_ptr<VQNReservationDeposit>& deposit,
                                                          const QString& beginTime,
                                                          const std::shared_ptr<FLGridItem>& gridItem);

    // A line of the grid at a running sum v lies on the nearest half pixel.
    static double snapToHalfPixel(double v);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void handleTap(const std::shared_ptr<FLGridItem>& item);

    std::uint64_t numberOfRow_ = 0;
    std::uint64_t numberOfcolumn_ = 0;
    double minHeight_ = 0;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::shared_ptr<FLGridItem>> dataSource_;
    QList<std::optional<double>> rowHeightArray_;
    QList<std::optional<double>> manualSetRowHeightArray_;
    std::shared_ptr<FLGridItem> activeItem_;
    std::unique_ptr<QWidget> removedViews_;
};
