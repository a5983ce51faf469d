#pragma once

#include "platform/uikit/IndexPath.h"

#include <QString>

namespace platform::ui {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// Where a collection view takes its sections, items and views from. Cells
// and supplementary views come from the collection view's
// dequeueReusableCell / dequeueReusableSupplementaryView.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSectionsInCollectionView(CollectionView*) { return 1; }
    virtual int numberOfItemsInSection(CollectionView* collectionView, int section) = 0;
    virtual CollectionViewCell* cellForItemAtIndexPath(CollectionView* collectionView, const IndexPath& path) = 0;
    // A header, footer or other supplementary view; none by default.
    virtual CollectionReusableView* viewForSupplementaryElementOfKind(CollectionView*, const QString& /*kind*/,
                                                                      const IndexPath&)
    {
        return nullptr;
    }
};

} // namespace platform::ui
