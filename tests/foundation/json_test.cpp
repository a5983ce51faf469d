// JSON texts, null-tolerant reads, deep copies, membership and property lists.
#include "foundation/json/CollectionHelpers.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/VQPropertyUtil.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <memory>

namespace jsontest {

using platform::Decimal;

// --- records for the copy tests ---

struct Line {
    QString name;
    int quantity = 0;
};

// Like the order: its own copy shares the lines; deepcopy copies them too.
struct Order {
    QString number;
    QList<std::shared_ptr<Line>> lines;
    std::shared_ptr<Order> copy() const { return std::make_shared<Order>(*this); }
    std::shared_ptr<Order> deepcopy() const
    {
        auto order = copy();
        order->lines = foundation::deepCopy(lines);
        return order;
    }
};

struct Record {
    virtual ~Record() = default;
    virtual std::shared_ptr<Record> copy() const { return std::make_shared<Record>(*this); }
};
struct Member : Record {
    QString name;
    std::shared_ptr<Record> copy() const override { return std::make_shared<Member>(*this); }
};

struct Tag {
    QString text;
    bool operator==(const Tag&) const = default;
};

// --- record types for the property lists ---

struct StopRecord {
    Q_GADGET
    Q_PROPERTY(QString hidden MEMBER hidden)
public:
    QString hidden;
    bool operator==(const StopRecord&) const = default;
};

struct BaseRecord : StopRecord {
    Q_GADGET
    Q_PROPERTY(QString account MEMBER account)
public:
    QString account;
    bool operator==(const BaseRecord&) const = default;
};

struct UidRecord : BaseRecord {
    Q_GADGET
    Q_PROPERTY(qint64 uid MEMBER uid)
public:
    qint64 uid = 0;
};

struct TypedRecord {
    Q_GADGET
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(float rate MEMBER rate)
    Q_PROPERTY(bool flag MEMBER flag)
    Q_PROPERTY(quint64 big MEMBER big)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QDateTime time MEMBER time)
    Q_PROPERTY(QVariantMap extra MEMBER extra)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QVariant anything MEMBER anything)
    Q_PROPERTY(platform::Decimal price MEMBER price)
    Q_PROPERTY(BaseRecord base MEMBER base)
    Q_PROPERTY(std::shared_ptr<jsontest::Line> line MEMBER line)
public:
    int count = 0;
    double amount = 0;
    float rate = 0;
    bool flag = false;
    quint64 big = 0;
    QString name;
    QDateTime time;
    QVariantMap extra;
    QVariantList items;
    QVariant anything;
    platform::Decimal price;
    BaseRecord base;
    std::shared_ptr<jsontest::Line> line;
};

// A uid above 2^53: a double would turn it into ...992.
constexpr qint64 kUid = 9007199254740993LL;

TEST(JsonText, DictionariesBecomeCompactJsonOrNothing)
{
    EXPECT_EQ(foundation::convertToJSONString(QVariantMap{}), "{}");
    EXPECT_EQ(foundation::convertToJSONString(QJsonObject{}), "{}");

    const QVariantMap body{
        {"name", QString("a\"b\n中")},
        {"count", 3},
        {"ok", true},
        {"none", QVariant()},
        {"items", QVariantList{1, "x", QVariantMap{{"k", 0.1}}}},
        {"uid", kUid},
        // A decimal keeps its digits; through a double it would be 12345678901234568.
        {"amount", QVariant::fromValue(Decimal::fromString(std::string_view("12345678901234567.89")))},
    };
    EXPECT_EQ(foundation::convertToJSONString(body),
              QString::fromUtf8(R"({"amount":12345678901234567.89,"count":3,"items":[1,"x",{"k":0.1}],)"
                                R"("name":"a\"b\n中","none":null,"ok":true,"uid":9007199254740993})"));

    // Values JSON cannot express give the empty text.
    for (const QVariant& bad : {QVariant(QDateTime::currentDateTime()), QVariant(std::nan("")),
                                QVariant(QByteArray("raw")), QVariant::fromValue(Decimal::notANumber())}) {
        const QString result = foundation::convertToJSONString(QVariantMap{{"k", bad}});
        EXPECT_TRUE(result.isEmpty() && !result.isNull()) << bad.typeName();
    }
}

TEST(JsonText, ParsesOnlyObjectsAndArrays)
{
    for (const QString& text : {QString(), QString(""), QString("5"), QString("\"text\""), QString("{\"a\":"),
                                QString("[1,]")})
        EXPECT_FALSE(foundation::jsonObject(text).has_value()) << qPrintable(text);

    const auto object = foundation::jsonObject(QString::fromUtf8(" {\"名\":[1,2]} "));
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->toObject().value(QString::fromUtf8("名")).toArray().size(), 2);
    const auto array = foundation::jsonObject("[]");
    ASSERT_TRUE(array.has_value());
    EXPECT_TRUE(array->isArray());
}

TEST(JsonText, SixtyFourBitIdentifiersSurviveRoundTrips)
{
    const QString text = R"({"ids":[9223372036854775807,-9223372036854775808],"uid":9007199254740993})";
    const auto parsed = foundation::jsonObject(text);
    ASSERT_TRUE(parsed.has_value());
    const QJsonObject object = parsed->toObject();
    EXPECT_EQ(foundation::longLongValue(object.value("uid")), kUid);
    EXPECT_EQ(foundation::stringValue(object.value("uid")), "9007199254740993");
    EXPECT_EQ(foundation::decimalValue(object.value("uid")).stringValue(), "9007199254740993");

    // Our writer, Qt's writer, and our writer over the variant form all keep every digit.
    EXPECT_EQ(foundation::convertToJSONString(object), text);
    EXPECT_EQ(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)), text);
    EXPECT_EQ(foundation::convertToJSONString(object.toVariantMap()), text);
    const auto again = foundation::jsonObject(foundation::convertToJSONString(QVariantMap{{"uid", kUid}}));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->toObject().value("uid").toInteger(), kUid);
}

TEST(JsonReads, NullAndMissingValuesReadAsEmpty)
{
    const auto parsed = foundation::jsonObject(
        R"({"null":null,"int":42,"double":12.5,"tenth":0.1,"text":" 12.30abc","no":"NO","yes":"yes",)"
        R"("zeros":"-0007","flag":true,"list":[1,2,3],"object":{"a":1}})");
    ASSERT_TRUE(parsed.has_value());
    const QJsonObject o = parsed->toObject();
    const QJsonValue null = o.value("null");
    const QJsonValue missing = o.value("missing");

    // JSON null: the empty text, the number 0, no keys, no elements.
    EXPECT_EQ(foundation::stringValue(null), "0");
    EXPECT_TRUE(foundation::textValue(null).isEmpty());
    EXPECT_FALSE(foundation::textValue(null).isNull());
    EXPECT_EQ(foundation::longLongValue(null), 0);
    EXPECT_EQ(foundation::doubleValue(null), 0.0);
    EXPECT_FALSE(foundation::boolValue(null));
    EXPECT_TRUE(foundation::decimalValue(null).isZero());
    EXPECT_EQ(foundation::countValue(null), 0);
    EXPECT_TRUE(null.toObject().value("k").isUndefined());
    EXPECT_TRUE(null.toArray().isEmpty());
    // A missing key reads the same, except that its text is absent.
    EXPECT_TRUE(foundation::textValue(missing).isNull());
    EXPECT_EQ(foundation::longLongValue(missing), 0);
    EXPECT_TRUE(foundation::decimalValue(missing).isZero());

    EXPECT_EQ(foundation::stringValue(o.value("int")), "42");
    EXPECT_EQ(foundation::stringValue(o.value("double")), "12.5");
    EXPECT_EQ(foundation::longLongValue(o.value("double")), 12);
    EXPECT_EQ(foundation::decimalValue(o.value("tenth")).stringValue(), "0.1"); // shortest round trip
    EXPECT_EQ(foundation::longLongValue(o.value("text")), 12);
    EXPECT_EQ(foundation::doubleValue(o.value("text")), 12.3);
    EXPECT_EQ(foundation::decimalValue(o.value("text")).stringValue(), "12.3");
    EXPECT_EQ(foundation::countValue(o.value("text")), 9);
    EXPECT_TRUE(foundation::decimalValue(o.value("no")).isNaN());
    EXPECT_FALSE(foundation::boolValue(o.value("no")));
    EXPECT_TRUE(foundation::boolValue(o.value("yes")));
    EXPECT_TRUE(foundation::boolValue(o.value("zeros")));
    EXPECT_EQ(foundation::longLongValue(o.value("zeros")), -7);
    EXPECT_EQ(foundation::stringValue(o.value("flag")), "1");
    EXPECT_EQ(foundation::intValue(o.value("flag")), 1);
    EXPECT_EQ(foundation::countValue(o.value("list")), 3);
    EXPECT_EQ(foundation::countValue(o.value("object")), 1);
    EXPECT_TRUE(foundation::stringValue(o.value("object")).isNull());
}

TEST(DeepCopy, DictionaryCopiesRecordsWithTheirLines)
{
    auto order = std::make_shared<Order>();
    order->number = "A1";
    order->lines = {std::make_shared<Line>(Line{"tea", 1}), std::make_shared<Line>(Line{"cake", 2})};
    const QMap<QString, std::shared_ptr<Order>> dictionary{{"current", order}};

    auto copy = foundation::deepCopy(dictionary);
    ASSERT_EQ(copy.size(), 1);
    const std::shared_ptr<Order> copied = copy.value("current");
    ASSERT_NE(copied, order);
    ASSERT_EQ(copied->lines.size(), 2);
    copied->number = "B2";
    copied->lines[0]->quantity = 9;
    copied->lines.removeLast();
    EXPECT_EQ(order->number, "A1");
    EXPECT_EQ(order->lines.size(), 2);
    EXPECT_EQ(order->lines[0]->quantity, 1);
    copy.insert("other", order);
    EXPECT_EQ(dictionary.size(), 1);

    const QHash<QString, QString> texts{{"k", "v"}};
    EXPECT_EQ(foundation::deepCopy(texts), texts);
}

TEST(DeepCopy, ListCopiesEachElementWithItsOwnCopy)
{
    auto order = std::make_shared<Order>();
    order->lines = {std::make_shared<Line>(Line{"tea", 1})};
    const QList<std::shared_ptr<Order>> orders{order, nullptr};

    const auto copy = foundation::deepCopy(orders);
    ASSERT_EQ(copy.size(), 1); // a null record is left out
    EXPECT_NE(copy[0], order);
    // The list copy uses the record's plain copy, which shares its lines.
    EXPECT_EQ(copy[0]->lines[0], order->lines[0]);

    // A record behind a base pointer keeps its own type.
    auto member = std::make_shared<Member>();
    member->name = "Li";
    const QList<std::shared_ptr<Record>> records{member};
    const auto copiedRecords = foundation::deepCopy(records);
    const auto copiedMember = std::dynamic_pointer_cast<Member>(copiedRecords.value(0));
    ASSERT_TRUE(copiedMember);
    EXPECT_NE(copiedMember, member);
    EXPECT_EQ(copiedMember->name, "Li");

    QList<QList<int>> nested{{1, 2}};
    auto nestedCopy = foundation::deepCopy(nested);
    nestedCopy[0][0] = 7;
    EXPECT_EQ(nested[0][0], 1);
}

TEST(ContainsObject, ComparesByTheElementsOwnEquality)
{
    EXPECT_FALSE(foundation::containsObject(QList<QString>{}, QString("12")));
    EXPECT_FALSE(foundation::containsObject(QSet<QString>{}, QString("12")));
    QString twelve = "1";
    twelve += "2";
    EXPECT_TRUE(foundation::containsObject(QList<QString>{"12"}, twelve));
    EXPECT_TRUE(foundation::containsObject(QSet<QString>{"12"}, twelve));

    // Records with an equality compare by value, others by identity.
    const QList<std::shared_ptr<Tag>> tags{std::make_shared<Tag>(Tag{"hot"})};
    EXPECT_TRUE(foundation::containsObject(tags, std::make_shared<Tag>(Tag{"hot"})));
    auto line = std::make_shared<Line>(Line{"tea", 1});
    const QList<std::shared_ptr<Line>> lines{line};
    EXPECT_TRUE(foundation::containsObject(lines, line));
    EXPECT_FALSE(foundation::containsObject(lines, std::make_shared<Line>(*line)));
}

TEST(PropertyUtil, WalksDeclaredPropertiesUpToTheStopType)
{
    const VQPropertyUtil& util = VQPropertyUtil::shareInstance();
    EXPECT_EQ(&util, &VQPropertyUtil::shareInstance());
    const QMetaObject* stop = &StopRecord::staticMetaObject;

    EXPECT_EQ(util.propertiesNameFor(&UidRecord::staticMetaObject, true, stop), QStringList({"uid", "account"}));
    EXPECT_EQ(util.propertiesNameFor(&UidRecord::staticMetaObject, false, stop), QStringList({"uid"}));
    EXPECT_EQ(util.propertiesNameFor(&UidRecord::staticMetaObject, true, nullptr),
              QStringList({"uid", "account", "hidden"}));
    EXPECT_FALSE(util.propertiesNameFor(stop, true, stop).has_value());
    EXPECT_FALSE(util.propertiesNameFor(nullptr, true, stop).has_value());

    const auto namesAndTypes = util.propertiesNameAndTypes(&UidRecord::staticMetaObject, true, stop);
    ASSERT_TRUE(namesAndTypes.has_value());
    EXPECT_EQ(namesAndTypes->value(VQPropertyUtil::KeyForPropertiesName).toStringList(),
              QStringList({"uid", "account"}));
    EXPECT_EQ(namesAndTypes->value(VQPropertyUtil::KeyForPropertiesTypes).toStringList(),
              QStringList({"NSNumber", "NSString"}));
    EXPECT_FALSE(util.propertiesNameAndTypes(nullptr, false, stop).has_value());
}

TEST(PropertyUtil, TypeNamesFollowThePlatformNames)
{
    const auto listed = VQPropertyUtil::shareInstance().propertiesNameAndTypes(&TypedRecord::staticMetaObject,
                                                                               false, nullptr);
    ASSERT_TRUE(listed.has_value());
    const QStringList names = listed->value(VQPropertyUtil::KeyForPropertiesName).toStringList();
    const QStringList types = listed->value(VQPropertyUtil::KeyForPropertiesTypes).toStringList();
    ASSERT_EQ(names.size(), types.size());
    const QMap<QString, QString> expected{
        {"count", "NSNumber"}, {"amount", "NSNumber"}, {"rate", "NSNumber"}, {"flag", "B"},
        {"big", "Q"}, {"name", "NSString"}, {"time", "NSDate"}, {"extra", "NSDictionary"},
        {"items", "NSArray"}, {"anything", "@"}, {"price", "NSDecimalNumber"},
        {"base", "jsontest::BaseRecord"}, {"line", "jsontest::Line"},
    };
    ASSERT_EQ(names.size(), expected.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(types[i], expected.value(names[i])) << qPrintable(names[i]);
    EXPECT_TRUE(VQPropertyUtil::shareInstance().propertyTypeStringOfProperty(QMetaProperty()).isNull());
}

} // namespace jsontest

#include "json_test.moc"
