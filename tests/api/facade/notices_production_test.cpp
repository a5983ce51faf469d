#include "FacadeFixture.h"

#include "account/VQCashier.h"
#include "api/VQPostBackParameter.h"
#include "catalog/VQProductDao.h"
#include "push/VQNNotifiCation.h"
#include "stock/VQSemiFinishedProduct.h"
#include "stock/VQSemiFinishedProductProduceItem.h"
#include "support/cloud/NoticeRoutes.h"
#include "support/cloud/ProductionRoutes.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace noticesproductiontest {

using Facade = VQNMainHttpManager;
const QString kToken = QStringLiteral("pos/v1_02/StoreSso/OauthToken");
const QString kNotices = QStringLiteral("pos/v1/notifiCation/queryNotifiCations");
const QString kProduceConfig = QStringLiteral("pos/v1/product/queryProduceConfig");
const QString kProduce = QStringLiteral("pos/v1/product/produce");

class NoticesTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        board = testsupport::NoticeBoard::install(*cloud);
    }
    void TearDown() override
    {
        VQAppContext::setCashier(nullptr);
        FacadeTest::TearDown();
    }

    struct Page {
        std::int32_t pageSize = -1;
        std::shared_ptr<VQPostBackParameter> next;
        Facade::NotificationList notices;
        std::optional<VQError> error;
    };
    Page page(const std::shared_ptr<VQPostBackParameter>& cursor)
    {
        std::optional<Page> result;
        Facade::requestQueryNotifiCationsWithPostBackParameter(
            cursor,
            [&](std::int32_t size, const auto& next, const auto& list) { result = Page{size, next, list, {}}; },
            [&](const VQError& e) { result = Page{-1, nullptr, {}, e}; });
        wait([&] { return result.has_value(); });
        return result.value_or(Page());
    }

    static QJsonObject notice(std::int64_t id, const QString& title)
    {
        return {{QStringLiteral("id"), qint64(id)},
                {QStringLiteral("uid"), QStringLiteral("9007199254740993")},
                {QStringLiteral("title"), title},
                {QStringLiteral("message"), QStringLiteral("内容")},
                {QStringLiteral("createdDatetime"), QStringLiteral("2026-12-01 08:00:00")},
                {QStringLiteral("readStatus"), 0},
                {QStringLiteral("enabled"), 1}};
    }

    std::shared_ptr<testsupport::NoticeBoard> board;
};

TEST_F(NoticesTest, TokenCarriesTheSignedInCashierOrTheAccountAlone)
{
    board->setToken(QStringLiteral("sso-abc"));
    auto cashier = std::make_shared<VQCashier>();
    cashier->code = QStringLiteral("1001");
    cashier->password = QStringLiteral("8888");
    VQAppContext::setCashier(cashier);

    std::optional<QString> token;
    Facade::requestOauthTokenWithCompletionBlock([&](const QString& t) { token = t; }, {});
    wait([&] { return token.has_value(); });
    EXPECT_EQ(token, QStringLiteral("sso-abc"));
    const auto sent = cloud->requests(kToken);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().signatureValid) << sent.first().problems.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(sent.first().json(), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")},
                                               {QStringLiteral("cashierJobNumber"), QStringLiteral("1001")},
                                               {QStringLiteral("cashierPassword"), QStringLiteral("8888")}}));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:获取Token中..."), QStringLiteral("hide")}));

    VQAppContext::setCashier(nullptr);
    token.reset();
    Facade::requestOauthTokenWithCompletionBlock([&](const QString& t) { token = t; }, {});
    wait([&] { return token.has_value(); });
    EXPECT_EQ(lastBody(kToken), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
}

TEST_F(NoticesTest, TokenFailureReachesTheCallerWithoutAnAlert)
{
    cloud->injectFault(kToken, testsupport::StandinCloud::Fault::error(5001, QStringLiteral("服务繁忙")));
    std::optional<VQError> error;
    Facade::requestOauthTokenWithCompletionBlock([](const QString&) { ADD_FAILURE() << "no token expected"; },
                                                 [&](const VQError& e) { error = e; });
    wait([&] { return error.has_value(); });
    EXPECT_EQ(error->errorMessage, QStringLiteral("服务繁忙"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:获取Token中..."), QStringLiteral("hide")}));
}

TEST_F(NoticesTest, NoticesPageThroughTheCursor)
{
    board->setPageSize(2);
    board->setNotices({notice(1, QStringLiteral("一")), notice(2, QStringLiteral("二")), notice(3, QStringLiteral("三"))});
    const Page first = page(nullptr);
    ASSERT_FALSE(first.error);
    EXPECT_FALSE(lastBody(kNotices).contains(QStringLiteral("postBackParameter")));
    EXPECT_EQ(first.pageSize, 2);
    ASSERT_EQ(first.notices.size(), 2);
    EXPECT_EQ(first.notices.at(0)->_id, 1);
    EXPECT_EQ(first.notices.at(0)->uid, 9007199254740993LL) << "uids stay exact";
    EXPECT_EQ(first.notices.at(1)->title, QStringLiteral("二"));
    EXPECT_EQ(first.notices.at(1)->enabled, 1);
    ASSERT_TRUE(first.next);

    const Page second = page(first.next);
    EXPECT_EQ(lastBody(kNotices).value(QStringLiteral("postBackParameter")).toObject(),
              (QJsonObject{{QStringLiteral("parameterType"), QStringLiteral("offset")},
                           {QStringLiteral("parameterValue"), QStringLiteral("2")}}));
    ASSERT_EQ(second.notices.size(), 1);
    EXPECT_EQ(second.notices.first()->title, QStringLiteral("三"));
    EXPECT_FALSE(second.next);
    EXPECT_TRUE(shown().isEmpty()) << "nothing is shown";
}

TEST_F(NoticesTest, MissingPartsOfTheAnswerGiveEmptyValues)
{
    cloud->routeJson(kNotices, QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                           {QStringLiteral("errorCode"), 0},
                                           {QStringLiteral("data"), QJsonObject()}});
    const Page empty = page(nullptr);
    ASSERT_FALSE(empty.error);
    EXPECT_EQ(empty.pageSize, 0);
    EXPECT_FALSE(empty.next);
    EXPECT_TRUE(empty.notices.isEmpty());
}

TEST_F(NoticesTest, NoAccountFailsAtOnceWithoutARequest)
{
    VQAppContext::setUsername(QString());
    const Page none = page(nullptr);
    ASSERT_TRUE(none.error);
    EXPECT_FALSE(none.error->fromServer);
    EXPECT_EQ(none.error->code, 200);
    EXPECT_EQ(none.error->errorMessage, QStringLiteral("数据错误"));
    EXPECT_EQ(cloud->requestCount(kNotices), 0);
}

class ProductionTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        book = testsupport::ProductionBook::install(*cloud);
        VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(VQProductDao::createTableWithDB(db)); });
        exec(QStringLiteral("insert into `product` (`uid`, `name`, `enabled`) values ('5001', '面团', 1), "
                            "('5002', '停用馅料', 0)"));
    }

    static QJsonObject entry(std::int64_t uid, std::int64_t productUid, const QJsonValue& quantity)
    {
        return {{QStringLiteral("uid"), qint64(uid)},
                {QStringLiteral("semiFinishedProductUid"), qint64(productUid)},
                {QStringLiteral("finishedProductUid"), 6001},
                {QStringLiteral("finishedProductUnitUid"), 71},
                {QStringLiteral("finishedProductQuantity"), quantity}};
    }

    struct Config {
        Facade::SemiFinishedList records;
        std::optional<std::optional<VQError>> failure; // set when the failure block ran
    };
    Config config()
    {
        Config result;
        bool done = false;
        Facade::queryProduceConfigWithCompletionBlock(
            [&](const Facade::SemiFinishedList& list) {
                result.records = list;
                done = true;
            },
            [&](const std::optional<VQError>& e) {
                result.failure = e;
                done = true;
            });
        wait([&] { return done; });
        return result;
    }

    std::shared_ptr<testsupport::ProductionBook> book;
};

TEST_F(ProductionTest, ConfigurationKeepsLocalProductsWithExactQuantities)
{
    book->setConfig(QJsonArray{entry(81, 5001, 0.5), entry(82, 5999, 1), entry(83, 5002, 1),
                               entry(84, 5001, QStringLiteral("2.25"))});
    const Config got = config();
    ASSERT_FALSE(got.failure);
    EXPECT_EQ(lastBody(kProduceConfig), (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
    ASSERT_EQ(got.records.size(), 2) << "unknown and disabled products are dropped";
    const auto& first = *got.records.at(0);
    EXPECT_EQ(first.uid, 81);
    EXPECT_EQ(first.finishedProductQuantity, platform::Decimal::fromString(QStringLiteral("0.5")));
    EXPECT_EQ(first.produceQuantity, platform::Decimal());
    EXPECT_EQ(first.semiFinishedProductName, QStringLiteral("面团"));
    EXPECT_EQ(got.records.at(1)->uid, 84);
    EXPECT_EQ(got.records.at(1)->finishedProductQuantity, platform::Decimal::fromString(QStringLiteral("2.25")));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在查询数据..."), QStringLiteral("hide")}));
}

TEST_F(ProductionTest, NothingToProduceAlertsAndFailsWithoutError)
{
    const std::optional<QJsonArray> cases[] = {std::nullopt, QJsonArray(), QJsonArray{entry(82, 5999, 1)}};
    for (const auto& data : cases) {
        SCOPED_TRACE(data ? QJsonDocument(*data).toJson(QJsonDocument::Compact).toStdString() : "no data");
        const qsizetype before = shown().size();
        book->setConfig(data);
        const Config got = config();
        ASSERT_TRUE(got.failure);
        EXPECT_FALSE(*got.failure);
        EXPECT_EQ(shown().mid(before), (QStringList{QStringLiteral("show:正在查询数据..."), QStringLiteral("hide"),
                                        QStringLiteral("alert:|请到云端设置半成品|OK")}));
    }
}

TEST_F(ProductionTest, ConfigurationFailureAlertsAndHandsTheError)
{
    cloud->injectFault(kProduceConfig, testsupport::StandinCloud::Fault::error(5001, QStringLiteral("服务繁忙")));
    const Config got = config();
    ASSERT_TRUE(got.failure);
    ASSERT_TRUE(*got.failure);
    EXPECT_EQ((*got.failure)->errorMessage, QStringLiteral("服务繁忙"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在查询数据..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|服务繁忙|OK")}));
}

TEST_F(ProductionTest, ProduceSendsEachRecordsForm)
{
    auto item = std::make_shared<VQSemiFinishedProductProduceItem>();
    item->uid = 9007199254740993LL;
    item->semiFinishedProductUid = 81;
    item->quantity = 2.5;
    item->cashierUid = 7;
    item->produceTime = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 3), Qt::LocalTime);
    std::optional<VQError> error;
    bool done = false;
    Facade::requestProduce({item}, [&] { done = true; }, [&](const VQError& e) {
        error = e;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_FALSE(error);
    const auto produced = book->produced();
    ASSERT_EQ(produced.size(), 1);
    EXPECT_EQ(produced.first().value(QStringLiteral("uid")).toInteger(), 9007199254740993LL);
    EXPECT_EQ(produced.first().value(QStringLiteral("semiFinishedProductUid")).toInteger(), 81);
    EXPECT_EQ(produced.first().value(QStringLiteral("quantity")).toDouble(), 2.5);
    EXPECT_EQ(produced.first().value(QStringLiteral("cashierUid")).toInteger(), 7);
    EXPECT_EQ(produced.first().value(QStringLiteral("produceTime")).toString(), QStringLiteral("2026-12-17 09:05:03"));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在制作半成品..."), QStringLiteral("hide")}));

    const qsizetype before = shown().size();
    book->refuseProduce(true);
    done = false;
    Facade::requestProduce({item}, [&] { done = true; }, [&](const VQError& e) {
        error = e;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_TRUE(error);
    EXPECT_EQ(shown().mid(before), (QStringList{QStringLiteral("show:正在制作半成品..."), QStringLiteral("hide"),
                                                QStringLiteral("alert:|库存不足|OK")}));
}

TEST_F(ProductionTest, SupplierRequestCompletesWithoutReadingTheAnswer)
{
    bool done = false;
    Facade::requestGetSupplierWithCompletionBlock([&] { done = true; }, [&](const VQError&) { ADD_FAILURE(); });
    wait([&] { return done; });
    EXPECT_EQ(lastBody(QStringLiteral("auth/pad/usergroups/users/get")),
              (QJsonObject{{QStringLiteral("account"), QStringLiteral("demo")}}));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:获取供货商..."), QStringLiteral("hide")}));
}

} // namespace noticesproductiontest
