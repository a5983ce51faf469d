#include "sale/upload/VQOrderAndDictConverter.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQDatabaseHelpers.h"
#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQCommissionForManual.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/neighbours/VQSchemeCommission.h"
#include "core/options/VQAppContext.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/time/DateFormats.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "members/VQShoppingCardCost.h"
#include "payment/VQTicketPayment.h"
#include "platform/decimal/Decimal.h"
#include "platform/foundation/UserDefaults.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderDao.h"

#include <QJsonValue>
#include <QLoggingCategory>
#include <QString>

Q_LOGGING_CATEGORY(lcOrderUpload, "ledrix.sale.upload")

namespace vqorderanddictconverter_detail {

using platform::Decimal;

QString places(const Decimal& value, int n)
{
    return VQDecimalPlaceControl::stringFromDouble(value.isNaN() ? 0.0 : value.doubleValue(), n);
}

QString plain(const Decimal& value)
{
    return value.isNaN() ? QStringLiteral("0") : value.stringValue();
}

bool nonZero(const Decimal& value)
{
    return !value.isNaN() && !value.isZero();
}

double number(const Decimal& value)
{
    return value.isNaN() ? 0.0 : value.doubleValue();
}

bool couponFeeSwitchOn()
{
    return platform::UserDefaults::standard().object(QStringLiteral("use_coupon_fee")).toString() == QLatin1String("1");
}

void markKept(const VQOrder& order, const char* reason)
{
    qCWarning(lcOrderUpload) << "order" << order.uid << order.sn << "has" << reason << "; kept, not uploaded";
    VQDatabase::inDatabase([&](DBConnection& db) { (void)VQOrderDao::markOrderKeptByUid(order.uid, db); });
}

} // namespace vqorderanddictconverter_detail

std::optional<VQOrderAndDictConverter::Body> VQOrderAndDictConverter::sdkDictFromOrder(
    const QList<std::shared_ptr<VQOrder>>& orders)
{
    using namespace vqorderanddictconverter_detail;
    Body result;
    QJsonArray tickets;
    for (const auto& order : orders) {
        if (!order)
            continue;
        if (!order->datetime.isValid()) {
            markKept(*order, "no date");
            continue;
        }
        if (order->items.isEmpty()) {
            markKept(*order, "no lines");
            continue;
        }
        std::optional<QJsonObject> ticket = sdkTicketFromOrder(*order);
        if (!ticket)
            continue; // no payment yet: the batch path gives it one next time
        QJsonArray lines;
        for (const auto& item : order->items) {
            if (item)
                lines.append(dictFromItem(*item));
        }
        if (!order->prepaidCardCostList.isEmpty()) {
            QJsonArray cards;
            for (const auto& card : order->prepaidCardCostList) {
                if (card)
                    cards.append(jsonsFromPrepaidCard(*card));
            }
            ticket->insert(QStringLiteral("prepaidCardCostList"), cards);
        }
        ticket->insert(QStringLiteral("ticketItems"), lines);
        tickets.append(*ticket);
        result.sent.append(order);
    }
    if (result.sent.isEmpty())
        return std::nullopt;
    result.body.insert(QStringLiteral("tickets"), tickets);
    result.body.insert(QStringLiteral("account"), VQAppContext::getUsername());
    return result;
}

std::optional<QJsonObject> VQOrderAndDictConverter::sdkTicketFromOrder(VQOrder& order)
{
    using namespace vqorderanddictconverter_detail;
    if (!order.datetime.isValid() || !order.ticketpayments || order.ticketpayments->isEmpty())
        return std::nullopt;

    const bool switchOn = couponFeeSwitchOn();
    Decimal fee = Decimal::zero();
    if (switchOn && !order.couponFee.isEmpty()) {
        fee = Decimal::fromString(order.couponFee);
        if (fee.isNaN())
            fee = Decimal::zero(); // JSON holds no not-a-number
    }
    // The fee comes off one payment only, the first that covers it, so that
    // the payments still add up to the ticket's total.
    qsizetype feePayment = -1;
    if (!fee.isZero()) {
        for (qsizetype i = 0; i < order.ticketpayments->size() && feePayment < 0; ++i) {
            const auto& p = order.ticketpayments->at(i);
            if (p && !p->amount.isNaN() && p->amount >= fee)
                feePayment = i;
        }
        if (feePayment < 0)
            feePayment = 0;
    }
    QJsonArray payments;
    for (qsizetype i = 0; i < order.ticketpayments->size(); ++i) {
        const auto& p = order.ticketpayments->at(i);
        if (!p)
            continue;
        QJsonObject payment;
        const Decimal amount = i == feePayment ? p->amount - fee : p->amount;
        payment.insert(QStringLiteral("amount"), number(amount));
        payment.insert(QStringLiteral("payMethodCode"), p->payMethodCode);
        if (!p->name.isNull())
            payment.insert(QStringLiteral("name"), p->name);
        if (!p->payMethod.isNull())
            payment.insert(QStringLiteral("payMethod"), p->payMethod);
        if (!switchOn)
            payment.insert(QStringLiteral("couponFee"), 0);
        else if (!p->couponFee.isNaN())
            payment.insert(QStringLiteral("couponFee"), number(p->couponFee));
        payments.append(payment);
    }

    QJsonObject ticket;
    ticket.insert(QStringLiteral("uid"), static_cast<qint64>(order.uid));
    ticket.insert(QStringLiteral("guiderUid"), static_cast<qint64>(order.guiderUid));
    if (order.sellTicketUid != 0)
        ticket.insert(QStringLiteral("sellTicketUid"), static_cast<qint64>(order.sellTicketUid));
    ticket.insert(QStringLiteral("ticketpayments"), payments);
    if (!order.sn.isEmpty())
        ticket.insert(QStringLiteral("sn"), order.sn);
    ticket.insert(QStringLiteral("datetime"), DateFormats::string(order.datetime));
    ticket.insert(QStringLiteral("totalAmount"), places(order.realReceiveAmount - fee, 2));
    ticket.insert(QStringLiteral("rounding"), places(order.deductAmount, 2));
    ticket.insert(QStringLiteral("totalProfit"), places(order.netProfit - fee, 2));
    ticket.insert(QStringLiteral("discount"), places(order.discount, 5));
    ticket.insert(QStringLiteral("refund"), order.refund ? 1 : 0);
    ticket.insert(QStringLiteral("reversed"), order.reversed ? 1 : 0);
    ticket.insert(QStringLiteral("locked"), order.locked ? 1 : 0);
    ticket.insert(QStringLiteral("peopleNum"), static_cast<qint64>(order.peoples));
    ticket.insert(QStringLiteral("spendOutStore"), order.spendOutStore);
    ticket.insert(QStringLiteral("ticketDeliveryTypeId"), static_cast<qint64>(order.ticketDeliveryTypeId));
    if (!order.orderNO.isEmpty())
        ticket.insert(QStringLiteral("webOrderNo"), order.orderNO);
    if (!order.orderRemark.isEmpty())
        ticket.insert(QStringLiteral("remark"), order.orderRemark);
    if (order.userTicketTagUidList && !order.userTicketTagUidList->isEmpty()) {
        QJsonArray tags;
        for (std::int64_t tag : *order.userTicketTagUidList)
            tags.append(static_cast<qint64>(tag));
        ticket.insert(QStringLiteral("userTicketTagUidList"), tags);
    }
    const auto cashier = VQNOrderAssist::getOrderCashier(order);
    ticket.insert(QStringLiteral("cashierUid"), static_cast<qint64>(cashier ? cashier->uid : 0));
    if (order.member)
        ticket.insert(QStringLiteral("customerUid"), static_cast<qint64>(order.member->uid));
    if (!order.memberAmount.isNaN())
        ticket.insert(QStringLiteral("customerMoney"), plain(order.memberAmount));
    if (!order.memberPoint.isNaN())
        ticket.insert(QStringLiteral("customerPoint"), plain(order.memberPoint));
    ticket.insert(QStringLiteral("alreadyCalculatePointToMoney"), order.alreadyCalculatePointToMoney);
    if (order.shoppingCardCosts && !order.shoppingCardCosts->isEmpty()) {
        QJsonArray costs;
        for (const auto& cost : *order.shoppingCardCosts) {
            if (cost)
                costs.append(QJsonObject{{QStringLiteral("uid"), static_cast<qint64>(cost->uid)},
                                         {QStringLiteral("amount"), number(cost->amount)}});
        }
        ticket.insert(QStringLiteral("shoppingCardCostList"), costs);
    }
    if (nonZero(order.taxFeeRate))
        ticket.insert(QStringLiteral("taxFee"), plain(order.taxFeeRate));
    if (nonZero(order.serviceFeeRate) && !order.isThirdNetOrder())
        ticket.insert(QStringLiteral("serviceFee"), plain(order.serviceFeeRate));
    if (order.isNetOrder() && nonZero(order.shippingFee) && !order.isThirdNetOrder())
        ticket.insert(QStringLiteral("shippingFee"), plain(order.shippingFee));
    if (order.isNetOrder() && nonZero(order.packageFee))
        ticket.insert(QStringLiteral("packageFee"), plain(order.packageFee));
    if (nonZero(order.extraCharge))
        ticket.insert(QStringLiteral("extraCharge"), plain(order.extraCharge));
    if (nonZero(order.pointAmountForCustomerPointRule))
        ticket.insert(QStringLiteral("moneyFromCustomerPoint"), plain(order.pointAmountForCustomerPointRule));
    if (VQOptionDao::statusForKey(QStringLiteral("vq_display_tablet_no_setting"), false))
        setTicketOnTableWithOrder(order, ticket);
    if (nonZero(order.creditAmount))
        ticket.insert(QStringLiteral("creditAmount"), plain(order.creditAmount));
    QJsonObject wechat;
    wechat.insert(QStringLiteral("couponFee"), number(fee));
    if (!order.localOrderNo.isEmpty())
        wechat.insert(QStringLiteral("localOrderNo"), order.localOrderNo);
    ticket.insert(QStringLiteral("WechatCouponFee"), wechat);
    return ticket;
}

QJsonObject VQOrderAndDictConverter::dictFromItem(VQItem& item)
{
    using namespace vqorderanddictconverter_detail;
    QJsonObject line;
    const Decimal sellPrice = !item.eShopSellPrice.isNaN() && item.eShopSellPrice > Decimal::zero()
        ? item.eShopSellPrice
        : item.productSellingPrice;
    if (!item.guidersCommissionData.isEmpty() || VQNTradeVersionControl::isArtTrainVersionOrBeautyVersion()) {
        line.insert(QStringLiteral("saleGuiderList"), guiderCommissonObjectToDict(item.guidersCommissionData));
    } else if (item.guiderUids && !item.guiderUids->isEmpty()) {
        QJsonArray guiders;
        for (std::int64_t uid : *item.guiderUids)
            guiders.append(static_cast<qint64>(uid));
        line.insert(QStringLiteral("guiderUidList"), guiders);
    }
    if (const auto product = item.product(); product && product->isCaseProduct)
        line.insert(QStringLiteral("isCaseProduct"), 1);
    line.insert(QStringLiteral("quantity"), VQDecimalPlaceControl::stringFromDouble(item.quantity, 2));
    line.insert(QStringLiteral("discount"), places(item.discount, 2));
    line.insert(QStringLiteral("totalAmount"), places(item.netAmount, 2));
    line.insert(QStringLiteral("totalProfit"), places(item.netProfit, 2));
    if (!item.productName.isEmpty())
        line.insert(QStringLiteral("name"), item.productName.left(250));
    line.insert(QStringLiteral("isCustomerDiscount"), item.productIsMemberDiscount ? 1 : 0);
    line.insert(QStringLiteral("isCustomerPoint"), item.isPoint ? 1 : 0);
    line.insert(QStringLiteral("customerDiscount"), places(item.memberDiscount, 2));
    line.insert(QStringLiteral("buyPrice"), places(item.productBuyingPrice, 2));
    line.insert(QStringLiteral("sellPrice"), places(sellPrice, 2));
    line.insert(QStringLiteral("customerPrice"), places(item.productMemberPrice, 2));
    line.insert(QStringLiteral("guiderUid"), 0);
    line.insert(QStringLiteral("productUid"), static_cast<qint64>(item.productUid));
    line.insert(QStringLiteral("promotionRuleUid"), static_cast<qint64>(item.promotionRuleUid));

    QJsonArray attributes;
    if (item.customerPassProductCost && !item.customerPassProductCost->isEmpty()) {
        QJsonObject cost;
        for (const char* key : {"uid", "useTime"}) {
            const QJsonValue value = item.customerPassProductCost->value(QLatin1String(key));
            if (!value.isUndefined() && !value.isNull())
                cost.insert(QLatin1String(key), value);
        }
        line.insert(QStringLiteral("customerPassProductCost"), cost);
        line.insert(QStringLiteral("productOrderItemId"), static_cast<qint64>(item.uid));
        const QString passCard = VQInternationalControl::localizedText(QStringLiteral("次卡"));
        attributes.append(QJsonObject{{QStringLiteral("productAttributeUid"), -1},
                                      {QStringLiteral("attributeGroup"), passCard},
                                      {QStringLiteral("attributeName"), passCard},
                                      {QStringLiteral("attributeValue"), QStringLiteral("0")}});
    }
    if (!item.remark.isEmpty()) {
        line.insert(QStringLiteral("remark"), QJsonObject{{QStringLiteral("appendMode"), 0},
                                                          {QStringLiteral("id"), 0},
                                                          {QStringLiteral("remark"), item.remark},
                                                          {QStringLiteral("ticketItemId"), 0},
                                                          {QStringLiteral("ticketUid"), 0},
                                                          {QStringLiteral("userId"), 0}});
    }
    for (const QJsonObject& entry : item.existingRemark) {
        QJsonObject attribute;
        const QJsonValue group = entry.value(QStringLiteral("group"));
        attribute.insert(QStringLiteral("attributeGroup"),
                         group.isUndefined() || group.isNull() ? QJsonValue(QStringLiteral("标签")) : group);
        for (const auto& [from, to] : {std::pair{"name", "attributeName"}, std::pair{"price", "attributeValue"},
                                       std::pair{"id", "productAttributeUid"}}) {
            const QJsonValue value = entry.value(QLatin1String(from));
            if (!value.isUndefined() && !value.isNull())
                attribute.insert(QLatin1String(to), value);
        }
        attributes.append(attribute);
    }
    line.insert(QStringLiteral("ticketItemAttributes"), attributes);
    QJsonArray details;
    for (const auto& detail : item.discountDetails) {
        if (detail)
            details.append(detail->toJsonData());
    }
    line.insert(QStringLiteral("discountDetails"), details);
    line.insert(QStringLiteral("promotionPassProductUid"), static_cast<qint64>(item.promotionPassProductUid));
    return line;
}

QJsonObject VQOrderAndDictConverter::jsonsFromPrepaidCard(const VQPrepaidCard& card)
{
    using vqorderanddictconverter_detail::number;
    return QJsonObject{{QStringLiteral("amount"), number(card.amount)},
                       {QStringLiteral("uid"), QString::number(card.uid)}};
}

QJsonArray VQOrderAndDictConverter::guiderCommissonObjectToDict(
    const QList<std::shared_ptr<VQGuiderCommission>>& commissions)
{
    QJsonArray entries;
    for (const auto& commission : commissions) {
        if (!commission)
            continue;
        QJsonObject entry;
        if (!commission->guiderUid.isEmpty())
            entry.insert(QStringLiteral("guiderUid"), commission->guiderUid);
        entry.insert(QStringLiteral("guiderName"), commission->guiderName);
        entry.insert(QStringLiteral("guiderJobNumber"), commission->guiderJobNumber);
        entry.insert(QStringLiteral("guiderType"), commission->guiderType);
        entry.insert(QStringLiteral("appendMode"), commission->appendMode);
        QJsonArray schemes;
        for (const auto& scheme : commission->schemeCommissions) {
            if (!scheme)
                continue;
            QJsonObject schemeEntry{{QStringLiteral("guiderType"), scheme->guiderType},
                                    {QStringLiteral("commissionRuleSourceType"), scheme->commissionRuleSourceType}};
            if (const auto& manual = scheme->commissionForManual) {
                schemeEntry.insert(QStringLiteral("commissionForManual"),
                                   QJsonObject{{QStringLiteral("performancePercent"), manual->performancePercent},
                                               {QStringLiteral("performanceAmount"), manual->performanceAmount},
                                               {QStringLiteral("commionPercent"), manual->commionPercent},
                                               {QStringLiteral("commionAmount"), manual->commionAmount}});
            }
            schemes.append(schemeEntry);
        }
        entry.insert(QStringLiteral("newSchemeCommissions"), schemes);
        entries.append(entry);
    }
    return entries;
}

void VQOrderAndDictConverter::setTicketOnTableWithOrder(const VQOrder& order, QJsonObject& ticket)
{
    QString tableNumber;
    QString tableName;
    QString tableCardNo;
    std::int64_t tableUid = 0;
    std::int64_t tableAreaUid = 0;
    if (order.tableUid != 0) {
        if (!order.deskNO.isEmpty())
            tableCardNo = order.deskNO;
        VQDatabase::inDatabase([&](DBConnection& db) {
            const auto tables = fetchEntityForResultDictionary(
                db,
                QStringLiteral("select t.`number`, t.`name`, t.`restaurant_area_uid` from `restaurant_table` t "
                               "join `restaurant_area` a on a.`uid` = t.`restaurant_area_uid` where t.`uid`=? limit 1"),
                QString::number(order.tableUid));
            if (tables.isEmpty())
                return;
            tableNumber = tables.first().value(QStringLiteral("number")).toString();
            tableName = tables.first().value(QStringLiteral("name")).toString();
            tableUid = order.tableUid;
            tableAreaUid = leadingInteger(tables.first().value(QStringLiteral("restaurant_area_uid")).toString());
        });
    } else if (!order.tabletNO.isEmpty()) {
        tableCardNo = order.tabletNO;
    }
    ticket.insert(QStringLiteral("ticketOnTable"), QJsonObject{{QStringLiteral("tableNumber"), tableNumber},
                                                               {QStringLiteral("tableName"), tableName},
                                                               {QStringLiteral("tableUid"), static_cast<qint64>(tableUid)},
                                                               {QStringLiteral("tableAreaUid"), static_cast<qint64>(tableAreaUid)},
                                                               {QStringLiteral("tableCardNo"), tableCardNo}});
}
