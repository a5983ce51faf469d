#pragma once

class QWidget;

namespace platform::ui {

// Takes the view out of its parent at once (hidden, without a parent). When
// control returns to the event loop it is deleted, unless someone has given
// it a new parent by then. A view without a parent is left alone. Main
// thread only.
void removeFromSuperview(QWidget* view);

} // namespace platform::ui
