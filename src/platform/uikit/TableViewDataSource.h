#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/TableViewRowAction.h"

#include <QString>

namespace platform::ui {

class TableView;
class TableViewCell;

// Where a table view takes its sections and rows from. Cells come from the
// table view's dequeueReusableCell or are made new.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSectionsInTableView(TableView*) { return 1; }
    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    virtual TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) = 0;
    // A plain title for the section's header or footer; null for none.
    virtual QString titleForHeaderInSection(TableView*, int /*section*/) { return QString(); }
    virtual QString titleForFooterInSection(TableView*, int /*section*/) { return QString(); }

    // Whether a swipe on the row reveals its edit actions; unanswered, no.
    virtual bool canEditRowAtIndexPath(TableView*, const IndexPath&) { return false; }
    // The default delete action's tap on the row.
    virtual void commitEditingStyle(TableView*, TableViewCellEditingStyle, const IndexPath&) {}
};

} // namespace platform::ui
