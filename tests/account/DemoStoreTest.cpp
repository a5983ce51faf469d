#include "StoreLoginFixture.h"

#include "api/VQAPIRequestObject.h"

#include <QJsonArray>
#include <QSet>
#include <QVariantMap>

#include <any>
#include <optional>

namespace storelogin {
namespace {

using DemoStoreTest = StoreLoginTest;

// The demo store's tables as the first download will read them: pages of
// "pos/v1/sync/sync" in the cloud's answer form, one table at a time.
TEST_F(DemoStoreTest, ServesItsTablesAsSyncPages)
{
    ASSERT_TRUE(loginModelOne(demo.account, demo.password).succeeded);

    // Rows of one page, each as field name -> value.
    const auto page = [](const QString& entity, int start, int size) {
        const QVariantMap item{{QStringLiteral("actionName"), QStringLiteral("select")},
                               {QStringLiteral("assignExpressions"),
                                QVariantList{QVariantMap{{QStringLiteral("field"), QVariantMap{{QStringLiteral("name"), QStringLiteral("*")}}}}}},
                               {QStringLiteral("entityName"), entity},
                               {QStringLiteral("id"), 7},
                               {QStringLiteral("createdDateTime"), QStringLiteral("2026-12-17 10:00:00")},
                               {QStringLiteral("limitStart"), start},
                               {QStringLiteral("limitSize"), size}};
        const QVariantMap body{{QStringLiteral("account"), QStringLiteral("demostore")},
                               {QStringLiteral("syncDefinition"),
                                QVariantMap{{QStringLiteral("version"), QStringLiteral("SyncDefinitionVersion1")},
                                            {QStringLiteral("syncDefinitionItems"), QVariantList{item}}}}};
        std::optional<QJsonObject> answer;
        VQAPIOperation::sharedInstance().requestWithAPIContext(
            2, QStringLiteral("pos/v1/sync/sync"), VQAPIRequestObject(body),
            [](const QJsonValue& a) { return std::any(a); },
            [&](const std::any& object) { answer = std::any_cast<QJsonValue>(object).toObject(); },
            [&](const VQError& error) { ADD_FAILURE() << error.errorMessage.toStdString(); answer = QJsonObject(); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }, 15000));
        const QJsonObject result = answer.value_or(QJsonObject())
                                       .value(QStringLiteral("data")).toObject()
                                       .value(QStringLiteral("syncDefinitionItemExecuteResults")).toArray()
                                       .first().toObject();
        EXPECT_EQ(result.value(QStringLiteral("itemId")).toInt(), 7);
        const QJsonArray fields = result.value(QStringLiteral("result")).toObject().value(QStringLiteral("fields")).toArray();
        QList<QJsonObject> rows;
        for (const QJsonValue& row : result.value(QStringLiteral("result")).toObject().value(QStringLiteral("rowResults")).toArray()) {
            const QJsonArray values = row.toObject().value(QStringLiteral("values")).toArray();
            QJsonObject object;
            for (qsizetype i = 0; i < fields.size(); ++i)
                object.insert(fields.at(i).toObject().value(QStringLiteral("name")).toString(), values.at(i));
            rows << object;
        }
        return rows;
    };

    const QList<QJsonObject> first = page(QStringLiteral("SyncProduct"), 0, 20);
    const QList<QJsonObject> second = page(QStringLiteral("SyncProduct"), 20, 20);
    EXPECT_EQ(first.size(), 20);
    EXPECT_EQ(second.size(), 10) << "a short page ends the table";
    const QList<QJsonObject> categories = page(QStringLiteral("SyncCategory"), 0, 5000);
    EXPECT_EQ(categories.size(), 4);
    QSet<qint64> categoryUids;
    for (const QJsonObject& category : categories)
        categoryUids << category.value(QStringLiteral("uid")).toInteger();
    QSet<QString> barcodes;
    for (const QJsonObject& product : first + second) {
        EXPECT_TRUE(categoryUids.contains(product.value(QStringLiteral("categoryUid")).toInteger()));
        EXPECT_FALSE(product.value(QStringLiteral("sellPrice")).toString().isEmpty());
        barcodes << product.value(QStringLiteral("barcode")).toString();
    }
    EXPECT_EQ(barcodes.size(), 30) << "every product has its own barcode";
    const QList<QJsonObject> cashiers = page(QStringLiteral("SyncCashier"), 0, 5000);
    ASSERT_EQ(cashiers.size(), demo.cashiers.size());
    EXPECT_EQ(cashiers.first().value(QStringLiteral("jobNumber")).toString(), demo.cashiers.first().jobNumber);
    EXPECT_TRUE(page(QStringLiteral("SyncNoSuchTable"), 0, 5000).isEmpty());
}

} // namespace
} // namespace storelogin
