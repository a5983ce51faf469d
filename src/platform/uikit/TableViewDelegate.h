#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ScrollViewDelegate.h"
#include "platform/uikit/TableViewRowAction.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace platform::ui {

class TableView;
class TableViewCell;

// What a table view asks and tells about its rows. Every operation is
// optional; an empty answer means "not answered".
class TableViewDelegate : public ScrollViewDelegate {
public:
    // Heights; unanswered, the table view's rowHeight and section header and
    // footer heights apply (a section without a title or view has none).
    virtual std::optional<qreal> heightForRowAtIndexPath(TableView*, const IndexPath&) { return std::nullopt; }
    virtual std::optional<qreal> heightForHeaderInSection(TableView*, int /*section*/) { return std::nullopt; }
    virtual std::optional<qreal> heightForFooterInSection(TableView*, int /*section*/) { return std::nullopt; }
    // Views for a section's header and footer; the table view takes them over
    // and keeps them until the next reload.
    virtual QWidget* viewForHeaderInSection(TableView*, int /*section*/) { return nullptr; }
    virtual QWidget* viewForFooterInSection(TableView*, int /*section*/) { return nullptr; }

    // A press highlights a row only with this consent; a row that may not
    // highlight cannot be selected by a tap either.
    virtual bool shouldHighlightRowAtIndexPath(TableView*, const IndexPath&) { return true; }
    virtual void didHighlightRowAtIndexPath(TableView*, const IndexPath&) {}
    virtual void didUnhighlightRowAtIndexPath(TableView*, const IndexPath&) {}
    // Before a tap selects or deselects: the row to act on instead, or none to refuse.
    virtual std::optional<IndexPath> willSelectRowAtIndexPath(TableView*, const IndexPath& path) { return path; }
    virtual std::optional<IndexPath> willDeselectRowAtIndexPath(TableView*, const IndexPath& path) { return path; }
    virtual void didSelectRowAtIndexPath(TableView*, const IndexPath&) {}
    virtual void didDeselectRowAtIndexPath(TableView*, const IndexPath&) {}

    // The buttons a swipe on an editable row reveals, from the right edge
    // leftwards. Unanswered, one destructive button titled by
    // titleForDeleteConfirmationButtonForRowAtIndexPath (unanswered or empty:
    // "Delete") that commits the delete style to the data source.
    virtual std::optional<QList<TableViewRowAction>> editActionsForRowAtIndexPath(TableView*, const IndexPath&)
    {
        return std::nullopt;
    }
    virtual QString titleForDeleteConfirmationButtonForRowAtIndexPath(TableView*, const IndexPath&)
    {
        return QString();
    }

    virtual void willDisplayCell(TableView*, TableViewCell*, const IndexPath&) {}
    virtual void didEndDisplayingCell(TableView*, TableViewCell*, const IndexPath&) {}
};

} // namespace platform::ui
