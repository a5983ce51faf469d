#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/ValueStream.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace mainscreen {
class SyncNoticeThrottle;
}
class VQMember;
class VQNItem;
class VQNRetailShoppingCartViewModel;
class VQNShoppingCartManager;
class VQOrderManager;
class VQProduct;
class VQSummaryItem;

// The view model of the retail main screen: holds the screen's working mode,
// order engine, cart controller and cart panel's view model; turns a searched,
// scanned or weighed product into a cart line (or into the quantity editor of
// a no-sale mode); asks and stores the day price of time-price products;
// switches the working modes and resumes an unfinished stock count or
// sold-out estimate; and guards the function menu, the settings and the
// handover. It reaches the screen only through the blocks below and the
// person at the counter through the prompt interface. Main thread only.
class VQNRetailMainViewModel : public QObject {
    Q_OBJECT
public:
    using ProductPtr = std::shared_ptr<VQProduct>;
    using ProductBlock = std::function<void(const ProductPtr& product)>;

    explicit VQNRetailMainViewModel(QObject* parent = nullptr);
    ~VQNRetailMainViewModel() override;

    platform::ObservableProperty<std::int64_t> modeStatus{0};
    platform::ObservableProperty<std::shared_ptr<VQOrderManager>> orderManager;
    platform::ObservableProperty<std::shared_ptr<VQMember>> member;
    // Owned by the screen, like the view model itself.
    QPointer<VQNRetailShoppingCartViewModel> shoppingCartViewModel;
    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager;
    // The product of the last sale or refund pick.
    ProductPtr selectedProduct;

    ProductBlock popupModifyStockControllerBlock;
    ProductBlock popupProductAttributeSelectViewBlock;
    std::function<void()> showCurrentCashierBlock;

    // ---- Set-up and checks before leaving the current work ----
    void initViewModel();
    // After orderManager and shoppingCartViewModel are set: the cart panel
    // follows mode, engine and member; sync notices are observed.
    void initBind();
    void syncNotification(const platform::Notification& notification);
    // Whether the cashier may leave the current work (function menu, mode bar exit).
    void canNextStepWithCompletionBlock(std::function<void(bool canNext)> completion);
    bool isOrderComplete() const;

    // ---- Product to cart line ----
    void didSelectProductWithProduct(const ProductPtr& product);
    void actualTapProduct(const ProductPtr& product);
    void processSaleOrRefund(const ProductPtr& product);
    void processAddToShoppingCartForSaleOrRefund(const ProductPtr& product, double quantity);
    // Whether the time-price question was opened.
    bool processCurrentProduct(const ProductPtr& product, bool ble);
    void getStringFromBlueTooth();
    void addToShoppingCart(const ProductPtr& product, double quantity, const platform::Decimal& sellPrice,
                           const platform::Decimal& discount);
    void tapProductWithSummaryItem(const VQSummaryItem& summaryItem);
    void addItemForProduct(const VQSummaryItem& summaryItem);
    void processPromotion(VQSummaryItem summaryItem);
    void modifyItemFromProductDetailView(const VQNItem& item, bool isManualDiscount);

    // ---- Time price, line changes, member ----
    // The time-price question's answer: 0 "取消", 1 "更改", 2 "确定".
    void answerCurrentProductQuestion(int buttonIndex, bool ble);
    void popupModifyCurrentProductPriceView(const QString& message, std::int64_t modifyProductType, bool ble);
    // The price editor's text, or none for "取消".
    void processModifyCurrentProductPriceForAddProduct(const std::optional<QString>& text, bool ble);
    void verifyCanBuyProduct(const ProductPtr& product, double quantity, std::function<void(bool canBuy)> completion);
    void refreshMember();
    void refreshComputePromotion();

    // ---- Working modes ----
    void switchModeWithModeStatus(std::int64_t mode);
    void processStockUpdateWithModeStatus(std::int64_t mode);
    void processCountStock();
    struct PendingCount {
        QString productUidStr;
        QString productUnitUidStr;
        double modifyStock = 0;
    };
    void joinInCountDataToShoppingCart(const QList<PendingCount>& datas);
    void processAuditStock();
    void tapProductForBooking(const ProductPtr& product);
    void purchasing();

    // ---- Settings and handover ----
    void processPushSettingWithComplete(std::function<void()> complete);
    void showNoticeWithMessage(const QString& message, std::int64_t alertViewStyle, std::function<void()> complete);
    void processPushHandoverWithBlock(std::function<void(bool handoverStatus)> block);
    void actualHandoverWithBlock(std::function<void(bool handoverStatus)> block, bool handoverStatus);

private:
    void refreshCart();
    void addRightAway(const ProductPtr& product, const platform::Decimal& price);

    std::unique_ptr<mainscreen::SyncNoticeThrottle> syncThrottle_;
    // Which pick a scale reading belongs to: a reading for an older pick is dropped.
    std::uint64_t pickSerial_ = 0;
    bool bound_ = false;
};
