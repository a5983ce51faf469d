#pragma once

#include "platform/uikit/IndexPath.h"

#include <QString>

#include <functional>

namespace platform::ui {

// The editing style a table row's swipe commits to the data source.
enum class TableViewCellEditingStyle { None = 0, Delete = 1, Insert = 2 };

// One button that a horizontal swipe on a table row reveals. The handler
// gets the row's index path; the buttons are hidden before it runs.
struct TableViewRowAction {
    enum class Style { Default, Destructive, Normal };

    Style style = Style::Default;
    QString title;
    std::function<void(const IndexPath&)> handler;
};

} // namespace platform::ui
