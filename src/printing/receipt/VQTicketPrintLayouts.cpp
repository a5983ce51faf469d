#include "printing/receipt/VQTicketPrint.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "core/database/VQOptionDao.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/StringPrintWidth.h"
#include "foundation/text/VQLanguageAngleControl.h"
#include "members/VQLocalShoppingCard.h"
#include "members/VQMember.h"
#include "payment/VQCloudRoundingManager.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/VQPrintLeftMarginControl.h"
#include "printing/VQPrintProcesser.h"
#include "printing/receipt/ReceiptLayout.h"
#include "printing/receipt/ReceiptText.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include <functional>

using namespace receipttext;

namespace {

const QString kDoubleHeight = QStringLiteral("FS '!' 8 ESC '!' 16");
const QString kNormalSize = QStringLiteral("FS '!' 0 ESC '!' 0");

// Widths of one layout: the line, its rule and its columns.
struct Widths {
    std::int64_t line;
    QString rule;
    std::int64_t name;
    std::int64_t quantity;
    std::int64_t price;
    std::int64_t half;
};

Widths widthsFor(bool is58, std::int32_t margin)
{
    if (is58)
        return {32, QString(32, QLatin1Char('=')) + QLatin1Char('\n'), 10, 3, 8, 16};
    // Kept as stores' printouts have them: 9-column prices only without a margin.
    const std::int64_t line = margin <= 0 ? 42 : 42 - margin;
    return {line, VQPrintLeftMarginControl::splitDoubleLineStringWithLength(int(line)), 17, 4, margin <= 0 ? 9 : 8,
            21};
}

bool printsProductCode()
{
    const QString value = option("vq_receipt_print_barcode");
    return value.isNull() || value == QLatin1String("1");
}

// The line's name with its combo in front ("|combo|name") when the combo
// group is still stored.
QString lineName(VQItem& item, const std::function<QString(const QString&)>& clean)
{
    const QString name = clean(printName(item));
    if (item.comboGroupUid == 0)
        return name;
    const auto combo = VQPromotionComboGroupDao::findByUid(item.comboGroupUid);
    if (!combo)
        return name;
    return QStringLiteral("|%1|%2").arg(clean(combo->comboName), name);
}

QString productCode(VQItem& item, const std::function<QString(const QString&)>& clean)
{
    const auto product = item.product();
    QString code = product ? clean(product->code) : QString();
    if (code.size() > 10)
        code = code.right(10);
    return code;
}

QString remarkLines(const QString& remark, std::int64_t lineWidth, std::int32_t margin)
{
    if (remark.isEmpty())
        return QString();
    if (margin > 0)
        return tranWrapString(remark, lineWidth / 2, true) + QLatin1Char('\n');
    return piecesOfWidth(remark, lineWidth);
}

std::function<QString(const QString&)> cleanerFor(bool forTemplate)
{
    if (forTemplate)
        return [](const QString& value) { return cleanTemplateValue(value); };
    return [](const QString& value) { return cleanValue(value); };
}

// One item row of the receipt or of the template's item lines. `priceFirst`
// puts the price column before the quantity column, as template item lines
// have them.
struct ItemColumns {
    std::int64_t line;
    std::int64_t name;
    std::int64_t price;
    std::int64_t quantity;
    std::int64_t amount;
    bool priceFirst;
};

QString itemBlock(VQItem& item, const ItemColumns& columns, std::int32_t margin,
                  const std::function<QString(const QString&)>& clean)
{
    const auto C = [&](const QString& text, std::int64_t width, std::int64_t alignment) {
        return VQPrintColumnText(text, width, alignment, columns.line);
    };
    QString out;
    const QString name = lineName(item, clean);
    if (printsProductCode())
        out += name + QLatin1Char('\n') + C(productCode(item, clean), columns.name, 0) + QLatin1Char(' ');
    else
        out += C(name, columns.name, 0) + QLatin1Char(' ');
    const QString quantityColumn = C(quantity(item.quantity), columns.quantity, 1) + QLatin1Char(' ');
    const QString priceColumn = C(money(item.productSellingPrice), columns.price, 1) + QLatin1Char(' ');
    out += columns.priceFirst ? priceColumn + quantityColumn : quantityColumn + priceColumn;
    out += C(money(item.netAmount), columns.amount, 1) + QLatin1Char('\n');
    const QString attributes = clean(attributeText(item));
    if (!attributes.isEmpty())
        out += attributes + QLatin1Char('\n');
    out += remarkLines(clean(remarkText(item)), columns.line, margin);
    return out;
}

QString couponText(const VQPayInfo& info)
{
    QString out;
    for (const QJsonObject& coupon : info.addNewPromotionCouponDictList) {
        const QString code = cleanValue(coupon.value(QStringLiteral("code")).toString());
        const QString templateText = coupon.value(QStringLiteral("couponTemplate")).toString();
        if (code.isEmpty() || templateText.isEmpty())
            continue;
        for (const QString& piece : templateText.split(QStringLiteral("\r\n"))) {
            const qsizetype placeholder = piece.indexOf(QStringLiteral("#{"));
            if (placeholder < 0)
                out += piece + QLatin1Char('\n') + S;
            else if (piece.contains(QStringLiteral("优惠券码")))
                out += printmarkup::kBarcodeMarker + code + S + piece.left(placeholder) + QLatin1Char(' ') + code
                    + QLatin1Char('\n') + S;
        }
    }
    return out;
}

QString originalReceipt(VQOrder& order, const VQPayInfo* info, const VQTicketPrint::ShoppingCards& cards,
                        bool isPatchPrint, bool is58)
{
    const std::int32_t margin = VQPrintLeftMarginControl::ticketLeftMarginLength();
    const Widths w = widthsFor(is58, margin);
    const auto C = [&](const QString& text, std::int64_t width, std::int64_t alignment) {
        return VQPrintColumnText(text, width, alignment, w.line);
    };
    const auto clean = cleanerFor(false);

    const QString titleKey = title(order, isPatchPrint);
    QString titleText = titleKey.isNull() ? QString() : C(L(titleKey), 0, 2) + QLatin1Char('\n');
    if (margin > 0)
        titleText.prepend(QLatin1Char('\n'));

    QString body = S + K + kDoubleHeight + S + titleText + S + K + kNormalSize + S;
    body += C(L(QStringLiteral("欢迎光临")) + clean(option("vq_store_name")), 0, 2) + QLatin1Char('\n');
    const auto cashier = orderCashier(order);
    body += QStringLiteral("%1:%2-%3\n")
                .arg(L(QStringLiteral("收银员")), cashier ? clean(cashier->name) : QString(),
                     cashier ? clean(cashier->code) : QString());
    body += L(QStringLiteral("流水号")) + QLatin1Char(':') + clean(order.sn) + QLatin1Char('\n');
    if (order.number.isEmpty())
        order.number = QLatin1String("");
    body += L(QStringLiteral("时间")) + QLatin1Char(':') + dateText(order.datetime) + QLatin1Char('\n');
    if (VQNTradeVersionControl::isDiningVersionDisplayType()) {
        QString place;
        if (!order.deskNO.isEmpty()) {
            place = L(QStringLiteral("桌号")) + QLatin1Char(':') + VQLanguageAngleControl::halfToFull(clean(order.deskNO));
        } else {
            if (order.tabletNO.isEmpty())
                order.tabletNO = QStringLiteral("0");
            place = L(QStringLiteral("牌号")) + QLatin1Char(':')
                + VQLanguageAngleControl::halfToFull(clean(order.tabletNO));
        }
        body += C(place, w.half, 0) + C(clean(order.foodType), w.half, 0) + QLatin1Char('\n');
    } else {
        body += L(QStringLiteral("单据号")) + QLatin1Char(':') + VQLanguageAngleControl::halfToFull(clean(order.number))
            + QLatin1Char('\n');
    }
    body += w.rule;
    if (is58)
        body += QStringLiteral("%1      %2    %3    %4\n")
                    .arg(L(QStringLiteral("商品名")), L(QStringLiteral("数量")), L(QStringLiteral("单价")),
                         L(QStringLiteral("金额")));
    else
        body += C(L(QStringLiteral("商品名")), w.name, 0) + C(L(QStringLiteral("数量")), w.quantity, 1)
            + C(L(QStringLiteral("单价")), w.price, 1) + C(L(QStringLiteral("金额")), w.price, 1) + QLatin1Char('\n');

    const ItemColumns columns{w.line, w.name, w.price, w.quantity, w.price, false};
    double totalQuantity = 0;
    for (const auto& item : order.items) {
        if (!item)
            continue;
        body += itemBlock(*item, columns, margin, clean);
        totalQuantity += item->quantity;
    }
    body += w.rule;

    const QString quantityText = is58 ? VQCloudRoundingManager::stringCloudRoundingByDouble(totalQuantity)
                                      : VQDecimalPlaceControl::getStringFromProcessFloatPoint(totalQuantity);
    body += C(L(QStringLiteral("总件数")) + QLatin1Char(':') + quantityText, w.half, 0)
        + C(L(QStringLiteral("总价")) + QLatin1Char(':') + money(order.realReceiveAmount), w.half, 0)
        + QLatin1Char('\n');
    if (!is58 || info) {
        body += L(QStringLiteral("付款方式")) + QLatin1Char(':')
            + clean(VQPayMethodHelper::getOrderTicketsPaymentString(order)) + QLatin1Char('\n');
        const platform::Decimal received = is58 ? info->pay : order.realReceiveAmount;
        const platform::Decimal change = is58 ? info->change : order.changeAmount;
        body += C(L(QStringLiteral("实收")) + QLatin1Char(':') + money(received), w.half, 0)
            + C(L(QStringLiteral("找零")) + QLatin1Char(':') + money(change), w.half, 0) + QLatin1Char('\n');
    }
    if (isAboveZero(order.tipAmount))
        body += QLatin1Char('\n') + S + C(L(QStringLiteral("小费")) + QLatin1Char(':') + money(order.tipAmount), 0, 0)
            + QLatin1Char('\n') + S;
    if (isAboveZero(order.surchargeAmount))
        body += QLatin1Char('\n') + S
            + C(L(QStringLiteral("附加费")) + QLatin1Char(':') + money(order.surchargeAmount), 0, 0)
            + QLatin1Char('\n') + S;
    if (order.member) {
        body += C(L(QStringLiteral("余额")) + QLatin1Char(':') + money(order.member->money), w.half, 0)
            + C(L(QStringLiteral("积分")) + QLatin1Char(':') + money(order.member->point), w.half, 0)
            + QLatin1Char('\n');
        if (!cards.isEmpty())
            body += QLatin1Char('\n') + receiptlayout::shoppingCardText(cards, std::uint64_t(w.line), false)
                + QLatin1Char('\n');
    }
    body += w.rule;
    if (!order.refund && !order.reversed && !isPatchPrint)
        body += VQTicketPrint::processProductNutrientPrintStringWithItems(groupedByCombo(order.items), double(w.line),
                                                                          is58)
            + QLatin1Char('\n');
    const QString address = clean(option("vq_store_address"));
    if (!address.isEmpty())
        body += C(L(QStringLiteral("地址")) + QLatin1Char(':') + address, 0, 0) + QLatin1Char('\n');
    const QString telephone = clean(option("vq_store_telephone"));
    if (!telephone.isEmpty())
        body += C(L(QStringLiteral("客服电话")) + QLatin1Char(':') + telephone, 0, 0) + QLatin1Char('\n');
    QString message = option("promotionInfo");
    if (message.isEmpty())
        message = L(QStringLiteral("请当面点清所购商品和找零，并保管好收银小票以做开发票、退换货凭证"));
    if (is58 && margin > 0)
        message = tranWrapString(message, 16, true);
    body += C(message, 0, 2) + QLatin1Char('\n');
    body += C(L(QStringLiteral("谢谢惠顾！欢迎下次光临！")), 0, 2) + QLatin1Char('\n');
    body += S;
    if (info)
        body += couponText(*info);
    return K + kNormalSize + S + body + S;
}

} // namespace

namespace receiptlayout {

QString itemLines(const VQOrder& order, bool is58, bool forTemplate)
{
    const std::int32_t margin = VQPrintLeftMarginControl::ticketLeftMarginLength();
    const Widths w = widthsFor(is58, margin);
    const ItemColumns columns = is58 ? ItemColumns{32, 12, 4, 3, 8, true}
                                     : ItemColumns{w.line, w.name, w.price, w.quantity, w.price, true};
    const auto clean = cleanerFor(forTemplate);
    QString out;
    for (const auto& item : order.items)
        if (item)
            out += itemBlock(*item, columns, margin, clean);
    return out;
}

QString shoppingCardText(const VQTicketPrint::ShoppingCards& cards, std::uint64_t maxLineWidth, bool forTemplate)
{
    if (cards.isEmpty())
        return QString();
    const auto clean = cleanerFor(forTemplate);
    const std::int32_t margin = VQPrintLeftMarginControl::ticketLeftMarginLength();
    QString out = L(QStringLiteral("* 您所持购物卡信息"));
    for (const auto& card : cards) {
        if (!card || card->enable != 1)
            continue;
        const QDateTime start = QDateTime::fromString(card->startUseDateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QString line = QStringLiteral("【%1】%2:%3,%4:[[%5]]")
                           .arg(clean(card->shoppingCardRuleName), L(QStringLiteral("可用余额")),
                                VQDecimalPlaceControl::stringFromDouble(
                                    card->balance.isNaN() ? 0.0 : card->balance.doubleValue(), 2),
                                L(QStringLiteral("此卡生效时间")),
                                start.isValid() ? start.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        if (margin > 0)
            line = tranWrapString(line, qint64(maxLineWidth / 2), true);
        line.prepend(QLatin1Char('\n'));
        if (card->balance.isNaN() || card->balance.isZero())
            continue;
        if (margin > 0 || maxLineWidth == 0)
            out += line;
        else
            out += VQPrintProcesser::lineBreakingString(line, double(maxLineWidth), 0)->resString;
    }
    return out;
}

} // namespace receiptlayout

QString VQTicketPrint::originalReceipt80StringFromOrder(VQOrder& order, const VQPayInfo* info,
                                                        const ShoppingCards& cards, bool isPatchPrint)
{
    return originalReceipt(order, info, cards, isPatchPrint, false);
}

QString VQTicketPrint::originalReceipt58StringFromOrder(VQOrder& order, const VQPayInfo* info,
                                                        const ShoppingCards& cards, bool isPatchPrint)
{
    return originalReceipt(order, info, cards, isPatchPrint, true);
}

QString VQTicketPrint::getReceipt80ItemsStringFromOrder(const VQOrder& order)
{
    return receiptlayout::itemLines(order, false, false);
}

QString VQTicketPrint::getReceipt58ItemsStringFromOrder(const VQOrder& order)
{
    return receiptlayout::itemLines(order, true, false);
}

QString VQTicketPrint::getReceiptItemsStringFromOrder(const VQOrder& order, bool is58)
{
    return receiptlayout::itemLines(order, is58, false);
}

QString VQTicketPrint::getShoppingCardListWithStr(const ShoppingCards& cards, std::uint64_t maxLineWidth)
{
    return receiptlayout::shoppingCardText(cards, maxLineWidth, false);
}
