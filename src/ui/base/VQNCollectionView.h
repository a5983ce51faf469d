#pragma once

#include "platform/uikit/CollectionViewDataSource.h"
#include "platform/uikit/CollectionViewDelegate.h"
#include "platform/uikit/CollectionViewDelegateFlowLayout.h"
#include "platform/uikit/EdgeInsets.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/NibLoading.h"
#include "ui/base/VQNCollectionViewCellDelegate.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class VQObject;

namespace platform::ui {
class CollectionReusableView;
class CollectionView;
class CollectionViewCell;
class CollectionViewFlowLayout;
} // namespace platform::ui

// The standard way a screen shows a grid of models: a plain view that owns
// one collection view and answers all of its questions from the models it is
// given (a flat list, or sections with a map from each section object to its
// items), relays selection, highlight and scrolling to the cells and to the
// screen's function objects, and can grow or shrink to fit its content up to
// a maximum size.
//
// Configure it, then call setupCollectionView(); later changes of the models
// take effect with reloadData(). With autoFitContentSize the flow layout must
// be a VQNCollectionViewFlowLayout. Main thread only.
class VQNCollectionView : public QWidget,
                          public platform::ui::CollectionViewDataSource,
                          public platform::ui::CollectionViewDelegate,
                          public platform::ui::CollectionViewDelegateFlowLayout,
                          public VQNCollectionViewCellDelegate {
    Q_OBJECT
public:
    using Model = std::shared_ptr<VQObject>;
    using ModelList = QList<Model>;
    using IndexPath = platform::ui::IndexPath;

    // Clear background; the maximum size starts as the frame's size.
    explicit VQNCollectionView(const QRect& frame, QWidget* parent = nullptr);
    ~VQNCollectionView() override;

    platform::ui::CollectionView* collectonView() const;

    bool autoFitContentSize() const;
    void setAutoFitContentSize(bool autoFit);
    qreal maxWidth() const;
    void setMaxWidth(qreal width);
    qreal maxHeight() const;
    void setMaxHeight(qreal height);

    std::shared_ptr<platform::ui::CollectionViewFlowLayout> flowLayout() const;
    void setFlowLayout(std::shared_ptr<platform::ui::CollectionViewFlowLayout> layout);

    QSizeF headerViewSize() const;
    void setHeaderViewSize(const QSizeF& size);
    QString headerViewReuseIdentifier() const;
    void setHeaderViewReuseIdentifier(const QString& identifier);
    platform::ui::ViewClass<platform::ui::CollectionReusableView> headerViewClass() const;
    void setHeaderViewClass(const platform::ui::ViewClass<platform::ui::CollectionReusableView>& viewClass);
    template <class T>
    void setHeaderViewClass()
    {
        setHeaderViewClass(platform::ui::ViewClass<platform::ui::CollectionReusableView>::of<T>());
    }

    QString cellReuseIdentifier() const;
    void setCellReuseIdentifier(const QString& identifier);
    platform::ui::ViewClass<platform::ui::CollectionViewCell> cellClass() const;
    void setCellClass(const platform::ui::ViewClass<platform::ui::CollectionViewCell>& cellClass);
    template <class T>
    void setCellClass()
    {
        setCellClass(platform::ui::ViewClass<platform::ui::CollectionViewCell>::of<T>());
    }

    platform::ui::EdgeInsets itemEdgeInsets() const;
    void setItemEdgeInsets(const platform::ui::EdgeInsets& insets);

    // Absent and empty differ: no list gives no section, an empty list one
    // empty section.
    std::optional<ModelList> modelList() const;
    void setModelList(std::optional<ModelList> models);
    // When present, the sections come from here and the map alone.
    std::optional<ModelList> sectionDatas() const;
    void setSectionDatas(std::optional<ModelList> sections);
    std::map<Model, ModelList> sectionAndCellMap() const;
    void setSectionAndCellMap(std::map<Model, ModelList> map);

    // Kept for the screens; the wrapper applies neither.
    QColor cellBackgroundColor;
    QColor cellSelectedBackgroundColor;

    std::function<void()> didScrollBlock;
    std::function<void(VQNCollectionView*, const IndexPath&)> didSelectCompletionBlock;
    std::function<void(VQNCollectionView*, const IndexPath&)> didDeselectCompletionBlock;
    std::function<bool(VQNCollectionView*, const IndexPath&)> shouldSelectItemForCollectionViewCompletionBlock;
    std::function<bool(VQNCollectionView*, const IndexPath&)> shouldDeselectItemForCollectionViewCompletionBlock;
    std::function<void(bool, QSizeF)> flowLayoutCompletionBlock;
    std::function<void(VQNCollectionViewCell*, const Model&)> actionCompletionBlock;
    std::function<void(VQNCollectionViewCell*, const QString&, const Model&)> actionSelectorNameCompletionBlock;

    // Builds (or rebuilds) the collection view from the configuration.
    void setupCollectionView();
    void reloadData();
    void reloadItemsAtIndexPaths(const QList<IndexPath>& paths);
    // Switches multiple selection and reloads.
    void allowsMultipleSelection(bool allow);
    // Selects each without animation or scrolling and tells nobody.
    void selectItemAtIndexPaths(const QList<IndexPath>& paths);
    // Selects row/section 0 as if the person had tapped it; rows outside the
    // model list (and the not-found value) are ignored.
    void selectItemAtIndexPath(qint64 row);
    // Shows row/section 0 as selected; calls nothing.
    void selectItemOnlyRefreshUIAtIndexPath(qint64 row);
    // Deselects row/section 0, then builds its cell again.
    void deSelectItemAtIndexPath(qint64 row);
    void scrollToTop();

    // Collection view answers.
    int numberOfSectionsInCollectionView(platform::ui::CollectionView*) override;
    int numberOfItemsInSection(platform::ui::CollectionView*, int section) override;
    platform::ui::CollectionViewCell* cellForItemAtIndexPath(platform::ui::CollectionView* view,
                                                             const IndexPath& path) override;
    platform::ui::CollectionReusableView* viewForSupplementaryElementOfKind(platform::ui::CollectionView* view,
                                                                            const QString& kind,
                                                                            const IndexPath& path) override;
    std::optional<QSizeF> sizeForItemAtIndexPath(platform::ui::CollectionView*, platform::ui::CollectionViewLayout*,
                                                 const IndexPath&) override;
    std::optional<platform::ui::EdgeInsets> insetForSectionAtIndex(platform::ui::CollectionView*,
                                                                   platform::ui::CollectionViewLayout*, int) override;
    std::optional<qreal> minimumLineSpacingForSectionAtIndex(platform::ui::CollectionView* view,
                                                             platform::ui::CollectionViewLayout*, int) override;
    std::optional<qreal> minimumInteritemSpacingForSectionAtIndex(platform::ui::CollectionView* view,
                                                                  platform::ui::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForHeaderInSection(platform::ui::CollectionView*,
                                                          platform::ui::CollectionViewLayout*, int) override;
    bool shouldHighlightItemAtIndexPath(platform::ui::CollectionView*, const IndexPath&) override;
    void didHighlightItemAtIndexPath(platform::ui::CollectionView* view, const IndexPath& path) override;
    void didUnhighlightItemAtIndexPath(platform::ui::CollectionView* view, const IndexPath& path) override;
    bool shouldSelectItemAtIndexPath(platform::ui::CollectionView*, const IndexPath& path) override;
    bool shouldDeselectItemAtIndexPath(platform::ui::CollectionView*, const IndexPath& path) override;
    void didSelectItemAtIndexPath(platform::ui::CollectionView* view, const IndexPath& path) override;
    void didDeselectItemAtIndexPath(platform::ui::CollectionView* view, const IndexPath& path) override;
    void scrollViewDidScroll(platform::ui::ScrollView*) override;

    // Cell actions.
    void actionForCollectionViewCell(VQNCollectionViewCell* cell, const Model& data) override;
    void actionForCollectionViewCell(VQNCollectionViewCell* cell, const QString& selectorName,
                                     const Model& data) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToContent(bool flag, const QSizeF& measured);
    const ModelList* itemsOfSection(int section) const;
    VQNCollectionViewCell* tileAt(const IndexPath& path) const;

    QPointer<platform::ui::CollectionView> collectonView_;
    bool autoFitContentSize_ = false;
    qreal maxWidth_ = 0;
    qreal maxHeight_ = 0;
    std::shared_ptr<platform::ui::CollectionViewFlowLayout> flowLayout_;
    QSizeF headerViewSize_;
    QString headerViewReuseIdentifier_;
    platform::ui::ViewClass<platform::ui::CollectionReusableView> headerViewClass_;
    QString cellReuseIdentifier_;
    platform::ui::ViewClass<platform::ui::CollectionViewCell> cellClass_;
    platform::ui::EdgeInsets itemEdgeInsets_;
    std::optional<ModelList> modelList_;
    std::optional<ModelList> sectionDatas_;
    std::map<Model, ModelList> sectionAndCellMap_;
};
