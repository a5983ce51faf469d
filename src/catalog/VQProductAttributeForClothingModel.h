#pragma once

#include "core/database/VQObject.h"

#include <QString>

#include <cstdint>
#include <memory>

// The garment data of one product as a label prints it: year, gender, season,
// style, series and material from the product's tags (by the exact name of
// the tag's group), the rest from its clothing row. Every field starts as the
// empty text.
class VQProductAttributeForClothingModel : public VQObject {
public:
    // Reads the product's tags and clothing row (database blocks of its own).
    static std::shared_ptr<VQProductAttributeForClothingModel> modelWithProductUid(std::int64_t productUid);

    QJsonObject toJsonObject() const override;

    QString year = QStringLiteral("");   // the last "年份" tag in mapping order
    QString gender = QStringLiteral(""); // the last "性别" tag
    QString season = QStringLiteral(""); // every "季节" tag, joined by ","
    QString style = QStringLiteral("");  // "款式"
    QString series = QStringLiteral(""); // "系列"
    QString material = QStringLiteral(""); // "材质"
    QString fabricComposition = QStringLiteral("");
    QString origin = QStringLiteral("");
    QString safetyTechnologyCategory = QStringLiteral("");
    QString executiveStandard = QStringLiteral("");
};
