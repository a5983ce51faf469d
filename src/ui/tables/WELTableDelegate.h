#pragma once

#include "platform/uikit/TableViewDelegate.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

// The delegate of a one-cell-class list: one row height, one header and one
// footer for every section, and the owner's row callbacks. Main thread only.
class WELTableDelegate : public platform::ui::TableViewDelegate {
public:
    using RowBlock = std::function<void(const platform::ui::IndexPath& path)>;

    RowBlock didSelectRowBlock;
    RowBlock didDeselectRowBlock;
    qreal cellHeight = 0;
    std::optional<qreal> headerViewHeight;
    std::optional<qreal> footerViewHeight;
    // The class of the section headers (footers), or null for none. The table
    // view takes each view it is handed and deletes it at the next reload, so
    // every request gets a new view of the class; the last one handed out is
    // headerView (footerView).
    const QMetaObject* headerViewClass = nullptr;
    const QMetaObject* footerViewClass = nullptr;
    QPointer<QWidget> headerView;
    QPointer<QWidget> footerView;

    void didSelectRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path) override;
    void didDeselectRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path) override;
    void willDisplayCell(platform::ui::TableView* tableView, platform::ui::TableViewCell* cell,
                         const platform::ui::IndexPath&) override;
    std::optional<qreal> heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&) override;
    std::optional<qreal> heightForHeaderInSection(platform::ui::TableView*, int) override;
    std::optional<qreal> heightForFooterInSection(platform::ui::TableView*, int) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView*, int) override;
    QWidget* viewForFooterInSection(platform::ui::TableView*, int) override;
};
