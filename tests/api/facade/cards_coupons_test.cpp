#include "FacadeFixture.h"

#include "members/VQCouponCodeTool.h"
#include "members/VQCustomerDiscountTimeModel.h"
#include "members/VQCustomerPassProduct.h"
#include "members/VQCustomerTag.h"
#include "members/VQLocalShoppingCard.h"
#include "members/VQMember.h"
#include "members/VQNLocalCoupon.h"

#include <QSet>
#include <QThread>

namespace {

using testsupport::StandinCloud;
using CardsCouponsTest = FacadeTest;
const QString kAttached = QStringLiteral("pos/v1/customer/queryAttachedInfo");
const QString kValidate = QStringLiteral("auth/promotioncoupon/validate");

struct Attached {
    bool done = false;
    bool onMain = false;
    QList<std::shared_ptr<VQCustomerPassProduct>> passProducts;
    VQNMainHttpManager::ShoppingCardList cards;
    QList<std::shared_ptr<VQNLocalCoupon>> coupons;
    QList<std::shared_ptr<VQCustomerTag>> tags;
    std::shared_ptr<VQCustomerDiscountTimeModel> discountTime;
    std::optional<VQError> error;
};

class AttachedInfoTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // The local tables the join reads, as synchronisation leaves them.
        exec(QStringLiteral("create table if not exists `promotion_coupon` (`uid` TEXT PRIMARY KEY, `enable` INTEGER, "
                            "`name` TEXT, `start_date` TEXT, `end_date` TEXT, `avaliable_begin_time` TEXT, "
                            "`avaliable_end_time` TEXT, `description` TEXT, `avaliable_quantity` INTEGER, "
                            "`printing_require_customer` INTEGER, `printing_require_amount` INTEGER, "
                            "`code_length` INTEGER, `required_amount` TEXT, `coupon_template` TEXT)"));
        exec(QStringLiteral("insert into `promotion_coupon` values "
                            "('301', 1, '满100减10', '2024-02-01 00:00:00', '2024-12-31 23:59:59', '', '', 'd', 5, 0, 1, 8, '100', 't'),"
                            "('302', 1, '九折券', '2024-02-01 00:00:00', '2024-06-30 23:59:59', '08:00:00', '22:00:00', '', 5, 0, 0, 8, 'x', '')"));
        exec(QStringLiteral("create table if not exists `promotion_rule` (`uid` TEXT PRIMARY KEY, `type` TEXT, `name` TEXT, "
                            "`enabled` INTEGER, `promotion_coupon_uid` text, `forCustomer` INTEGER, `forEShop` INTEGER, "
                            "`forRShop` INTEGER)"));
        exec(QStringLiteral("insert into `promotion_rule` values ('401', 'PromotionProductDiscount', 'r', 1, '301', 1, 0, 1)"));
        exec(QStringLiteral("create table if not exists `customer_tag` (`uid` TEXT PRIMARY KEY, `name` TEXT, "
                            "`orderIndex` INTEGER DEFAULT 0)"));
        exec(QStringLiteral("insert into `customer_tag` values ('81', '常客', 1), ('82', '生日', 2)"));
        exec(QStringLiteral("create table if not exists `shopping_card_rule` (`uid` TEXT PRIMARY KEY, `name` TEXT, "
                            "`durationInDays` INTEGER DEFAULT 0, `enable` INTEGER DEFAULT 0)"));
        exec(QStringLiteral("insert into `shopping_card_rule` values ('91', '百元卡', 365, 1), ('92', '停用卡', 30, 0)"));
        platform::Clock::setManual(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    }

    std::shared_ptr<Attached> query(std::int64_t uid)
    {
        auto result = std::make_shared<Attached>();
        VQNMainHttpManager::queryAttachedInfoWithCustomerUid(
            uid,
            [result](const auto& passProducts, const auto& cards, const auto& coupons, const auto& tags,
                     const auto& discountTime) {
                result->passProducts = passProducts;
                result->cards = cards;
                result->coupons = coupons;
                result->tags = tags;
                result->discountTime = discountTime;
                result->onMain = QThread::currentThread() == qApp->thread();
                result->done = true;
            },
            [result](const VQError& e) {
                result->error = e;
                result->done = true;
            });
        wait([result] { return result->done; });
        return result;
    }
};

TEST_F(AttachedInfoTest, JoinsTheCloudsCodesAndLinksWithTheLocalTables)
{
    const auto info = query(42);
    ASSERT_FALSE(info->error.has_value());
    EXPECT_TRUE(info->onMain);
    const QJsonObject body = lastBody(kAttached);
    EXPECT_EQ(body.value(QStringLiteral("customerUid")).toString(), QStringLiteral("42"));
    for (const char* flag : {"needShoppingCard", "needPassProduct", "needCouponCode", "needCustomerTag",
                             "needCustomerDiscountTime"})
        EXPECT_EQ(body.value(QLatin1String(flag)).toInt(), 1) << flag;

    // Pass products with their items mapped.
    ASSERT_EQ(info->passProducts.size(), 2);
    EXPECT_EQ(info->passProducts.at(0)->buyPrice, platform::Decimal::fromString(QStringLiteral("99.9")));
    ASSERT_EQ(info->passProducts.at(0)->customerPassProductItems.size(), 2);
    EXPECT_EQ(info->passProducts.at(0)->customerPassProductItems.at(1)->productUid, 1002);
    EXPECT_TRUE(info->passProducts.at(1)->customerPassProductItems.isEmpty());

    // Cards of known, enabled rules only, usable first, then no balance, then not valid.
    QList<std::int64_t> cardUids;
    for (const auto& card : info->cards)
        cardUids << card->uid;
    EXPECT_EQ(cardUids, (QList<std::int64_t>{701, 702, 703, 705}));
    EXPECT_EQ(info->cards.first()->shoppingCardRuleName, QStringLiteral("百元卡"));
    EXPECT_EQ(info->cards.first()->shoppingCardRuleDurationInDays, 365);

    // Coupons: the unknown template is left out.
    ASSERT_EQ(info->coupons.size(), 2);
    const auto& own = info->coupons.at(0);
    EXPECT_EQ(own->code, QStringLiteral("C-OWN-DATES"));
    EXPECT_EQ(own->startDate, QStringLiteral("2024-03-01 00:00:00")) << "the code's own dates win";
    EXPECT_EQ(own->endDate, QStringLiteral("2024-03-31 23:59:59"));
    EXPECT_EQ(own->createdDateTime, QStringLiteral("2024-02-01 00:00:00"))
        << "created before the template started: the template's start";
    EXPECT_TRUE(own->forCustomer);
    EXPECT_FALSE(own->forEShop);
    EXPECT_TRUE(own->forRShop);
    EXPECT_EQ(own->requiredAmount, platform::Decimal(100));
    EXPECT_EQ(own->enable, 1);
    const auto& templ = info->coupons.at(1);
    EXPECT_EQ(templ->startDate, QStringLiteral("2024-02-01 00:00:00")) << "no own dates: the template's";
    EXPECT_EQ(templ->endDate, QStringLiteral("2024-06-30 23:59:59"));
    EXPECT_EQ(templ->startDateStr, QStringLiteral("2024-02-01 08:00:00"));
    EXPECT_EQ(templ->createdDateTime, QStringLiteral("2024-03-10 09:00:00")) << "created after the start: kept";
    EXPECT_FALSE(templ->forCustomer || templ->forEShop || templ->forRShop) << "no rule: no scope";
    EXPECT_EQ(templ->enable, 0);

    // Tags in link order, the unknown one dropped.
    ASSERT_EQ(info->tags.size(), 2);
    EXPECT_EQ(info->tags.at(0)->uid, 81);
    EXPECT_EQ(info->tags.at(1)->name, QStringLiteral("生日"));
    ASSERT_NE(info->discountTime, nullptr);
    EXPECT_EQ(info->discountTime->maxDiscountTimeRemaining, 12);
    EXPECT_TRUE(prompts->requests().isEmpty());
}

TEST_F(AttachedInfoTest, MissingPartsGiveEmptyListsAndFailuresShowTheFixedText)
{
    cloud->routeFixture(kAttached, QStringLiteral("attached_info_empty.json"));
    auto info = query(42);
    EXPECT_TRUE(info->passProducts.isEmpty() && info->cards.isEmpty() && info->coupons.isEmpty()
                && info->tags.isEmpty());
    EXPECT_EQ(info->discountTime, nullptr);

    cloud->injectFault(kAttached, StandinCloud::Fault::error(5000, QStringLiteral("内部错误")));
    info = query(42);
    ASSERT_TRUE(info->error.has_value());
    EXPECT_EQ(info->error->errorMessage, QStringLiteral("内部错误")) << "the caller still gets the error itself";
    EXPECT_EQ(shown(), QStringList{QStringLiteral("alert:|获取会员数据失败|OK")});
}

TEST_F(AttachedInfoTest, ShoppingCardQueryUsesTheSameLocalCards)
{
    auto member = std::make_shared<VQMember>();
    member->uid = 42;
    auto run = [&](const std::shared_ptr<VQMember>& m) {
        bool done = false;
        std::optional<VQNMainHttpManager::ShoppingCardList> cards;
        VQNMainHttpManager::queryCustomerShoppingCardsWithMember(m, [&](const auto& c) {
            cards = c;
            done = true;
        });
        wait([&] { return done; });
        return cards;
    };
    EXPECT_FALSE(run(member).has_value()) << "no cards: nothing, not an empty list";
    cloud->routeJson(QStringLiteral("pos/v1/shoppingCard/queryCustomerShoppingCards"),
                     QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                 {QStringLiteral("data"), StandinCloud::fixture(QStringLiteral("attached_info.json"))
                                                              .toObject()
                                                              .value(QStringLiteral("data"))
                                                              .toObject()
                                                              .value(QStringLiteral("shoppingCards"))}});
    const auto cards = run(member);
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->size(), 4);
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/shoppingCard/queryCustomerShoppingCards"))
                  .value(QStringLiteral("customerUid"))
                  .toInteger(),
              42);
    const int sent = cloud->requestCount();
    EXPECT_FALSE(run(nullptr).has_value());
    EXPECT_EQ(cloud->requestCount(), sent);
}

TEST_F(CardsCouponsTest, CouponValidationNamesTheCodeAndItsFailure)
{
    std::optional<QVariantMap> coupon;
    std::optional<VQError> error;
    auto validate = [&](const QString& code) {
        coupon.reset();
        error.reset();
        VQNMainHttpManager::requestValidatePromotionCoupon(
            code, [&](const QVariantMap& c) { coupon = c; }, [&](const VQError& e) { error = e; });
        wait([&] { return coupon || error; });
    };
    validate(QStringLiteral("A1"));
    ASSERT_TRUE(coupon.has_value());
    EXPECT_EQ(coupon->value(QStringLiteral("code")).toString(), QStringLiteral("A1"));
    EXPECT_EQ(coupon->value(QStringLiteral("name")).toString(), QStringLiteral("满100减10"));

    cloud->injectFault(kValidate, StandinCloud::Fault::error(4100, QStringLiteral("券已使用")));
    validate(QStringLiteral("A1"));
    ASSERT_TRUE(error.has_value());
    cloud->injectFault(kValidate, StandinCloud::Fault::error(4100, QStringLiteral("")));
    validate(QStringLiteral("A2"));
    ASSERT_TRUE(error.has_value()) << "no message: no alert, but the failure block still runs";

    const int sent = cloud->requestCount();
    validate(QString());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorCode, 200);
    EXPECT_FALSE(error->fromServer);
    EXPECT_EQ(cloud->requestCount(), sent);
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在验证优惠券..."), QStringLiteral("hide"),
                                    QStringLiteral("show:正在验证优惠券..."), QStringLiteral("hide"),
                                    QStringLiteral("alert:|A1券已使用|OK"), QStringLiteral("show:正在验证优惠券..."),
                                    QStringLiteral("hide"), QStringLiteral("alert:|优惠券码为空|OK")}));
}

TEST_F(CardsCouponsTest, CouponUseAndIssueHandTheirIndexBack)
{
    std::optional<std::uint64_t> index;
    QJsonObject answer;
    const QVariantMap issue{{QStringLiteral("account"), QStringLiteral("demo")},
                            {QStringLiteral("code"), VQCouponCodeTool::newCouponCodeWithLength(8)},
                            {QStringLiteral("ticketUid"), QVariant::fromValue<qint64>(77)}};
    VQNMainHttpManager::requestAddPromotionCouponWithRequestDict(
        issue, 3,
        [&](std::uint64_t i, const QJsonObject& a) {
            index = i;
            answer = a;
        },
        nullptr);
    wait([&] { return index.has_value(); });
    EXPECT_EQ(*index, 3u);
    EXPECT_EQ(answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("codeExpiredDate")).toString(),
              QStringLiteral("2024-12-31 23:59:59"));

    index.reset();
    cloud->injectFault(QStringLiteral("auth/promotioncouponcode/add"), StandinCloud::Fault::error(4200));
    VQNMainHttpManager::requestAddPromotionCouponWithRequestDict(issue, 5, nullptr,
                                                                 [&](const VQError&, std::uint64_t i) { index = i; });
    wait([&] { return index.has_value(); });
    EXPECT_EQ(*index, 5u);
    EXPECT_TRUE(prompts->requests().isEmpty()) << "issuing shows nothing";
}

TEST(CouponCodeTest, CodesHaveTheTemplatesLengthInDigits)
{
    QSet<QChar> firstDigits;
    for (int i = 0; i < 300; ++i) {
        const QString code = VQCouponCodeTool::newCouponCodeWithLength(1 + i % 15);
        ASSERT_EQ(code.size(), 1 + i % 15);
        for (const QChar c : code)
            ASSERT_TRUE(c.isDigit()) << code.toStdString();
        firstDigits.insert(code.at(0));
    }
    EXPECT_TRUE(firstDigits.contains(QLatin1Char('0'))) << "leading zeros are kept, not dropped";
    EXPECT_EQ(VQCouponCodeTool::newCouponCodeWithLength(0), QStringLiteral(""));
    EXPECT_EQ(VQCouponCodeTool::newCouponCodeWithLength(40).size(), 18);
}

TEST_F(CardsCouponsTest, OnlineRechargeWithoutDataIsALocalErrorAndNothingIsSent)
{
    std::optional<VQError> error;
    VQNMainHttpManager::aliRecharge(std::nullopt, nullptr, [&](const VQError& e) { error = e; });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorCode, 200);
    EXPECT_FALSE(error->fromServer);

    error.reset();
    bool succeeded = false;
    VQNMainHttpManager::aliRecharge(
        QVariantMap{{QStringLiteral("datetime"), QDateTime(QDate(2024, 3, 5), QTime(8, 7, 9))},
                    {QStringLiteral("password"), QStringLiteral("123456")}},
        [&] { succeeded = true; }, [&](const VQError& e) { error = e; });
    wait([&] { return succeeded || error; });
    EXPECT_TRUE(succeeded);
    const auto sent = cloud->requests(QStringLiteral("pos/v1/customer/RechargeOnline"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().json().value(QStringLiteral("datetime")).toString(), QStringLiteral("2024-03-05 08:07:09"));
    EXPECT_FALSE(sent.first().json().contains(QStringLiteral("password")));
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:处理中..."), QStringLiteral("hide")}));
}

TEST_F(CardsCouponsTest, TagsAreSentInOrderAndAFailureShowsBeforeNo)
{
    QList<std::shared_ptr<VQCustomerTag>> tags;
    for (std::int64_t uid : {83, 81, 82}) {
        tags << std::make_shared<VQCustomerTag>();
        tags.last()->uid = uid;
    }
    std::optional<bool> result;
    VQNMainHttpManager::pasteTagsWithCustomerUid(42, tags, [&](bool ok) { result = ok; });
    wait([&] { return result.has_value(); });
    EXPECT_TRUE(*result);
    const QJsonArray sent = lastBody(QStringLiteral("pos/v1/customer/pasteTags")).value(QStringLiteral("tagUids")).toArray();
    EXPECT_EQ(sent, (QJsonArray{83, 81, 82}));

    result.reset();
    cloud->injectFault(QStringLiteral("pos/v1/customer/pasteTags"), StandinCloud::Fault::error(5000, QStringLiteral("失败")));
    VQNMainHttpManager::pasteTagsWithCustomerUid(42, {}, [&](bool ok) {
        EXPECT_EQ(prompts->requests(Kind::Alert).size(), 1) << "the alert comes first";
        result = ok;
    });
    wait([&] { return result.has_value(); });
    EXPECT_FALSE(*result);
    EXPECT_TRUE(lastBody(QStringLiteral("pos/v1/customer/pasteTags")).value(QStringLiteral("tagUids")).toArray().isEmpty());
}

TEST_F(CardsCouponsTest, PassProductsAndPrepaidCardsReportTheirOutcome)
{
    std::shared_ptr<VQCustomerPassProduct> bought;
    bool done = false;
    VQNMainHttpManager::requestBuyPassProduct(
        {{QStringLiteral("account"), QStringLiteral("demo")}, {QStringLiteral("passProductUid"), 7}},
        [&](const std::shared_ptr<VQCustomerPassProduct>& p) {
            bought = p;
            done = true;
        },
        nullptr);
    wait([&] { return done; });
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->uid, 5);
    EXPECT_EQ(bought->availableTimes, 10);

    std::optional<std::pair<bool, QString>> outcome;
    auto activate = [&] {
        outcome.reset();
        VQNMainHttpManager::requestBuyPrepaidCard({{QStringLiteral("account"), QStringLiteral("demo")}},
                                                  [&](bool ok, const QString& message) {
                                                      EXPECT_FALSE(prompts->progressShown());
                                                      outcome = {ok, message};
                                                  });
        wait([&] { return outcome.has_value(); });
    };
    activate();
    EXPECT_TRUE(outcome->first);
    EXPECT_FALSE(outcome->second.isNull()) << "the empty text, never nothing";
    EXPECT_TRUE(outcome->second.isEmpty());
    cloud->injectFault(QStringLiteral("pos/v1/prepaidCard/batchActivateCard"),
                       StandinCloud::Fault::error(6001, QStringLiteral("卡已激活")));
    activate();
    EXPECT_FALSE(outcome->first);
    EXPECT_EQ(outcome->second, QStringLiteral("卡已激活"));

    // Delete and refund share their indicator text; none of these shows an alert.
    int finished = 0;
    VQNMainHttpManager::requestDeleteCustomerPassProduct({}, [&] { ++finished; }, nullptr);
    wait([&] { return finished == 1; });
    cloud->injectFault(QStringLiteral("pos/v1/passProduct/refundCustomerPassProduct"), StandinCloud::Fault::error(6002));
    VQNMainHttpManager::requestRefunndCustomerPassProduct({}, nullptr, [&](const VQError&) { ++finished; });
    wait([&] { return finished == 2; });
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("show:正在购买次卡..."), QStringLiteral("hide"),
                                    QStringLiteral("show:正在购买预付卡..."), QStringLiteral("hide"),
                                    QStringLiteral("show:正在购买预付卡..."), QStringLiteral("hide"),
                                    QStringLiteral("show:正在退卡..."), QStringLiteral("hide"),
                                    QStringLiteral("show:正在退卡..."), QStringLiteral("hide")}));
}

TEST_F(CardsCouponsTest, PrepaidQueriesCheckTheirInputAndHandDataOn)
{
    auto run = [&](const std::function<void(VQNMainHttpManager::DataBlock)>& call) {
        bool done = false;
        std::optional<QJsonValue> data;
        call([&](const std::optional<QJsonValue>& d) {
            data = d;
            done = true;
        });
        wait([&] { return done; });
        return data;
    };
    const auto cards = run([](auto b) { VQNMainHttpManager::getPrepaidCardWithKeyword(QStringLiteral(" P0 "), b); });
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(cards->toArray().size(), 2);
    EXPECT_EQ(lastBody(QStringLiteral("pos/v1/prepaidCard/queryPrepaidCard")).value(QStringLiteral("number")).toString(),
              QStringLiteral(" P0 "))
        << "sent as given, not trimmed";
    const int sent = cloud->requestCount();
    EXPECT_FALSE(run([](auto b) { VQNMainHttpManager::getPrepaidCardDetailWithTicketUid(QStringLiteral("0"), b); }));
    EXPECT_FALSE(run([](auto b) { VQNMainHttpManager::getPrepaidCardDetailWithTicketUid(QStringLiteral("abc"), b); }));
    EXPECT_FALSE(run([](auto b) { VQNMainHttpManager::getPrepaidCardDetailListWithKeyword(QString(), b); }));
    EXPECT_EQ(cloud->requestCount(), sent);
}

} // namespace
