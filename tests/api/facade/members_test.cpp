#include "FacadeFixture.h"

#include "catalog/VQProduct.h"
#include "members/VQCustomerExt.h"
#include "members/VQMember.h"
#include "members/VQMemberCategory.h"
#include "members/VQMemberUpdate.h"
#include "members/VQRechargeResendControl.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

namespace {

using testsupport::StandinCloud;
using MembersTest = FacadeTest;
using MemberList = VQNMainHttpManager::MemberList;
const QString kByNumber = QStringLiteral("pos/v1/customer/queryCustomerByNumber");
const QString kPage = QStringLiteral("pos/v1/customer/queryCustomerPage");
const QString kAdd = QStringLiteral("auth/pad/customer/add");
const QString kRecharge = QStringLiteral("auth/pad/customer/recharge");

std::optional<MemberList> search(const std::function<void(VQNMainHttpManager::MembersBlock)>& run)
{
    bool done = false;
    std::optional<MemberList> result;
    run([&](const std::optional<MemberList>& members) {
        result = members;
        done = true;
    });
    EXPECT_TRUE(testsupport::waitUntil([&] { return done; }, 15000));
    return result;
}

TEST_F(MembersTest, TextSearchFollowsTheCardNumberFlag)
{
    for (const bool byCardNumber : {true, false}) {
        setConfig(1001, byCardNumber ? QStringLiteral("1") : QStringLiteral("0"));
        cloud->clearRequests();
        const auto members = search([](auto block) {
            VQNMainHttpManager::getMembersWithText(QStringLiteral("  M0 \n"), block);
        });
        ASSERT_TRUE(members.has_value());
        ASSERT_EQ(cloud->requestCount(), 1);
        const auto sent = cloud->requests().first();
        if (byCardNumber) {
            EXPECT_TRUE(StandinCloud::pathMatches(sent.path, kByNumber));
            EXPECT_EQ(sent.json().value(QStringLiteral("customerNumber")).toString(), QStringLiteral("M0"));
            EXPECT_EQ(sent.json().value(QStringLiteral("needFullInfo")).toString(), QStringLiteral("1"));
            // The exact card number finds a disabled member all the same.
            ASSERT_EQ(members->size(), 1);
            EXPECT_EQ(members->first()->uid, 43);
            EXPECT_EQ(members->first()->enable, 0);
        } else {
            EXPECT_TRUE(StandinCloud::pathMatches(sent.path, kPage));
            EXPECT_EQ(sent.json().value(QStringLiteral("number")).toString(), QStringLiteral("M0"));
            EXPECT_FALSE(sent.json().contains(QStringLiteral("customerNumber")));
            // Only enabled members are found.
            ASSERT_EQ(members->size(), 2);
            EXPECT_EQ(members->at(0)->uid, 1);
            EXPECT_EQ(members->at(1)->uid, 3);
        }
    }
}

TEST_F(MembersTest, SearchesThatFindNoUsableMemberGiveNothing)
{
    cloud->routeFixture(kPage, QStringLiteral("members_page_disabled.json"));
    EXPECT_FALSE(search([](auto block) { VQNMainHttpManager::getMembersWithKeyword(QStringLiteral("M"), block); })
                     .has_value())
        << "all disabled: nothing, not an empty list";
    cloud->routeJson(kByNumber, ok());
    EXPECT_FALSE(search([](auto block) { VQNMainHttpManager::getMembersWithCardNumber(QStringLiteral("X"), block); })
                     .has_value());
    cloud->injectFault(kPage, StandinCloud::Fault::error(5000));
    EXPECT_FALSE(search([](auto block) { VQNMainHttpManager::getMembersWithKeyword(QStringLiteral("M"), block); })
                     .has_value());
    const int sent = cloud->requestCount();
    // An empty text is answered at once; blanks are sent (trimmed to nothing).
    EXPECT_FALSE(search([](auto block) { VQNMainHttpManager::getMembersWithKeyword(QString(), block); }).has_value());
    EXPECT_EQ(cloud->requestCount(), sent);
    search([](auto block) { VQNMainHttpManager::getMembersWithKeyword(QStringLiteral("   "), block); });
    EXPECT_EQ(lastBody(kPage).value(QStringLiteral("number")).toString(), QStringLiteral(""));
    EXPECT_TRUE(prompts->requests().isEmpty()) << "searches show nothing";
}

TEST_F(MembersTest, MemberByCodeShowsDisabledMembersAndFailures)
{
    auto lookUp = [&] {
        bool done = false;
        std::shared_ptr<VQMember> member;
        VQNMainHttpManager::getMemberInfoWithCode(QStringLiteral("M001"), [&](const std::shared_ptr<VQMember>& m) {
            member = m;
            done = true;
        });
        wait([&] { return done; });
        return member;
    };
    const std::shared_ptr<VQMember> member = lookUp();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->uid, 9007199254740993LL) << "uids stay exact";
    EXPECT_EQ(member->money, platform::Decimal::fromString(QStringLiteral("120.3")));
    EXPECT_EQ(member->discount, platform::Decimal::fromString(QStringLiteral("95.5")));
    EXPECT_EQ(lastBody(QStringLiteral("auth/customer/get")).value(QStringLiteral("number")).toString(),
              QStringLiteral("M001"));
    EXPECT_TRUE(prompts->requests().isEmpty());

    cloud->routeJson(QStringLiteral("auth/customer/get"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                 {QStringLiteral("sdkCustomer"), QJsonObject{{QStringLiteral("uid"), 5},
                                                                             {QStringLiteral("enable"), 0}}}});
    EXPECT_EQ(lookUp(), nullptr);
    cloud->injectFault(QStringLiteral("auth/customer/get"), StandinCloud::Fault::error(3001, QStringLiteral("会员不存在")));
    EXPECT_EQ(lookUp(), nullptr);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("alert:|该会员已禁用|OK"), QStringLiteral("alert:|会员不存在|OK")}));
}

TEST_F(MembersTest, MemberByUidGivesTheExtensionEvenForAnUnusableMember)
{
    auto lookUp = [&](std::int64_t uid, bool full) {
        bool done = false;
        std::pair<std::shared_ptr<VQMember>, std::shared_ptr<VQCustomerExt>> result;
        VQNMainHttpManager::getMemberWithCustomerUid(
            uid, full, [&](const std::shared_ptr<VQMember>& m, const std::shared_ptr<VQCustomerExt>& e) {
                result = {m, e};
                done = true;
            });
        wait([&] { return done; });
        return result;
    };
    auto [member, ext] = lookUp(42, true);
    ASSERT_NE(member, nullptr);
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->totalPoint, platform::Decimal::fromString(QStringLiteral("1200.5")));
    EXPECT_EQ(ext->totalTicketNum, 17);
    const QJsonObject body = lastBody(QStringLiteral("pos/v1/customer/queryCustomerByUid"));
    EXPECT_EQ(body.value(QStringLiteral("customrUid")).toInteger(), 42);
    EXPECT_EQ(body.value(QStringLiteral("needFullInfo")).toInt(), 1);

    cloud->routeJson(QStringLiteral("pos/v1/customer/queryCustomerByUid"),
                     ok(QJsonObject{{QStringLiteral("uid"), 42}, {QStringLiteral("enable"), 0},
                                    {QStringLiteral("nickName"), QStringLiteral("小李")}}));
    std::tie(member, ext) = lookUp(42, false);
    EXPECT_EQ(member, nullptr);
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->nickName, QStringLiteral("小李"));
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/customer/queryCustomerByUid")).value(QStringLiteral("needFullInfo")).toInt(),
              0);

    const int sent = cloud->requestCount();
    std::tie(member, ext) = lookUp(0, true);
    EXPECT_EQ(member, nullptr);
    EXPECT_EQ(ext, nullptr);
    EXPECT_EQ(cloud->requestCount(), sent);
}

// The duplicate phone number prompt, answered each way.
TEST_F(MembersTest, DuplicatePhoneAsksAndRepeatsOnceWithTheFlag)
{
    struct Case {
        const char* name;
        int button;              // 1 "继续添加", 0 "不在新增"
        bool secondAlsoDuplicate;
        int requests;
        bool result;
    };
    const Case cases[] = {
        {"continue", 1, false, 2, true},
        {"do not add", 0, false, 1, false},
        {"continue, and the cloud refuses again", 1, true, 2, false},
    };
    for (const Case& c : cases) {
        cloud->clearRequests();
        prompts = testsupport::ScriptedPrompts::install();
        cloud->injectFault(kAdd, StandinCloud::Fault::error(2017, QStringLiteral("手机号已存在")));
        if (c.secondAlsoDuplicate)
            cloud->injectFault(kAdd, StandinCloud::Fault::error(2017, QStringLiteral("手机号已存在")));
        prompts->answerAlert(c.button);
        auto record = std::make_shared<VQMemberUpdate>();
        record->name = QStringLiteral("赵六");
        record->tel = QStringLiteral("13900000000");
        record->password = QStringLiteral("246810");
        int calls = 0;
        bool result = !c.result;
        VQNMainHttpManager::addCustomerWithMemberUpdate(record, [&](bool ok) {
            ++calls;
            result = ok;
        });
        wait([&] { return calls > 0; });
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        const auto sent = cloud->requests(kAdd);
        ASSERT_EQ(sent.size(), c.requests) << c.name;
        EXPECT_EQ(sent.first().json().value(QStringLiteral("ignoreSamePhone")).toInt(), 0) << c.name;
        if (c.requests > 1) {
            EXPECT_EQ(sent.last().json().value(QStringLiteral("ignoreSamePhone")).toInt(), 1) << c.name;
        }
        const QJsonObject member = sent.first().json().value(QStringLiteral("sdkCustomer")).toObject();
        EXPECT_EQ(member.value(QStringLiteral("qq")).toString(), QStringLiteral(""));
        EXPECT_EQ(member.value(QStringLiteral("password")).toString(), QStringLiteral("246810"))
            << "the member's own password travels inside the member";
        EXPECT_FALSE(member.contains(QStringLiteral("birthday")));

        const auto alerts = prompts->requests(Kind::Alert);
        ASSERT_GE(alerts.size(), 1) << c.name;
        EXPECT_EQ(alerts.first().title, QStringLiteral("手机号已存在")) << c.name;
        EXPECT_EQ(alerts.first().buttons, (QStringList{QStringLiteral("不在新增"), QStringLiteral("继续添加")}));
        EXPECT_EQ(alerts.size(), c.secondAlsoDuplicate ? 2 : 1) << c.name << ": asked once at most";
        EXPECT_FALSE(prompts->progressShown()) << c.name;
    }
}

TEST_F(MembersTest, IndicatorHidesOnBothOutcomesBeforeTheAlert)
{
    const QString path = QStringLiteral("auth/pad/customer/pointexchange");
    bool result = false;
    bool done = false;
    VQNMainHttpManager::manualPointExchangeWithCustomerUid(42, platform::Decimal::fromString(QStringLiteral("-12.5")),
                                                           QString(), [&](bool ok) {
                                                               result = ok;
                                                               done = true;
                                                           });
    wait([&] { return done; });
    EXPECT_TRUE(result);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:处理中..."), QStringLiteral("hide")}));
    const QJsonObject body = lastBody(path);
    EXPECT_EQ(body.value(QStringLiteral("remark")).toString(), QStringLiteral(""));
    EXPECT_EQ(body.value(QStringLiteral("customerUid")).toString(), QStringLiteral("42"));
    EXPECT_EQ(body.value(QStringLiteral("pointToExchange")).toDouble(), -12.5);

    // The same in English: the indicator text and the button follow the language.
    useEnglish();
    prompts = testsupport::ScriptedPrompts::install();
    cloud->injectFault(path, StandinCloud::Fault::error(3002, QStringLiteral("积分不足")));
    done = false;
    VQNMainHttpManager::manualPointExchangeWithCustomerUid(42, platform::Decimal(5), QStringLiteral("r"), [&](bool ok) {
        result = ok;
        done = true;
    });
    wait([&] { return done; });
    EXPECT_FALSE(result);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:Processing..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|积分不足|OK")}));
}

TEST_F(MembersTest, CategoriesMapDiscountsExactly)
{
    std::optional<QList<std::shared_ptr<VQMemberCategory>>> categories;
    bool done = false;
    VQNMainHttpManager::getMemberCatetgoryListWithCompletionBlock([&](const auto& list) {
        categories = list;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_TRUE(categories.has_value());
    ASSERT_EQ(categories->size(), 2);
    EXPECT_EQ(categories->at(0)->discount, platform::Decimal::fromString(QStringLiteral("9.5")));
    EXPECT_EQ(categories->at(1)->discount, platform::Decimal::fromString(QStringLiteral("0.1")))
        << "a decimal, not the binary double 0.1";
    EXPECT_EQ(categories->at(0)->purchaseAmount, platform::Decimal::fromString(QStringLiteral("199.9")));
    EXPECT_TRUE(categories->at(0)->checkStatus);

    cloud->routeJson(QStringLiteral("auth/customercategories/get"), ok());
    done = false;
    VQNMainHttpManager::getMemberCatetgoryListWithCompletionBlock([&](const auto& list) {
        categories = list;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_TRUE(categories.has_value()) << "a list without the key is empty, not nothing";
    EXPECT_TRUE(categories->isEmpty());
}

TEST_F(MembersTest, MemberUpdateSendsTheFieldsThatHaveAValue)
{
    auto record = std::make_shared<VQMemberUpdate>();
    record->customerUid = 42;
    record->name = QStringLiteral("李四");
    record->password = QStringLiteral("secret");
    record->discount = platform::Decimal::fromString(QStringLiteral("95.5"));
    bool result = false;
    bool done = false;
    VQNMainHttpManager::updateCustomerWithMemberUpdate(record, [&](bool ok) {
        result = ok;
        done = true;
    });
    wait([&] { return done; });
    EXPECT_TRUE(result);
    const auto sent = cloud->requests(QStringLiteral("pos/v1/customer/updateCustomer"));
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = sent.first().json();
    EXPECT_EQ(body.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(body.value(QStringLiteral("name")).toString(), QStringLiteral("李四"));
    EXPECT_EQ(body.value(QStringLiteral("customerUid")).toInteger(), 42);
    EXPECT_FALSE(body.contains(QStringLiteral("email"))) << "no value, no key";
    EXPECT_FALSE(body.contains(QStringLiteral("password"))) << "a signed request never carries it";
    EXPECT_TRUE(sent.first().signatureValid);

    prompts = testsupport::ScriptedPrompts::install();
    done = false;
    VQNMainHttpManager::updateCustomerWithMemberUpdate(nullptr, [&](bool ok) {
        result = ok;
        done = true;
    });
    wait([&] { return done; });
    EXPECT_FALSE(result);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:更新会员信息..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|数据错误，请检查|OK")}));
    EXPECT_EQ(cloud->requests(QStringLiteral("pos/v1/customer/updateCustomer")).size(), 1);
}

TEST_F(MembersTest, RechargeSendsTheDateAsTextAndNeverSucceedsWithoutData)
{
    const QDateTime date(QDate(2024, 3, 5), QTime(8, 7, 9));
    const QVariantMap recharge{{QStringLiteral("uid"), QStringLiteral("77")},
                               {QStringLiteral("datetime"), date},
                               {QStringLiteral("rechargeMoney"), QStringLiteral("100")},
                               {QStringLiteral("rechargeChannelCode"), 1}};
    std::optional<bool> result;
    VQNMainHttpManager::generalRecharge(recharge, [&](bool ok) { result = ok; });
    wait([&] { return result.has_value(); });
    EXPECT_TRUE(*result);
    const QJsonObject body = lastBody(kRecharge);
    EXPECT_EQ(body.value(QStringLiteral("datetime")).toString(), QStringLiteral("2024-03-05 08:07:09"));
    EXPECT_EQ(body.value(QStringLiteral("rechargeChannelCode")).toString(), QStringLiteral("4"));
    EXPECT_EQ(recharge.value(QStringLiteral("datetime")).toDateTime(), date) << "the caller's dictionary is unchanged";

    // Without a dictionary nothing was recharged: all three report NO and send nothing.
    const int sent = cloud->requestCount();
    int noes = 0;
    auto count = [&](bool ok) { noes += ok ? 0 : 1; };
    VQNMainHttpManager::generalRecharge(std::optional<QVariantMap>(), count);
    VQNMainHttpManager::generalMemberCardRecharge(std::nullopt, count);
    VQNMainHttpManager::generalMemberPayUpgradeCategory(std::nullopt, count);
    EXPECT_EQ(noes, 3);
    testsupport::processEvents();
    EXPECT_EQ(cloud->requestCount(), sent);
}

TEST(RechargeResendTest, OnlyAFailedExchangeIsResentAndOnlyABoundedNumberOfTimes)
{
    VQError answered = VQError::errorResultModelWithErrorCode(200, QJsonObject{{QStringLiteral("message"), "余额不足"}});
    answered.fromServer = true;
    answered.responseObject = QJsonObject{{QStringLiteral("status"), QStringLiteral("fail")}};
    const VQError timedOut = VQError::errorWithError(VQHTTPError::withCode(VQURLErrorCode::TimedOut));
    const VQError cancelled = VQError::errorWithError(VQHTTPError::withCode(VQURLErrorCode::Cancelled));
    const struct {
        const char* name;
        VQError error;
        int resends;
        bool resend;
    } cases[] = {
        {"local error (no data)", VQError::localError(), 0, false},
        {"answered by the cloud", answered, 0, false},
        {"cancelled", cancelled, 0, false},
        {"timed out, first resend", timedOut, 0, true},
        {"timed out, second resend", timedOut, 1, true},
        {"timed out, bound reached", timedOut, VQRechargeResendControl::kMaxResends, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VQRechargeResendControl::shouldResendRecharge(c.error, c.resends), c.resend) << c.name;
}

TEST_F(MembersTest, ProductStockReachesTheTableAndTheRecord)
{
    exec(QStringLiteral("create table if not exists `product` (`uid` INTEGER PRIMARY KEY, `stock` TEXT)"));
    exec(QStringLiteral("insert or replace into `product` values (1001, '0'), (1002, '0')"));
    auto readStock = [](std::int64_t uid) {
        QString stock;
        VQDatabase::inDatabase([&](DBConnection& db) {
            auto rs = db.executeQuery(QStringLiteral("select `stock` from `product` where `uid`=?"), uid);
            if (rs && rs->next())
                stock = rs->stringForColumnIndex(0);
        });
        return stock.toDouble();
    };

    for (const bool asArray : {false, true}) {
        if (asArray)
            cloud->routeJson(QStringLiteral("pos/v1/product/queryStockByProductUids"),
                             QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                         {QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("productUid"), 1001},
                                                                                         {QStringLiteral("stock"), "3.25"}}}}});
        auto product = std::make_shared<VQProduct>();
        product->uid = 1001;
        bool done = false;
        VQNMainHttpManager::getProductStock(product, [&] { done = true; });
        wait([&] { return done; });
        const char* expected = asArray ? "3.25" : "12.50";
        EXPECT_EQ(product->stock, platform::Decimal::fromString(QString::fromLatin1(expected)));
        EXPECT_EQ(readStock(1001), QString::fromLatin1(expected).toDouble());
    }
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/product/queryStockByProductUids"))
                  .value(QStringLiteral("productUids"))
                  .toArray()
                  .first()
                  .toInteger(),
              1001);

    // A dictionary without the list writes nothing and still answers.
    cloud->routeJson(QStringLiteral("pos/v1/product/queryStockByProductUids"), ok());
    auto product = std::make_shared<VQProduct>();
    product->uid = 1001;
    product->stock = platform::Decimal(99);
    bool done = false;
    VQNMainHttpManager::getProductStock(product, [&] { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(product->stock, platform::Decimal(99));

    // All stock at once, in one transaction, with the indicator.
    done = false;
    VQNMainHttpManager::getAllProductsStockWithCompletionBlock([&] { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(readStock(1001), 7.0);
    EXPECT_EQ(readStock(1002), 3.5);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在更新商品库存..."), QStringLiteral("hide")}));
}

// The whole store's stock is written on the answer's worker: while another
// thread holds the database the main thread runs on, and the completion
// comes once the write is done.
TEST_F(MembersTest, AllStockIsWrittenWithoutHoldingUpTheMainThread)
{
    exec(QStringLiteral("create table if not exists `product` (`uid` INTEGER PRIMARY KEY, `stock` TEXT)"));
    exec(QStringLiteral("insert or replace into `product` values (1001, '0'), (1002, '0')"));
    std::promise<void> arrived;
    std::promise<void> held;
    std::promise<void> release;
    std::shared_future<void> heldFuture = held.get_future().share();
    std::shared_future<void> releaseFuture = release.get_future().share();
    const QJsonObject answer{
        {QStringLiteral("status"), QStringLiteral("success")},
        {QStringLiteral("productStocks"), QJsonArray{QJsonObject{{QStringLiteral("productUid"), 1001},
                                                                 {QStringLiteral("stock"), 7}}}}};
    auto arrivedOnce = std::make_shared<std::once_flag>();
    cloud->route(QStringLiteral("auth/pad/products/get/stock/"), [&, answer, heldFuture, arrivedOnce](const auto&) {
        std::call_once(*arrivedOnce, [&] { arrived.set_value(); });
        // Answers only once the database is taken, so the write has to wait for it.
        heldFuture.wait_for(std::chrono::seconds(10));
        return testsupport::StandinCloud::Answer::json(answer);
    });
    std::thread holder([&, releaseFuture] {
        arrived.get_future().wait_for(std::chrono::seconds(10));
        VQDatabase::inDatabase([&](DBConnection&) {
            held.set_value();
            // Bounded, so a write on the main thread shows as a failure, not a hang.
            releaseFuture.wait_for(std::chrono::seconds(3));
        });
    });
    bool done = false;
    VQNMainHttpManager::getAllProductsStockWithCompletionBlock([&] { done = true; });
    ASSERT_EQ(heldFuture.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    QElapsedTimer spinning;
    spinning.start();
    qint64 longestTurn = 0;
    while (spinning.elapsed() < 500) {
        QElapsedTimer turn;
        turn.start();
        testsupport::processEvents();
        longestTurn = std::max(longestTurn, turn.elapsed());
    }
    EXPECT_FALSE(done);
    EXPECT_LT(longestTurn, 250);
    release.set_value();
    wait([&] { return done; });
    holder.join();
    QString stock;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `stock` from `product` where `uid`=1001"));
        if (rs && rs->next())
            stock = rs->stringForColumnIndex(0);
    });
    EXPECT_EQ(stock.toDouble(), 7.0);
}

} // namespace
