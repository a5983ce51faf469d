#pragma once

#include "platform/uikit/TableView.h"

#include <QPointF>

// A table that is never the target of a touch itself: a touch on its empty
// area belongs to the views behind it, and while it clips to its bounds it
// takes no touches at all. Main thread only.
class VQNHitTestTableView : public platform::ui::TableView {
    Q_OBJECT
public:
    explicit VQNHitTestTableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~VQNHitTestTableView() override;

    // Tables clip their content by default.
    bool clipsToBounds = true;
    // 0 to 1; 0 or less takes no touches.
    qreal alpha = 1;

    // The deepest subview under the point (in the table's coordinates),
    // front-most first; null when the table clips, is hidden or transparent,
    // or no subview is there.
    QWidget* hitTest(const QPointF& point) const;
};
