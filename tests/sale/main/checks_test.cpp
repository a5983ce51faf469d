// Leaving the work in hand, and the checks before the settings, the
// handover and the production popup of the dining screen.
#include "MainCloudFixture.h"

#include "catalog/VQProduct.h"
#include "stock/VQCount.h"
#include "stock/VQFlowIn.h"
#include "stock/VQSemiFinishedProduct.h"
#include "support/cloud/ProductionRoutes.h"

#include <optional>

namespace mainchecks_test {

using maintest::MainCloudTest;
using maintest::Kind;
using maintest::MainTest;
using Prompts = platform::Prompts;

class MainChecksTest : public MainTest {
public:
    void SetUp() override
    {
        MainTest::SetUp();
        main->initData();
        main->initBind();
        settle();
        events.clear();
    }
    // The answer of canNextStep, none while it is pending.
    std::optional<bool> canNext()
    {
        std::optional<bool> answer;
        int calls = 0;
        main->canNextStepWithCompletionBlock([&](bool value) {
            answer = value;
            ++calls;
        });
        settle();
        EXPECT_LE(calls, 1);
        return answer;
    }
};

TEST_F(MainChecksTest, LeavingTheWorkInHandByMode)
{
    auto product = addProduct(31, QStringLiteral("4"));
    auto entry = std::make_shared<VQFlowIn>();
    entry->productUid = 31;
    struct Case {
        std::int64_t mode;
        bool orderLine;
        bool listEntry;
        bool answer;
        const char* alert;
    };
    const Case cases[] = {
        {1, false, false, true, nullptr},
        {1, true, false, false, "请完成当前的收银操作"},
        {2, true, false, false, "请完成当前的退货操作"},
        {9, true, false, false, "请完成当前的挂单追加操作"},
        {9, false, true, true, nullptr},  // appending decides by the order's lines
        {7, true, false, true, nullptr},  // a no-sale mode by its list only
        {7, false, true, false, "请完成当前的操作"},
        {4, false, true, false, "请完成当前的操作"},
        {42, false, true, false, "请完成当前的操作"},
    };
    for (const Case& c : cases) {
        prompts = testsupport::ScriptedPrompts::install();
        engine->clearItems();
        dvm->modeDataList->clear();
        if (c.orderLine)
            addLine(product);
        if (c.listEntry)
            dvm->modeDataList->append(entry);
        main->modeStatus.set(c.mode);
        EXPECT_EQ(canNext(), c.answer) << c.mode;
        EXPECT_EQ(alerts(), c.alert ? QStringList{QString::fromUtf8(c.alert)} : QStringList()) << c.mode;
    }
}

TEST_F(MainChecksTest, AnUnsubmittedCountMayBeLeftAfterConfirming)
{
    main->selectProductTypeBlock = [this](std::int64_t index) { events << QStringLiteral("select %1").arg(index); };
    auto product = addProduct(31, QStringLiteral("4"));
    main->switchModeWithModeStatus(3);
    manager->addShoppingCartData(product, 3, dec("2"), dec("0"), nullptr, nullptr, nullptr);
    settle();
    ASSERT_EQ(dvm->modeDataList->size(), 1);
    events.clear();

    EXPECT_EQ(canNext(), false); // nothing scripted: "取消"
    EXPECT_EQ(prompts->requests(Kind::Alert).last().title, QStringLiteral("提示"));
    EXPECT_EQ(prompts->requests(Kind::Alert).last().message, QStringLiteral("当前盘点未提交，确定要退出吗"));
    EXPECT_EQ(dvm->modeDataList->size(), 1);
    EXPECT_EQ(main->modeStatus.get(), 3);

    prompts->answerAlert(1); // "确定"
    std::optional<bool> answer;
    std::int64_t modesAtAnswer[4] = {};
    bool listEmptyAtAnswer = false;
    main->canNextStepWithCompletionBlock([&](bool value) {
        answer = value;
        modesAtAnswer[0] = main->modeStatus.get();
        modesAtAnswer[1] = dvm->modeStatus.get();
        modesAtAnswer[2] = manager->modeStatus();
        modesAtAnswer[3] = VQModeStatusHelper::getModeStatus();
        listEmptyAtAnswer = manager->modeDataList()->isEmpty();
    });
    settle();
    EXPECT_EQ(answer, true);
    for (std::int64_t mode : modesAtAnswer)
        EXPECT_EQ(mode, 1);
    EXPECT_TRUE(listEmptyAtAnswer);
    EXPECT_TRUE(events.contains(QStringLiteral("type bar"))); // a whole reload
}

TEST_F(MainChecksTest, SettingsEntry)
{
    int opened = 0;
    // A back-office cashier goes straight in.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `cashier` set `auth_backend`=1 where `code` in ('1001','3003')")));
    });
    VQAppContext::setCashier(VQCashierDao::findByCode(QStringLiteral("1001")));
    main->processPushSettingWithComplete([&] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(prompts->requests(Kind::Alert).isEmpty());
    EXPECT_TRUE(prompts->requests(Kind::Credentials).isEmpty());

    // Self-service: always asked, "取消" ends it.
    VQAppContext::setClientMode(2);
    main->processPushSettingWithComplete([&] { ++opened; });
    settle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("请输入收银员工号密码")});
    VQAppContext::setClientMode(0);

    // Without the right: the job-number prompt, its reasons never piling up.
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("update `cashier` set `auth_backend`=0 where `code`='1001'")));
    });
    VQAppContext::setCashier(VQCashierDao::findByCode(QStringLiteral("1001")));
    const auto signedIn = VQAppContext::getCashier();
    prompts->answerAlert(1);
    prompts->answerCredentials(Prompts::Credentials{QString(), QString()});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("9999"), QStringLiteral("x")});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("3003"), QStringLiteral("wrong")});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("1001"), QStringLiteral("Pw0")});
    prompts->answerCredentials(Prompts::Credentials{QStringLiteral("3003"), QStringLiteral("Pw3")});
    main->processPushSettingWithComplete([&] { ++opened; });
    settle();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(alerts().last(), QStringLiteral("您没有后台管理权限，是否输入有该权限的工号"));
    QStringList messages;
    for (const auto& r : prompts->requests(Kind::Credentials))
        messages << r.message;
    const QString ask = QStringLiteral("请输入有后台管理权限的工号和密码");
    EXPECT_EQ(messages, (QStringList{ask, QStringLiteral("收银员不存在,") + ask, QStringLiteral("收银员不存在,") + ask,
                                     QStringLiteral("密码错误,") + ask, QStringLiteral("权限不足,") + ask}));
    EXPECT_EQ(VQAppContext::getCashier(), signedIn);
}

TEST_F(MainChecksTest, HandoverByTheDetailsRightAndOnlyWithoutOrderLines)
{
    // Without the right: asked first, then without details; a no-sale list does not count.
    dvm->modeDataList->append(std::make_shared<VQCount>());
    prompts->answerAlert(1);
    std::optional<bool> status;
    main->processPushHandoverWithBlock([&](bool details) { status = details; });
    settle();
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("是否交接班退出")});
    EXPECT_EQ(status, false);

    // With the right: no question, details shown; an order with lines is refused.
    right(cartpaneltest::kCashier, 1369619075620681065LL, 1);
    status.reset();
    main->processPushHandoverWithBlock([&](bool details) { status = details; });
    EXPECT_EQ(status, true);
    addLine(addProduct(31, QStringLiteral("4")));
    services->clear();
    status.reset();
    main->processPushHandoverWithBlock([&](bool details) { status = details; });
    settle();
    EXPECT_FALSE(status);
    EXPECT_EQ(alerts().last(), QStringLiteral("有未结束交易,不能交班"));
    EXPECT_EQ(services->count(QStringLiteral("SoundPlayer play 0")), 1);
}

class MainProductionTest : public MainCloudTest {};

TEST_F(MainProductionTest, ProductionKeepsOnlyRecipesOfLocalProducts)
{
    auto book = testsupport::ProductionBook::install(*cloud);
    const QString path = QStringLiteral("pos/v1/product/queryProduceConfig");
    book->setConfig(QJsonArray{
        QJsonObject{{QStringLiteral("uid"), 1}, {QStringLiteral("semiFinishedProductUid"), 1001},
                    {QStringLiteral("finishedProductUid"), 1002}, {QStringLiteral("finishedProductQuantity"), 2}},
        QJsonObject{{QStringLiteral("uid"), 2}, {QStringLiteral("semiFinishedProductUid"), 5555},
                    {QStringLiteral("finishedProductUid"), 1002}, {QStringLiteral("finishedProductQuantity"), 1}}});
    int calls = 0;
    QList<std::int64_t> uids;
    main->processPushSemiFinishedProductProduceWithBlock(
        [&](const QList<std::shared_ptr<VQSemiFinishedProduct>>& products) {
            ++calls;
            for (const auto& p : products)
                uids << p->semiFinishedProductUid;
        });
    waitFor([&] { return calls == 1; });
    EXPECT_EQ(uids, QList<std::int64_t>{1001});

    // None in the cloud: its alert, and the block is not called.
    book->setConfig(std::nullopt);
    main->processPushSemiFinishedProductProduceWithBlock([&](const auto&) { ++calls; });
    waitFor([&] { return cloud->requests(path).size() == 2; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alerts().last(), QStringLiteral("请到云端设置半成品"));
}

} // namespace mainchecks_test
