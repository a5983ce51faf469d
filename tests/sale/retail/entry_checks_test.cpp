#include "RetailFixture.h"

#include "account/rights/VQCashierAuthIDs.h"
#include "sync/SyncNotices.h"
#include "platform/foundation/NotificationCenter.h"
#include "stock/VQCount.h"

namespace retailentrytest {

using retailtest::RetailTest;
using Kind = testsupport::ScriptedPrompts::Kind;
using Prompts = platform::Prompts;

// One counted product in the no-sale list.
void countOne(RetailTest& t, std::int64_t uid)
{
    t.manager->addShoppingCartData(RetailTest::addProduct(uid, QStringLiteral("3")), t.retail->modeStatus.get(),
                                   RetailTest::dec("2"), platform::Decimal(), nullptr, nullptr, nullptr);
}

TEST_F(RetailTest, LeavingTheCurrentWorkByMode)
{
    struct Case {
        std::int64_t mode;
        bool withLines;
        QString refusal; // empty: none
        bool answer;
    };
    const Case cases[] = {
        {1, false, QString(), true},
        {1, true, QStringLiteral("请完成当前的收银操作"), false},
        {2, true, QStringLiteral("请完成当前的退货操作"), false},
        {7, false, QString(), true},
        {10, true, QStringLiteral("请完成当前的操作"), false},
        {4, true, QStringLiteral("请完成当前的操作"), false},
    };
    std::int64_t uid = 5000;
    for (const Case& c : cases) {
        prompts = testsupport::ScriptedPrompts::install();
        engine->clearItems();
        manager->removeAllForNoSaleMode();
        retail->switchModeWithModeStatus(c.mode);
        manager->setModeStatus(c.mode);
        if (c.withLines) {
            if (c.mode <= 2)
                addLine(addProduct(++uid, QStringLiteral("3")));
            else
                countOne(*this, ++uid);
        }
        std::optional<bool> answer;
        retail->canNextStepWithCompletionBlock([&](bool next) { answer = next; });
        EXPECT_EQ(answer, c.answer) << c.mode;
        EXPECT_EQ(alerts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal}) << c.mode;
        EXPECT_EQ(retail->modeStatus.get(), c.mode);
    }
}

TEST_F(RetailTest, LeavingAStockCountAsksAndConfirmReturnsEveryCopyToSale)
{
    // Set by hand: entering the mode would download the stock first.
    retail->modeStatus.set(3);
    VQModeStatusHelper::setModeStatus(3);
    manager->setModeStatus(3);
    for (std::int64_t uid : {5101, 5102, 5103})
        countOne(*this, uid);
    ASSERT_EQ(vm->modeDataList->size(), 3);

    std::optional<bool> answer;
    retail->canNextStepWithCompletionBlock([&](bool next) { answer = next; }); // nothing scripted: "取消"
    settle();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(vm->modeDataList->size(), 3);
    EXPECT_EQ(VQModeStatusHelper::getModeStatus(), 3);

    prompts->answerAlert(1);
    answer.reset();
    retail->canNextStepWithCompletionBlock([&](bool next) { answer = next; });
    settle();
    EXPECT_EQ(answer, true);
    const auto asked = prompts->requests(Kind::Alert).last();
    EXPECT_EQ(asked.title, QStringLiteral("提示"));
    EXPECT_EQ(asked.message, QStringLiteral("当前盘点未提交，确定要退出吗"));
    EXPECT_EQ(retail->modeStatus.get(), 1);
    EXPECT_EQ(vm->modeStatus.get(), 1);
    EXPECT_EQ(manager->modeStatus(), 1);
    EXPECT_EQ(VQModeStatusHelper::getModeStatus(), 1);
    EXPECT_TRUE(vm->modeDataList->isEmpty());
}

TEST_F(RetailTest, CartPanelFollowsModeAndMember)
{
    retail->switchModeWithModeStatus(7);
    EXPECT_EQ(vm->modeStatus.get(), 7);
    EXPECT_EQ(vm->orderManager.get(), engine);
    auto other = std::make_shared<VQOrderManager>();
    retail->orderManager.set(other);
    EXPECT_EQ(vm->orderManager.get(), other);
}

TEST_F(RetailTest, BackOfficePromptChecksThroughTheLoginCheck)
{
    // 1001 is signed in without the back-office right; 3003 has it, 4004 does not.
    seedCashier(701, QStringLiteral("4004"), QStringLiteral("Pw4"));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `cashier` set `auth_backend`=1 where `code`='3003'")));
    });
    const auto signedIn = VQAppContext::getCashier();
    prompts->answerAlert(1);
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("9999"), QStringLiteral("x")});
    prompts->answerCredentials(Prompts::Credentials{QString(), QString()});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("3003"), QStringLiteral("wrong")});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("4004"), QStringLiteral("Pw4")});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("3003"), QStringLiteral("Pw3")});
    int opened = 0;
    retail->processPushSettingWithComplete([&] { ++opened; });
    settle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("您没有后台管理权限，是否输入有该权限的工号")});
    QStringList messages;
    for (const auto& r : prompts->requests(Kind::Credentials))
        messages << r.message;
    const QString ask = QStringLiteral("请输入有后台管理权限的工号和密码");
    EXPECT_EQ(messages, (QStringList{ask, QStringLiteral("收银员不存在,") + ask, QStringLiteral("收银员不存在,") + ask,
                                     QStringLiteral("密码错误,") + ask, QStringLiteral("权限不足,") + ask}));
    EXPECT_EQ(VQAppContext::getCashier(), signedIn);

    // A cashier who holds the right goes straight in; a self-service device always asks.
    VQAppContext::setCashier(VQCashierDao::findByCode(QStringLiteral("3003")));
    retail->processPushSettingWithComplete([&] { ++opened; });
    EXPECT_EQ(opened, 2);
    VQAppContext::setClientMode(2);
    ASSERT_TRUE(VQAppContext::getIsSelfHelp());
    retail->processPushSettingWithComplete([&] { ++opened; }); // nothing scripted: "取消"
    settle();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(alerts().last(), QStringLiteral("请输入收银员工号密码"));
}

TEST_F(RetailTest, HandoverIsRefusedWithAnOpenSale)
{
    right(cartpaneltest::kCashier, 1369619075620681065LL, 1);
    addLine(addProduct(5201, QStringLiteral("3")));
    services->clear();
    int called = 0;
    retail->processPushHandoverWithBlock([&](bool) { ++called; });
    settle();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("有未结束交易,不能交班")});
    EXPECT_EQ(services->count(QStringLiteral("SoundPlayer play 0")), 1);

    // Empty cart: with the details right at once, YES.
    engine->clearItems();
    std::optional<bool> status;
    retail->processPushHandoverWithBlock([&](bool details) { status = details; });
    EXPECT_EQ(status, true);
}

TEST_F(RetailTest, HandoverWithoutTheDetailsRightAsksFirst)
{
    prompts->answerAlert(1);
    std::optional<bool> status;
    retail->processPushHandoverWithBlock([&](bool details) { status = details; });
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("是否交接班退出")});
    EXPECT_EQ(status, false);
}

// Cashier changes from the sync reload the signed-in cashier, once per burst,
// and a notice of another type does not swallow one.
TEST_F(RetailTest, CashierSyncNoticeReloadsTheCashier)
{
    auto post = [](int type) {
        platform::NotificationCenter::defaultCenter().post(VQSyncNotification, nullptr, {{SyncTypeKey, type}});
    };
    const auto before = VQAppContext::getCashier();
    for (int i = 0; i < 5; ++i)
        post(41);
    post(21);
    EXPECT_EQ(VQAppContext::getCashier(), before);
    settle();
    const auto reloaded = VQAppContext::getCashier();
    EXPECT_NE(reloaded, before);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->code, QStringLiteral("1001"));
    post(21);
    settle();
    EXPECT_EQ(VQAppContext::getCashier(), reloaded);

    // Nobody signed in: nothing changes.
    VQAppContext::setCashier(nullptr);
    post(41);
    settle();
    EXPECT_FALSE(VQAppContext::getCashier());
}

} // namespace retailentrytest
