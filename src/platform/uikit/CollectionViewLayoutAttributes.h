#pragma once

#include "platform/uikit/IndexPath.h"

#include <QRectF>
#include <QString>

namespace platform::ui {

// Element kinds of the flow layout's section headers and footers.
inline constexpr const char* CollectionElementKindSectionHeader = "CollectionElementKindSectionHeader";
inline constexpr const char* CollectionElementKindSectionFooter = "CollectionElementKindSectionFooter";

// Where a layout puts one element of a collection view, in content coordinates.
struct CollectionViewLayoutAttributes {
    enum class Category { Cell, SupplementaryView };

    IndexPath indexPath;
    Category category = Category::Cell;
    // Empty for cells; the element kind of a supplementary view.
    QString elementKind;
    QRectF frame;
    int zIndex = 0;
    bool hidden = false;

    static CollectionViewLayoutAttributes forCell(const IndexPath& path, const QRectF& frame = {})
    {
        CollectionViewLayoutAttributes a;
        a.indexPath = path;
        a.frame = frame;
        return a;
    }
    static CollectionViewLayoutAttributes forSupplementaryView(const QString& kind, const IndexPath& path,
                                                               const QRectF& frame = {})
    {
        CollectionViewLayoutAttributes a;
        a.indexPath = path;
        a.category = Category::SupplementaryView;
        a.elementKind = kind;
        a.frame = frame;
        return a;
    }

    bool isCell() const { return category == Category::Cell; }
    QSizeF size() const { return frame.size(); }
};

} // namespace platform::ui
