#pragma once

class QWidget;

namespace platform::ui {

// A number a caller puts on a view to find it again later, kept in the view's
// "tag" property (0, the default, means untagged).
int viewTag(const QWidget* view);
void setViewTag(QWidget* view, int tag);
// The view itself when it carries the tag, else the first descendant that
// does, depth first in stacking order; null when none (or no view).
QWidget* viewWithTag(QWidget* view, int tag);

} // namespace platform::ui
