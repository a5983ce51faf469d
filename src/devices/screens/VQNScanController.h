#pragma once

#include "core/screens/VQViewController.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class VQProduct;
class VQSummaryItem;

// The camera scanner, shown as a child screen of a sale screen. Camera
// decoding is not here yet: each code read (processScannedCode) is looked up
// in the product search and reported through one block, on the main thread.
// A code that finds nothing raises the not-found block, so the screen can say
// so; the scanner stays open for the next code.
class VQNScanController : public VQViewController {
    Q_OBJECT
public:
    using ProductPtr = std::shared_ptr<VQProduct>;

    explicit VQNScanController(QObject* parent = nullptr);
    ~VQNScanController() override;

    std::function<void()> cancelBlock;
    std::function<void()> popupSearchControllerBlock;
    std::function<void(const ProductPtr& product)> selectProductBlock;
    std::function<void(const VQSummaryItem& summaryItem)> selectSummaryItemBlock;
    std::function<void(const QString& code)> searchProductsBlock;
    std::function<void(const QString& code)> alertViewForScanControllerBlock;

    // One code read: exactly one product, a scale label, several products
    // (the search popup's work) or nothing found.
    void processScannedCode(const QString& code);
    // A chosen product goes on; none means the code found nothing.
    void processSelectProduct(const ProductPtr& product, const QString& code);

    QPointer<QPushButton> closeButton;
    QPointer<QPushButton> searchButton;

protected:
    void loadView() override;
};
