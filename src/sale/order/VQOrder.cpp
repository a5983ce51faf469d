#include "sale/order/VQOrder.h"

#include "core/database/DBResultSet.h"
#include "account/VQCashier.h"
#include "core/options/StoreOptionRecord.h"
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
    if (!datetime.isValid() && !when.isNull()) {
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
