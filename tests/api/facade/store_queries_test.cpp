#include "FacadeFixture.h"

#include "catalog/VQProductStock.h"
#include "members/VQMember.h"
#include "members/VQMemberCategory.h"
#include "passes/VQCustomerPassProductValidate.h"

namespace {

using testsupport::StandinCloud;
using Facade = VQNMainHttpManager;
using StoreQueriesTest = FacadeTest;

QJsonObject member(qint64 uid, bool enabled)
{
    return QJsonObject{{QStringLiteral("uid"), uid},
                       {QStringLiteral("name"), QStringLiteral("会员%1").arg(uid)},
                       {QStringLiteral("enable"), enabled ? 1 : 0}};
}

TEST_F(StoreQueriesTest, BirthdaysListTheEnabledMembersInTheCloudsOrder)
{
    const QJsonObject page{{QStringLiteral("currPage"), 1},
                           {QStringLiteral("pageSize"), 20},
                           {QStringLiteral("result"), QJsonArray{member(3, true), member(1, false), member(2, true)}}};
    for (const char* path : {"pos/v1/customer/queryBirthdayCustomers", "pos/v1/customer/queryLunarBirthdayCustomers"})
        cloud->routeJson(QString::fromLatin1(path), ok(page));
    const std::pair<const char*, decltype(&Facade::requestQueryBirthdayCustomersWithDays)> queries[] = {
        {"pos/v1/customer/queryBirthdayCustomers", &Facade::requestQueryBirthdayCustomersWithDays},
        {"pos/v1/customer/queryLunarBirthdayCustomers", &Facade::requestQueryLunarBirthdayCustomersWithDays},
    };
    for (const auto& [path, query] : queries) {
        SCOPED_TRACE(path);
        std::optional<std::tuple<int, int, qint64, QList<qint64>>> got;
        query(
            7, 1, 20,
            [&](std::int32_t curr, std::int32_t size, std::int64_t total, const Facade::MemberList& members) {
                QList<qint64> uids;
                for (const auto& m : members)
                    uids << m->uid;
                got = std::make_tuple(curr, size, total, uids);
            },
            [&](const VQError&) { ADD_FAILURE() << "failure block"; });
        wait([&] { return got.has_value(); });
        // No "totalSize" in the answer: 0.
        EXPECT_EQ(*got, std::make_tuple(1, 20, qint64(0), QList<qint64>{3, 2}));
        EXPECT_EQ(lastBody(QString::fromLatin1(path)),
                  (QJsonObject{{QStringLiteral("days"), 7},
                               {QStringLiteral("currentPage"), 1},
                               {QStringLiteral("pageSize"), 20},
                               {QStringLiteral("account"), QStringLiteral("demo")}}));
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(StoreQueriesTest, StocksComeWithTheFailureWhenTheAnswerHasThem)
{
    const QString path = QStringLiteral("pos/v1/product/queryStockByProductUids");
    const QJsonArray stocks{QJsonObject{{QStringLiteral("productUid"), 1001}, {QStringLiteral("stock"), 2.5}},
                            QJsonObject{{QStringLiteral("productUid"), 1002}, {QStringLiteral("stock"), 0}}};
    struct Case {
        const char* name;
        QJsonObject answer;
        bool failed;
        std::optional<int> stockCount;
    };
    QJsonObject refusedWithStocks{{QStringLiteral("status"), QStringLiteral("fail")},
                                  {QStringLiteral("errorCode"), 5013},
                                  {QStringLiteral("data"), stocks}};
    QJsonObject refused{{QStringLiteral("status"), QStringLiteral("fail")}, {QStringLiteral("errorCode"), 5013}};
    const Case cases[] = {
        {"answered", QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("data"), stocks}},
         false, 2},
        {"refused with stocks", refusedWithStocks, true, 2},
        {"refused without data", refused, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cloud->routeJson(path, c.answer);
        std::optional<std::pair<bool, std::optional<Facade::ProductStockList>>> got;
        Facade::requestProductStockByProductUids(
            QVariantList{QStringLiteral("1001"), QStringLiteral("1002")},
            [&](const auto& list) { got = std::make_pair(false, list); },
            [&](const VQError& error, const auto& list) {
                EXPECT_EQ(error.serverErrorCode, 5013);
                got = std::make_pair(true, list);
            });
        wait([&] { return got.has_value(); });
        EXPECT_EQ(got->first, c.failed);
        EXPECT_EQ(got->second.has_value(), c.stockCount.has_value());
        if (c.stockCount && got->second) {
            ASSERT_EQ(got->second->size(), *c.stockCount);
            EXPECT_EQ(got->second->first()->stock, platform::Decimal::fromString(QStringLiteral("2.5")));
        }
    }
    // No array: no key.
    bool done = false;
    Facade::requestProductStockByProductUids(std::nullopt, [&](const auto&) { done = true; },
                                             [&](const VQError&, const auto&) { done = true; });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(path), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
}

TEST_F(StoreQueriesTest, PassProductChecksAndTheDefaultCategory)
{
    cloud->routeJson(QStringLiteral("pos/v1/passProduct/validateCustomerPassProduct"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                 {QStringLiteral("data"),
                                  QJsonArray{QJsonObject{{QStringLiteral("customerPassproductUid"), 9007199254740993LL},
                                                         {QStringLiteral("canUse"), 0},
                                                         {QStringLiteral("canNotUseReason"), QStringLiteral("今日已用完")},
                                                         {QStringLiteral("countStartTime"),
                                                          QStringLiteral("2026-12-01 00:00:00")}}}}});
    std::optional<QList<std::shared_ptr<VQCustomerPassProductValidate>>> checks;
    Facade::validateCustomerPassproduct(501, {9007199254740993LL}, [&](const auto& list) { checks = list; },
                                        [&](const VQError&) { checks.emplace(); });
    wait([&] { return checks.has_value(); });
    ASSERT_EQ(checks->size(), 1);
    EXPECT_EQ(checks->first()->customerPassproductUid, 9007199254740993LL);
    EXPECT_EQ(checks->first()->canNotUseReason, QStringLiteral("今日已用完"));
    EXPECT_EQ(checks->first()->countStartTime, QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/passProduct/validateCustomerPassProduct")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                           {QStringLiteral("customerUid"), 501},
                           {QStringLiteral("customerPassProductUids"), QJsonArray{9007199254740993LL}}}));

    const QString categoryPath = QStringLiteral("pos/v1/customer/queryCustomercategory");
    cloud->routeJson(categoryPath, ok(QJsonObject{{QStringLiteral("uid"), 77}, {QStringLiteral("name"), QStringLiteral("普通会员")}}));
    std::optional<std::shared_ptr<VQMemberCategory>> category;
    Facade::getCustomerDefaultCatetgoryWithCompletionBlock([&](const auto& c) { category = c; });
    wait([&] { return category.has_value(); });
    ASSERT_TRUE(*category);
    EXPECT_EQ((*category)->uid, 77);
    EXPECT_EQ(lastBody(categoryPath), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                                                   {QStringLiteral("customerCategoryUid"), -1},
                                                   {QStringLiteral("queryDefaultCategoryWhenCustomerCategoryUidWrong"), 1}}));

    cloud->injectFault(categoryPath, StandinCloud::Fault::error(4600, QStringLiteral("分类不存在")));
    category.reset();
    QStringList shownAtCompletion;
    Facade::getCustomerDefaultCatetgoryWithCompletionBlock([&](const auto& c) {
        shownAtCompletion = shown();
        category = c;
    });
    wait([&] { return category.has_value(); });
    EXPECT_EQ(*category, nullptr);
    EXPECT_EQ(shownAtCompletion, (QStringList{QStringLiteral("alert:|分类不存在|OK")}));
}

} // namespace
