#pragma once

#include "platform/uikit/EdgeInsets.h"
#include "platform/uikit/IndexPath.h"

#include <QSizeF>
#include <optional>

namespace platform::ui {

class CollectionView;
class CollectionViewLayout;

// Questions a flow layout puts to its collection view's delegate when the
// delegate also implements this interface. An empty answer means "not
// answered": the layout then uses its own setting.
class CollectionViewDelegateFlowLayout {
public:
    virtual ~CollectionViewDelegateFlowLayout() = default;

    virtual std::optional<QSizeF> sizeForItemAtIndexPath(CollectionView*, CollectionViewLayout*, const IndexPath&)
    {
        return std::nullopt;
    }
    virtual std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView*, CollectionViewLayout*, int /*section*/)
    {
        return std::nullopt;
    }
    virtual std::optional<qreal> minimumLineSpacingForSectionAtIndex(CollectionView*, CollectionViewLayout*,
                                                                     int /*section*/)
    {
        return std::nullopt;
    }
    virtual std::optional<qreal> minimumInteritemSpacingForSectionAtIndex(CollectionView*, CollectionViewLayout*,
                                                                          int /*section*/)
    {
        return std::nullopt;
    }
    virtual std::optional<QSizeF> referenceSizeForHeaderInSection(CollectionView*, CollectionViewLayout*,
                                                                  int /*section*/)
    {
        return std::nullopt;
    }
    virtual std::optional<QSizeF> referenceSizeForFooterInSection(CollectionView*, CollectionViewLayout*,
                                                                  int /*section*/)
    {
        return std::nullopt;
    }
};

} // namespace platform::ui
