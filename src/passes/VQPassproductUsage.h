#pragma once

#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// One use of a member's pass product, as the cloud's usage pages list it.
struct VQPassproductUsage {
    std::int64_t ticketItemId = 0;
    std::int64_t cashierUid = 0;
    std::int32_t useTime = 0;
    QString costDate;
    QJsonArray guiderUids;

    static std::shared_ptr<VQPassproductUsage> fromJson(const QJsonObject& json)
    {
        auto usage = std::make_shared<VQPassproductUsage>();
        usage->ticketItemId = foundation::longLongValue(json.value(QStringLiteral("ticketItemId")));
        usage->cashierUid = foundation::longLongValue(json.value(QStringLiteral("cashierUid")));
        usage->useTime = foundation::intValue(json.value(QStringLiteral("useTime")));
        usage->costDate = foundation::textValue(json.value(QStringLiteral("costDate")));
        usage->guiderUids = json.value(QStringLiteral("guiderUids")).toArray();
        return usage;
    }
};
