#pragma once

#include "core/database/VQObject.h"
#include "platform/decimal/Decimal.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>

class VQNType;
class VQNSupplier;

// One product as the product editor fills it, in the cloud's insert-or-update
// form. Texts left null, records left empty and the two optional containers
// stay out of the cloud form; numbers always go (0 when never set).
class VQNProduct : public VQObject {
public:
    std::int64_t uid = 0;
    std::shared_ptr<VQNType> sdkCategory;
    std::shared_ptr<VQNSupplier> sdkSupplier;
    QString name;
    QString barcode;
    platform::Decimal buyPrice;
    platform::Decimal sellPrice;
    platform::Decimal stock;
    platform::Decimal maxStock;
    platform::Decimal minStock;
    QString pinyin;
    platform::Decimal sellPrice2;
    platform::Decimal customerPrice;
    QString productionDate; // "yyyy-MM-dd"
    platform::Decimal shelfLife;
    QString attribute1; // "y"/"n": the label switch; null while never touched
    QString attribute2;
    QString attribute3;
    QString attribute4;
    std::int32_t isPoint = 0;
    std::int32_t isCustomerDiscount = 0;
    std::int32_t isGift = 0;
    QString _description;
    std::int32_t enable = 0;
    QString createdDatetime;
    QString updatedDatetime;
    QString productAttribute1;
    QString productAttribute2;
    std::int32_t isCaseProduct = 0;
    std::optional<QVariantMap> printProductSetting;
    std::optional<QList<std::int64_t>> productAttributeUids;

    // The record's own key-value form, "_description" included.
    QVariantMap keyValues() const;
    // What the cloud gets: the key-value form without "_description", the
    // description under "description" when there is one. Decimals stay
    // platform::Decimal values so a body writer keeps their digits.
    QVariantMap cloudForm() const;
    QJsonObject toJsonObject() const override;

    // Stamps the record before it is sent: a new product gets
    // `createdDatetime`, an edited one `updatedDatetime`, never both.
    void stampForSending(bool isNew);
};
