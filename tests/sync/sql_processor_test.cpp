// JSON descriptions of statements over the synchronised tables, run through
// the text-in, text-out entry.
#include "SyncFixture.h"

#include "sync/CLMappingCollection.h"
#include "sync/CLSQLProcessor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

QJsonObject field(const QString& name)
{
    return {{"name", name}};
}

QJsonObject condition(int uid, const QString& name, const QString& op, const QJsonValue& parameter,
                      int parameterType = 0)
{
    return {{"uid", uid}, {"field", field(name)}, {"operatorType", op}, {"parameter", parameter},
            {"parameterType", parameterType}};
}

QJsonObject item(int uid, const QString& action, const QJsonArray& expression, const QJsonArray& conditions = {},
                 const QString& table = QStringLiteral("SyncProductCustomerPrice"))
{
    QJsonObject object{{"uid", uid}, {"actionName", action}, {"tableName", table},
                       {"expression", QJsonObject{{"items", expression}}}};
    if (!conditions.isEmpty())
        object.insert("condition", QJsonObject{{"items", conditions}});
    return object;
}

QJsonObject assign(const QString& name, const QJsonValue& parameter)
{
    return {{"field", field(name)}, {"parameter", parameter}};
}

QString text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

class SQLProcessorTest : public SyncTest {
protected:
    void SetUp() override
    {
        SyncTest::SetUp();
        CLMappingCollection::initMappingCollection();
        for (const char* uid : {"3", "1", "2"})
            exec(QStringLiteral("insert into `product_customer_price`(`uid`,`productUid`,`price`) values(?,?,?)"),
                 {QString::fromLatin1(uid), QStringLiteral("100"), QStringLiteral("%1.5").arg(QString::fromLatin1(uid))});
    }

    // The answer through the C entry, as the rule library calls it.
    static std::optional<QJsonObject> run(const QJsonArray& items)
    {
        const QByteArray description = text(QJsonObject{{"uid", 1}, {"items", items}}).toUtf8();
        const char* answer = CLGetDBData(description.constData());
        if (!answer)
            return std::nullopt;
        return QJsonDocument::fromJson(QByteArray(answer)).object();
    }
    static QStringList prices()
    {
        return strings(QStringLiteral("price"), QStringLiteral("select `price` from `product_customer_price` order by `id`"));
    }
};

TEST_F(SQLProcessorTest, EachActionRunsAndAnswersUnderItsUid)
{
    const QJsonObject order{{"items", QJsonArray{QJsonObject{{"field", field("uid")}, {"orderType", "asc"}}}}};
    QJsonObject select = item(7, "select", {QJsonObject{{"field", field("uid")}}, QJsonObject{{"field", field("price")}}});
    select.insert("order", order);
    const auto answer = run({select,
                             item(8, "insert", {assign("uid", "4"), assign("productUid", 200), assign("price", "9")}),
                             item(9, "update", {assign("price", "7")}, {condition(1, "uid", "=", "2")}),
                             item(10, "delete", {}, {condition(1, "uid", "=", "1")})});
    ASSERT_TRUE(answer);
    // Rows in the table's order, whatever the order part says; numbers stay numbers.
    EXPECT_EQ(answer->value("7").toArray(),
              (QJsonArray{QJsonObject{{"uid", "3"}, {"price", "3.5"}}, QJsonObject{{"uid", "1"}, {"price", "1.5"}},
                          QJsonObject{{"uid", "2"}, {"price", "2.5"}}}));
    EXPECT_EQ(answer->value("8"), QJsonValue(true));
    EXPECT_EQ(answer->value("9"), QJsonValue(true));
    EXPECT_EQ(answer->value("10"), QJsonValue(true));
    EXPECT_EQ(prices(), (QStringList{"3.5", "7", "9"}));
    EXPECT_EQ(strings("productUid", "select `productUid` from `product_customer_price` where `uid`='4'"),
              QStringList{"200"});
}

TEST_F(SQLProcessorTest, StatementsAreBuiltWithBoundValuesInOrder)
{
    const auto build = [](const QJsonObject& object) {
        return CLSQLProcessor::sqlExecEntityBySQLEntityItem(CLSQLEntityItem::fromJson(object));
    };
    const auto in = build(item(1, "select", {QJsonObject{{"field", field("uid")}}}, {condition(1, "uid", "in", "1, 2,3")}));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->sql, QStringLiteral("select uid from product_customer_price where uid in (?,?,?)"));
    EXPECT_EQ(in->values, (QVariantList{QStringLiteral("1"), QStringLiteral(" 2"), QStringLiteral("3")}));

    const auto update = build(item(2, "update", {assign("price", "8"), assign("salable", 0)},
                                   {condition(1, "uid", "=", 3)}));
    ASSERT_TRUE(update);
    EXPECT_EQ(update->sql, QStringLiteral("update product_customer_price set price = ?,salable = ? where uid = ?"));
    EXPECT_EQ(update->values, (QVariantList{QStringLiteral("8"), QVariant::fromValue<qint64>(0), QStringLiteral("3")}));
    EXPECT_FALSE(update->refused);

    // Groups are joined with and, each in parentheses, whatever their own word.
    QJsonObject grouped = item(3, "select", {QJsonObject{{"field", field("*")}}},
                               {condition(1, "uid", "=", "1"), condition(2, "uid", "=", "2"), condition(3, "price", ">", "1")});
    QJsonObject cond = grouped.value("condition").toObject();
    cond.insert("relation", QJsonObject{{"items", QJsonArray{QJsonObject{{"conditionItemUids", QJsonArray{1, 2}}, {"relation", "or"}},
                                                            QJsonObject{{"conditionItemUids", QJsonArray{3, 99}}, {"relation", "or"}}}}});
    grouped.insert("condition", cond);
    const auto groups = build(grouped);
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->sql, QStringLiteral("select * from product_customer_price where (uid = ? or uid = ?) and (price > ?)"));

    // A nested statement as the value of a condition.
    const QJsonObject inner = item(0, "select", {QJsonObject{{"field", field("uid")}}}, {condition(1, "price", "<", "3")});
    const auto nested = build(item(4, "delete", {}, {condition(1, "uid", "in", text(inner), 1)}));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->sql, QStringLiteral("delete from product_customer_price where uid in "
                                          "(select uid from product_customer_price where price < ?)"));
    EXPECT_EQ(nested->values, QVariantList{QStringLiteral("3")});
}

// What is left out, refused, or answers nothing.
TEST_F(SQLProcessorTest, RefusalsAndEmptyAnswers)
{
    // An unknown operator leaves its item out; the other still counts.
    const auto injected = run({item(1, "update", {assign("price", "0")},
                                    {condition(1, "uid", "= 1; drop table product --", "1"), condition(2, "uid", "=", "3")})});
    ASSERT_TRUE(injected);
    EXPECT_EQ(injected->value("1"), QJsonValue(true));
    EXPECT_EQ(prices(), (QStringList{"0", "1.5", "2.5"}));

    // Every condition item left out: no where clause would result, so nothing runs.
    for (const char* action : {"update", "delete"}) {
        SCOPED_TRACE(action);
        const auto refused = run({item(2, action, {assign("price", "0")},
                                       {condition(1, "uid", "drop", "1"), condition(2, "noSuchField", "=", "2")})});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->value("2"), QJsonValue(false));
        EXPECT_EQ(prices(), (QStringList{"0", "1.5", "2.5"}));
    }
    // Nested statements deeper than the bound refuse the statement.
    QJsonObject deepest = item(0, "select", {QJsonObject{{"field", field("uid")}}});
    for (int i = 0; i < CLSQLProcessor::kMaxNesting + 1; ++i)
        deepest = item(0, "select", {QJsonObject{{"field", field("uid")}}}, {condition(1, "uid", "in", text(deepest), 1)});
    EXPECT_EQ(run({item(3, "delete", {}, {condition(1, "uid", "in", text(deepest), 1)})})->value("3"), QJsonValue(false));
    EXPECT_EQ(prices().size(), 3);

    // An insert without parameters.
    EXPECT_EQ(run({item(4, "insert", {QJsonObject{{"field", field("uid")}}})})->value("4"), QJsonValue(false));
    // A select finding nothing leaves its uid out; alone, no answer at all.
    EXPECT_EQ(run({item(5, "select", {QJsonObject{{"field", field("uid")}}}, {condition(1, "uid", "=", "77")})}),
              std::nullopt);
    const auto mixed = run({item(6, "delete", {}, {condition(1, "uid", "=", "77")}),
                            item(6, "select", {QJsonObject{{"field", field("uid")}}}, {condition(1, "uid", "=", "77")})});
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->value("6"), QJsonValue(true)) << "an empty select keeps the earlier result";
    // No items, or only tables without a local table, or no JSON: null.
    EXPECT_EQ(run({}), std::nullopt);
    EXPECT_EQ(run({item(7, "select", {QJsonObject{{"field", field("*")}}}, {}, "SyncNoSuchTable")}), std::nullopt);
    EXPECT_EQ(CLGetDBData("not json"), nullptr);
    EXPECT_EQ(CLGetDBData(nullptr), nullptr);
}

} // namespace
