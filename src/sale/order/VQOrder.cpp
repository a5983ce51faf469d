#include "sale/order/VQOrder.h"

#include "core/database/DBResultSet.h"
#include "account/VQCashier.h"
#include "core/options/StoreOptionRecord.h"
#include "foundation/text/VQInternationalControl.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQPaymentJDPosInfo.h"
#include "payment/VQTicketPayment.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrderDao.h"
#include "sale/order/VQTicketTagControl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QLoggingCategory>
#include <QStringList>

#include <array>

Q_LOGGING_CATEGORY(lcSaleOrder, "ledrix.sale.order")

namespace vqorder_detail {

using O = VQOrder;
using namespace storeoptionrecord;

// The plain columns of `order`; dates, JSON lists, the member, the tag list
// and the dependent rows are read and written by hand below.
const std::array<Field<O>, 54> kFields = {{
    uidField("uid", &O::uid),
    textField("appointmentTicketUId", &O::appointmentTicketUId),
    textField("sn", &O::sn),
    textField("payment", &O::payment),
    decimalField("net_amount", &O::netAmount),
    decimalField("net_profit", &O::netProfit),
    decimalField("deduct_amount", &O::deductAmount),
    decimalField("discount", &O::discount),
    uidField("cashier_uid", &O::cashierUid),
    uidField("member_uid", &O::memberUid),
    decimalField("member_point", &O::memberPoint),
    decimalField("member_amount", &O::memberAmount),
    flagField("reversed", &O::reversed),
    flagField("reversed_sent", &O::reversedSent),
    flagField("locked", &O::locked),
    flagField("refund", &O::refund),
    flagField("handover", &O::handover),
    uidField("sent", &O::sent),
    textField("order_no", &O::orderNO),
    textField("order_source", &O::orderSource),
    textField("number", &O::number),
    textField("tablet_no", &O::tabletNO),
    textField("food_type", &O::foodType),
    uidField("ticketDeliveryTypeId", &O::ticketDeliveryTypeId),
    textField("order_id_for_union_pay", &O::orderIdForUnionPay),
    uidField("peoples", &O::peoples),
    int32Field("spendOutStore", &O::spendOutStore),
    textField("desk_no", &O::deskNO),
    decimalField("real_receive_amount", &O::realReceiveAmount),
    decimalField("change_amount", &O::changeAmount),
    int32Field("alreadyCalculatePointToMoney", &O::alreadyCalculatePointToMoney),
    decimalField("pointAmountForCustomerPointRule", &O::pointAmountForCustomerPointRule),
    textField("cbTradeNo", &O::cbTradeNo),
    textField("outTradeNo", &O::outTradeNo),
    textField("orderRemark", &O::orderRemark),
    uidField("guiderUid", &O::guiderUid),
    uidField("sellTicketUid", &O::sellTicketUid),
    decimalField("taxFeeRate", &O::taxFeeRate),
    decimalField("serviceFeeRate", &O::serviceFeeRate),
    decimalField("shippingFee", &O::shippingFee),
    decimalField("gratuity", &O::gratuity),
    decimalField("coverCharge", &O::coverCharge),
    decimalField("packageFee", &O::packageFee),
    decimalField("boxFee", &O::boxFee),
    decimalField("extraFee", &O::extraFee),
    decimalField("invoiceAmount", &O::invoiceAmount),
    decimalField("extraCharge", &O::extraCharge),
    decimalField("extraChargeRate", &O::extraChargeRate),
    decimalField("creditAmount", &O::creditAmount),
    textField("externalOrderNo", &O::externalOrderNo),
    textField("localOrderNo", &O::localOrderNo),
    textField("couponFee", &O::couponFee),
    flagField("iszqvrecordorder", &O::isZQVRecordOrder),
    flagField("iszqvcardconpom", &O::isZQVCardConpon),
}};

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A JSON-text column of records: absent for NULL or an empty text; a text
// that is no array gives an empty list.
template <class R>
std::optional<QList<std::shared_ptr<R>>> recordsFromText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QList<std::shared_ptr<R>> records;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error == QJsonParseError::NoError && document.isArray()) {
        for (const QJsonValue& element : document.array())
            records.append(R::fromJsonData(element.toObject()));
    }
    return records;
}

template <class R>
QVariant recordsText(const std::optional<QList<std::shared_ptr<R>>>& records)
{
    if (!records)
        return {};
    QJsonArray array;
    for (const auto& record : *records) {
        if (record)
            array.append(record->toJsonData());
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

template <class R>
QList<std::shared_ptr<R>> copies(const QList<std::shared_ptr<R>>& records)
{
    QList<std::shared_ptr<R>> result;
    result.reserve(records.size());
    for (const auto& record : records) {
        if (record)
            result.append(record->copy());
    }
    return result;
}

template <class R>
std::optional<QList<std::shared_ptr<R>>> copies(const std::optional<QList<std::shared_ptr<R>>>& records)
{
    if (!records)
        return std::nullopt;
    return copies(*records);
}

QVariant dateText(const QDateTime& date)
{
    return date.isValid() ? QVariant(date.toString(kDateFormat)) : QVariant();
}

} // namespace vqorder_detail

QDateTime VQOrder::dateFromText(const QString& text)
{
    if (text.isEmpty())
        return {};
    QDateTime date = QDateTime::fromString(text, vqorder_detail::kDateFormat);
    if (!date.isValid())
        date = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return date;
}

VQOrder::VQOrder(DBResultSet& rs, DBConnection& db)
{
    using namespace vqorder_detail;
    readFields<VQOrder>(*this, rs, kFields);
    rid = uidForColumn(rs, QStringLiteral("rid"));

    const QString when = rs.stringForColumn(QStringLiteral("datetime"));
    datetime = dateFromText(when);
    // An empty text is an order saved without a date: no date, nothing to warn.
    if (!datetime.isValid() && !when.isEmpty()) {
        // Older rows may hold the seconds since 1970.
        bool isNumber = false;
        const double seconds = when.trimmed().toDouble(&isNumber);
        if (isNumber)
            datetime = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000.0));
        else
            qCWarning(lcSaleOrder) << "order" << uid << sn << "has a date that cannot be read; kept without date";
    }
    orderDatetime = dateFromText(rs.stringForColumn(QStringLiteral("orderDatetime")));
    if (!orderDatetime.isValid())
        orderDatetime = datetime;

    ticketpayments = recordsFromText<VQTicketPayment>(rs.stringForColumn(QStringLiteral("ticketpayments")));
    ticketpaymentsJDPos = recordsFromText<VQPaymentJDPosInfo>(rs.stringForColumn(QStringLiteral("ticketpaymentsJDPos")));
    shoppingCardCosts = recordsFromText<VQShoppingCardCost>(rs.stringForColumn(QStringLiteral("shoppingCardCosts")));

    const QString memberText = rs.stringForColumn(QStringLiteral("member_json"));
    if (!memberText.isEmpty()) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(memberText.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            member = VQMember::initWithJsonData(document.object());
    }

    userTicketTagUidList = VQTicketTagControl::transFormTagUidListWithTagUidStringFormat(
        rs.stringForColumn(QStringLiteral("userTicketTagUidList")));

    items = VQOrderDao::findItemsForOrderUid(uid, db);
    prepaidCardCostList = VQOrderDao::findPrepaidCardCostListForOrderUid(uid, db);
}

bool VQOrder::isThirdNetOrder() const
{
    static const QStringList platforms = {QStringLiteral("ELEME_WAIMAI"), QStringLiteral("MEITUAN_WAIMAI"),
                                          QStringLiteral("ELEBE_WAIMAI"), QStringLiteral("ZQV_WAIMAI")};
    return !orderSource.isNull() && platforms.contains(orderSource);
}

std::shared_ptr<VQOrder> VQOrder::copy() const
{
    using vqorder_detail::copies;
    auto result = std::make_shared<VQOrder>(*this);
    result->rid = 0;
    result->requestList.reset();
    result->orderID = 0;
    if (cashier)
        result->cashier = std::make_shared<VQCashier>(*cashier);
    if (member)
        result->member = std::make_shared<VQMember>(*member);
    result->ticketpayments = copies(ticketpayments);
    result->ticketpaymentsJDPos = copies(ticketpaymentsJDPos);
    result->items = copies(items);
    result->prepaidCardCostList = copies(prepaidCardCostList);
    result->shoppingCardCosts = copies(shoppingCardCosts);
    return result;
}

std::shared_ptr<VQOrder> VQOrder::deepcopy() const
{
    // copy() already gives every line a copy of its own.
    return copy();
}

QVariantMap VQOrder::rowValues() const
{
    using namespace vqorder_detail;
    QVariantMap values;
    writeRow<VQOrder>(*this, values, kFields);
    values.insert(QStringLiteral("datetime"), dateText(datetime));
    values.insert(QStringLiteral("orderDatetime"), dateText(orderDatetime));
    values.insert(QStringLiteral("ticketpayments"), recordsText(ticketpayments));
    values.insert(QStringLiteral("ticketpaymentsJDPos"), recordsText(ticketpaymentsJDPos));
    values.insert(QStringLiteral("shoppingCardCosts"), recordsText(shoppingCardCosts));
    values.insert(QStringLiteral("member_json"),
                  member ? QVariant(QString::fromUtf8(QJsonDocument(member->toJsonObject()).toJson(QJsonDocument::Compact)))
                         : QVariant());
    values.insert(QStringLiteral("userTicketTagUidList"),
                  userTicketTagUidList
                      ? QVariant(VQTicketTagControl::transFormTagUidStringFormatWithTagUidList(*userTicketTagUidList))
                      : QVariant());
    return values;
}

// ---- JSON form

namespace vqorder_detail {

QString dineIn()
{
    return VQInternationalControl::localizedText(QStringLiteral("堂食"));
}

QJsonValue jsonNumber(const platform::Decimal& value)
{
    return QJsonValue(value.isNaN() ? 0.0 : value.doubleValue());
}

template <class R>
QJsonArray arrayOf(const QList<std::shared_ptr<R>>& records)
{
    QJsonArray array;
    for (const auto& record : records) {
        if (record)
            array.append(record->toJsonData());
    }
    return array;
}

template <class R>
QJsonArray arrayOf(const std::optional<QList<std::shared_ptr<R>>>& records)
{
    return records ? arrayOf(*records) : QJsonArray();
}

bool present(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

std::int64_t integer(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().trimmed().toLongLong();
    return value.toInteger();
}

platform::Decimal decimal(const QJsonValue& value, const platform::Decimal& absent)
{
    if (value.isDouble())
        return platform::Decimal::fromString(QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
    if (value.isString())
        return platform::Decimal::fromString(value.toString());
    return absent;
}

bool yes(const QJsonValue& value)
{
    return value.isBool() ? value.toBool() : value.toDouble() != 0;
}

} // namespace vqorder_detail

QJsonObject VQOrder::toJsonData()
{
    using namespace vqorder_detail;
    QJsonArray lines;
    for (const auto& item : items) {
        if (item)
            lines.append(item->toJsonData());
    }
    const QJsonArray prepaid = arrayOf(prepaidCardCostList);
    if (foodType.isEmpty())
        foodType = dineIn();

    QJsonObject json{
        {QStringLiteral("uid"), static_cast<qint64>(uid)},
        {QStringLiteral("datetime"), datetime.isValid() ? datetime.toString(kDateFormat) : QStringLiteral("")},
        {QStringLiteral("payment"), payment.isNull() ? QStringLiteral("") : payment},
        {QStringLiteral("ticketpayments"), arrayOf(ticketpayments)},
        {QStringLiteral("ticketpaymentsJDPos"), arrayOf(ticketpaymentsJDPos)},
        {QStringLiteral("netAmount"), jsonNumber(netAmount)},
        {QStringLiteral("netProfit"), jsonNumber(netProfit)},
        {QStringLiteral("reversed"), reversed},
        {QStringLiteral("locked"), locked},
        {QStringLiteral("refund"), refund},
        {QStringLiteral("sent"), static_cast<qint64>(sent)},
        {QStringLiteral("handover"), handover},
        {QStringLiteral("number"), number.isNull() ? QStringLiteral("0") : number},
        {QStringLiteral("tabletNO"), tabletNO.isNull() ? QStringLiteral("0") : tabletNO},
        {QStringLiteral("foodType"), foodType},
        {QStringLiteral("ticketDeliveryTypeId"), static_cast<qint64>(ticketDeliveryTypeId)},
        {QStringLiteral("spendOutStore"), spendOutStore},
        {QStringLiteral("peopleNum"), static_cast<qint64>(peoples)},
        {QStringLiteral("items"), lines},
        {QStringLiteral("prepaidCardCostList"), prepaid},
        {QStringLiteral("alreadyCalculatePointToMoney"), alreadyCalculatePointToMoney},
        {QStringLiteral("shoppingCardCosts"), arrayOf(shoppingCardCosts)},
    };
    auto putDecimal = [&](const char* key, const platform::Decimal& value) {
        if (!value.isNaN())
            json.insert(QLatin1String(key), value.doubleValue());
    };
    auto putText = [&](const char* key, const QString& value) {
        if (!value.isNull())
            json.insert(QLatin1String(key), value);
    };
    auto putUid = [&](const char* key, std::int64_t value) {
        if (value != 0)
            json.insert(QLatin1String(key), static_cast<qint64>(value));
    };
    putDecimal("deductAmount", deductAmount);
    putText("sn", sn);
    putText("orderNO", orderNO);
    putText("orderSource", orderSource);
    putDecimal("discount", discount);
    putUid("cashierUid", cashierUid);
    putUid("memberUid", memberUid);
    putDecimal("memberAmount", memberAmount);
    putDecimal("memberPoint", memberPoint);
    if (member) {
        QJsonObject form = member->toJsonObject();
        form.remove(QStringLiteral("password"));
        json.insert(QStringLiteral("member"), form);
    }
    putDecimal("pointAmountForCustomerPointRule", pointAmountForCustomerPointRule);
    putText("cbTradeNo", cbTradeNo);
    putText("outTradeNo", outTradeNo);
    putText("orderRemark", orderRemark);
    putUid("sellTicketUid", sellTicketUid);
    if (!taxFeeRate.isNaN() && !taxFeeRate.isZero())
        putDecimal("taxFeeRate", taxFeeRate);
    if (!serviceFeeRate.isNaN() && !serviceFeeRate.isZero())
        putDecimal("serviceFeeRate", serviceFeeRate);
    if (orderDatetime.isValid())
        json.insert(QStringLiteral("orderDatetime"), orderDatetime.toString(kDateFormat));
    putDecimal("extraCharge", extraCharge);
    putDecimal("extraChargeRate", extraChargeRate);
    putDecimal("shippingFee", shippingFee);
    putDecimal("gratuity", gratuity);
    putDecimal("coverCharge", coverCharge);
    putDecimal("packageFee", packageFee);
    putDecimal("boxFee", boxFee);
    putDecimal("extraFee", extraFee);
    putDecimal("invoiceAmount", invoiceAmount);
    putDecimal("creditAmount", creditAmount);
    if (userTicketTagUidList && !userTicketTagUidList->isEmpty()) {
        QJsonArray tags;
        for (const std::int64_t tag : *userTicketTagUidList)
            tags.append(static_cast<qint64>(tag));
        json.insert(QStringLiteral("userTicketTagUidList"), tags);
    }
    putText("externalOrderNo", externalOrderNo);
    putText("localOrderNo", localOrderNo);
    putText("couponFee", couponFee);
    return json;
}

QJsonObject VQOrder::toLogJsonData()
{
    QJsonObject json = toJsonData();
    if (member)
        json.insert(QStringLiteral("member"), QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(member->uid)},
                                                          {QStringLiteral("number"), member->number}});
    return json;
}

std::shared_ptr<VQOrder> VQOrder::fromJsonData(const QJsonObject& json)
{
    using namespace vqorder_detail;
    using platform::Decimal;
    auto order = std::make_shared<VQOrder>();
    auto value = [&](const char* key) { return json.value(QLatin1String(key)); };
    auto text = [&](const char* key, QString& field) {
        if (present(value(key)))
            field = value(key).toString();
    };
    auto fee = [&](const char* key, Decimal& field) {
        if (present(value(key)))
            field = decimal(value(key), field);
    };

    order->uid = integer(value("uid"));
    order->datetime = dateFromText(value("datetime").toString());
    order->payment = value("payment").toString(QStringLiteral(""));
    order->netAmount = decimal(value("netAmount"), Decimal::zero());
    order->netProfit = decimal(value("netProfit"), Decimal::zero());
    order->reversed = yes(value("reversed"));
    order->locked = yes(value("locked"));
    order->refund = yes(value("refund"));
    order->sent = static_cast<std::int32_t>(integer(value("sent")));
    order->handover = yes(value("handover"));
    order->number = present(value("number")) ? value("number").toString() : QStringLiteral("0");
    order->tabletNO = present(value("tabletNO")) ? value("tabletNO").toString() : QStringLiteral("0");
    order->foodType = present(value("foodType")) ? value("foodType").toString() : dineIn();
    order->ticketDeliveryTypeId = static_cast<std::int32_t>(integer(value("ticketDeliveryTypeId")));
    order->spendOutStore = static_cast<std::int32_t>(integer(value("spendOutStore")));
    order->peoples = static_cast<std::uint32_t>(integer(value("peopleNum")));
    for (const QJsonValue& element : value("items").toArray()) {
        // A refused line is logged by the line reader and left out.
        if (auto item = VQItem::fromJsonData(element.toObject()))
            order->items.append(std::move(item));
    }
    for (const QJsonValue& element : value("prepaidCardCostList").toArray())
        order->prepaidCardCostList.append(VQPrepaidCard::fromJsonData(element.toObject()));
    order->alreadyCalculatePointToMoney = static_cast<std::int32_t>(integer(value("alreadyCalculatePointToMoney")));
    order->deductAmount = decimal(value("deductAmount"), Decimal::zero());
    order->sn = value("sn").toString(QStringLiteral(""));
    order->orderNO = value("orderNO").toString(QStringLiteral(""));
    order->orderSource = value("orderSource").toString(QStringLiteral(""));
    order->discount = decimal(value("discount"), Decimal(100));
    order->cashierUid = integer(value("cashierUid"));
    order->memberUid = integer(value("memberUid"));
    order->memberAmount = decimal(value("memberAmount"), Decimal::zero());
    // A missing point amount is no points.
    order->memberPoint = decimal(value("memberPoint"), Decimal::zero());
    if (value("member").isObject())
        order->member = VQMember::initWithJsonData(value("member").toObject());
    const Decimal points = decimal(value("pointAmountForCustomerPointRule"), Decimal::zero());
    order->pointAmountForCustomerPointRule = points.isNaN() ? Decimal::zero() : points;
    text("cbTradeNo", order->cbTradeNo);
    text("outTradeNo", order->outTradeNo);
    text("orderRemark", order->orderRemark);
    order->sellTicketUid = integer(value("sellTicketUid"));
    fee("taxFeeRate", order->taxFeeRate);
    fee("serviceFeeRate", order->serviceFeeRate);
    order->orderDatetime = dateFromText(value("orderDatetime").toString());
    fee("extraCharge", order->extraCharge);
    fee("extraChargeRate", order->extraChargeRate);
    fee("creditAmount", order->creditAmount);
    fee("shippingFee", order->shippingFee);
    fee("gratuity", order->gratuity);
    fee("coverCharge", order->coverCharge);
    fee("packageFee", order->packageFee);
    fee("boxFee", order->boxFee);
    fee("extraFee", order->extraFee);
    fee("invoiceAmount", order->invoiceAmount);
    if (value("userTicketTagUidList").isArray()) {
        QList<std::int64_t> tags;
        for (const QJsonValue& tag : value("userTicketTagUidList").toArray())
            tags.append(integer(tag));
        order->userTicketTagUidList = tags;
    }
    text("externalOrderNo", order->externalOrderNo);
    text("localOrderNo", order->localOrderNo);
    text("couponFee", order->couponFee);
    order->isNetOrderPayOnline = yes(value("isNetOrderPayOnline"));
    return order;
}
