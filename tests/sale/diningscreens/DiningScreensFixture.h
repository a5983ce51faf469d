#pragma once

#include "../cartpanel/CartPanelFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/text/VQLanguageBundle.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/cart/VQItem.h"
#include "support/EventLoop.h"

#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace diningscreenstest {

using platform::Decimal;

// The local schema, a signed-in cashier, scripted prompts, a stopped clock,
// an order engine, a shown window for the widgets and lines made outside any
// engine.
class DiningScreensTest : public cartpaneltest::CartPanelTest {
protected:
    void SetUp() override
    {
        CartPanelTest::SetUp();
        window.resize(600, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        testsupport::processEvents();
        VQInternationalControl::resetForTesting();
        platform::UserDefaults::standard().remove(QStringLiteral("vq_local_language"));
        VQNTradeVersionControl::setVersion(0);
        CartPanelTest::TearDown();
    }

    static std::shared_ptr<VQItem> line(const std::shared_ptr<VQProduct>& product, double quantity, const char* net)
    {
        auto item = std::make_shared<VQItem>();
        item->setProduct(product);
        item->productUid = product->uid;
        item->quantity = quantity;
        item->productSellingPrice = product->sellingPrice;
        item->discount = Decimal(100);
        item->netAmount = dec(net);
        return item;
    }

    static std::shared_ptr<VQGuiderCommission> guider(const char* name, const char* job)
    {
        auto entry = std::make_shared<VQGuiderCommission>();
        entry->guiderName = QString::fromUtf8(name);
        entry->guiderJobNumber = QString::fromLatin1(job);
        return entry;
    }

    // Waits until the background steps of a widget are applied.
    template <class W>
    static void waitApplied(W* widget)
    {
        ASSERT_TRUE(QTest::qWaitFor([widget] { return !widget->hasPendingRefresh(); }, 5000));
        testsupport::processEvents();
    }

    QWidget window;
};

} // namespace diningscreenstest
