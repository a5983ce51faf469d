#include "devices/screens/VQNScanController.h"

#include "catalog/VQProduct.h"
#include "devices/VQSoundService.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/search/VQSearchProductsControl.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

VQNScanController::VQNScanController(QObject* parent)
    : VQViewController(parent)
{
}

VQNScanController::~VQNScanController() = default;

void VQNScanController::loadView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("VQNScanView"));
    view->setStyleSheet(QStringLiteral("#VQNScanView { background: black; }"));
    auto* title = new QLabel(QStringLiteral("扫一扫"), view);
    title->setStyleSheet(QStringLiteral("color: white"));
    title->setGeometry(20, 10, 200, 40);
    closeButton = new QPushButton(QStringLiteral("关闭"), view);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(20, 60, 80, 40);
    searchButton = new QPushButton(QStringLiteral("搜索"), view);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    searchButton->setGeometry(110, 60, 80, 40);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        if (cancelBlock)
            cancelBlock();
    });
    connect(searchButton, &QPushButton::clicked, this, [this] {
        if (popupSearchControllerBlock)
            popupSearchControllerBlock();
    });
    setView(view);
}

void VQNScanController::processScannedCode(const QString& code)
{
    VQSoundService::playSound(2);
    std::optional<VQSearchProductsControl::Products> found;
    std::shared_ptr<VQObject> match;
    VQSearchProductsControl::searchProductsWithKeywords(
        code, [&](const std::optional<VQSearchProductsControl::Products>& products,
                  const std::shared_ptr<VQObject>& result) {
            found = products;
            match = result;
        });
    if (auto product = std::dynamic_pointer_cast<VQProduct>(match)) {
        processSelectProduct(product, code);
    } else if (auto label = std::dynamic_pointer_cast<VQSummaryItem>(match)) {
        if (selectSummaryItemBlock)
            selectSummaryItemBlock(*label);
    } else if (found && !found->isEmpty()) {
        if (searchProductsBlock)
            searchProductsBlock(code);
    } else {
        processSelectProduct(nullptr, code);
    }
}

void VQNScanController::processSelectProduct(const ProductPtr& product, const QString& code)
{
    if (!product) {
        if (alertViewForScanControllerBlock)
            alertViewForScanControllerBlock(code);
        return;
    }
    if (selectProductBlock)
        selectProductBlock(product);
}
