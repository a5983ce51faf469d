#pragma once

#include "platform/uikit/IndexPath.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QColor;
class QMouseEvent;

// Pieces that table views and collection views (and their cells) share.
namespace platform::ui {

// A widget filled with one colour, as a cell's (selected) background.
QWidget* solidColorView(const QColor& color);

// Views that left the screen, kept by key until they are handed out again.
template <class View>
class ReusableViewQueue {
public:
    void enqueue(const QString& key, View* view) { queues_[key].append(view); }

    // The view queued last under the key that still exists and is a U; the
    // ones passed over are dropped.
    template <class U = View>
    U* dequeue(const QString& key)
    {
        auto& queue = queues_[key];
        while (!queue.isEmpty()) {
            const QPointer<View> view = queue.takeLast();
            if (U* found = qobject_cast<U*>(view.data()))
                return found;
        }
        return nullptr;
    }

private:
    QHash<QString, QList<QPointer<View>>> queues_;
};

// Forgets views that are gone and hands those not wanted to release(key,
// view), so that the views entering next can reuse them.
template <class Key, class View, class Wanted, class Release>
void releaseUnwantedViews(QHash<Key, QPointer<View>>& visible, const Wanted& wanted, Release release)
{
    for (auto it = visible.begin(); it != visible.end();) {
        if (!it.value()) {
            it = visible.erase(it);
        } else if (!wanted.contains(it.key())) {
            const QPointer<View> view = it.value();
            const Key key = it.key();
            it = visible.erase(it);
            release(key, view.data());
        } else {
            ++it;
        }
    }
}

template <class Key, class View, class Release>
void releaseAllViews(QHash<Key, QPointer<View>>& visible, Release release)
{
    const auto views = std::exchange(visible, {});
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        release(it.key(), it.value().data());
}

// Runs layout passes until one ends without asking for another, at most four:
// a pass may change the content size and so the offset, which asks again. A
// request made during a pass only marks that another is due.
void runLayoutPasses(bool& inLayout, bool& again, const std::function<void()>& pass);

// The selected index paths of a list. paint(path, selected) shows the state
// on the path's cell, when it has one.
class SelectionSet {
public:
    using Paint = std::function<void(const IndexPath&, bool)>;

    bool contains(const IndexPath& path) const { return paths_.contains(path); }
    bool remove(const IndexPath& path) { return paths_.remove(path); }
    void insert(const IndexPath& path) { paths_.insert(path); }
    QList<IndexPath> sorted() const;

    void clear(const Paint& paint);
    // Selection in code; with single selection every other path leaves first.
    void select(const IndexPath& path, bool multiple, const Paint& paint);
    void deselect(const IndexPath& path, const Paint& paint);

private:
    QSet<IndexPath> paths_;
};

// The press on a cell that may become a tap, and whether it highlighted it.
template <class Cell>
class CellTouch {
public:
    void begin(Cell* cell, const IndexPath& path, bool highlighted)
    {
        cell_ = cell;
        path_ = path;
        highlighted_ = highlighted;
    }
    Cell* cell() const { return cell_; }
    const IndexPath& path() const { return path_; }

    // Ends the touch when it is on the cell; its path when it had highlighted it.
    std::optional<IndexPath> finish(const Cell* cell)
    {
        if (!cell_ || cell_.data() != cell)
            return std::nullopt;
        const bool highlighted = std::exchange(highlighted_, false);
        cell_ = nullptr;
        return highlighted ? std::optional<IndexPath>(path_) : std::nullopt;
    }
    // Forgets the touch; the cell to unhighlight, if any.
    Cell* cancel()
    {
        const QPointer<Cell> cell = std::exchange(cell_, nullptr);
        const bool highlighted = std::exchange(highlighted_, false);
        return highlighted ? cell.data() : nullptr;
    }

private:
    QPointer<Cell> cell_;
    IndexPath path_;
    bool highlighted_ = false;
};

// Where along one axis scrolling to an element puts it.
enum class ScrollAlignment { Keep, Start, Center, End };

// The content offset that puts the frame where asked along each axis, the
// visible area being of the given size; Keep leaves that axis as it is.
QPointF scrollOffsetForFrame(const QRectF& frame, const QSizeF& visible, QPointF offset, ScrollAlignment vertical,
                             ScrollAlignment horizontal);

// A cell's background and selected background, both owned by the cell; the
// selected one lies above the other, both below the content.
class CellBackgrounds {
public:
    QWidget* background() const { return background_; }
    QWidget* selectedBackground() const { return selectedBackground_; }
    void setBackground(QWidget* cell, QWidget* view);
    // False when the view is already the selected background.
    bool setSelectedBackground(QWidget* cell, QWidget* view);
    void layout(const QRect& rect);
    void showSelected(bool shown);

private:
    QPointer<QWidget> background_;
    QPointer<QWidget> selectedBackground_;
};

// Accepts a left-button press or release for a cell; other buttons go on to
// the parent.
bool acceptLeftButton(QMouseEvent* event);

} // namespace platform::ui
