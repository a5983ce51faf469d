#pragma once

#include "platform/uikit/IndexPath.h"

#include <QObject>
#include <QPoint>

namespace platform::ui {

class TableView;

// Watches the left-button input on its way to a table view and the views in
// it, which accept presses themselves, and tells the table when a
// horizontal drag to the left on an editable row is far enough to reveal
// the row's edit actions, or when a press lands outside revealed actions.
// Owned by the table view. Main thread only.
class TableViewRowSwipe : public QObject {
public:
    // A drag shorter than this in both directions is still a tap.
    static constexpr int BeginDistance = 12;
    // How far to the left a swipe must go to reveal the actions.
    static constexpr int RevealDistance = 40;

    explicit TableViewRowSwipe(TableView* table);
    ~TableViewRowSwipe() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableView* table_;
    bool tracking_ = false;
    bool began_ = false;
    QPoint start_;
    IndexPath path_;
};

} // namespace platform::ui
