#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/Clock.h"
#include "platform/uikit/ValueStream.h"
#include "stock/VQModeDatasHelper.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class VQBooking;
class VQBookingItem;
class VQDiscardReason;
class VQMember;
class VQNSupplier;
class VQOrderManager;
class VQOrderNotice;
class VQProduct;
class VQProductUnit;
class VQShoppingCard;

// The cart controller of one sale screen: the operations on the whole cart
// (clear with confirmation, reset after a finished sale, attach or detach the
// member and their shopping cards, open the member screens) and, in the
// no-sale working modes, the list of that mode (stock count, transfer-in,
// sold-out estimate, goods ordering, discard, purchasing), one entry per
// product.
//
// Working modes: 1 sale, 2 refund, 3 stock count, 4 transfer-in, 5 delivery
// request, 6 sold-out estimate, 7 goods ordering, 8 discard, 9 append to a
// parked order, 10 purchasing. Modes 5 and 9 keep no list.
//
// Main thread only, no locks. The person at the counter is asked through the
// prompt interface; every answer arrives later on the main thread.
class VQNShoppingCartManager {
public:
    // Which member screen the cart panel opens.
    enum class MemberSelector { pushMemberController, pushMemberSearchController };
    using Cards = QList<std::shared_ptr<VQShoppingCard>>;
    using CompletionBlock = std::function<void(bool cleared)>;
    using SelectorBlock = std::function<void(MemberSelector selector)>;
    using PopupModifyStockControllerBlock = std::function<void(const VQModeDataEntry& entry)>;
    // Shows the given member (none: no member) and refreshes the promotion
    // coupons; the second value is passed on as none here.
    using UpdateMemberBlock = std::function<void(std::shared_ptr<VQMember> member, std::shared_ptr<VQObject> other)>;

    // Wrong job numbers or passwords in a row after which the kiosk's cashier
    // prompt is refused, and for how long (platform clock).
    static constexpr int kMaxCashierFailures = 5;
    static constexpr int kCashierLockSeconds = 60;

    VQNShoppingCartManager();
    ~VQNShoppingCartManager();
    VQNShoppingCartManager(const VQNShoppingCartManager&) = delete;
    VQNShoppingCartManager& operator=(const VQNShoppingCartManager&) = delete;

    // ---- Properties (no side effects) ----
    std::int64_t modeStatus() const { return modeStatus_; }
    void setModeStatus(std::int64_t value) { modeStatus_ = value; }
    std::shared_ptr<VQOrderManager> orderManager() const { return orderManager_; }
    void setOrderManager(std::shared_ptr<VQOrderManager> value) { orderManager_ = std::move(value); }
    std::shared_ptr<VQMember> member() const { return member_; }
    void setMember(std::shared_ptr<VQMember> value) { member_ = std::move(value); }
    // Keeps the controller following a cart view model's mode, engine and
    // member (its observable `modeStatus`, `orderManager` and `member`), for
    // as long as both live.
    template <class CartViewModel>
    static void followViewModel(const std::shared_ptr<VQNShoppingCartManager>& manager, CartViewModel& viewModel)
    {
        const std::weak_ptr<VQNShoppingCartManager> weak = manager;
        viewModel.modeStatus.observe(
            [weak](const std::int64_t& value) {
                if (const auto m = weak.lock())
                    m->setModeStatus(value);
            },
            &viewModel);
        viewModel.orderManager.observe(
            [weak](const std::shared_ptr<VQOrderManager>& value) {
                if (const auto m = weak.lock())
                    m->setOrderManager(value);
            },
            &viewModel);
        viewModel.member.observe(
            [weak](const std::shared_ptr<VQMember>& value) {
                if (const auto m = weak.lock())
                    m->setMember(value);
            },
            &viewModel);
    }
    // The list shared with the cart panel (the same object on both sides).
    std::shared_ptr<VQModeDataList> modeDataList() const { return modeDataList_; }
    void setModeDataList(std::shared_ptr<VQModeDataList> value) { modeDataList_ = std::move(value); }
    std::shared_ptr<VQBooking> selectedbooking() const { return selectedbooking_; }
    void setSelectedbooking(std::shared_ptr<VQBooking> value) { selectedbooking_ = std::move(value); }
    std::shared_ptr<VQOrderNotice> orderNotice() const { return orderNotice_; }
    void setOrderNotice(std::shared_ptr<VQOrderNotice> value) { orderNotice_ = std::move(value); }
    PopupModifyStockControllerBlock popupModifyStockControllerBlock() const { return popupModifyStockControllerBlock_; }
    void setPopupModifyStockControllerBlock(PopupModifyStockControllerBlock block)
    {
        popupModifyStockControllerBlock_ = std::move(block);
    }
    UpdateMemberBlock updateMemberBlock() const { return updateMemberBlock_; }
    void setUpdateMemberBlock(UpdateMemberBlock block) { updateMemberBlock_ = std::move(block); }

    // Change signals: every assignment is sent to the stream's subscribers
    // (the cart panel reloads its table, the sale screen redraws its grid),
    // also when the value is the same as before.
    bool refreshTableStatus() const { return refreshTableStatus_; }
    void setRefreshTableStatus(bool value);
    const std::shared_ptr<platform::ValueStream<bool>>& refreshTableStatusStream() const { return refreshTableStream_; }
    bool isRefreshProductView() const { return isRefreshProductView_; }
    void setIsRefreshProductView(bool value);
    const std::shared_ptr<platform::ValueStream<bool>>& isRefreshProductViewStream() const
    {
        return refreshProductViewStream_;
    }

    // ---- Sale mode ----
    // Modes 1 and 2: asks "是否清空列表"; "确定" empties the cart and reports
    // true, "取消" reports false. Other modes: the no-sale clear, and the
    // completion is not called.
    void clearShoppingCartWithCompletionBlock(CompletionBlock completion);
    void clearForSale();
    // After a finished sale, a parked order or a reservation.
    void resetShoppingCart();
    void clearMemberData();
    void resetManagerData();
    void clearGuider();
    // Marks the web-shop order notice the cart came from as sold, then forgets it.
    void resetOtherData();
    // Gives the member (none: no member) to the engine; the same member object
    // again is not recomputed. The cards go to the engine unless the cashier
    // picks the shopping card at checkout (configuration 174).
    void processMember(std::shared_ptr<VQMember> member, std::optional<Cards> customerShoppingCardList);
    // Member detail when a member is attached, else the member search; on a
    // self-service kiosk only after a cashier's job number and password.
    void chooseMemberWithBlock(SelectorBlock block);
    // The job-number and password prompt, repeated with the reason until a
    // cashier with the back-office right signs in or "取消" is tapped. After
    // kMaxCashierFailures unknown job numbers or wrong passwords in a row it is
    // refused for kCashierLockSeconds.
    void popupCashierPasswordAlertViewWithMessage(const QString& message, MemberSelector sel, SelectorBlock block);

    // ---- No-sale working modes ----
    void addDefaultShoppingCartData(const std::shared_ptr<VQProduct>& product, std::int64_t modeStatus,
                                    const platform::Decimal& quantity, const std::shared_ptr<VQProductUnit>& productUnit,
                                    const std::shared_ptr<VQDiscardReason>& discardReason,
                                    const std::shared_ptr<VQNSupplier>& supplier);
    // giftQuantity is the buy price in purchasing mode and the gift quantity in goods ordering.
    void addShoppingCartData(const std::shared_ptr<VQProduct>& product, std::int64_t modeStatus,
                             const platform::Decimal& quantity, const platform::Decimal& giftQuantity,
                             const std::shared_ptr<VQProductUnit>& productUnit,
                             const std::shared_ptr<VQDiscardReason>& discardReason,
                             const std::shared_ptr<VQNSupplier>& supplier);
    // giftQuantity is the buy price in transfer-in and purchasing mode.
    void modifyShoppingCartData(const std::shared_ptr<VQProduct>& product, std::int64_t modeStatus,
                                const platform::Decimal& quantity, const platform::Decimal& giftQuantity,
                                const std::shared_ptr<VQProductUnit>& productUnit,
                                const std::shared_ptr<VQDiscardReason>& discardReason,
                                const std::shared_ptr<VQNSupplier>& supplier);
    // A change from the list itself (the cart cells' steppers).
    void modifyShoppingCartDataWithObj(const VQModeDataEntry& obj, std::int64_t modeStatus,
                                       const platform::Decimal& quantity, const platform::Decimal& giftQuantity);
    void delShoppingCartDataWithProductUid(std::int64_t productUid, std::int64_t modeStatus);
    // Removes the entry; its product uid as decimal text, "0" in a mode without a list.
    QString delShoppingCartDataWithObj(const VQModeDataEntry& obj, std::int64_t modeStatus);
    std::shared_ptr<VQBookingItem> getBookingItemWithProductUid(std::int64_t productUid) const;
    void didSelectRowForNOSale(const VQModeDataEntry& obj);
    void clearForNOSale();
    // Empties the list and the goods order's items (after a stock document was sent).
    void actualClearForNOSale();
    // Empties the list only (a saved stock count the operator does not resume).
    void removeAllForNoSaleMode();

    // Per-mode operations (the dispatchers above call them).
    void processCountWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                    std::int64_t productUnitUid);
    void delCountWithProductUid(std::int64_t productUid);
    void addFlowInWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                 std::int64_t productUnitUid, const platform::Decimal& buyPrice,
                                 std::int64_t supplierUid);
    void processFlowInWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                     std::int64_t productUnitUid, const platform::Decimal& buyPrice,
                                     std::int64_t supplierUid);
    void delFlowInWithProductUid(std::int64_t productUid);
    void processAuditStockWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                         std::int64_t productUnitUid);
    void delAuditStockWithProductUid(std::int64_t productUid);
    void processBookingWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                      const platform::Decimal& giftQuantity, std::int64_t productUnitUid);
    void delBookingWithProductUid(std::int64_t productUid);
    void processDiscardWithProductUid(std::int64_t productUid, const platform::Decimal& quantity,
                                      std::int64_t reasonUid);
    void delDiscardWithProductUid(std::int64_t productUid);

private:
    VQModeDataList& list();
    // Position of the first entry of the product, or -1.
    qsizetype indexOfProduct(std::int64_t productUid) const;
    void removeAt(qsizetype index);
    bool cashierPromptLocked() const;

    std::int64_t modeStatus_ = 0;
    std::shared_ptr<VQOrderManager> orderManager_;
    std::shared_ptr<VQMember> member_;
    std::shared_ptr<VQModeDataList> modeDataList_;
    std::shared_ptr<VQBooking> selectedbooking_;
    bool refreshTableStatus_ = false;
    bool isRefreshProductView_ = false;
    PopupModifyStockControllerBlock popupModifyStockControllerBlock_;
    UpdateMemberBlock updateMemberBlock_;
    std::shared_ptr<VQOrderNotice> orderNotice_;
    std::shared_ptr<platform::ValueStream<bool>> refreshTableStream_;
    std::shared_ptr<platform::ValueStream<bool>> refreshProductViewStream_;
    // The kiosk prompt's failures in a row and, once refused, until when
    // (platform monotonic clock).
    int cashierFailures_ = 0;
    std::optional<platform::Clock::Duration> cashierLockedUntil_;
    // Alive while this object is: prompt answers that arrive after it is gone do nothing.
    std::shared_ptr<int> alive_;
};
