#pragma once

#include "cartpanel/CartPanelFixture.h"

#include "devices/BluetoothScaleService.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "sale/retail/VQNRetailMainViewModel.h"
#include "support/RecordingServices.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace retailtest {

// A scale that is connected and answers each reading when the test says so,
// with the text the test gives.
class ScriptedScale final : public BluetoothScaleService {
public:
    void checkBlueTooth() override {}
    bool isAvailable() override { return available; }
    void getStringFromBlueTooth(std::function<void(const QString& text)> completion) override
    {
        waiting.push_back(std::move(completion));
    }
    // Answers the oldest reading asked for; false when none was asked.
    bool answer(const QString& text)
    {
        if (waiting.empty())
            return false;
        auto completion = std::move(waiting.front());
        waiting.pop_front();
        completion(text);
        return true;
    }

    bool available = true;
    std::deque<std::function<void(const QString&)>> waiting;
};

// The cart panel fixture plus the retail view model set up as the screen
// does it: mode 1, the engine, the cart panel's view model, the cart
// controller, the bindings; a connected scale and recording sounds.
class RetailTest : public cartpaneltest::CartPanelTest {
public:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        services = std::make_unique<testsupport::RecordingServices>();
        scale = std::make_shared<ScriptedScale>();
        BluetoothScaleService::install(scale);
        makeViewModel(1);
        retail = std::make_unique<VQNRetailMainViewModel>();
        retail->switchModeWithModeStatus(1);
        retail->orderManager.set(engine);
        retail->shoppingCartViewModel = vm.get();
        retail->shoppingCartManager = manager;
        retail->initBind();
        retail->popupModifyStockControllerBlock = [this](const std::shared_ptr<VQProduct>& p) {
            events << QStringLiteral("stock editor %1").arg(p->uid);
        };
        retail->popupProductAttributeSelectViewBlock = [this](const std::shared_ptr<VQProduct>& p) {
            events << QStringLiteral("attributes %1").arg(p->uid);
        };
        settle();
    }
    void TearDown() override
    {
        retail.reset();
        BluetoothScaleService::install(nullptr);
        scale.reset();
        services.reset();
        VQModeStatusHelper::setModeStatus(1);
        CartPanelTest::TearDown();
    }

    // Lets every chain of answers run out: each prompt answer and each
    // throttle is one more turn of the main queue.
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            CartPanelTest::settle();
    }

    // Whether a sale's stock is enforced, in the context and in the option table alike.
    static void enforceStock(int stockBelowZero)
    {
        setStockBelowZero(stockBelowZero);
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_option`"))); });
        ASSERT_TRUE(insertRow(QStringLiteral("user_option"),
                              {{QStringLiteral("rid"), QStringLiteral("1")}, {QStringLiteral("stockBelowZero"), stockBelowZero}}));
    }

    // Quantities of the order's lines, in order.
    QList<double> quantities() const
    {
        QList<double> out;
        for (std::int64_t i = 0; i < engine->itemCount(); ++i)
            out << engine->itemAtIndex(i)->quantity;
        return out;
    }

    // The product becomes a time-price product.
    static void makeTimePrice(std::int64_t productUid)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("product_attribute"),
                              {{QStringLiteral("uid"), QString::number(900 + productUid)},
                               {QStringLiteral("attribute_group"), QStringLiteral("priceChanging")},
                               {QStringLiteral("attribute_name"), QStringLiteral("isCurrent")},
                               {QStringLiteral("attribute_value"), QStringLiteral("1")}}));
        ASSERT_TRUE(insertRow(QStringLiteral("product_attribute_mapping"),
                              {{QStringLiteral("product_attribute_uid"), QString::number(900 + productUid)},
                               {QStringLiteral("product_uid"), QString::number(productUid)}}));
    }

    std::unique_ptr<testsupport::RecordingServices> services;
    std::shared_ptr<ScriptedScale> scale;
    std::unique_ptr<VQNRetailMainViewModel> retail;
    QStringList events;
};

} // namespace retailtest
