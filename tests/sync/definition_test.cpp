#include "sync/VQSyncDefinition.h"

#include "platform/dispatch/Clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray text(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

TEST(SyncDefinitionTest, ASelectPageWritesExactlyTheKeysItHasAndKeepsItsTimeAcrossPages)
{
    VQSyncDefinitionItem item;
    item.actionName = QStringLiteral("select");
    item.entityName = QStringLiteral("SyncProduct");
    VQExpression all;
    all.field.name = QStringLiteral("*");
    item.expressionList = {all};

    platform::Clock::setManual(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    const QJsonObject first = item.toJsonData();
    EXPECT_EQ(first.keys(), (QStringList{QStringLiteral("actionName"), QStringLiteral("assignExpressions"),
                                         QStringLiteral("createdDateTime"), QStringLiteral("entityName"),
                                         QStringLiteral("id")}));
    EXPECT_EQ(first.value(QStringLiteral("id")).toInteger(-1), 0);
    // An expression with neither operator nor value is only its field.
    EXPECT_EQ(text(first.value(QStringLiteral("assignExpressions")).toArray().first().toObject()),
              QByteArray(R"({"field":{"name":"*"}})"));
    EXPECT_EQ(first.value(QStringLiteral("createdDateTime")).toString(), QStringLiteral("2026-12-17 08:00:00"));

    // A later page, after the clock has moved on, sends the first page's time.
    platform::Clock::advanceSeconds(3600);
    item.limitStart = 5000;
    item.limitSize = 5000;
    const QJsonObject next = item.toJsonData();
    platform::Clock::setReal();
    EXPECT_EQ(next.value(QStringLiteral("createdDateTime")), first.value(QStringLiteral("createdDateTime")));
    EXPECT_EQ(next.value(QStringLiteral("limitStart")).toInteger(), 5000);
    EXPECT_EQ(next.value(QStringLiteral("limitSize")).toInteger(), 5000);
}

TEST(SyncDefinitionTest, ConditionsAndDefinitionsSerialiseTheirPartsInOrder)
{
    VQSyncDefinition empty;
    EXPECT_EQ(text(empty.toJsonData()), QByteArray(R"({"syncDefinitionItems":[],"version":"SyncDefinitionVersion1"})"));

    VQSyncDefinitionItem item;
    item.actionName = QStringLiteral("update");
    item.entityName = QStringLiteral("SyncCashier");
    item.itemId = 7;
    item.createdDateTime = QStringLiteral("2026-12-17 08:00:00");
    VQExpression set;
    set.field.name = QStringLiteral("name");
    set.conditionOperator = QStringLiteral("=");
    set.parameter = QJsonValue(QStringLiteral("Ann"));
    item.expressionList = {set};
    VQConditionExpression byUid;
    byUid.field.name = QStringLiteral("uid");
    byUid.conditionOperator = QStringLiteral("=");
    byUid.parameter = 12;
    VQConditionExpression byEnable = byUid;
    byEnable.field.name = QStringLiteral("enable");
    byEnable.parameter = 1;
    VQCondition condition;
    condition.conditionExpressionList = {byUid, byEnable};
    item.condition = condition;

    VQSyncDefinition definition;
    definition.syncDefinitionItemList = {item};
    EXPECT_EQ(text(definition.toJsonData()),
              QByteArray(R"({"syncDefinitionItems":[{"actionName":"update","assignExpressions":[{"field":{"name":"name"},)"
                         R"("operator":"=","parameter":"Ann"}],"condition":{"conditionExpressions":[{"field":{"name":"uid"},)"
                         R"("operator":"=","parameter":12},{"field":{"name":"enable"},"operator":"=","parameter":1}]},)"
                         R"("createdDateTime":"2026-12-17 08:00:00","entityName":"SyncCashier","id":7}],)"
                         R"("version":"SyncDefinitionVersion1"})"));

    condition.conditionOperator = QStringLiteral("and");
    EXPECT_EQ(condition.toJsonData().value(QStringLiteral("operator")).toString(), QStringLiteral("and"));
}

} // namespace
