#pragma once

#include "platform/uikit/CollectionViewLayoutAttributes.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ItemViewSupport.h"
#include "platform/uikit/NibLoading.h"
#include "platform/uikit/ScrollView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>

namespace platform::ui {

class CollectionReusableView;
class CollectionViewCell;
class CollectionViewDataSource;
class CollectionViewDelegate;
class CollectionViewLayout;

// Where scrolling to an item puts it; one vertical and one horizontal value
// may be combined. None scrolls as little as needed to show the item.
namespace CollectionViewScrollPosition {
enum : unsigned {
    None = 0,
    Top = 1 << 0,
    CenteredVertically = 1 << 1,
    Bottom = 1 << 2,
    Left = 1 << 3,
    CenteredHorizontally = 1 << 4,
    Right = 1 << 5,
};
}

// A scrolling grid of items in sections, placed by a layout object. Only the
// elements within the visible area (plus a small margin) have views; views
// that leave it are kept by reuse identifier and handed out again through
// dequeueReusableCell, so a list of any length costs a screenful of views.
// Main thread only.
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    explicit CollectionView(std::shared_ptr<CollectionViewLayout> layout, QWidget* parent = nullptr);
    ~CollectionView() override;

    std::shared_ptr<CollectionViewLayout> collectionViewLayout() const;
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

    // Neither is owned; clear them before they go.
    CollectionViewDataSource* dataSource() const;
    void setDataSource(CollectionViewDataSource* dataSource);
    CollectionViewDelegate* delegate() const;
    void setDelegate(CollectionViewDelegate* delegate);

    // Which class builds the cells (or supplementary views of a kind) for an
    // identifier; a later registration for the same identifier replaces it.
    void registerCellClass(const ViewClass<CollectionViewCell>& cellClass, const QString& identifier);
    template <class T>
    void registerCellClass(const QString& identifier)
    {
        registerCellClass(ViewClass<CollectionViewCell>::of<T>(), identifier);
    }
    void registerSupplementaryViewClass(const ViewClass<CollectionReusableView>& viewClass, const QString& kind,
                                        const QString& identifier);

    // A cell for the data source to fill: a reused one (after its
    // prepareForReuse) or a new one of the registered class.
    CollectionViewCell* dequeueReusableCell(const QString& identifier, const IndexPath& path);
    CollectionReusableView* dequeueReusableSupplementaryView(const QString& kind, const QString& identifier,
                                                             const IndexPath& path);

    // Asks the data source again for everything; clears the selection.
    void reloadData();
    // Builds the cells of these items again (selection stays).
    void reloadItemsAtIndexPaths(const QList<IndexPath>& paths);
    // The layout is prepared again before the next layout pass.
    void invalidateLayout();

    int numberOfSections();
    int numberOfItemsInSection(int section);

    QList<CollectionViewCell*> visibleCells();
    QList<IndexPath> indexPathsForVisibleItems();
    // The cell shown for the item, or null when it has none now.
    CollectionViewCell* cellForItemAtIndexPath(const IndexPath& path);
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell) const;
    std::optional<IndexPath> indexPathForItemAtPoint(const QPointF& point);
    CollectionReusableView* supplementaryViewForElementKind(const QString& kind, const IndexPath& path);
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& path);

    bool allowsSelection() const;
    void setAllowsSelection(bool allows);
    bool allowsMultipleSelection() const;
    void setAllowsMultipleSelection(bool allows);
    QList<IndexPath> indexPathsForSelectedItems() const;
    // Selects in code: no delegate question, no delegate notice. An absent
    // path clears the selection.
    void selectItemAtIndexPath(const std::optional<IndexPath>& path, bool animated, unsigned scrollPosition);
    void deselectItemAtIndexPath(const IndexPath& path, bool animated);
    void scrollToItemAtIndexPath(const IndexPath& path, unsigned scrollPosition, bool animated);

    // How many cells and supplementary views were ever built (not reused).
    int instantiatedViewCount() const;

protected:
    void layoutSubviews() override;

private:
    friend class CollectionViewCell;
    friend class CollectionViewLayout;

    struct ElementKey {
        bool cell = true;
        QString kind;
        IndexPath path;
        friend bool operator==(const ElementKey&, const ElementKey&) = default;
    };
    friend size_t qHash(const ElementKey& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.cell, key.kind, key.path);
    }

    void cellTouchBegan(CollectionViewCell* cell);
    void cellTouchEnded(CollectionViewCell* cell, bool inside);
    void cancelTouch();
    void userSelect(const IndexPath& path);
    void setCellSelected(const IndexPath& path, bool selected);
    SelectionSet::Paint selectionPainter();

    bool isValid(const IndexPath& path);
    void ensureCounts();
    // Runs a layout pass now when anything it depends on changed.
    void layoutNow();
    void performLayout();
    void enqueue(const ElementKey& key, CollectionReusableView* view);
    void enqueueAllVisible();
    CollectionReusableView* viewFor(const CollectionViewLayoutAttributes& attributes);
    void adopt(CollectionReusableView* view, const QString& identifier);

    std::shared_ptr<CollectionViewLayout> layout_;
    CollectionViewDataSource* dataSource_ = nullptr;
    CollectionViewDelegate* delegate_ = nullptr;

    QHash<QString, ViewClass<CollectionViewCell>> cellClasses_;
    QHash<QString, ViewClass<CollectionReusableView>> supplementaryClasses_;
    ReusableViewQueue<CollectionReusableView> pools_;
    QHash<ElementKey, QPointer<CollectionReusableView>> visible_;

    QList<int> itemCounts_;
    bool countsValid_ = false;
    bool layoutValid_ = false;
    bool inLayout_ = false;
    bool relayout_ = false;
    bool reloadAll_ = false;
    QRectF laidBounds_;

    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    SelectionSet selected_;
    CellTouch<CollectionViewCell> touch_;

    int instantiated_ = 0;
};

} // namespace platform::ui
