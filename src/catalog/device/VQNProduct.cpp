#include "catalog/device/VQNProduct.h"

#include "catalog/VQNType.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/time/DateFormats.h"
#include "platform/dispatch/Clock.h"
#include "stock/VQNSupplier.h"

#include <QJsonDocument>
#include <QVariant>
#include <QVariantList>

namespace vqnproduct_detail {

void putText(QVariantMap& map, const char* key, const QString& value)
{
    if (!value.isNull())
        map.insert(QString::fromLatin1(key), value);
}

void putDecimal(QVariantMap& map, const char* key, const platform::Decimal& value)
{
    map.insert(QString::fromLatin1(key), QVariant::fromValue(value));
}

void putInt(QVariantMap& map, const char* key, std::int32_t value)
{
    map.insert(QString::fromLatin1(key), value);
}

QVariantMap supplierForm(const VQNSupplier& supplier)
{
    QVariantMap map = supplier.toJsonObject().toVariantMap();
    map.insert(QStringLiteral("uid"), QVariant::fromValue<qint64>(supplier.uid));
    putText(map, "name", supplier.name);
    return map;
}

} // namespace vqnproduct_detail

QVariantMap VQNProduct::keyValues() const
{
    using namespace vqnproduct_detail;
    QVariantMap map;
    map.insert(QStringLiteral("uid"), QVariant::fromValue<qint64>(uid));
    if (sdkCategory)
        map.insert(QStringLiteral("sdkCategory"), sdkCategory->toJsonObject().toVariantMap());
    if (sdkSupplier)
        map.insert(QStringLiteral("sdkSupplier"), supplierForm(*sdkSupplier));
    putText(map, "name", name);
    putText(map, "barcode", barcode);
    putDecimal(map, "buyPrice", buyPrice);
    putDecimal(map, "sellPrice", sellPrice);
    putDecimal(map, "stock", stock);
    putDecimal(map, "maxStock", maxStock);
    putDecimal(map, "minStock", minStock);
    putText(map, "pinyin", pinyin);
    putDecimal(map, "sellPrice2", sellPrice2);
    putDecimal(map, "customerPrice", customerPrice);
    putText(map, "productionDate", productionDate);
    putDecimal(map, "shelfLife", shelfLife);
    putText(map, "attribute1", attribute1);
    putText(map, "attribute2", attribute2);
    putText(map, "attribute3", attribute3);
    putText(map, "attribute4", attribute4);
    putInt(map, "isPoint", isPoint);
    putInt(map, "isCustomerDiscount", isCustomerDiscount);
    putInt(map, "isGift", isGift);
    putText(map, "_description", _description);
    putInt(map, "enable", enable);
    putText(map, "createdDatetime", createdDatetime);
    putText(map, "updatedDatetime", updatedDatetime);
    putText(map, "productAttribute1", productAttribute1);
    putText(map, "productAttribute2", productAttribute2);
    putInt(map, "isCaseProduct", isCaseProduct);
    if (printProductSetting)
        map.insert(QStringLiteral("printProductSetting"), *printProductSetting);
    if (productAttributeUids) {
        QVariantList uids;
        for (const std::int64_t u : *productAttributeUids)
            uids << QVariant::fromValue<qint64>(u);
        map.insert(QStringLiteral("productAttributeUids"), uids);
    }
    return map;
}

QVariantMap VQNProduct::cloudForm() const
{
    QVariantMap map = keyValues();
    map.remove(QStringLiteral("_description"));
    // An emptied description field is no description for the cloud.
    if (!_description.isEmpty())
        map.insert(QStringLiteral("description"), _description);
    return map;
}

QJsonObject VQNProduct::toJsonObject() const
{
    const auto bytes = foundation::writeJson(QVariant(keyValues()));
    return bytes ? QJsonDocument::fromJson(*bytes).object() : QJsonObject();
}

void VQNProduct::stampForSending(bool isNew)
{
    const QString now = DateFormats::string(platform::Clock::now());
    if (isNew) {
        createdDatetime = now;
        updatedDatetime = QString();
    } else {
        updatedDatetime = now;
        createdDatetime = QString();
    }
}
