#pragma once

#include "platform/decimal/Decimal.h"
#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ObservableProperty.h"
#include "stock/VQModeDatasHelper.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class VQBooking;
class VQItem;
class VQMember;
class VQNLocalCoupon;
class VQNNotificationCenterModel;
class VQNReservationDeposit;
class VQNShoppingCartManager;
class VQNStore;
class VQNSupplier;
class VQObject;
class VQOrderManager;
class VQOrderNotice;
class VQShoppingCard;
class VQTextField;
class VQNRetailCartPendingServices;

// The view model of the retail screen's cart panel, in every working mode:
// sale (1), refund (2) and the no-sale modes stock count (3), transfer-in (4),
// delivery request (5), sold-out estimate (6), goods ordering (7), discard
// (8) and purchasing (10). Everything the panel shows is an observable
// property; the panel's list asks it for rows and the rules behind each
// row's stepper; the rest of the system is reached through block outlets.
// In sale and refund it reads the screen's order engine, in the no-sale
// modes the mode list it shares with the cart controller. Main thread only;
// its observers hold it weakly.
class VQNRetailShoppingCartViewModel : public QObject {
    Q_OBJECT
public:
    template <class T>
    using Property = platform::ObservableProperty<T>;
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;
    using Cards = QList<std::shared_ptr<VQShoppingCard>>;
    using IndexPath = platform::ui::IndexPath;

    explicit VQNRetailShoppingCartViewModel(QObject* parent = nullptr);
    ~VQNRetailShoppingCartViewModel() override;

    // ---- Working context ----
    Property<std::int64_t> modeStatus{1};
    Property<std::shared_ptr<VQOrderManager>> orderManager;
    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager() const { return shoppingCartManager_; }
    void setShoppingCartManager(std::shared_ptr<VQNShoppingCartManager> manager);
    Property<std::shared_ptr<VQMember>> member;
    // The lines of the no-sale mode: the very list the cart controller holds.
    std::shared_ptr<VQModeDataList> modeDataList;
    Property<std::optional<Coupons>> promotionCoupons;
    Property<std::shared_ptr<VQOrderNotice>> orderNotice;
    Property<std::shared_ptr<VQNSupplier>> defaultSupplier;
    Property<std::shared_ptr<VQNReservationDeposit>> reservationDeposit;
    Property<std::optional<IndexPath>> firstResponderForIndexPath;
    // A pulse: every assignment reloads the panel's list and, 0.1 s after
    // the last of a burst, recomputes the totals.
    Property<bool> refreshTableStatus;

    // ---- Display state ----
    Property<bool> memberBgViewHidden;
    Property<bool> chooseMemberViewHidden;
    Property<QString> chooseMemberText;
    Property<bool> memberViewHidden;
    Property<QString> memberName;
    Property<QString> memberPoint;
    Property<QString> memberBalance;
    Property<QColor> memberBalanceLabelTextColor;
    Property<QString> couponQuantity;
    Property<QColor> couponQuantityLabelTextColor;
    // The name of the coupon button's image: "n_coupon_gray" or "n_coupon_red".
    Property<QString> couponButtonImage;
    Property<bool> noSaleBgViewHidden;
    Property<bool> printLabelBgViewHidden;
    Property<QString> printLabelText;
    Property<bool> totalViewHidden;
    Property<QString> quantity;
    Property<QString> quantityTitle;
    Property<QString> amount;
    Property<QString> amountTitle;
    Property<QString> promotion;
    Property<QString> promotionTitle;
    Property<bool> taxFeeViewHidden;
    Property<QString> taxFee;
    Property<QString> taxFeeTitle;
    Property<bool> serviceFeeViewHidden;
    Property<QString> serviceFee;
    Property<QString> serviceFeeTitle;
    Property<double> totalViewWidth;
    Property<double> totalViewXPos;
    Property<QString> amountForNoSale;
    Property<QString> amountTitleForNoSale;
    Property<bool> clearViewHidden;
    Property<QString> clear;
    Property<QString> receiptTitle;
    Property<QString> receiptText;
    Property<QColor> receiptButtonBackgroundColor;

    // ---- Outlets (an outlet not set is skipped) ----
    std::function<void(const std::shared_ptr<VQItem>& item)> didSelectRowForSaleBlock;
    std::function<void()> pushMemberSearchControllerBlock;
    std::function<void()> pushMemberControllerBlock;
    std::function<void(bool isRefund, const std::shared_ptr<VQOrderManager>& orderManager,
                       const std::shared_ptr<VQOrderNotice>& orderNotice)>
        pushPayControllerBlock;
    std::function<void()> popupScanControllerBlock;
    std::function<void(const QString& keyword)> searchProductBlock;
    std::function<void(VQTextField* textField, const IndexPath& indexPath)> addSmallDigitalKeyboardToTextFieldBlock;
    std::function<void()> removeSmallDigitalKeyboardBlock;
    std::function<void(std::int64_t modeStatus, const QString& defaultRemarks,
                       std::function<void(const QString& remarks, bool cancelled)> completion)>
        popupRemarksBlock;
    std::function<void(const QList<std::shared_ptr<VQNStore>>& stores,
                       std::function<void(const std::shared_ptr<VQNStore>& store)> completion)>
        popupStorelSelectionViewBlock;
    std::function<void()> resetToSaleModeBlock;
    std::function<void(const Coupons& coupons)> pushCouponListController;
    // Invoked by the panel: the message centre on a notice type, and the
    // horizontal centre of the screen's message button for its notice popup.
    std::function<void(const QList<std::shared_ptr<VQNNotificationCenterModel>>& types,
                       const std::shared_ptr<VQNNotificationCenterModel>& selected)>
        pushNotificationCenterControllerBlock;
    std::function<void(std::function<void(double centerX)> completion)> messageButtonCenterXBlock;
    std::function<void()> popupPrintLabelControllerBlock;
    std::function<void(std::function<void(const platform::Decimal& advancePayment, const QString& remarks)> completion)>
        popupInputAdvancePaymentAndRemarksControllerBlock;
    std::function<void(const VQModeDataEntry& row)> selectSupplierBlock;

    // What other parts of the system do for this panel (the totals line of
    // transfer and purchase lines); a default until their owners install theirs.
    std::shared_ptr<VQNRetailCartPendingServices> pendingServices;

    // ---- Wiring ----
    // Wires the observers and ends with the start-up defaults; once, by the panel.
    void initBind();

    // ---- Display and totals ----
    void localization();
    void refreshModeData();
    void refreshMainColor();
    void updateBottomUI();
    void refreshSale();
    void refreshRefund();
    void refreshFlowIn();
    void refreshPurchasing();
    void refreshBooking();
    void refreshAuditStock();
    void refreshCountStock();
    void refreshDiscard();
    void updateBottomUIForSale();
    void updateBottomUIForCount();
    void updateBottomUIForAuditStock();
    void updateBottomUIForFlowIn();
    void updateBottomUIForPurchasing();
    void updateBottomUIForBooking();
    void updateBottomUIForDiscard();
    void refreshSaleOrRefund();
    void totalViewAndMemberViewHidden(bool hidden);
    void processNoSaleViewHieedn(bool hidden);
    void displayTaxFeeAndServiceFee();
    void refreshClearView();

    // ---- The action button ----
    void ok();
    void receipt();
    void actualReceipt();
    void webReport();
    // After a finished sale: the loaded web-shop notice is marked sold (in the
    // database too) and dropped.
    void resetOtherData();

    // ---- The list: rows, their steppers and row taps ----
    static int numberOfSections() { return 1; }
    int numberOfRowsInSection(int section) const;
    static double cellHeightForRowAtIndexPath(const IndexPath&) { return 60; }
    static double heightForHeaderInSection(int) { return 40; }
    // The sale line of a row, or null.
    std::shared_ptr<VQItem> itemAtRow(int row) const;
    // The no-sale entry of a row, or none.
    std::optional<VQModeDataEntry> modeDataAtRow(int row) const;
    // Before a stepper raises a line: whether it may (now or later).
    void verifyCanModifyQuantity(const std::shared_ptr<VQItem>& item, double increment,
                                 std::function<void(bool allowed)> completion);
    // A line's stepper settled on a new quantity; `restoreStepper` puts the
    // stepper back to the line's quantity when the change is refused.
    void changeItemQuantity(const std::shared_ptr<VQItem>& item, const platform::Decimal& quantity,
                            std::function<void()> restoreStepper);
    // A no-sale row's stepper settled on a quantity.
    void modifyNoSaleRowQuantity(const VQModeDataEntry& row, const platform::Decimal& quantity);
    // A no-sale row's supplier button.
    void selectSupplierForRow(const VQModeDataEntry& row);
    // A sale line from a loaded web-shop order or a paid online order: changed only by clearing the cart.
    bool isProtectedItem(const VQItem& item) const;
    void showProtectedItemAlert() const;
    // A tap on a row; true when the row is to stay selected.
    bool didSelectRowAtIndexPath(const IndexPath& indexPath);

    // The five titles of the no-sale column header in the current mode.
    struct StockCountHeaderTitles {
        QString code, name, additional, quantity, supplier;
    };
    StockCountHeaderTitles retailStockCountCellHeaderViewTitles() const;

    // ---- Line editing ----
    void didSelectRowForSaleAtItem(const std::shared_ptr<VQItem>& item);
    void processModifyItemForSale(const std::shared_ptr<VQItem>& item, double incQuantity);
    void processDeleteItemForSale(const std::shared_ptr<VQItem>& item);
    void modifyItemQuantityWithItem(const std::shared_ptr<VQItem>& item, const platform::Decimal& quantity);
    void addSmallDigitalKeyboardToTextField(VQTextField* textField, const IndexPath& indexPath);
    void removeSmallDigitalKeyboard();

    // ---- No-sale documents ----
    // Each sends the list only after the cashier confirmed; a failure keeps
    // the list, the pending changes and the mode, so it can be sent again.
    // Stock count (3): confirmation, the count rights, then the cloud.
    void count();
    void requestCount();
    void commit();
    // Sold-out estimate (6): the retail cart sends none.
    void auditStock();
    // Discard (8): remarks, then the cloud.
    void discard();
    void requestDiscardWithRemarks(const QString& remarks);
    // After any submitted no-sale document: the counted stock into the
    // product table, the pending changes and the goods order dropped, the
    // list emptied; then a whole product reload is announced.
    void resetShoppingCartForNOSaleMode();
    void updateLocalProductStock();
    // Empties the list (a new count instead of the pending one).
    void removeAllForNoSaleMode();
    // Transfer-in (4): the source store, remarks, then the cloud.
    void flowIn();
    void processStoreSelectionWithStores(const QList<std::shared_ptr<VQNStore>>& stores);
    // Sends a transfer-in (store given) or a purchase (no store) of the
    // current lines; the voucher prints from the lines as sent.
    void requestFlowInWithStore(const std::shared_ptr<VQNStore>& store, std::int32_t confirmationRequired,
                                const platform::Decimal& paid, const QString& remarks);
    // Purchasing (10): the screen collects amount and remarks and confirms.
    void purchasing();
    // The print-label control: the label screen for the listed lines, or an alert without any.
    void printLabel();
    // The supplier of every transfer or purchase line (0 for none).
    void addDefineSupplier(const std::shared_ptr<VQNSupplier>& supplier);
    // Goods ordering (5, 7): remarks, then "保存" keeps it here, "申请" sends it.
    void booking();
    void saveBooking(const std::shared_ptr<VQBooking>& booking);
    void requestBooking(const std::shared_ptr<VQBooking>& booking);
    // Loads a former goods order into the list, replacing what it held.
    void reuseBooking(const std::shared_ptr<VQBooking>& booking);

    // ---- Member and coupons ----
    void processMember(const std::shared_ptr<VQMember>& member, const std::optional<Cards>& customerShoppingCardList);
    void updateMember(const std::shared_ptr<VQMember>& member);
    void refreshPromotionCoupons(const std::optional<Coupons>& coupons);
    void refreshSelectCoupon();
    void chooseMember();
    void pushMemberController();
    void pushMemberSearchController();
    void scan();
    void searchProduct(const QString& keyword);
    void coupon();

    // ---- Clearing ----
    void clearShoppingCart();
    void clearShoppingCartAuth();
    void resetShoppingCart();

private:
    void intiData();
    // What this panel asks of the cart controller (nothing without one).
    // Shares the mode list and makes the controller follow this view model.
    void bindShoppingCartManager();
    void modifyShoppingCartData(const VQModeDataEntry& row, const platform::Decimal& quantity);
    void didSelectRowForNoSale(const VQModeDataEntry& row);
    void handOrderNoticeToShoppingCartManager();
    void clearShoppingCartWithCompletion(std::function<void(bool cleared)> completion);
    void clearForSale();
    bool hasSelectedBooking() const;
    // The money sign followed by a figure.
    static QString money(const QString& figure);
    bool isSaleOrRefund() const;
    std::int64_t mode() const { return modeStatus.get(); }

    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager_;
    bool bound_ = false;
};
