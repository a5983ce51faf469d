#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ItemViewSupport.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/ScrollView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>

class QAbstractButton;
#include <optional>

namespace platform::ui {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
class TableViewRowSwipe;

// Where scrolling to a row puts it; None scrolls as little as needed.
enum class TableViewScrollPosition { None = 0, Top = 1, Middle = 2, Bottom = 3 };

// A vertical list of rows in sections, each section with an optional header
// and footer. Only the rows within the visible area (plus a small margin)
// have cells; cells that leave it are kept by reuse identifier and handed out
// again through dequeueReusableCell. In the plain style a section's header
// stays at the top while its rows scroll under it. Main thread only.
class TableView : public ScrollView {
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };

    explicit TableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const;

    // Neither is owned; clear them before they go.
    TableViewDataSource* dataSource() const;
    void setDataSource(TableViewDataSource* dataSource);
    TableViewDelegate* delegate() const;
    void setDelegate(TableViewDelegate* delegate);

    qreal rowHeight() const;
    void setRowHeight(qreal height);
    // Heights of sections that have a header (footer) title.
    qreal sectionHeaderHeight() const;
    void setSectionHeaderHeight(qreal height);
    qreal sectionFooterHeight() const;
    void setSectionFooterHeight(qreal height);

    // Views above the first section and below the last one, at their own
    // height and the table's width; owned by the table view.
    QWidget* tableHeaderView() const;
    void setTableHeaderView(QWidget* view);
    QWidget* tableFooterView() const;
    void setTableFooterView(QWidget* view);

    void registerCellClass(const ViewClass<TableViewCell>& cellClass, const QString& identifier);
    template <class T>
    void registerCellClass(const QString& identifier)
    {
        registerCellClass(ViewClass<TableViewCell>::of<T>(), identifier);
    }
    // A reused cell (after its prepareForReuse), else a new one of the
    // registered class, else null.
    TableViewCell* dequeueReusableCell(const QString& identifier);
    // The same, but never null: without a registered class it makes a plain cell.
    TableViewCell* dequeueReusableCell(const QString& identifier, const IndexPath& path);

    // Asks the data source and delegate again for everything; clears the selection.
    void reloadData();
    // Builds the cells of these rows again (selection stays).
    void reloadRowsAtIndexPaths(const QList<IndexPath>& paths);

    int numberOfSections();
    int numberOfRowsInSection(int section);

    QList<TableViewCell*> visibleCells();
    QList<IndexPath> indexPathsForVisibleRows();
    TableViewCell* cellForRowAtIndexPath(const IndexPath& path);
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    std::optional<IndexPath> indexPathForRowAtPoint(const QPointF& point);
    // In content coordinates; empty for a row that does not exist.
    QRectF rectForRowAtIndexPath(const IndexPath& path);
    QWidget* headerViewForSection(int section);
    QWidget* footerViewForSection(int section);

    bool allowsSelection() const;
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const;
    void setAllowsMultipleSelection(bool allows);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    QList<IndexPath> indexPathsForSelectedRows() const;
    // Selects in code: no delegate question, no delegate notice. An absent
    // path clears the selection.
    void selectRowAtIndexPath(const std::optional<IndexPath>& path, bool animated, TableViewScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath& path, bool animated);
    void scrollToRowAtIndexPath(const IndexPath& path, TableViewScrollPosition position, bool animated);

    // How many cells were ever built by dequeueReusableCell (not reused).
    int instantiatedCellCount() const;

    // A horizontal drag to the left on a row the data source lets edit
    // reveals the row's edit actions (the delegate's, else one delete) as
    // buttons at the row's right end. A tap on a button hides them and runs
    // its action; a press anywhere else in the table, a scroll or a reload
    // only hides them.
    std::optional<IndexPath> swipedRowIndexPath() const;
    // The revealed buttons, from the right edge leftwards.
    QList<QAbstractButton*> rowActionButtons() const;
    void hideRowActions();

protected:
    void layoutSubviews() override;

private:
    friend class TableViewCell;
    friend class TableViewRowSwipe;

    struct Section {
        qreal top = 0;
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        qreal bottom = 0;
        int firstRow = 0; // index into rowTops_
        int rowCount = 0;
    };

    void cellTouchBegan(TableViewCell* cell);
    void cellTouchEnded(TableViewCell* cell, bool inside);
    void cancelTouch();
    void showRowActions(const IndexPath& path);
    bool isOnRowActions(const QWidget* widget) const;
    void userSelect(const IndexPath& path);
    void setCellSelected(const IndexPath& path, bool selected);
    SelectionSet::Paint selectionPainter();

    bool isValid(const IndexPath& path);
    void ensureGeometry();
    void layoutNow();
    void performLayout();
    void enqueue(const IndexPath& path, TableViewCell* cell);
    void enqueueAllVisible();
    void discardSectionViews();
    QWidget* sectionView(int section, bool header);
    void adopt(TableViewCell* cell, const QString& identifier);

    Style style_;
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    qreal rowHeight_ = 44;
    qreal sectionHeaderHeight_ = 28;
    qreal sectionFooterHeight_ = 28;
    QPointer<QWidget> tableHeaderView_;
    QPointer<QWidget> tableFooterView_;

    QHash<QString, ViewClass<TableViewCell>> cellClasses_;
    ReusableViewQueue<TableViewCell> pools_;
    QHash<IndexPath, QPointer<TableViewCell>> visible_;
    QHash<int, QPointer<QWidget>> headerViews_;
    QHash<int, QPointer<QWidget>> footerViews_;

    QList<Section> sections_;
    QList<qreal> rowTops_;
    QList<qreal> rowHeights_;
    qreal contentHeight_ = 0;
    bool geometryValid_ = false;
    bool reloadAll_ = false;
    bool inLayout_ = false;
    bool relayout_ = false;
    QRectF laidBounds_;

    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    SelectionSet selected_;
    CellTouch<TableViewCell> touch_;

    int instantiated_ = 0;

    TableViewRowSwipe* swipe_ = nullptr;
    QPointer<QWidget> rowActions_;
    std::optional<IndexPath> swipedRow_;
};

} // namespace platform::ui
