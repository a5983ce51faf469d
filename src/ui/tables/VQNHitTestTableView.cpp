#include "ui/tables/VQNHitTestTableView.h"

#include <QList>

namespace vqnhittesttableview_detail {

// The front-most, deepest view under the point; `frame` views (the scroll
// view's own layers that hold the rows) answer only through their subviews.
QWidget* deepest(QWidget* view, const QPoint& point, const QList<QWidget*>& frame)
{
    if (!view->isVisible() || !view->rect().contains(point))
        return nullptr;
    const QList<QWidget*> children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Later children lie in front.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QWidget* hit = deepest(*it, (*it)->mapFromParent(point), frame))
            return hit;
    }
    return frame.contains(view) ? nullptr : view;
}

} // namespace vqnhittesttableview_detail

VQNHitTestTableView::VQNHitTestTableView(Style style, QWidget* parent)
    : platform::ui::TableView(style, parent)
{
}

VQNHitTestTableView::~VQNHitTestTableView() = default;

QWidget* VQNHitTestTableView::hitTest(const QPointF& point) const
{
    if (clipsToBounds || isHidden() || alpha <= 0)
        return nullptr;
    QList<QWidget*> frame;
    for (QWidget* w = contentView(); w && w != this; w = w->parentWidget())
        frame << w;
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QPoint p = point.toPoint();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QWidget* hit = vqnhittesttableview_detail::deepest(*it, (*it)->mapFromParent(p), frame))
            return hit;
    }
    return nullptr;
}
