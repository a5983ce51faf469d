#include "platform/uikit/TableViewRowSwipe.h"

#include "platform/uikit/TableView.h"
#include "platform/uikit/TableViewCell.h"
#include "platform/uikit/TableViewDataSource.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScroller>
#include <QWidget>

#include <cstdlib>

namespace platform::ui {

TableViewRowSwipe::TableViewRowSwipe(TableView* table)
    : QObject(table)
    , table_(table)
{
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TableViewRowSwipe::~TableViewRowSwipe()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool TableViewRowSwipe::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != table_ && !table_->isAncestorOf(widget))
        return false;
    // A press travels up the parents that do not accept it, so one press may
    // pass here more than once: every step gives the same result again.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint position = table_->mapFromGlobal(mouse->globalPosition().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress: {
        if (mouse->button() != Qt::LeftButton)
            break;
        if (table_->swipedRowIndexPath()) {
            // A press outside the revealed buttons only hides them.
            if (table_->isOnRowActions(widget))
                break;
            table_->hideRowActions();
            tracking_ = false;
            return true;
        }
        tracking_ = false;
        began_ = false;
        // Only a press on a row's cell (not on a header over it) may swipe.
        TableViewCell* cell = nullptr;
        for (QWidget* w = widget; w && w != table_ && !cell; w = w->parentWidget())
            cell = qobject_cast<TableViewCell*>(w);
        const std::optional<IndexPath> path = cell ? table_->indexPathForCell(cell) : std::nullopt;
        TableViewDataSource* source = table_->dataSource();
        if (!path || !source || !source->canEditRowAtIndexPath(table_, *path))
            break;
        tracking_ = true;
        start_ = position;
        path_ = *path;
        break;
    }
    case QEvent::MouseMove: {
        if (!tracking_ || !(mouse->buttons() & Qt::LeftButton))
            break;
        const QPoint delta = position - start_;
        if (!began_) {
            if (std::abs(delta.x()) < BeginDistance && std::abs(delta.y()) < BeginDistance)
                break;
            if (-delta.x() <= std::abs(delta.y())) {
                // A vertical drag scrolls; a drag to the right does nothing.
                tracking_ = false;
                break;
            }
            began_ = true;
            // A swipe is neither a tap on the row nor a scroll.
            table_->cancelTouch();
            QScroller::scroller(table_)->stop();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (!tracking_ || mouse->button() != Qt::LeftButton)
            break;
        tracking_ = false;
        if (began_ && start_.x() - position.x() >= RevealDistance)
            table_->showRowActions(path_);
        began_ = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace platform::ui
