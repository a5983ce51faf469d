#include "reservations/VQNReservationDeposit.h"

#include "reservations/VQNReservationDepositCount.h"

#include "foundation/json/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonValue>

#include <initializer_list>
#include <utility>

// The four records share one way of mapping: a table of text fields, a few
// integers, and the nested lists.
namespace vqnreservationdeposit_detail {

template <class T>
using TextFields = std::initializer_list<std::pair<const char*, QString T::*>>;

template <class T>
void readTexts(T& record, const QJsonObject& json, TextFields<T> fields)
{
    for (const auto& [key, member] : fields) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isUndefined())
            record.*member = foundation::textValue(value);
    }
}

// Texts that hold a value; a null text is left out.
template <class T>
void writeTexts(const T& record, QJsonObject& json, TextFields<T> fields)
{
    for (const auto& [key, member] : fields) {
        if (!(record.*member).isNull())
            json.insert(QLatin1String(key), record.*member);
    }
}

template <class Record>
std::optional<QList<std::shared_ptr<Record>>> readList(const QJsonObject& json, const char* key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isArray())
        return std::nullopt;
    QList<std::shared_ptr<Record>> list;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            list.append(Record::fromJson(element.toObject()));
    }
    return list;
}

template <class Record>
void writeList(const std::optional<QList<std::shared_ptr<Record>>>& list, QJsonObject& json, const char* key)
{
    if (!list)
        return;
    QJsonArray array;
    for (const std::shared_ptr<Record>& record : *list) {
        if (record)
            array.append(record->toJson());
    }
    json.insert(QLatin1String(key), array);
}

const TextFields<VQNReservationDeposit> kDepositTexts = {
    {"uid", &VQNReservationDeposit::uid},
    {"beReservedorUid", &VQNReservationDeposit::beReservedorUid},
    {"beginDateTime", &VQNReservationDeposit::beginDateTime},
    {"endDateTime", &VQNReservationDeposit::endDateTime},
    {"customerUid", &VQNReservationDeposit::customerUid},
    {"customerName", &VQNReservationDeposit::customerName},
    {"customerTel", &VQNReservationDeposit::customerTel},
    {"remarks", &VQNReservationDeposit::remarks},
    {"prepayAount", &VQNReservationDeposit::prepayAount},
    {"payMethod", &VQNReservationDeposit::payMethod},
    {"appointAmount", &VQNReservationDeposit::appointAmount},
    {"appointDiscount", &VQNReservationDeposit::appointDiscount},
    {"ticketUid", &VQNReservationDeposit::ticketUid},
    {"localOrderNo", &VQNReservationDeposit::localOrderNo},
    {"extData", &VQNReservationDeposit::extData},
    {"areaNumber", &VQNReservationDeposit::areaNumber},
    {"markNumber", &VQNReservationDeposit::markNumber},
    {"serviceObjectName", &VQNReservationDeposit::serviceObjectName},
    {"serviceObjectTypeName", &VQNReservationDeposit::serviceObjectTypeName},
    {"serviceObjectEntityKey", &VQNReservationDeposit::serviceObjectEntityKey},
};

const std::initializer_list<std::pair<const char*, std::int64_t VQNReservationDeposit::*>> kDepositIntegers = {
    {"status", &VQNReservationDeposit::status},
    {"appointmentType", &VQNReservationDeposit::appointmentType},
    {"serviceObjectSex", &VQNReservationDeposit::serviceObjectSex},
    {"initIndex", &VQNReservationDeposit::initIndex},
};

const TextFields<VQNReservationDepositProduct> kProductTexts = {
    {"uid", &VQNReservationDepositProduct::uid},
    {"appointmentUid", &VQNReservationDepositProduct::appointmentUid},
    {"productUid", &VQNReservationDepositProduct::productUid},
    {"quantity", &VQNReservationDepositProduct::quantity},
    {"productUnitUid", &VQNReservationDepositProduct::productUnitUid},
    {"remarks", &VQNReservationDepositProduct::remarks},
    {"appointAmount", &VQNReservationDepositProduct::appointAmount},
    {"appointDiscount", &VQNReservationDepositProduct::appointDiscount},
};

const TextFields<VQNReservationDepositProductAttribute> kAttributeTexts = {
    {"uid", &VQNReservationDepositProductAttribute::uid},
    {"appointmentUid", &VQNReservationDepositProductAttribute::appointmentUid},
    {"appointmentProductUid", &VQNReservationDepositProductAttribute::appointmentProductUid},
    {"productUid", &VQNReservationDepositProductAttribute::productUid},
    {"productAttributeUid", &VQNReservationDepositProductAttribute::productAttributeUid},
    {"attributeGroup", &VQNReservationDepositProductAttribute::attributeGroup},
    {"attributeName", &VQNReservationDepositProductAttribute::attributeName},
    {"attributeValue", &VQNReservationDepositProductAttribute::attributeValue},
    {"packageUid", &VQNReservationDepositProductAttribute::packageUid},
    {"discountPrice", &VQNReservationDepositProductAttribute::discountPrice},
};

} // namespace vqnreservationdeposit_detail

namespace reservationjson = vqnreservationdeposit_detail;

std::shared_ptr<VQNReservationDeposit> VQNReservationDeposit::fromJson(const QJsonObject& json)
{
    auto record = std::make_shared<VQNReservationDeposit>();
    reservationjson::readTexts(*record, json, reservationjson::kDepositTexts);
    for (const auto& [key, member] : reservationjson::kDepositIntegers) {
        const QJsonValue value = json.value(QLatin1String(key));
        if (!value.isUndefined())
            (*record).*member = foundation::longLongValue(value);
    }
    const QJsonValue payMethodCode = json.value(QStringLiteral("payMethodCode"));
    if (!payMethodCode.isUndefined())
        record->payMethodCode = foundation::intValue(payMethodCode);
    record->products = reservationjson::readList<VQNReservationDepositProduct>(json, "products");
    return record;
}

QJsonObject VQNReservationDeposit::toJson() const
{
    QJsonObject json;
    reservationjson::writeTexts(*this, json, reservationjson::kDepositTexts);
    for (const auto& [key, member] : reservationjson::kDepositIntegers)
        json.insert(QLatin1String(key), static_cast<qint64>(this->*member));
    json.insert(QStringLiteral("payMethodCode"), payMethodCode);
    reservationjson::writeList(products, json, "products");
    return json;
}

std::shared_ptr<VQNReservationDepositProduct> VQNReservationDepositProduct::fromJson(const QJsonObject& json)
{
    auto record = std::make_shared<VQNReservationDepositProduct>();
    reservationjson::readTexts(*record, json, reservationjson::kProductTexts);
    record->attributes = reservationjson::readList<VQNReservationDepositProductAttribute>(json, "attributes");
    return record;
}

QJsonObject VQNReservationDepositProduct::toJson() const
{
    QJsonObject json;
    reservationjson::writeTexts(*this, json, reservationjson::kProductTexts);
    reservationjson::writeList(attributes, json, "attributes");
    return json;
}

std::shared_ptr<VQNReservationDepositProductAttribute>
VQNReservationDepositProductAttribute::fromJson(const QJsonObject& json)
{
    auto record = std::make_shared<VQNReservationDepositProductAttribute>();
    reservationjson::readTexts(*record, json, reservationjson::kAttributeTexts);
    record->enjoyDiscount = foundation::intValue(json.value(QStringLiteral("enjoyDiscount")));
    return record;
}

QJsonObject VQNReservationDepositProductAttribute::toJson() const
{
    QJsonObject json;
    reservationjson::writeTexts(*this, json, reservationjson::kAttributeTexts);
    json.insert(QStringLiteral("enjoyDiscount"), enjoyDiscount);
    return json;
}

std::shared_ptr<VQNReservationDepositCount> VQNReservationDepositCount::fromJson(const QJsonObject& json)
{
    auto record = std::make_shared<VQNReservationDepositCount>();
    record->date = foundation::textValue(json.value(QStringLiteral("date")));
    record->count = foundation::intValue(json.value(QStringLiteral("count")));
    return record;
}
