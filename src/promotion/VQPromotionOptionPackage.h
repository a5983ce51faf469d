#pragma once

#include "core/database/VQObject.h"

#include <QHashFunctions>
#include <QString>
#include <cstdint>

class DBConnection;
class DBResultSet;

// An option package (table `promotion_option_package`): the pieces a customer takes per set among the
// products of the combo rows that name it.
class VQPromotionOptionPackage : public VQObject {
public:
    VQPromotionOptionPackage() = default;
    VQPromotionOptionPackage(DBResultSet& rs, DBConnection& db);

    std::int64_t uid = 0;
    std::int32_t optionQuantity = 0;
    QString packageName;

    QJsonObject toJsonObject() const override;

    // Equal by uid, as the engine looks rows up by uid.
    bool operator==(const VQPromotionOptionPackage& other) const { return uid == other.uid; }
};

inline std::size_t qHash(const VQPromotionOptionPackage& row, std::size_t seed = 0) { return qHash(row.uid, seed); }
