#pragma once

#include <QImage>

class QWidget;

namespace platform::ui {

// The view and everything shown inside it, rendered into a new bitmap of the
// size of its bounds at `scale` pixels per point (whatever the screen's own
// scale); opaque bitmaps start from the window's background colour. Null when
// the view is absent or has no area.
QImage renderViewImage(const QWidget* view, qreal scale, bool opaque);

// What lies under `layer` inside its parent: the parent's own painting and
// the parent's visible children stacked below the layer (the layer itself and
// everything above it left out), cut to the layer's frame, at `scale` (1 or
// more). Null without a parent or area.
QImage renderBackdrop(const QWidget* layer, qreal scale);

} // namespace platform::ui
