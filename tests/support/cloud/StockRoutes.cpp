#include "support/cloud/StockRoutes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace testsupport {

namespace stockroutes_detail {

QJsonObject success()
{
    return QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}};
}

QJsonObject successWith(const char* key, const QJsonValue& value)
{
    QJsonObject answer = success();
    answer.insert(QLatin1String(key), value);
    return answer;
}

// Three documents: with two lines, without "items", with an empty list.
QJsonArray stockFlows()
{
    const QJsonArray lines{QJsonObject{{QStringLiteral("productUid"), 1001},
                                       {QStringLiteral("productName"), QStringLiteral("可乐")},
                                       {QStringLiteral("updateStock"), 12.5}},
                           QJsonObject{{QStringLiteral("productUid"), 1002}, {QStringLiteral("updateStock"), 1}}};
    return QJsonArray{QJsonObject{{QStringLiteral("uid"), 501}, {QStringLiteral("items"), lines}},
                      QJsonObject{{QStringLiteral("uid"), 502}},
                      QJsonObject{{QStringLiteral("uid"), 503}, {QStringLiteral("items"), QJsonArray()}}};
}

} // namespace stockroutes_detail

namespace stockroutes = stockroutes_detail;

void installStockRoutes(StandinCloud& cloud)
{
    for (const char* path : {"auth/pad/stockflows/in/", "pos/v1/discardInventory/add", "auth/pad/stocktaking/add/",
                             "pos/v1/product/estimateProductStock/", "pos/v1/product/updateCateSellStateToNormal/",
                             "auth/mobile/shop/dailycashiersummaries/add/"})
        cloud.routeJson(QString::fromLatin1(path), stockroutes::success());
    cloud.routeJson(QStringLiteral("pos/v1/stockFlow/queryStockFlowPagesByStartOfSet"),
                    stockroutes::successWith("data", stockroutes::stockFlows()));
    cloud.routeJson(QStringLiteral("PushNotification/v1/Notify/QueryHistoryStockflow"),
                    stockroutes::successWith("result", QJsonArray{QJsonObject{{QStringLiteral("syncUid"), 7001},
                                                                              {QStringLiteral("confirmed"), 1}}}));
    cloud.route(QStringLiteral("pos/v1/stockFlow/queryStockFlowBySyncUids"), [](const StandinCloud::Request& request) {
        QJsonArray states;
        for (const QJsonValue& uid : request.json().value(QStringLiteral("syncUids")).toArray())
            states.append(QJsonObject{{QStringLiteral("syncUid"), uid}, {QStringLiteral("confirmed"), 1}});
        return StandinCloud::Answer::json(stockroutes::successWith("data", states));
    });
    cloud.route(QStringLiteral("pos/v1/passProduct/queryCardUsagePage"), [](const StandinCloud::Request& request) {
        const QJsonObject body = request.json();
        const QJsonArray usages{QJsonObject{{QStringLiteral("ticketItemId"), 9007199254740993LL},
                                            {QStringLiteral("useTime"), 1},
                                            {QStringLiteral("costDate"), QStringLiteral("2026-12-01 10:00:00")}}};
        return StandinCloud::Answer::json(stockroutes::successWith(
            "data", QJsonObject{{QStringLiteral("currPage"), body.value(QStringLiteral("currPage"))},
                                {QStringLiteral("pageSize"), body.value(QStringLiteral("pageSize"))},
                                {QStringLiteral("totalSize"), 21},
                                {QStringLiteral("result"), usages}}));
    });
    cloud.routeJson(QStringLiteral("auth/mobile/shop/dailycashiersummaries/get/"),
                    stockroutes::successWith("data", QJsonObject{{QStringLiteral("paymethodSummary"),
                                                                  QJsonArray{QJsonObject{{QStringLiteral("code"), 1},
                                                                                         {QStringLiteral("amount"), 88.5}}}}}));
}

} // namespace testsupport
