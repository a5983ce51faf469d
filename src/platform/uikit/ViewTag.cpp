#include "platform/uikit/ViewTag.h"

#include <QVariant>
#include <QWidget>

namespace platform::ui {

int viewTag(const QWidget* view)
{
    return view ? view->property("tag").toInt() : 0;
}

void setViewTag(QWidget* view, int tag)
{
    if (view)
        view->setProperty("tag", tag);
}

QWidget* viewWithTag(QWidget* view, int tag)
{
    if (!view)
        return nullptr;
    if (viewTag(view) == tag)
        return view;
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (QWidget* found = viewWithTag(widget, tag))
            return found;
    }
    return nullptr;
}

} // namespace platform::ui
