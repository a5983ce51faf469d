#pragma once

#include "catalog/VQProduct.h"
#include "catalog/VQType.h"
#include "core/screens/VQViewController.h"
#include "platform/uikit/TableViewDataSource.h"
#include "platform/uikit/TableViewDelegate.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;
class VQNSearchViewModel;
class VQNSearchView;
class VQSummaryItem;
class VQNTableView;

// The search panel of the dining main screen: a search field with scan and
// close buttons above a list of the products found. It searches as the
// cashier types (or on the return key when the store turned real-time search
// off), chooses a unique exact match or a scale label at once, and hands every
// choice to the main screen through its blocks. The main screen creates it,
// sets the blocks and the categories, and adds its view over the product area.
// Main thread only; a search completes before processSearchProductsWithKeywords
// returns.
class VQNSearchController : public VQViewController,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    using ProductBlock = std::function<void(const std::shared_ptr<VQProduct>& product)>;
    using SummaryItemBlock = std::function<void(const std::shared_ptr<VQSummaryItem>& request)>;

    static constexpr int SearchBarHeight = 80;
    static constexpr int ListMargin = 20;

    explicit VQNSearchController(QObject* parent = nullptr);
    ~VQNSearchController() override;

    // Searches the text (shown in the field): a unique exact match goes to
    // selectProductBlock, a scale label to selectSummaryItemBlock, and either
    // clears the field; anything else stays listed for the cashier's choice.
    void processSearchProductsWithKeywords(const QString& keywords);
    void processSelectProduct(const std::shared_ptr<VQProduct>& product);
    void scan();
    void close();

    // Made on first use; copies the categories and the product block.
    VQNSearchViewModel* viewModel();

    QList<std::shared_ptr<VQType>> types;
    // Whether the text of the running search came from a scanner.
    bool isScan = false;

    QPointer<VQNSearchView> searchView;
    QPointer<QWidget> topView;
    QPointer<QWidget> searchBgView;
    QPointer<QAbstractButton> scanButton;
    QPointer<QAbstractButton> closeButton;
    QPointer<VQNTableView> tableView;

    std::function<void()> cancelBlock;
    std::function<void()> popupScanControllerBlock;
    ProductBlock selectProductBlock;
    SummaryItemBlock selectSummaryItemBlock;
    ProductBlock popupProductDetailViewBlock;

    // The list's data source and delegate.
    int numberOfRowsInSection(platform::ui::TableView* tableView, int section) override;
    platform::ui::TableViewCell* cellForRowAtIndexPath(platform::ui::TableView* tableView,
                                                       const platform::ui::IndexPath& path) override;
    std::optional<qreal> heightForRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath&) override;
    std::optional<qreal> heightForHeaderInSection(platform::ui::TableView*, int section) override;
    std::optional<qreal> heightForFooterInSection(platform::ui::TableView*, int section) override;
    QWidget* viewForHeaderInSection(platform::ui::TableView*, int section) override;
    void didSelectRowAtIndexPath(platform::ui::TableView*, const platform::ui::IndexPath& path) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void layoutPanel();
    void popupProductDetailView(const std::shared_ptr<VQProduct>& product);

    std::unique_ptr<VQNSearchViewModel> viewModel_;
};
