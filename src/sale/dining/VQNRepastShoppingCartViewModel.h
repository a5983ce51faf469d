#pragma once

#include "platform/uikit/IndexPath.h"
#include "platform/uikit/ObservableProperty.h"
#include "platform/uikit/ValueStream.h"
#include "sale/order/VQOrderManager.h"
#include "stock/VQModeDatasHelper.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class VQHangOrder;
class VQItem;
class VQMember;
class VQNHangOrderManager;
class VQNLocalCoupon;
class VQNLockPromotionComboGroup;
class VQNNotificationCenterModel;
class VQNRepastCartPendingServices;
class VQNReservationDeposit;
class VQNShoppingCartManager;
class VQNStore;
class VQNSupplier;
class VQOrderNotice;
class VQShoppingCard;

// The view model of the dining screen's cart panel, in every working mode:
// sale (1), refund (2), append to a parked order (9) and the no-sale modes
// stock count (3), transfer in (4), sold-out estimate (6), goods ordering (7),
// discard (8) and purchasing (10); mode 5 has no layout of its own.
// It keeps no lines: the sale lines are the order engine's, the no-sale lines
// the mode list it shares with the cart controller. Everything the panel shows
// is an observable property; the panel's table asks it for sections, rows and
// heights and hands it every tap, swipe and cell edit; the screen is reached
// through block outlets (an outlet not set is skipped). Main thread only; its
// observers hold it weakly.
class VQNRepastShoppingCartViewModel : public QObject {
    Q_OBJECT
public:
    template <class T>
    using Property = platform::ObservableProperty<T>;
    using Coupons = QList<std::shared_ptr<VQNLocalCoupon>>;
    using Cards = QList<std::shared_ptr<VQShoppingCard>>;
    using IndexPath = platform::ui::IndexPath;
    using Section = VQOrderManager::Section;
    using HangOrders = QList<std::shared_ptr<VQHangOrder>>;

    // Edit types of the cells and headers: 0 removes, 1 lowers by one.
    static constexpr int kEditDelete = 0;
    static constexpr int kEditLower = 1;
    // The table's delete style of a swipe.
    static constexpr int kEditingStyleDelete = 1;

    explicit VQNRepastShoppingCartViewModel(QObject* parent = nullptr);
    ~VQNRepastShoppingCartViewModel() override;

    // ---- Collaborators and cart state ----
    Property<std::shared_ptr<VQOrderManager>> orderManager;
    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager() const { return shoppingCartManager_; }
    // Set by the screen before initData; the controller's refresh pulses are
    // repeated into refreshTableStatus from then on.
    void setShoppingCartManager(std::shared_ptr<VQNShoppingCartManager> manager);
    // The cart side of parked orders; made by initBind (null before).
    std::shared_ptr<VQNHangOrderManager> hangOrderManager() const { return hangOrderManager_; }
    Property<std::shared_ptr<VQMember>> member;
    Property<std::int64_t> modeStatus{1};
    // The no-sale lines: the very list the cart controller holds (made by initBind).
    std::shared_ptr<VQModeDataList> modeDataList;
    Property<std::optional<Coupons>> promotionCoupons;
    Property<std::shared_ptr<VQOrderNotice>> orderNotice;
    Property<std::shared_ptr<VQNReservationDeposit>> reservationDeposit;
    Property<std::shared_ptr<VQNSupplier>> defaultSupplier;
    Property<std::int64_t> fetchOrderCount{0};
    Property<bool> isFetchLoading{false};
    Property<bool> isRefreshProductView{false};

    // ---- Geometry (points) ----
    Property<double> placeViewHeight{0};
    Property<double> saleViewHeight{0};
    Property<double> noSaleViewHeight{0};
    Property<double> tableViewHeight{0};
    // A pulse: every YES asks for a refresh cycle (0.1 s after the last of a
    // burst: totals, heights, controls); the panel reloads on tableReloadRequests().
    Property<bool> refreshTableStatus{false};

    // ---- Visibility (true hides) ----
    Property<bool> saleViewHidden{true};
    Property<bool> hangOrderControlViewHidden{true};
    Property<bool> fetchOrderControlViewHidden{false};
    Property<bool> chooseMemberViewHidden{false};
    Property<bool> memberViewHidden{true};
    Property<bool> taxFeeAndServiceFeeViewHidden{true};
    Property<bool> bottomViewForNOSaleModeHidden{true};
    Property<bool> flowInViewHidden{true};
    Property<bool> purchasingViewHidden{true};
    Property<bool> bookingViewHidden{true};
    Property<bool> auditStockViewHidden{true};
    Property<bool> countStockViewHidden{true};
    Property<bool> discardViewHidden{true};
    // Bound by the panel, never assigned.
    Property<bool> totalViewHidden{false};
    Property<bool> receiptViewHidden{false};

    // ---- Texts and images ----
    Property<QString> fetchOrderButtonTitle;
    Property<QString> clearForHangOrderButtonTitle;
    Property<QString> hangOrderForHangOrderButtonTitle;
    Property<QString> receiptButtonTitle;
    Property<QColor> fetchOrderButtonTextColor;
    Property<QString> chooseMemberText;
    Property<QString> memberName;
    Property<QString> memberPoint;
    Property<QString> memberBalance;
    Property<QString> couponQuantity{QStringLiteral("0")};
    // The name of the coupon button's image: "n_coupon_gray" or "n_coupon_red".
    Property<QString> couponButtonImage{QStringLiteral("n_coupon_gray")};
    Property<QString> totalQuantity;
    Property<QString> totalAmount;
    Property<QString> totalDiscount;
    Property<QString> taxFeeAndServiceFee;
    Property<QString> totalAmountForReceiptView;
    Property<QString> okTitleForNOSaleMode;
    Property<QString> okForNOSaleMode;
    Property<QString> totalAmountForBookingView;
    Property<QString> clearButtonForFlowInViewTitle;
    Property<QString> clearButtonForPurchasingViewTitle;
    Property<QString> clearButtonForBookingViewTitle;
    Property<QString> clearButtonForAuditStockTitle;
    Property<QString> clearButtonForCountStockTitle;
    Property<QString> clearButtonForDiscardTitle;
    Property<QString> fullRecoveryButtonForAuditStockTitle;
    Property<QString> printlabelForFlowInView;
    // Bound by the panel, never assigned (stay null).
    Property<QString> memberCurrPoint;
    Property<QString> totalAmountForFlowInView;

    // ---- Outlets (an outlet not set is skipped) ----
    std::function<void()> resetToSaleModeBlock;
    std::function<void(const std::shared_ptr<VQItem>& item)> didSelectRowForSaleBlock;
    std::function<void(const std::shared_ptr<VQNLockPromotionComboGroup>& group)> popupSelectedShoppingCartHeaderViewBlock;
    // The parked orders received from the host (none on the host), animated.
    std::function<void(const std::optional<HangOrders>& hangOrders, bool animated)> popupFetchOrderControllerForMarkBlock;
    std::function<void(bool animated)> popupFetchOrderControllerForTableNumberBlock;
    std::function<void(const QString& title, const QString& markNO, std::int64_t guiderUid, const QString& remarks,
                       const std::shared_ptr<VQOrderManager>& order)>
        popupHangOrderControllerForMarkBlock;
    std::function<void(const std::shared_ptr<VQOrderManager>& order)> popupHangOrderControllerForTableNumberBlock;
    std::function<void(const std::shared_ptr<VQHangOrder>& hangOrder)> showInputAddHangOrderInfoViewBlock;
    std::function<void()> pushMemberSearchControllerBlock;
    std::function<void()> pushMemberControllerBlock;
    std::function<void(bool isRefund, const std::shared_ptr<VQOrderManager>& orderManager,
                       const std::shared_ptr<VQOrderNotice>& orderNotice)>
        pushPayControllerBlock;
    std::function<void(const std::optional<Coupons>& coupons)> pushCouponListController;
    std::function<void(const QList<std::shared_ptr<VQNNotificationCenterModel>>& types,
                       const std::shared_ptr<VQNNotificationCenterModel>& selected)>
        pushNotificationCenterControllerBlock;
    std::function<void(std::function<void(double centerX)> completion)> messageButtonCenterXBlock;
    std::function<void(const QList<std::shared_ptr<VQNStore>>& stores,
                       std::function<void(const std::shared_ptr<VQNStore>& store)> completion)>
        popupStorelSelectionViewBlock;
    std::function<void(std::int64_t modeStatus, const QString& defaultRemarks,
                       std::function<void(const QString& remarks, bool cancelled)> completion)>
        popupRemarksBlock;
    std::function<void()> popupPrintLabelControllerBlock;
    std::function<void(std::function<void(const platform::Decimal& advancePayment, const QString& remarks)> completion)>
        popupInputAdvancePaymentAndRemarksControllerBlock;

    // The no-sale documents (their owners install theirs; the default does nothing).
    std::shared_ptr<VQNRepastCartPendingServices> pendingServices;

    // ---- Start-up, layout, clearing ----
    // Once, when the panel binds: initBind, localization, language notices.
    void initData();
    void initBind();
    void localization();
    void refreshModeData();
    void hideAllModeView();
    void refreshNOSaleMode();
    void refreshFetchOrderButtonTextColor();
    void refreshTaxFeeAndServiceFeeUI();
    void processFetchOrderControlViewHidden();
    // The panel's clear button: asks "是否清空列表", then clearOrder.
    void clearForSale();
    // The same behind the reduce right in sale mode (the panel's clear button).
    void clearForSaleWithAuth();
    void clearOrder();
    void resetShoppingCart();
    void hangOrderSuccess();
    void clearMemberData();
    void resetManagerData();
    void clearGuider();
    // The no-sale clear buttons.
    void clearShoppingCart();
    bool isFetchFromHangOrderStatus() const;
    void setFetchFromHangOrderStatus(bool value);
    // The panel's reload requests: refreshTableStatus with its first value
    // dropped, only YES, throttled 0.1 s on the platform clock.
    std::shared_ptr<platform::ValueStream<bool>> tableReloadRequests();

    // ---- Totals and bottom captions ----
    void refreshSale();
    void updateBottomUI();
    void updateBottomUIForSale();
    double totalQuantityForCartList() const;
    void displayTaxFeeAndServiceFee();
    void refreshCountStock();
    void refreshAuditStock();
    void refreshFlowIn();
    void refreshPurchasing();
    void refreshBooking();
    void refreshDiscard();
    void refreshClearButtonTitleForNOSaleMode();
    void updateBottomUIForCount();
    void updateBottomUIForAuditStock();
    void updateBottomUIForFlowIn();
    void updateBottomUIForPurchasing();
    void updateBottomUIForBooking();
    void updateBottomUIForDiscard();

    // ---- The line list ----
    enum class ListKind { None, Beauty, Flat, Grouped, NoSale };
    // Which list the table shows in the current mode and edition.
    ListKind listKind() const;
    // What the panel puts in a section header or footer.
    enum class HeaderKind {
        None,              // no view
        Empty,             // an empty 0.1-high view
        SaleHeader,        // the flat list's column header
        SaleNewHeader,     // the grouped list's line or combo header
        WithProductUnit,   // the stock-count column header
        ProductAudit,      // the sold-out estimate column header
        Discardt           // the transfer, ordering, discard and purchasing column header
    };
    enum class FooterKind { None, Empty, SubtotalFooter };
    HeaderKind headerKindForSection(int section) const;
    FooterKind footerKindForSection(int section) const;
    // The reuse identifier of a row's cell ("" in a mode without rows).
    QString cellIdentifierForRow() const;
    int numberOfSections() const;
    int numberOfRowsInSection(int section) const;
    double heightForHeaderInSection(int section) const;
    double heightForFooterInSection(int section) const;
    double cellHeightForRowAtIndexPath(const IndexPath& indexPath) const;
    // The grouped entry of a section, or none past the end.
    std::optional<Section> sectionDataAtIndex(int section) const;
    // The sale line of a row in the current list, or null.
    std::shared_ptr<VQItem> itemForRowAtIndexPath(const IndexPath& indexPath) const;
    // The no-sale entry of a row, or none.
    std::optional<VQModeDataEntry> modeDataAtRow(int row) const;
    static double getHeaderViewHeitWithData(const std::optional<Section>& data);
    double getFooterViewHeitWithData(const std::optional<Section>& data) const;
    // Row height of one line in the flat or beauty list.
    static double flatCellHeightForItem(VQItem& item);
    static double beautyCellHeightForItem(VQItem& item);
    static double groupedCellHeightForItem(const VQItem& item);
    // A tap on a row; the panel deselects it afterwards.
    void didSelectRowAtIndexPath(const IndexPath& indexPath);
    // A swipe's commit.
    void commitEditingStyle(int editingStyle, const IndexPath& indexPath);
    // The grouped header's tap on a combo.
    void didSelectedShoppingCartHeaderView(const std::shared_ptr<VQNLockPromotionComboGroup>& group);

    // Edits asked by the cells and headers. In sale mode each removal or
    // lowering passes the cashier's reduce right first.
    void editItemForNShoppingCartSaleCell(const std::shared_ptr<VQItem>& item, int editType);
    void editItemForNShoppingCartBeautyCell(const std::shared_ptr<VQItem>& item, int editType);
    void editItemForShoppingCartSaleCellNewHeaderViewForItem(const std::shared_ptr<VQItem>& item, int editType);
    void editItemForShoppingCartSaleCellNewHeaderViewForCombo(const std::shared_ptr<VQNLockPromotionComboGroup>& group,
                                                               int editType);
    void changeGuiderShowState();
    void didSelectRowForSaleAtItem(const std::shared_ptr<VQItem>& item);
    void processModifyItemForSale(const std::shared_ptr<VQItem>& item, double incQuantity);
    void processDeleteItemForSale(const std::shared_ptr<VQItem>& item);
    void removeShoppingCartWithIndexPath(const IndexPath& indexPath);
    void removeDataForNOSaleMode(const VQModeDataEntry& entry);

    // ---- Parked orders ----
    void fetchOrder();
    void hangOrAppendOrderForSale();
    void addToHangOrderWithGuiderUid(std::int64_t guiderUid, const QString& remark, std::int32_t peoples);
    void fetchOrderToSale(const HangOrders& hangOrders);
    void addToHangOrder(const std::shared_ptr<VQHangOrder>& hangOrder);
    void resetFetchFromHangOrderStatus();
    void clearHangOrderDataForSale();
    void queryCustomerPassproductLimit(const HangOrders& hangOrders);
    void hangOrderWithMark(const QString& markNO, std::int64_t guiderUid, const QString& remarks);
    void refreshFetchCount();
    void socketForExtensionFromData(const QJsonObject& reply);

    // ---- Member, coupons, pay, next step ----
    void chooseMember();
    void pushMemberController();
    void pushMemberSearchController();
    void processMember(const std::shared_ptr<VQMember>& member, const std::optional<Cards>& customerShoppingCardList);
    void updateMember(const std::shared_ptr<VQMember>& member);
    void refreshPromotionCoupons(const std::optional<Coupons>& coupons);
    void refreshSelectCoupon();
    void receipt();
    void actualReceipt();
    void webReport();
    void nextStep();
    void coupon();

    // ---- Sold-out estimate (mode 6) ----
    // Sends the estimate list without asking: the dining edition's estimate
    // document, other editions' stocktaking document; on success the list's
    // figures become the local stock, the list and the pending estimates go
    // and the screen returns to sale mode.
    void requestAuditStock();
    // The full-recovery button: "暂无估清商品" with an empty list, else asks
    // and runs requestFullAuditStock on "确定".
    void fullRecoveryForAuditStock();
    // The dining edition puts every listed product back on normal sale; other
    // editions submit an estimate of 100 for each listed product.
    void requestFullAuditStock();
    // After a finished sale: the fetched flag falls; a web-shop notice is
    // marked sold (in its table too) and dropped.
    void resetOtherData();

private:
    // Runs `action` when the signed-in cashier may reduce the cart (sale mode
    // only; other modes run it at once); a refused prompt runs nothing.
    void guardReduce(std::function<void()> action);
    void editItem(const std::shared_ptr<VQItem>& item, int editType);
    void applyItemEdit(const std::shared_ptr<VQItem>& item, int editType);
    void runRefreshCycle();
    // After an estimate or a full recovery went through: the list and the
    // pending estimates go, the products are read again.
    void resetAfterEstimate();
    bool isSaleMode() const;
    bool isNoSaleListMode() const;
    bool isProtectedItem(const VQItem& item) const;
    std::int64_t mode() const { return modeStatus.get(); }

    std::shared_ptr<VQNShoppingCartManager> shoppingCartManager_;
    std::shared_ptr<VQNHangOrderManager> hangOrderManager_;
    std::shared_ptr<platform::ValueStream<bool>> reloadRequests_;
    bool bound_ = false;
};
