#include "platform/uikit/ViewRemoval.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace platform::ui {

void removeFromSuperview(QWidget* view)
{
    if (!view || !view->parentWidget())
        return;
    view->hide();
    view->setParent(nullptr);
    // The application, not the view, carries the deletion, so that adopting
    // the view before then keeps it.
    QPointer<QWidget> guard(view);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard] {
            if (guard && !guard->parent())
                delete guard.data();
        },
        Qt::QueuedConnection);
}

} // namespace platform::ui
