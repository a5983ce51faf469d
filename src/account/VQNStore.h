#pragma once

#include "foundation/json/JsonHelpers.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// Another store of the chain, as the cloud lists it (the cloud's "id" is
// `_id`).
struct VQNStore {
    std::int64_t _id = 0;
    std::int32_t userId = 0; // the store's user id, as `VQUserOption` has it
    QString account;
    QString company;
    QString industry;
    bool enable = false;

    static std::shared_ptr<VQNStore> fromJson(const QJsonObject& json)
    {
        auto store = std::make_shared<VQNStore>();
        store->_id = foundation::longLongValue(json.value(QStringLiteral("id")));
        store->userId = foundation::intValue(json.value(QStringLiteral("userId")));
        store->account = foundation::textValue(json.value(QStringLiteral("account")));
        store->company = foundation::textValue(json.value(QStringLiteral("company")));
        store->industry = foundation::textValue(json.value(QStringLiteral("industry")));
        store->enable = foundation::boolValue(json.value(QStringLiteral("enable")));
        return store;
    }
};
