#include "sale/cart/VQItemPackage.h"

#include "core/database/DBResultSet.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <array>
#include <charconv>
#include <system_error>

namespace vqitempackage_detail {

// printf's "%.17g", without the locale.
QString seventeenDigits(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

double moneyNumber(const platform::Decimal& value)
{
    return value.isNaN() ? 0.0 : value.doubleValue();
}

platform::Decimal priceFrom(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!VQObject::verifyObject(value))
        return platform::Decimal::notANumber();
    return foundation::decimalValue(value);
}

} // namespace vqitempackage_detail

VQItemPackage::VQItemPackage(DBResultSet& rs, DBConnection&)
{
    using P = VQItemPackage;
    using namespace storeoptionrecord;
    static const std::array<Field<P>, 7> fields = {{
        uidField("groupPromotionRuleUid", &P::groupPromotionRuleUid),
        uidField("promotionComboGroupUId", &P::promotionComboGroupUId),
        uidField("groupBatchUId", &P::groupBatchUId),
        textField("name", &P::name),
        realField("qty", &P::qty),
        decimalField("price", &P::price),
        decimalField("sellPrice", &P::sellPrice),
    }};
    readFields<P>(*this, rs, fields);
}

QJsonObject VQItemPackage::toJsonData() const
{
    using vqitempackage_detail::moneyNumber;
    QJsonObject json;
    json.insert(QStringLiteral("Id"), static_cast<qint64>(groupPromotionRuleUid));
    json.insert(QStringLiteral("PromotionComboGroupUId"), static_cast<qint64>(promotionComboGroupUId));
    json.insert(QStringLiteral("Uid"), static_cast<qint64>(groupBatchUId));
    json.insert(QStringLiteral("Name"), name.isNull() ? QJsonValue() : QJsonValue(name));
    json.insert(QStringLiteral("Price"), moneyNumber(price));
    json.insert(QStringLiteral("SellPrice"), moneyNumber(sellPrice));
    json.insert(QStringLiteral("Qty"), qty);
    return json;
}

QString VQItemPackage::toJsonString() const
{
    using vqitempackage_detail::moneyNumber;
    using vqitempackage_detail::seventeenDigits;
    QString nameText = QStringLiteral("null");
    if (!name.isNull()) {
        // The text's JSON escaping, taken from a one-element array.
        const QByteArray array = QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact);
        nameText = QString::fromUtf8(array.mid(1, array.size() - 2));
    }
    return QStringLiteral("{\"Id\":%1,\"PromotionComboGroupUId\":%2,\"Uid\":%3,\"Name\":%4,\"Price\":%5,"
                          "\"SellPrice\":%6,\"Qty\":%7}")
        .arg(QString::number(groupPromotionRuleUid), QString::number(promotionComboGroupUId),
             QString::number(groupBatchUId), nameText, seventeenDigits(moneyNumber(price)),
             seventeenDigits(moneyNumber(sellPrice)), seventeenDigits(qty));
}

std::shared_ptr<VQItemPackage> VQItemPackage::fromJsonData(const std::optional<QJsonObject>& json)
{
    auto package = std::make_shared<VQItemPackage>();
    if (!json) {
        package->price = platform::Decimal::notANumber();
        package->sellPrice = platform::Decimal::notANumber();
        return package;
    }
    const QJsonObject& d = *json;
    package->promotionComboGroupUId = foundation::longLongValue(d.value(QStringLiteral("PromotionComboGroupUId")));
    package->groupBatchUId = foundation::longLongValue(d.value(QStringLiteral("Uid")));
    package->groupPromotionRuleUid = foundation::longLongValue(d.value(QStringLiteral("Id")));
    const QJsonValue nameValue = d.value(QStringLiteral("Name"));
    if (verifyObject(nameValue))
        package->name = foundation::textValue(nameValue);
    package->qty = foundation::doubleValue(d.value(QStringLiteral("Qty")));
    package->price = vqitempackage_detail::priceFrom(d, "Price");
    package->sellPrice = vqitempackage_detail::priceFrom(d, "SellPrice");
    return package;
}

std::shared_ptr<VQItemPackage> VQItemPackage::comboPackageTransformFromJson(const QString& text)
{
    if (text.isNull())
        return nullptr;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    std::optional<QJsonObject> object;
    if (error.error == QJsonParseError::NoError && document.isObject())
        object = document.object();
    return fromJsonData(object);
}
