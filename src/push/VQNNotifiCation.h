#pragma once

#include "core/database/VQObject.h"

#include <QHash>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One store or system notice as the cloud's message centre sends it. Only
// `_id` is read from another key ("id"); nothing evaluates `endDatetime` or
// `enabled`, and `readStatus` is only set in memory once the notice is shown.
class VQNNotifiCation : public VQObject {
    Q_GADGET
    Q_PROPERTY(std::int64_t _id MEMBER _id)
    Q_PROPERTY(std::int64_t uid MEMBER uid)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString createdDatetime MEMBER createdDatetime)
    Q_PROPERTY(QString endDatetime MEMBER endDatetime)
    Q_PROPERTY(std::int32_t enabled MEMBER enabled)
    Q_PROPERTY(std::int32_t readStatus MEMBER readStatus)
public:
    static QHash<QString, QString> jsonKeysForProperties();
    QJsonObject toJsonObject() const override;

    std::int64_t _id = 0;
    std::int64_t uid = 0;
    QString title;
    QString message;
    QString createdDatetime;
    QString endDatetime;
    std::int32_t enabled = 0;
    std::int32_t readStatus = 0;
};
