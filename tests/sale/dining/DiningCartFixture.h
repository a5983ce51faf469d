#pragma once

#include "../cartpanel/CartPanelFixture.h"

#include "foundation/money/VQCurrentLocaleControl.h"
#include "restaurant/VQNHangOrderManager.h"
#include "sale/dining/VQNRepastShoppingCartViewModel.h"

#include <QString>

#include <memory>

namespace diningcarttest {

using cartpaneltest::Kind;
using cartpaneltest::kCashier;
using cartpaneltest::kManager;

// A dining cart view model as the dining screen and its panel make it: over
// the screen's cart controller and order engine, mode 1, bound, settled. The
// rest (database, cashiers, prompts, stopped clock) is the cart panels' fixture.
class DiningCartTest : public cartpaneltest::CartPanelTest {
public:
    void TearDown() override
    {
        settle();
        dvm.reset();
        CartPanelTest::TearDown();
    }

    void makeDining(std::int64_t mode = 1, double placeHeight = 700)
    {
        manager = std::make_shared<VQNShoppingCartManager>();
        dvm = std::make_unique<VQNRepastShoppingCartViewModel>();
        dvm->placeViewHeight.set(placeHeight);
        dvm->modeStatus.set(mode);
        dvm->setShoppingCartManager(manager);
        dvm->orderManager.set(engine);
        dvm->initData();
        dvm->refreshModeData();
        settle();
    }
    void setMode(std::int64_t mode)
    {
        dvm->modeStatus.set(mode);
        settle();
    }
    // A refresh as every change of the lines asks for it, settled.
    void refresh()
    {
        dvm->refreshTableStatus.set(true);
        settle();
    }
    static QString money(const char* figure) { return VQCurrentLocaleControl::getMoneySign() + QString::fromUtf8(figure); }
    static QString u(const char* text) { return QString::fromUtf8(text); }

    std::unique_ptr<VQNRepastShoppingCartViewModel> dvm;
};

} // namespace diningcarttest
