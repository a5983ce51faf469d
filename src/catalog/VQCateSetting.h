#pragma once

#include "core/database/VQObject.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class DBConnection;
class DBResultSet;

// Per-product settings of the local table `cate_setting`.
class VQCateSetting : public VQObject {
public:
    VQCateSetting() = default;
    VQCateSetting(DBResultSet& rs, DBConnection& db);

    QJsonObject toJsonObject() const override;

    std::int64_t productUid = 0;
    std::int32_t canSelfHelp = 0;
    // The kitchen printers' uids (the column split at every ","); none when
    // the column is NULL.
    std::optional<QStringList> printerUids;
    QString labelPrinterUids;
    std::int32_t sellState = 0; // 1: sold only while its stock lasts
    std::int32_t isWeighing = 0;
};
