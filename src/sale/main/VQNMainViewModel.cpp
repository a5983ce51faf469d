#include "sale/main/VQNMainViewModel.h"

#include "sale/dining/VQNRepastShoppingCartViewModel.h"
#include "sale/retail/MainScreenChecks.h"

VQNMainViewModel::VQNMainViewModel(QObject* parent)
    : QObject(parent)
{
}

VQNMainViewModel::~VQNMainViewModel()
{
    for (const auto& token : noticeTokens_)
        platform::NotificationCenter::defaultCenter().removeObserver(token);
}

void VQNMainViewModel::refreshCart()
{
    if (shoppingCartViewModel)
        shoppingCartViewModel->refreshTableStatus.set(true);
}
