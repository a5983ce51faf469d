#pragma once

#include "core/database/VQObject.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

// Another store of the chain, as the cloud lists it (the cloud's "id" is
// `_id`). Selection lists show its `company`.
class VQNStore : public VQObject {
public:
    std::int64_t _id = 0;
    QString account;
    QString password;
    QString address;
    QString createdDatetime;
    QString industry;
    QString company;
    QString ip;
    QString tel;
    QString email;
    std::int32_t vip = 0;
    std::int32_t accountLevel = 0;
    std::int32_t topLevelParentUserId = 0;
    std::int32_t userId = 0; // the store's user id, as `VQUserOption` has it
    bool enable = false;

    static std::shared_ptr<VQNStore> fromJson(const QJsonObject& json)
    {
        auto store = std::make_shared<VQNStore>();
        store->_id = foundation::longLongValue(json.value(QStringLiteral("id")));
        store->account = foundation::textValue(json.value(QStringLiteral("account")));
        store->password = foundation::textValue(json.value(QStringLiteral("password")));
        store->address = foundation::textValue(json.value(QStringLiteral("address")));
        store->createdDatetime = foundation::textValue(json.value(QStringLiteral("createdDatetime")));
        store->industry = foundation::textValue(json.value(QStringLiteral("industry")));
        store->company = foundation::textValue(json.value(QStringLiteral("company")));
        store->ip = foundation::textValue(json.value(QStringLiteral("ip")));
        store->tel = foundation::textValue(json.value(QStringLiteral("tel")));
        store->email = foundation::textValue(json.value(QStringLiteral("email")));
        store->vip = foundation::intValue(json.value(QStringLiteral("vip")));
        store->accountLevel = foundation::intValue(json.value(QStringLiteral("accountLevel")));
        store->topLevelParentUserId = foundation::intValue(json.value(QStringLiteral("topLevelParentUserId")));
        store->userId = foundation::intValue(json.value(QStringLiteral("userId")));
        store->enable = foundation::boolValue(json.value(QStringLiteral("enable")));
        return store;
    }

    // The store's JSON form; the password is left out, so a logged or shown
    // store never carries it.
    QJsonObject toJsonObject() const override
    {
        return QJsonObject{
            {QStringLiteral("id"), QString::number(_id)},
            {QStringLiteral("account"), account},
            {QStringLiteral("address"), address},
            {QStringLiteral("createdDatetime"), createdDatetime},
            {QStringLiteral("industry"), industry},
            {QStringLiteral("company"), company},
            {QStringLiteral("ip"), ip},
            {QStringLiteral("tel"), tel},
            {QStringLiteral("email"), email},
            {QStringLiteral("vip"), vip},
            {QStringLiteral("accountLevel"), accountLevel},
            {QStringLiteral("topLevelParentUserId"), topLevelParentUserId},
            {QStringLiteral("userId"), userId},
            {QStringLiteral("enable"), enable},
        };
    }
};
