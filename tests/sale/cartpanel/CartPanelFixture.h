#pragma once

#include "../EngineFixture.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "account/rights/VQCashierAuthIDs.h"
#include "core/options/VQAppContext.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "sale/cart/VQNShoppingCartManager.h"
#include "sale/cartpanel/VQNRetailShoppingCartViewModel.h"
#include "sale/order/VQOrderManager.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace cartpaneltest {

using Kind = testsupport::ScriptedPrompts::Kind;

constexpr std::int64_t kCashier = 501;  // job number "1001", signed in
constexpr std::int64_t kManager = 602;  // job number "3003", password "Pw3"

// The whole local schema, a signed-in cashier with the front-desk right,
// scripted prompts, a stopped clock and a retail cart view model over a
// fresh order engine, wired as the panel wires it.
class CartPanelTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        seedCashier(kCashier, QStringLiteral("1001"), QStringLiteral("Pw0"));
        seedCashier(kManager, QStringLiteral("3003"), QStringLiteral("Pw3"));
        VQAppContext::setCashier(VQCashierDao::findByUid(kCashier));
        VQAppContext::setClientMode(0);
        prompts = testsupport::ScriptedPrompts::install();
        platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        engine = std::make_shared<VQOrderManager>();
    }
    void TearDown() override
    {
        settle(); // delayed work of this test runs now, not after the program's end
        vm.reset();
        manager.reset();
        engine.reset();
        testsupport::processEvents();
        platform::Prompts::install(nullptr);
        VQAppContext::setCashier(nullptr);
        VQAppContext::setClientMode(0);
        EngineTest::TearDown();
    }

    static void seedCashier(std::int64_t uid, const QString& job, const QString& password, bool frontDesk = true)
    {
        const QJsonObject json{{QStringLiteral("uid"), static_cast<qint64>(uid)},
                               {QStringLiteral("jobNumber"), job},
                               {QStringLiteral("name"), QString(QStringLiteral("收银员") + job)},
                               {QStringLiteral("password"), password},
                               {QStringLiteral("authFrontend"), frontDesk},
                               {QStringLiteral("authBackend"), false},
                               {QStringLiteral("enable"), true}};
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(VQCashierDao::saveJsonData(json, db)); });
    }

    // One rights row; enable 0 withholds the right.
    static void right(std::int64_t cashier, std::int64_t auth, int enable)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("cashier_auth"), {{QStringLiteral("cashier_uid"), QString::number(cashier)},
                                                               {QStringLiteral("auth_uid"), QString::number(auth)},
                                                               {QStringLiteral("auth_enable"), enable}}));
    }

    // A view model as the screen and the panel make it, over the screen's
    // cart controller, settled.
    void makeViewModel(std::int64_t mode = 1)
    {
        manager = std::make_shared<VQNShoppingCartManager>();
        vm = std::make_unique<VQNRetailShoppingCartViewModel>();
        vm->modeStatus.set(mode);
        vm->setShoppingCartManager(manager);
        vm->orderManager.set(engine);
        vm->initBind();
        settle();
    }

    // Lets the 0.1 s throttle and the main queue run out.
    static void settle()
    {
        platform::Clock::advanceSeconds(0.2);
        testsupport::processEvents();
    }

    std::shared_ptr<VQItem> addLine(const std::shared_ptr<VQProduct>& product, double quantity = 1)
    {
        auto request = tap(product, quantity);
        engine->actualAddToSalesListFromSummaryItem(request);
        return engine->itemAtIndex(engine->itemCount() - 1);
    }

    QStringList alerts() const
    {
        QStringList messages;
        for (const auto& request : prompts->requests(Kind::Alert))
            messages << request.message;
        return messages;
    }
    int credentialPrompts() const { return prompts->requests(Kind::Credentials).size(); }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::shared_ptr<VQOrderManager> engine;
    std::shared_ptr<VQNShoppingCartManager> manager;
    std::unique_ptr<VQNRetailShoppingCartViewModel> vm;
};

} // namespace cartpaneltest
