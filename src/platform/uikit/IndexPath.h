#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QMetaType>
#include <compare>

namespace platform::ui {

// The place of a row (table view) or item (collection view): its section and
// its position in that section.
struct IndexPath {
    int section = 0;
    int item = 0;

    constexpr IndexPath() = default;
    constexpr IndexPath(int item, int section)
        : section(section)
        , item(item)
    {
    }
    static constexpr IndexPath forItem(int item, int section) { return IndexPath(item, section); }
    static constexpr IndexPath forRow(int row, int section) { return IndexPath(row, section); }

    constexpr int row() const { return item; }

    friend constexpr bool operator==(const IndexPath&, const IndexPath&) = default;
    friend constexpr std::strong_ordering operator<=>(const IndexPath& a, const IndexPath& b)
    {
        if (auto c = a.section <=> b.section; c != 0)
            return c;
        return a.item <=> b.item;
    }
};

inline size_t qHash(const IndexPath& path, size_t seed = 0) noexcept
{
    return qHashMulti(seed, path.section, path.item);
}

inline QDebug operator<<(QDebug debug, const IndexPath& path)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "IndexPath(" << path.section << ", " << path.item << ')';
    return debug;
}

} // namespace platform::ui

Q_DECLARE_METATYPE(platform::ui::IndexPath)
