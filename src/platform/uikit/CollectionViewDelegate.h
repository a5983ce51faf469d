#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ScrollViewDelegate.h"

#include <QString>

namespace platform::ui {

class CollectionReusableView;
class CollectionView;
class CollectionViewCell;

// What a collection view asks and tells about the person's touches and its
// views. Every operation is optional: the defaults allow everything and do
// nothing.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    // A press on an item highlights it only with this consent; an item that
    // may not highlight cannot be selected by a tap either.
    virtual bool shouldHighlightItemAtIndexPath(CollectionView*, const IndexPath&) { return true; }
    virtual void didHighlightItemAtIndexPath(CollectionView*, const IndexPath&) {}
    virtual void didUnhighlightItemAtIndexPath(CollectionView*, const IndexPath&) {}

    // Asked before a tap selects or deselects; selecting in code asks nothing.
    virtual bool shouldSelectItemAtIndexPath(CollectionView*, const IndexPath&) { return true; }
    virtual bool shouldDeselectItemAtIndexPath(CollectionView*, const IndexPath&) { return true; }
    virtual void didSelectItemAtIndexPath(CollectionView*, const IndexPath&) {}
    virtual void didDeselectItemAtIndexPath(CollectionView*, const IndexPath&) {}

    virtual void willDisplayCell(CollectionView*, CollectionViewCell*, const IndexPath&) {}
    virtual void didEndDisplayingCell(CollectionView*, CollectionViewCell*, const IndexPath&) {}
    virtual void willDisplaySupplementaryView(CollectionView*, CollectionReusableView*, const QString& /*kind*/,
                                              const IndexPath&)
    {
    }
};

} // namespace platform::ui
