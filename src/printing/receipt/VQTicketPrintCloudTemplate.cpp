#include "printing/receipt/VQTicketPrint.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductUnit.h"
#include "catalog/VQProductUnitHelper.h"
#include "catalog/VQType.h"
#include "catalog/VQTypeDao.h"
#include "core/database/VQOptionDao.h"
#include "core/neighbours/VQGuiderCommission.h"
#include "core/options/StoreOptionRecord.h"
#include "core/options/VQAppContext.h"
#include "core/options/VQUserOptionExt.h"
#include "members/VQMember.h"
#include "members/VQPrepaidCard.h"
#include "payment/VQCloudRoundingManager.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPayMethodHelper.h"
#include "payment/VQTicketPayment.h"
#include "platform/dispatch/Clock.h"
#include "printing/PrintMarkup.h"
#include "printing/PrintTextColumns.h"
#include "printing/VQElectronicInvoiceManager.h"
#include "printing/VQNPhotoManager.h"
#include "printing/VQNPrinterImage.h"
#include "printing/VQNPrinterImageDao.h"
#include "printing/VQNStringAssist.h"
#include "printing/VQPrintLeftMarginControl.h"
#include "printing/VQPrintProcesser.h"
#include "printing/VQStoreLogo.h"
#include "printing/receipt/ReceiptGuiders.h"
#include "printing/receipt/ReceiptLayout.h"
#include "printing/receipt/ReceiptText.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "foundation/text/StringPrintWidth.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQItemPackage.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQTabletNOManager.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

using namespace receipttext;

namespace {

const QString kItemMarker = QStringLiteral("#item");
const QString kComboSeparator = QStringLiteral("- - - - - - - - - - - - - - - -\n");

// The filling of one template: the document, the order and the line width.
struct Filling {
    QString& D;
    VQOrder& order;
    std::int64_t W;
    bool marginFlag;
    bool is58;
    // The pre-statement: its own title, QR text and a few placeholders of its
    // own; see the pre-statement class.
    bool preStatement;

    // Every occurrence, letter case ignored; a null value leaves the placeholder.
    void replace(const QString& placeholder, const QString& value) const
    {
        if (!value.isNull())
            D.replace(placeholder, value, Qt::CaseInsensitive);
    }
    void remove(const QString& text) const { D.remove(text, Qt::CaseInsensitive); }
    QString wrap(const QString& text) const { return tranWrapString(text, W / 2, marginFlag); }
    QString column6(const QString& text, int alignment) const { return VQPrintColumnText(text, 6, alignment, W); }
};

platform::Decimal orZero(const platform::Decimal& value) { return value.isNaN() ? platform::Decimal::zero() : value; }

QString sizeCommand(const char* command) { return S + K + QString::fromLatin1(command) + S; }

// Step 1: the document starts with the logo, the title in double height and
// the template in normal size.
void prepare(Filling& f, const QString& prepared, bool isPatchPrint)
{
    const QString titleKey = f.preStatement ? QStringLiteral("预结单") : title(f.order, isPatchPrint);
    QString titleText = titleKey.isNull() ? QString() : VQPrintColumnText(L(titleKey), 0, 2, f.W) + QLatin1Char('\n');
    if (f.marginFlag)
        titleText.prepend(QLatin1Char('\n'));
    const QString logo = VQStoreLogo::getStoreLogo().isNull() ? QString()
                                                              : QStringLiteral("VQ@LOGOBB@VQ") + QStringLiteral("logo") + S;
    f.D = logo + sizeCommand("FS '!' 8 ESC '!' 16") + titleText + sizeCommand("FS '!' 0 ESC '!' 0") + prepared;
}

// Step 2: only "#QR{" becomes the QR segment; the address and "}" behind it
// stay and print as text.
void fillQRCode(Filling& f, const QString& templateText)
{
    // The pre-statement's QR text comes from the stored pre-statement template
    // of the selected width, as its picture does.
    const QString address = f.preStatement ? VQUserOptionExt::QRURLExtStringForPreTicket()
                                           : storeoptionrecord::qrURLInTemplate(templateText);
    if (!address.isEmpty())
        f.D.replace(QStringLiteral("#QR{"), QStringLiteral("VQ@QRBB@VQ") + address + S);
    else
        f.D.remove(QStringLiteral("#QR{"));
}

QString markerWithTags(const QString& document, const QString& marker)
{
    return VQNStringAssist::loadImageSizeLocation(document, marker, QStringLiteral("-#大小<"), QStringLiteral("-#对齐<"),
                                                  QStringLiteral("-#align<"));
}

// Step 3: printer images 1 and 2 carry their picture address.
void fillPrinterImages(Filling& f)
{
    const struct {
        QString marker;
        std::shared_ptr<VQNPrinterImage> (*find)();
    } images[] = {{QStringLiteral("#IMG{图片1}"), &VQNPrinterImageDao::findImage1},
                  {QStringLiteral("#IMG{图片2}"), &VQNPrinterImageDao::findImage2}};
    for (const auto& image : images) {
        if (!f.D.contains(image.marker))
            continue;
        const auto record = image.find();
        if (!record || record->imagePath.isEmpty())
            continue;
        const QString url = VQNPhotoManager::urlStringWithImagePath(record->imagePath);
        if (url.isEmpty())
            continue;
        const QString found = markerWithTags(f.D, image.marker);
        if (!found.isEmpty())
            f.D.replace(found, S + found + url + S);
    }
}

// Step 4: the e-invoice QR code, for a paid sale that has an invoice link.
void fillElectronicInvoice(Filling& f)
{
    const QString placeholder = QStringLiteral("#{电子发票}");
    if (!f.D.contains(placeholder, Qt::CaseInsensitive))
        return;
    platform::Decimal due = platform::Decimal::zero();
    if (f.order.ticketpayments)
        for (const auto& payment : *f.order.ticketpayments)
            if (payment)
                due = due + orZero(payment->amount);
    const QString link = (!due.isZero() && !f.order.refund && !f.order.reversed)
        ? VQElectronicInvoiceManager::getInvoiceURLWithSN(f.order.sn)
        : QString();
    const QString found = link.isEmpty() ? QString() : markerWithTags(f.D, placeholder);
    if (found.isEmpty()) {
        f.remove(placeholder);
        return;
    }
    QString segment = found;
    segment.replace(placeholder, QStringLiteral("VQ@EI@VQ"));
    f.D.replace(found, S + segment + link + S);
}

QString centsText(const QVariant& cents)
{
    const auto value = platform::Decimal::fromString(cents.toString());
    return plainDecimal(value.isNaN() ? value : value.divide(platform::Decimal(100)));
}

// Step 5: the partner chain's physical cards, bakery edition only.
void fillPartnerCards(Filling& f)
{
    if (!VQNTradeVersionControl::isBakingVersion() || !f.order.isZQVCardConpon)
        return;
    QString cards;
    for (const QVariant& entry : f.order.requestList.value_or(QVariantList())) {
        const QVariantMap request = entry.toMap();
        if (request.value(QStringLiteral("cardType")).toString() != QStringLiteral("实体卡"))
            continue;
        cards += QStringLiteral("卡号:") + maskedCardNumber(request.value(QStringLiteral("ctno")).toString())
            + QLatin1Char('\n');
        cards += QStringLiteral("消费:") + centsText(request.value(QStringLiteral("cmoney"))) + QStringLiteral("   余额:")
            + centsText(request.value(QStringLiteral("allbalance"))) + QLatin1Char('\n');
        cards += QStringLiteral(" \n");
    }
    f.replace(QStringLiteral("#{颜色尺码}"), QLatin1Char('\n') + cards + S);
}

// Replaces a placeholder, or removes it when the value is empty.
void replaceOrRemove(Filling& f, const QString& placeholder, const QString& value)
{
    if (value.isEmpty())
        f.remove(placeholder);
    else
        f.replace(placeholder, value + S);
}

// Step 6: store and order header.
void fillHeader(Filling& f, const VQTicketPrint::ShoppingCards& cards)
{
    VQOrder& order = f.order;
    replaceOrRemove(f, QStringLiteral("#{店名}"), cleanTemplateValue(option("vq_store_name")));
    const QString storeAddress = cleanTemplateValue(option("vq_store_address"));
    replaceOrRemove(f, QStringLiteral("#{店址}"), storeAddress.isEmpty() ? storeAddress : f.wrap(storeAddress));
    replaceOrRemove(f, QStringLiteral("#{联系电话}"), cleanTemplateValue(option("vq_store_telephone")));

    const QString memberAddress =
        order.member ? cleanTemplateValue(order.member->jsonData.value(QStringLiteral("address")).toString()) : QString();
    if (memberAddress.isEmpty()) {
        f.remove(QStringLiteral("#{地址}\r\n"));
        f.remove(QStringLiteral("#{地址}\n"));
        f.remove(QStringLiteral("#{地址}"));
    } else {
        f.replace(QStringLiteral("#{地址}"), f.wrap(memberAddress) + S);
    }

    if (f.preStatement) {
        f.replace(QStringLiteral("#{人数}"), QString::number(order.peoples) + S);
        f.replace(QStringLiteral("#{打印时间}"), dateText(platform::Clock::now()));
    }
    const auto cashier = orderCashier(order);
    f.replace(QStringLiteral("#{收银员姓名}"), (cashier ? cleanTemplateValue(cashier->name) : QString()) + S);
    f.replace(QStringLiteral("#{收银员工号}"), (cashier ? cleanTemplateValue(cashier->code) : QString()) + S);
    f.replace(QStringLiteral("#{单据号}"), cleanTemplateValue(order.sn) + S);
    if (f.preStatement) {
        // The bill shows its own serial number for every order; the receipt's
        // other serial placeholders print as written.
        f.replace(QStringLiteral("#{单号}"), cleanTemplateValue(order.sn) + S);
    } else {
        const QString serial = cleanTemplateValue(order.isNetOrder() ? order.orderNO : order.sn) + S;
        f.replace(QStringLiteral("#{流水号}"), serial);
        f.replace(QStringLiteral("#{单号}"), serial);
        f.replace(QStringLiteral("#{网单流水号}"), serial);
    }

    QString remark = f.wrap(cleanTemplateValue(order.orderRemark));
    if (order.member) {
        const QString cardText = receiptlayout::shoppingCardText(cards, std::uint64_t(f.W), true);
        if (!cardText.isEmpty())
            remark += QLatin1Char('\n') + cardText;
    }
    f.replace(QStringLiteral("#{备注}"), remark + S);

    QString plate = !order.deskNO.isEmpty() ? order.deskNO
        : !order.tabletNO.isEmpty()        ? order.tabletNO
                                           : VQTabletNOManager::tabletNO();
    plate = cleanTemplateValue(plate);
    if (VQAppContext::getIsSelfHelp()
        && VQOptionDao::statusForKey(QStringLiteral("OptionMarkNODoubleHeightAndDoubleWidthOnSelpHelp"), false))
        f.replace(QStringLiteral("#{牌号}"),
                  sizeCommand("FS '!' 12 ESC '!' 48") + plate + S + sizeCommand("FS '!' 0 ESC '!' 0"));
    else
        f.replace(QStringLiteral("#{牌号}"), plate + S);

    f.replace(QStringLiteral("#{就餐人数}"),
              (order.peoples == 0 ? L(QStringLiteral("无")) : QString::number(order.peoples)) + S);
    if (order.foodType.isEmpty())
        order.foodType = L(QStringLiteral("无"));
    f.replace(QStringLiteral("#{点送方式}"), cleanTemplateValue(order.foodType) + S);
    f.replace(QStringLiteral("#{支付方式}"), cleanTemplateValue(VQPayMethodHelper::getOrderTicketsPaymentString(order)) + S);
    f.replace(QStringLiteral("#{时间}"), dateText(order.datetime) + S);
    f.replace(QStringLiteral("#{结账时间}"), dateText(order.datetime) + S);
    const QDateTime ordered = order.orderDatetime.isValid() ? order.orderDatetime
        : order.datetime.isValid()                          ? order.datetime
                                                            : platform::Clock::now();
    f.replace(QStringLiteral("#{下单时间}"), dateText(ordered) + S);
    // "#{送达时间}" and "#{预约时间}" come from a stored online order; with
    // none on the device they stay as written.
}

// The names and job numbers of guiders, joined by ","; a guider without one
// adds nothing.
void fillGuiderPlaceholders(QString& text, const QString& names, const QString& jobNumbers)
{
    for (const char* suffix : {"\r\n", "\r", "\n", ""})
        text.replace(QStringLiteral("#{导购员}") + QString::fromLatin1(suffix), names + S, Qt::CaseInsensitive);
    for (const char* suffix : {"\r\n", "\r", "\n", ""})
        text.replace(QStringLiteral("#{导购员编号}") + QString::fromLatin1(suffix), jobNumbers + S, Qt::CaseInsensitive);
}

// The order's guider into every guider placeholder of `text`.
void fillOrderGuider(QString& text, std::int64_t guiderUid)
{
    if (guiderUid == 0) {
        const QString none = L(QStringLiteral("无")) + S;
        text.replace(QStringLiteral("#{导购员}"), none, Qt::CaseInsensitive);
        text.replace(QStringLiteral("#{导购员编号}"), none, Qt::CaseInsensitive);
        return;
    }
    const auto guider = receiptguiders::find(guiderUid);
    text.replace(QStringLiteral("#{导购员}"), (guider ? cleanTemplateValue(guider->name) : QString()) + S,
                 Qt::CaseInsensitive);
    text.replace(QStringLiteral("#{导购员编号}"), (guider ? cleanTemplateValue(guider->jobNumber) : QString()) + S,
                 Qt::CaseInsensitive);
}

QString trimmedLineBreaks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto isBreak = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    while (start < end && isBreak(text.at(start)))
        ++start;
    while (end > start && isBreak(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// The guiders of one line: those allowed for its product, then those of its
// commissions.
QList<std::int64_t> lineGuiderUids(const VQItem& item)
{
    QList<std::int64_t> uids;
    for (const std::int64_t uid : item.guiderUids.value_or(QList<std::int64_t>()))
        if (uid != 0 && receiptguiders::canGuide(item.productUid, uid))
            uids.append(uid);
    for (const auto& commission : item.guidersCommissionData) {
        if (!commission)
            continue;
        const std::int64_t uid = commission->guiderUid.toLongLong();
        if (!uids.contains(uid))
            uids.append(uid);
    }
    return uids;
}

void fillLineGuiders(QString& lineText, const VQItem& item)
{
    const QList<std::int64_t> uids = lineGuiderUids(item);
    if (uids.isEmpty()) {
        const QString none = L(QStringLiteral("无"));
        fillGuiderPlaceholders(lineText, none, none);
        return;
    }
    QString names;
    QString jobNumbers;
    for (const std::int64_t uid : uids) {
        const auto guider = receiptguiders::find(uid);
        if (!names.isEmpty())
            names += QLatin1Char(',');
        if (guider)
            names += cleanTemplateValue(guider->name);
        if (!jobNumbers.isEmpty())
            jobNumbers += QLatin1Char(',');
        if (guider)
            jobNumbers += cleanTemplateValue(guider->jobNumber);
    }
    fillGuiderPlaceholders(lineText, names, jobNumbers);
}

bool hasPassProductUse(const VQItem& item)
{
    return item.customerPassProductCost && !item.customerPassProductCost->isEmpty();
}

platform::Decimal perUnit(const platform::Decimal& amount, double quantity)
{
    return orZero(amount).divide(platform::Decimal::fromDouble(quantity));
}

// The item placeholders of one line's copy of the block.
void fillLineValues(const Filling& f, QString& lineText, VQItem& item)
{
    const auto replace = [&](const QString& placeholder, const QString& value) {
        lineText.replace(placeholder, value, Qt::CaseInsensitive);
    };
    const auto product = item.product();
    replace(QStringLiteral("#{条码}"), (product ? cleanTemplateValue(product->code) : QString()) + S);
    if (VQNTradeVersionControl::isMaternalChildVersionOrClothingVersion()) {
        const QString colour = product ? cleanTemplateValue(product->markStatus) : QString();
        const QString size = product ? cleanTemplateValue(product->cookHouse1) : QString();
        replace(QStringLiteral("#{颜色尺码}"), colour + QLatin1Char(' ') + size + S);
        if (!f.preStatement) {
            replace(QStringLiteral("#{颜色}"), colour + S);
            replace(QStringLiteral("#{尺码}"), size + S);
        }
    }
    replace(QStringLiteral("#{单价}"), f.column6(money(item.productSellingPrice), 0) + S);
    const platform::Decimal afterTax =
        item.quantity == 0 ? item.productSellingPrice : perUnit(item.netAmount, item.quantity);
    replace(QStringLiteral("#{税后单价}"), f.column6(money(afterTax), 0) + S);
    replace(QStringLiteral("#{税费}"), f.column6(money(item.taxFee), 0) + S);
    QString discounted;
    if (!item.eShopSellPrice.isNaN() && !item.eShopSellPrice.isZero())
        discounted = money(item.eShopSellPrice);
    else if (!item.discount.isNaN() && !item.discount.isZero())
        discounted = money(item.quantity == 0 ? platform::Decimal::zero() : perUnit(item.netAmount, item.quantity));
    else
        discounted = QStringLiteral("0");
    replace(QStringLiteral("#{折后价}"), f.column6(discounted, 0) + S);
    const bool hasUnit = lineText.contains(QStringLiteral("#{单位}"), Qt::CaseInsensitive);
    if (hasUnit) {
        const auto unit = VQProductUnitHelper::getBaseProductUnitWithProductUid(item.productUid);
        replace(QStringLiteral("#{单位}"), f.column6(unit ? cleanTemplateValue(unit->name) : QString(), 0) + S);
    }
    replace(QStringLiteral("#{数量}"), f.column6(quantity(item.quantity), hasUnit ? 1 : 0) + S);
    if (f.preStatement && product && lineText.contains(QStringLiteral("#{品类}"), Qt::CaseInsensitive)) {
        // A product without an enabled category keeps the placeholder.
        if (const auto type = VQTypeDao::findTypeByUid(product->typeUid))
            replace(QStringLiteral("#{品类}"), cleanTemplateValue(type->name));
    }
    replace(QStringLiteral("#{小计}"), f.column6(money(item.netAmount), 0) + S);
}

// Step 7, case 2: one copy of the block between the first and the last
// "#item" for every order line.
void expandItemBlock(Filling& f, const QString& prepared)
{
    QString head = f.D.left(f.D.indexOf(kItemMarker));
    const qsizetype lastInDocument = f.D.lastIndexOf(kItemMarker);
    QString tail = f.D.mid(lastInDocument + kItemMarker.size());
    if (!head.isEmpty() && !tail.isEmpty())
        f.D = head + tail;

    const qsizetype first = prepared.indexOf(kItemMarker);
    const qsizetype last = prepared.lastIndexOf(kItemMarker);
    if (first < 0 || first == last)
        return; // a lone marker has no block: no item lines
    const QString block = trimmedLineBreaks(prepared.mid(first + kItemMarker.size(), last - first - kItemMarker.size()));
    tail = trimmedLineBreaks(tail);
    const bool blockHasRemark = block.contains(QStringLiteral("#{备注}"), Qt::CaseInsensitive);

    QString itemText;
    QList<std::int64_t> shownCombos;
    int index = -1;
    bool inCombo = false;
    for (const auto& item : groupedByCombo(f.order.items)) {
        ++index;
        QString name = cleanTemplateValue(printName(*item));
        QString header;
        QString separator;
        if (item->comboGroupUid != 0) {
            if (const auto combo = VQPromotionComboGroupDao::findByUid(item->comboGroupUid)) {
                name.prepend(QLatin1Char(' '));
                if (!shownCombos.contains(combo->uid)) {
                    shownCombos.append(combo->uid);
                    header = QStringLiteral("* ") + cleanTemplateValue(combo->comboName) + QStringLiteral(" (")
                        + L(QStringLiteral("套餐价")) + QLatin1Char(':') + money(combo->comboPrice) + QLatin1Char(')');
                    if (item->package)
                        header += QStringLiteral(" x ") + VQCloudRoundingManager::stringCloudRoundingByDouble(item->package->qty);
                    header += QLatin1Char('\n');
                    if (index > 0)
                        separator = kComboSeparator;
                    inCombo = true;
                }
            }
        } else if (!shownCombos.isEmpty() && inCombo) {
            separator = kComboSeparator;
            inCombo = false;
        }
        QString lineText = separator + header
            + VQPrintProcesser::processProductNameForCloudTemplate(block, double(f.W), name);
        fillLineGuiders(lineText, *item);
        fillLineValues(f, lineText, *item);
        itemText += lineText + QLatin1Char('\n');
        for (const char* form : {"\r\n#{备注}", "\n#{备注}", "\r#{备注}", "#{备注}"})
            itemText.remove(QString::fromUtf8(form), Qt::CaseInsensitive);

        const QString passProduct = L(QStringLiteral("备注")) + QStringLiteral(": ") + L(QStringLiteral("次卡"));
        if (blockHasRemark) {
            QString remark = cleanTemplateValue(remarkText(*item));
            if (hasPassProductUse(*item))
                remark = remark.isEmpty() ? passProduct : remark + QLatin1Char(',') + L(QStringLiteral("次卡"));
            if (!remark.isEmpty())
                itemText += f.marginFlag ? f.wrap(remark) + QLatin1Char('\n') : piecesOfWidth(remark, f.W);
        } else if (hasPassProductUse(*item)) {
            itemText += passProduct + QLatin1Char('\n');
        }
    }
    if (head.contains(QStringLiteral("#{导购员}"), Qt::CaseInsensitive)
        || head.contains(QStringLiteral("#{导购员编号}"), Qt::CaseInsensitive))
        fillOrderGuider(head, f.order.guiderUid);
    else
        fillOrderGuider(tail, f.order.guiderUid);
    f.D = head + itemText + tail;
}

// Step 7.
void fillItems(Filling& f, const QString& prepared, bool is58)
{
    if (f.D.contains(QStringLiteral("#{商品信息}"), Qt::CaseInsensitive)) {
        const QString lines = receiptlayout::itemLines(f.order, is58, true);
        if (!lines.isEmpty())
            f.replace(QStringLiteral("#{商品信息}"), lines + S);
    } else if (f.D.contains(kItemMarker)) {
        expandItemBlock(f, prepared);
    } else if (!receiptlayout::itemLines(f.order, is58, true).isEmpty()) {
        fillOrderGuider(f.D, f.order.guiderUid);
    }
}

// Step 8: prepaid cards, numbers masked.
void fillPrepaidCards(Filling& f)
{
    if (f.order.prepaidCardCostList.isEmpty())
        return;
    QStringList numbers;
    QStringList amounts;
    QStringList balances;
    for (const auto& card : f.order.prepaidCardCostList) {
        if (!card)
            continue;
        numbers.append(maskedCardNumber(card->cardNumber));
        amounts.append(plainDecimal(card->amount));
        balances.append(plainDecimal(orZero(platform::Decimal::fromString(card->balance)) - orZero(card->amount)));
    }
    f.replace(QStringLiteral("#{预付卡卡号}"), numbers.join(QLatin1Char('/')) + S);
    f.replace(QStringLiteral("#{预付卡消费}"), amounts.join(QLatin1Char('/')) + S);
    f.replace(QStringLiteral("#{预付卡余额}"), balances.join(QLatin1Char('/')) + S);
    f.replace(QStringLiteral("#item-预付卡   #item"), S);
}

// Totals as the order's own sums give them: list prices, saving, quantity.
struct Totals {
    platform::Decimal total = platform::Decimal::zero();
    platform::Decimal saving = platform::Decimal::zero();
    double quantity = 0;
};

Totals orderTotals(const VQOrder& order)
{
    Totals t;
    for (const auto& item : order.items) {
        if (!item)
            continue;
        t.quantity += item->quantity;
        const platform::Decimal unit =
            isAboveZero(item->eShopSellPrice) ? item->eShopSellPrice : orZero(item->productSellingPrice);
        platform::Decimal surcharge = platform::Decimal::zero();
        for (const QJsonObject& attribute : item->existingRemark)
            surcharge = surcharge + orZero(platform::Decimal::fromString(attribute.value(QStringLiteral("price")).toString()));
        const platform::Decimal count = platform::Decimal::fromDouble(item->quantity);
        t.total = t.total + unit * count + surcharge * count;
    }
    platform::Decimal net = platform::Decimal::zero();
    if (!order.taxFeeRate.isNaN())
        net = orZero(order.realReceiveAmount) - order.taxFeeRate;
    for (const platform::Decimal* fee : {&order.serviceFeeRate, &order.shippingFee, &order.extraCharge})
        if (!fee->isNaN())
            net = net - *fee;
    net = net.rounded(2, platform::Decimal::RoundingMode::Down);
    t.saving = t.total - net - orZero(order.pointAmountForCustomerPointRule);
    return t;
}

QString tipLine(const Filling& f, const char* label, const platform::Decimal& amount)
{
    return QLatin1Char('\n')
        + VQPrintColumnText(L(QString::fromUtf8(label)) + QLatin1Char(':') + money(amount), 0, 0, f.W)
        + QLatin1Char('\n') + S;
}

// Step 9.
void fillTotals(Filling& f)
{
    const VQOrder& order = f.order;
    const Totals totals = orderTotals(order);
    f.replace(QStringLiteral("#{总计}"), money(totals.total) + S);
    if (f.preStatement)
        f.replace(QStringLiteral("#{原价}"), money(totals.total) + S);
    f.replace(QStringLiteral("#{节省金额}"), money(totals.saving) + S);
    f.replace(QStringLiteral("#{整单折扣}"), money(order.discount) + S);
    f.replace(QStringLiteral("#{总数}"), VQCloudRoundingManager::stringCloudRoundingByDouble(totals.quantity) + S);
    f.replace(QStringLiteral("#{件数}"), money(platform::Decimal(std::int64_t(order.items.size()))) + L(QStringLiteral("件")) + S);
    const platform::Decimal points = orZero(order.pointAmountForCustomerPointRule);
    const platform::Decimal due = orZero(order.realReceiveAmount) + points;
    // An unpaid bill has no received amount yet: it shows the net amount.
    const platform::Decimal billed = isAboveZero(order.realReceiveAmount) ? due : orZero(order.netAmount) + points;
    f.replace(QStringLiteral("#{应收}"), money(f.preStatement ? billed : due) + S);
    platform::Decimal received = due + orZero(order.changeAmount);
    QString extras;
    if (isAboveZero(order.tipAmount)) {
        received = received + order.tipAmount;
        extras += tipLine(f, "小费", order.tipAmount);
    }
    if (isAboveZero(order.surchargeAmount)) {
        received = received + order.surchargeAmount;
        extras += tipLine(f, "附加费", order.surchargeAmount);
    }
    f.replace(QStringLiteral("#{实收}"), money(received) + extras + S);
    f.replace(QStringLiteral("#{找零}"), money(order.changeAmount) + S);
    f.replace(QStringLiteral("#{税费}"), money(orZero(order.taxFeeRate)) + S);
    f.replace(QStringLiteral("#{税费合计}"), money(orZero(order.taxFeeRate)) + S);
    f.replace(QStringLiteral("#{服务费}"), money(orZero(order.serviceFeeRate)) + S);
    f.replace(QStringLiteral("#{附加费}"), money(orZero(order.extraCharge)) + S);
    f.replace(QStringLiteral("#{附加费率}"), plainDecimal(orZero(order.extraChargeRate)) + QStringLiteral("%") + S);
}

// Step 10.
void fillMember(Filling& f)
{
    const VQOrder& order = f.order;
    const auto& member = order.member;
    if (!member) {
        for (const char* placeholder : {"#{会员姓名}", "#{会员号}", "#{余额}", "#{积分}"}) {
            const QString text = QString::fromUtf8(placeholder);
            f.remove(text + QStringLiteral("\r\n"));
            f.remove(text + QStringLiteral("\n"));
            f.remove(text);
        }
        f.replace(QStringLiteral("#{模糊手机号}"), QStringLiteral("-"));
        f.replace(QStringLiteral("#{本单欠款}"), QStringLiteral("-"));
        return;
    }
    f.replace(QStringLiteral("#{会员姓名}"), cleanTemplateValue(member->name) + S);
    f.replace(QStringLiteral("#{会员号}"), cleanTemplateValue(member->number) + S);
    f.replace(QStringLiteral("#{余额}"), money(member->money) + S + S);
    f.replace(QStringLiteral("#{积分}"), money(member->point) + S + S);
    const QString telephone = cleanTemplateValue(member->tel);
    if (!telephone.isEmpty()) {
        f.replace(QStringLiteral("#{模糊手机号}"),
                  telephone.size() == 11 ? telephone.left(3) + QStringLiteral("****") + telephone.right(4) : telephone);
        f.replace(QStringLiteral("#{客户电话}"), telephone);
        f.replace(QStringLiteral("#{电话}"), telephone);
        f.replace(QStringLiteral("#{会员电话}"), telephone);
    }
    f.replace(QStringLiteral("#{本单欠款}"),
              order.refund || order.reversed ? QStringLiteral("-") : plainDecimal(order.creditAmount));
}

QString couponTexts(const VQPayInfo& info)
{
    QString joined;
    for (const QJsonObject& coupon : info.addNewPromotionCouponDictList) {
        const QJsonValue templateValue = coupon.value(QStringLiteral("couponTemplate"));
        const QString code = cleanTemplateValue(coupon.value(QStringLiteral("code")).toString());
        const QString endDate = cleanTemplateValue(coupon.value(QStringLiteral("endDate")).toString());
        const QString barcode = printmarkup::kBarcodeMarker + code + S;
        QString text;
        if (!templateValue.isString()) {
            text = barcode;
        } else {
            const QString templateText = templateValue.toString();
            const QString barcodePlaceholder = QStringLiteral("#{优惠券条码}");
            const qsizetype at = templateText.indexOf(barcodePlaceholder, 0, Qt::CaseInsensitive);
            if (at >= 0)
                text = templateText.left(at) + QLatin1Char('\n') + S + barcode
                    + templateText.mid(at + barcodePlaceholder.size()) + QLatin1Char('\n') + S;
            else
                text = templateText + QLatin1Char('\n') + S;
            text.replace(QStringLiteral("#{过期日期}"), endDate + S, Qt::CaseInsensitive);
            text.replace(QStringLiteral("#{过期时间}"), endDate + S, Qt::CaseInsensitive);
            text.replace(QStringLiteral("#{优惠券码}"), code + S, Qt::CaseInsensitive);
        }
        joined += text + QLatin1Char('\n') + S;
    }
    return joined;
}

// Step 11.
void close(Filling& f, const VQPayInfo* info, bool isPatchPrint)
{
    f.D += S;
    if (!info) {
        f.D += VQTicketPrint::endnotes() + S + QLatin1Char('\n') + S;
        return;
    }
    const QString nutrients = QStringLiteral("#{营养成分}");
    if (f.D.contains(nutrients, Qt::CaseInsensitive) && !f.order.refund && !f.order.reversed && !isPatchPrint)
        f.replace(nutrients, VQTicketPrint::processProductNutrientPrintStringWithItems(groupedByCombo(f.order.items),
                                                                                      double(f.W), f.is58)
                                 + S);
    else
        f.replace(nutrients, S);
    const QString coupons = couponTexts(*info);
    if (!coupons.isEmpty())
        f.D += QLatin1Char('\n') + coupons;
    f.D += VQTicketPrint::endnotes();
}

} // namespace

QString VQTicketPrint::processCloudReceiptPrinterTemplateFromTemplateStr(const QString& templateText, VQOrder& order,
                                                                         const VQPayInfo* info,
                                                                         const ShoppingCards& cards, bool is58,
                                                                         bool isPatchPrint)
{
    return receiptlayout::cloudTemplate(templateText, order, info, cards, is58, isPatchPrint, false);
}

QString receiptlayout::cloudTemplate(const QString& templateText, VQOrder& order, const VQPayInfo* info,
                                     const VQTicketPrint::ShoppingCards& cards, bool is58, bool isPatchPrint,
                                     bool preStatement)
{
    const std::int32_t margin = VQPrintLeftMarginControl::ticketLeftMarginLength();
    QString document;
    // Kept as stores' printouts have them: half the margin comes off the line.
    Filling f{document, order, (is58 ? 32 : 42) - margin / 2, margin > 0, is58, preStatement};
    const QString prepared = VQPrintProcesser::processWordsDoubleWidthAndDoubleHeightWithTemplateStr(templateText);
    prepare(f, prepared, isPatchPrint);
    fillQRCode(f, templateText);
    fillPrinterImages(f);
    fillElectronicInvoice(f);
    fillPartnerCards(f);
    fillHeader(f, cards);
    fillItems(f, prepared, is58);
    fillPrepaidCards(f);
    fillTotals(f);
    fillMember(f);
    close(f, info, isPatchPrint);
    return document;
}
