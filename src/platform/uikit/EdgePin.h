#pragma once

class QWidget;

namespace platform::ui {

// Keeps the four edges of `view` on those of `to` (its parent or another
// ancestor) from now on, through every later resize or move of `to` and of
// the view's parent, as four equal-edge layout constraints would.
// Replaces any earlier pin of the view. Does nothing when either is absent or
// `to` is not an ancestor of the view.
void pinEdges(QWidget* view, QWidget* to);
// Ends the pin of the view, if any; its frame stays where it is.
void unpinEdges(QWidget* view);

} // namespace platform::ui
