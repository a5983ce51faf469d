#pragma once

#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"

#include <QPointer>

#include <functional>

class VQNRetailShoppingCartViewModel;

namespace platform::ui {
class TableView;
}

// Connects the retail cart panel's table to its view model: rows, cells and
// their blocks, the column header of the mode and row taps. It registers the
// line cell, reloads the table on every raised refresh of the view model and
// keeps the keyboard focus on the row the view model names. Neither the
// table nor the view model is owned; main thread only.
class RetailCartListAdapter : public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
public:
    // The header of the no-sale modes with its five titles set, or null.
    using NoSaleHeaderBlock = std::function<QWidget*(const QString& code, const QString& name, const QString& additional,
                                                     const QString& quantity, const QString& supplier)>;

    RetailCartListAdapter(platform::ui::TableView* tableView, VQNRetailShoppingCartViewModel* viewModel);
    ~RetailCartListAdapter() override;
    RetailCartListAdapter(const RetailCartListAdapter&) = delete;
    RetailCartListAdapter& operator=(const RetailCartListAdapter&) = delete;

    NoSaleHeaderBlock noSaleHeaderBlock;

    int numberOfSectionsInTableView(platform::ui::TableView*) override;
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&) override;
    std::optional<qreal> heightForHeaderInSection(platform::ui::TableView*, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView* tableView, const platform::ui::IndexPath& path) override;

    // Drops the focus row and rebuilds that row so that its cell loses the
    // focus look; nothing without a focus row.
    void setfirstResponderForIndexPathNil(platform::ui::TableView* tableView);

private:
    platform::ui::TableViewCell* saleCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& path);
    platform::ui::TableViewCell* noSaleCell(platform::ui::TableView* tableView, const platform::ui::IndexPath& path);

    QPointer<platform::ui::TableView> tableView_;
    QPointer<VQNRetailShoppingCartViewModel> viewModel_;
};
