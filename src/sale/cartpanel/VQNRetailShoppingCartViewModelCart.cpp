// The retail cart view model's side of the cart controller.
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"

#include "members/VQMember.h"
#include "orders/VQOrderNotice.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/order/VQOrderManager.h"
#include "stock/VQBooking.h"

#include <QPointer>

void VQNRetailShoppingCartViewModel::setShoppingCartManager(std::shared_ptr<VQNShoppingCartManager> manager)
{
    shoppingCartManager_ = std::move(manager);
    if (!shoppingCartManager_)
        return;
    // Every assignment on the controller is repeated here (the list reloads,
    // the totals follow the burst).
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    shoppingCartManager_->refreshTableStatusStream()->subscribe(
        [self](const bool& value) {
            if (self)
                self->refreshTableStatus.set(value);
        },
        this);
    refreshTableStatus.set(shoppingCartManager_->refreshTableStatus());
}

void VQNRetailShoppingCartViewModel::bindShoppingCartManager()
{
    const auto manager = shoppingCartManager_;
    if (!manager)
        return;
    manager->setModeDataList(modeDataList);
    // The controller follows this view model's mode, engine and member.
    VQNShoppingCartManager::followViewModel(manager, *this);
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    manager->setUpdateMemberBlock([self](std::shared_ptr<VQMember> chosen, std::shared_ptr<VQObject>) {
        if (!self)
            return;
        self->updateMember(chosen);
        self->refreshPromotionCoupons(std::nullopt);
    });
}

void VQNRetailShoppingCartViewModel::modifyShoppingCartData(const VQModeDataEntry& row, const platform::Decimal& quantity)
{
    if (shoppingCartManager_)
        shoppingCartManager_->modifyShoppingCartDataWithObj(row, mode(), quantity, platform::Decimal(0));
}

void VQNRetailShoppingCartViewModel::didSelectRowForNoSale(const VQModeDataEntry& row)
{
    if (shoppingCartManager_)
        shoppingCartManager_->didSelectRowForNOSale(row);
}

void VQNRetailShoppingCartViewModel::handOrderNoticeToShoppingCartManager()
{
    if (shoppingCartManager_)
        shoppingCartManager_->setOrderNotice(orderNotice.get());
}

void VQNRetailShoppingCartViewModel::clearShoppingCartWithCompletion(std::function<void(bool)> completion)
{
    if (shoppingCartManager_)
        shoppingCartManager_->clearShoppingCartWithCompletionBlock(std::move(completion));
}

void VQNRetailShoppingCartViewModel::clearForSale()
{
    if (shoppingCartManager_)
        shoppingCartManager_->clearForSale();
}

bool VQNRetailShoppingCartViewModel::hasSelectedBooking() const
{
    return shoppingCartManager_ && shoppingCartManager_->selectedbooking();
}

void VQNRetailShoppingCartViewModel::chooseMember()
{
    if (!shoppingCartManager_)
        return;
    QPointer<VQNRetailShoppingCartViewModel> self(this);
    shoppingCartManager_->chooseMemberWithBlock([self](VQNShoppingCartManager::MemberSelector selector) {
        if (!self)
            return;
        if (selector == VQNShoppingCartManager::MemberSelector::pushMemberController)
            self->pushMemberController();
        else
            self->pushMemberSearchController();
    });
}
