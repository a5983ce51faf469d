#include "sale/main/VQNMainViewModel.h"

#include "sale/dining/VQNRepastShoppingCartViewModel.h"

VQNMainViewModel::VQNMainViewModel(QObject* parent)
    : QObject(parent)
{
}

VQNMainViewModel::~VQNMainViewModel() = default;

void VQNMainViewModel::refreshCart()
{
    if (shoppingCartViewModel)
        shoppingCartViewModel->refreshTableStatus.set(true);
}
