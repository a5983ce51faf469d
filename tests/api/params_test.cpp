#include "ApiFixture.h"
#include "TestRecords.h"

#include "api/VQPostBackParameter.h"

namespace {

using ParametersTest = ApiTest;

TEST_F(ParametersTest, RecordsListTheirFieldsAndEncodeThem)
{
    VQTestQuery query;
    EXPECT_EQ(query.propertyNames(),
              (QStringList{QStringLiteral("keyword"), QStringLiteral("page"), QStringLiteral("since"),
                           QStringLiteral("items"), QStringLiteral("item"), QStringLiteral("account"),
                           QStringLiteral("password")}));
    EXPECT_TRUE(VQParameters().requestParameters().isEmpty());

    query.page = 2;
    query.since = QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10));
    query.items = {QVariant::fromValue(VQTestItem::make(QStringLiteral("a"))),
                   QVariant::fromValue(VQTestItem::make(QStringLiteral("b"))), QStringLiteral("text")};
    query.item = VQTestItem::make(QStringLiteral("c"));
    const QVariantMap encoded = query.requestParameters();
    EXPECT_FALSE(encoded.contains(QStringLiteral("keyword"))) << "no value, no key";
    EXPECT_EQ(encoded.value(QStringLiteral("page")).toInt(), 2);
    EXPECT_EQ(encoded.value(QStringLiteral("since")).toString(), QStringLiteral("2024-03-05 08:09:10"));
    const QVariantList items = encoded.value(QStringLiteral("items")).toList();
    ASSERT_EQ(items.size(), 2) << "the text is not a record";
    EXPECT_EQ(items.at(1).toMap().value(QStringLiteral("code")).toString(), QStringLiteral("b"));
    EXPECT_EQ(encoded.value(QStringLiteral("item")).toMap().value(QStringLiteral("code")).toString(), QStringLiteral("c"));
    EXPECT_EQ(query.jsonString().left(9), QStringLiteral("{\"item\":{"));
}

TEST_F(ParametersTest, RecordsAreFilledFromDictionaries)
{
    const auto query = VQParameters::fromDict<VQTestQuery>(
        {{QStringLiteral("keyword"), QVariant::fromValue(nullptr)},
         {QStringLiteral("page"), QVariant::fromValue(nullptr)},
         {QStringLiteral("since"), QStringLiteral("2024-03-05 08:09:10")},
         {QStringLiteral("item"), QVariantMap{{QStringLiteral("code"), QStringLiteral("x")}}},
         {QStringLiteral("account"), QStringLiteral("not listed")}});
    EXPECT_FALSE(query->includingSuperClass());
    EXPECT_EQ(query->propertyNames().size(), 5) << "own fields only";
    EXPECT_EQ(query->keyword, QLatin1String(""));
    EXPECT_FALSE(query->keyword.isNull());
    EXPECT_EQ(query->page, 0);
    EXPECT_EQ(query->since, QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
    ASSERT_TRUE(query->item);
    EXPECT_EQ(std::static_pointer_cast<VQTestItem>(query->item)->code, QStringLiteral("x"));
    EXPECT_TRUE(query->account.isNull());

    VQTestQuery fromText;
    fromText.since = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    fromText.initWithDictJsonString(QStringLiteral(R"({"page":7,"since":null})"));
    EXPECT_EQ(fromText.page, 7);
    EXPECT_EQ(fromText.since, QDateTime(QDate(2020, 1, 1), QTime(0, 0))) << "null leaves a date alone";
    fromText.initWithDictJsonString(QStringLiteral("not json"));
    EXPECT_EQ(fromText.page, 7);
}

TEST_F(ParametersTest, AccountRecordsAreSentAsTheSignedInStore)
{
    signIn();
    auto query = std::make_shared<VQTestQuery>();
    query->account = QStringLiteral("other");
    query->keyword = QStringLiteral("milk");
    const QVariantMap parameters = query->requestParameters();
    EXPECT_EQ(parameters.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(parameters.value(QStringLiteral("password")).toString(), QStringLiteral("123456"));

    std::atomic<bool> handedOver{false};
    query->setRequestOperationSetBlock([&](const std::shared_ptr<VQHTTPTask>& task) {
        handedOver = task && QThread::currentThread() == qApp->thread();
    });
    const auto outcome = call(2, kTicketAdd, std::shared_ptr<VQParametersCoding>(query));
    EXPECT_EQ(outcome->successCalls, 1);
    EXPECT_TRUE(handedOver);
    const QJsonObject sent = cloud->requests(kTicketAdd).value(0).json();
    EXPECT_EQ(sent.value(QStringLiteral("account")).toString(), QStringLiteral("demo"));
    EXPECT_EQ(sent.value(QStringLiteral("keyword")).toString(), QStringLiteral("milk"));
    EXPECT_FALSE(sent.contains(QStringLiteral("password")));
}

TEST_F(ParametersTest, SelfChecksAndPagingCursors)
{
    VQTestQuery query;
    QString failed;
    bool succeeded = false;
    query.reviewParametersWithExtraData(
        QStringLiteral("extra"), [&](VQParameters&, const VQReview&) { succeeded = true; },
        [&](VQParameters&, const VQReview& review) { failed = review.errorMessage + review.outputExtraData.toString(); });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failed, QStringLiteral("请输入关键字extra"));
    query.keyword = QStringLiteral("k");
    query.reviewParametersWithSuccessBlock([&](VQParameters&, const VQReview&) { succeeded = true; }, nullptr);
    EXPECT_TRUE(succeeded);

    const QJsonObject json{{QStringLiteral("parameterType"), QStringLiteral("id")},
                           {QStringLiteral("parameterValue"), QStringLiteral("42")}};
    EXPECT_EQ(VQPostBackParameter::fromJson(json).toJsonObject(), json);
}

} // namespace
