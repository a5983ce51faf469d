#include "ui/tables/VQNHitTestTableView.h"

#include <QList>

namespace vqnhittesttableview_detail {

QWidget* deepest(QWidget* view, const QPoint& point)
{
    if (!view->isVisible() || !view->rect().contains(point))
        return nullptr;
    const QList<QWidget*> children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Later children lie in front.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QWidget* hit = deepest(*it, (*it)->mapFromParent(point)))
            return hit;
    }
    return view;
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
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QPoint p = point.toPoint();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QWidget* hit = vqnhittesttableview_detail::deepest(*it, (*it)->mapFromParent(p)))
            return hit;
    }
    return nullptr;
}
