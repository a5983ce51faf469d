// The retail cart view model's side of the cart controller.
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"

#include "core/database/VQObject.h"

void VQNRetailShoppingCartViewModel::setShoppingCartManager(std::shared_ptr<VQNShoppingCartManager> manager)
{
    shoppingCartManager_ = std::move(manager);
}

void VQNRetailShoppingCartViewModel::bindShoppingCartManager()
{
}

void VQNRetailShoppingCartViewModel::modifyShoppingCartData(const std::shared_ptr<VQObject>&, const platform::Decimal&)
{
}

void VQNRetailShoppingCartViewModel::didSelectRowForNoSale(const std::shared_ptr<VQObject>&)
{
}

void VQNRetailShoppingCartViewModel::handOrderNoticeToShoppingCartManager()
{
}

void VQNRetailShoppingCartViewModel::clearShoppingCartWithCompletion(std::function<void(bool)>)
{
}

void VQNRetailShoppingCartViewModel::clearForSale()
{
}

void VQNRetailShoppingCartViewModel::chooseMember()
{
}
