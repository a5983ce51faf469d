#include "printing/kitchen/VQPrintHelper.h"

#include "account/VQCashier.h"
#include "account/VQNTradeVersionControl.h"
#include "catalog/VQCateSetting.h"
#include "catalog/VQCateSettingDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductAttribute.h"
#include "catalog/VQProductDao.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "foundation/json/JsonHelpers.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/StringPrintWidth.h"
#include "foundation/text/VQInternationalControl.h"
#include "foundation/time/DateFormats.h"
#include "payment/VQCloudRoundingManager.h"
#include "platform/decimal/Decimal.h"
#include "platform/dispatch/DispatchQueue.h"
#include "printing/PrintMarkup.h"
#include "printing/VQPrintProcesser.h"
#include "printing/VQUserPrinter.h"
#include "printing/kitchen/VQCookHouseClientOrder.h"
#include "printing/kitchen/VQKitchenPrint.h"
#include "printing/kitchen/VQPressDeskPrint.h"
#include "printing/kitchen/VQPrintingTemplateHelper.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "restaurant/VQHangOrder.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderExt.h"
#include "sale/order/VQOrderExtDao.h"

#include <QJsonValue>
#include <QDateTime>
#include <QVariantMap>
#include <QStringList>
#include <QVariant>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

const QString& S = printmarkup::kSeparator;

QString L(const QString& chinese) { return VQInternationalControl::localizedText(chinese); }

// A value from outside, as plain text that no later step can expand.
QString clean(const QString& value) { return printmarkup::stripTemplateWords(value); }

const std::array<const char*, 7> kMemberKeywords = {"#{会员姓名}", "#{会员号}", "#{会员电话}", "#{客户电话}",
                                                    "#{电话}",     "#{余额}",   "#{积分}"};

void replaceAll(QString& text, const QString& keyword, const QString& value)
{
    text.replace(keyword, value + S, Qt::CaseInsensitive);
}

// The table of a parked order: the one with the smallest uid.
std::shared_ptr<VQSTable> firstTable(const VQHangOrder& hangOrder)
{
    std::shared_ptr<VQSTable> first;
    for (const auto& table : hangOrder.tableList)
        if (table && (!first || table->uid < first->uid))
            first = table;
    return first;
}

bool isOnTable(const VQHangOrder* hangOrder) { return hangOrder && hangOrder->area && hangOrder->area->uid != 0; }

// Area and table name joined by `joint`, "(并桌)" behind when the parked
// order spans several tables.
QString tableText(const VQHangOrder& hangOrder, const QString& joint)
{
    const auto table = firstTable(hangOrder);
    QString text = hangOrder.area->name + joint + (table ? table->name : QString());
    if (hangOrder.tableList.size() >= 2)
        text += QLatin1Char('(') + L(QStringLiteral("并桌")) + QLatin1Char(')');
    return text;
}

bool isKitchenGroup(const QString& flag) { return flag.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0; }

std::int64_t wholeNumber(const QJsonValue& value)
{
    return value.isString() ? value.toString().toLongLong() : foundation::longLongValue(value);
}

std::shared_ptr<VQProductAttribute> attributeFrom(const QJsonObject& remark)
{
    auto attribute = std::make_shared<VQProductAttribute>();
    attribute->uid = wholeNumber(remark.value(QStringLiteral("id")));
    attribute->attributeGroup = foundation::textValue(remark.value(QStringLiteral("group")));
    attribute->attributeName = foundation::textValue(remark.value(QStringLiteral("name")));
    attribute->attributeValue = foundation::textValue(remark.value(QStringLiteral("price")));
    attribute->packageUid = wholeNumber(remark.value(QStringLiteral("packageUid")));
    return attribute;
}

} // namespace

std::int64_t VQPrintHelper::getGeneralPrintType() { return 0; }

bool VQPrintHelper::canPrintCloudCookHouse(std::int64_t productUid, const VQUserPrinter& userPrinter)
{
    const auto setting = VQCateSettingDao::findByProductUid(productUid);
    if (!setting || !setting->printerUids)
        return false;
    // The uids come as numbers or texts, possibly in a JSON array's brackets.
    for (QString uid : *setting->printerUids) {
        uid.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('"'));
        bool ok = false;
        const qlonglong value = uid.trimmed().toLongLong(&ok);
        if (ok && value == userPrinter.uid)
            return true;
    }
    return false;
}

bool VQPrintHelper::isExistByTemplateKeywords(const QString& keyword, const QString& templateText)
{
    return templateText.contains(keyword);
}

bool VQPrintHelper::isMemberThroughSearchNextTemplateKeywordsByTemplateKeywords(const QString& keyword,
                                                                                const QString& templateText)
{
    const qsizetype at = templateText.indexOf(keyword);
    const QString behind = at < 0 ? templateText : templateText.mid(at + keyword.size());
    for (const char* member : kMemberKeywords)
        if (isExistByTemplateKeywords(QString::fromUtf8(member), behind))
            return true;
    return false;
}

void VQPrintHelper::replaceCloudPrinterTemplate(QString& t, const CloudTemplateValues& v, std::int64_t maxWidth,
                                                bool isLetfSpace)
{
    const auto fill = [&t](std::initializer_list<const char*> keywords, const QString& value) {
        const QString text = clean(value);
        for (const char* keyword : keywords)
            replaceAll(t, QString::fromUtf8(keyword), text);
    };
    fill({"#{收银员}", "#{收银员姓名}"}, v.cashierName);
    fill({"#{收银员工号}"}, v.cashierCode);
    fill({"#{店名}"}, v.storeName);
    fill({"#{设备名}"}, v.title);
    fill({"#{时间}", "#{下单时间}"}, v.datetime);
    fill({"#{单号}", "#{单据号}"}, v.sn);
    fill({"#{牌号}"}, v.markNO);
    fill({"#{人数}", "#{就餐人数}"}, v.peoples);
    fill({"#{点送方式}"}, v.delivery);
    fill({"#{预约时间}"}, v.reservationTime);

    // A member keyword followed later by another one loses its line break,
    // so that member lines print as one.
    const std::array<const QString*, 7> memberValues = {&v.memberName, &v.memberCode, &v.memberTel, &v.memberTel,
                                                        &v.memberTel,  &v.memberBalance, &v.memberPoint};
    for (std::size_t i = 0; i < kMemberKeywords.size(); ++i) {
        const QString keyword = QString::fromUtf8(kMemberKeywords[i]);
        const QString value = clean(*memberValues[i]);
        if (isMemberThroughSearchNextTemplateKeywordsByTemplateKeywords(keyword, t)) {
            replaceAll(t, keyword + QLatin1Char('\r'), value);
            replaceAll(t, keyword + QLatin1Char('\n'), value);
        }
        replaceAll(t, keyword, value);
    }

    const QString remarks = tranWrapString(clean(v.remarks), maxWidth / 2, isLetfSpace);
    replaceAll(t, QStringLiteral("#{备注}"), remarks);
    replaceAll(t, QStringLiteral("#{整单备注}"), remarks);

    fill({"#{原价}"}, v.originalPrice);
    fill({"#{总计}", "#{总应收}", "#{实收}"}, v.totalAmount);
    fill({"#{总数}", "#{总件数}"}, v.totalQuantity);
    fill({"#{整单折扣}"}, v.orderDiscount);
    fill({"#{节省金额}"}, v.saveAmount);
    fill({"#{支付方式}"}, v.payment);
    fill({"#{店址}"}, v.storeAddr);
    fill({"#{导购员}"}, v.guiderName);
    fill({"#{已付}"}, v.amountPaid);
    fill({"#{尾款}"}, v.balancePayment);
    fill({"#{本次积分}"}, v.thisMemberPoint);

    t = VQPrintProcesser::processWordsDoubleWidthAndDoubleHeightWithTemplateStr(t);
    if (isLetfSpace)
        t.prepend(QLatin1Char('\n'));
}

void VQPrintHelper::splitCloudPrinterTemplate(const QString& templateText, QString& itemBeforeTemplate,
                                              QString& itemTemplate, QString& itemAfterTemplate)
{
    const QString marker = QStringLiteral("#item");
    const qsizetype first = templateText.indexOf(marker);
    if (first < 0)
        return;
    itemBeforeTemplate += templateText.left(first);
    const qsizetype from = first + marker.size();
    const qsizetype second = templateText.indexOf(marker, from);
    if (second < 0)
        return;
    QString between = templateText.mid(from, second - from);
    if (between.endsWith(QLatin1Char('\n')))
        between.chop(1);
    itemTemplate += between;
    // Line and paragraph breaks off both ends, as the slips lay the section
    // out line by line.
    const auto isBreak = [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x0B) || c == QChar(0x0C)
            || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
    };
    qsizetype start = 0;
    qsizetype end = itemTemplate.size();
    while (start < end && isBreak(itemTemplate.at(start)))
        ++start;
    while (end > start && isBreak(itemTemplate.at(end - 1)))
        --end;
    itemTemplate = itemTemplate.mid(start, end - start);
    itemAfterTemplate += templateText.mid(second + marker.size());
}

QString VQPrintHelper::getMarkNOFromHangOrder(const VQHangOrder* hangOrder, const VQOrder* order)
{
    QString text;
    if (isOnTable(hangOrder)) {
        text = tableText(*hangOrder, QStringLiteral(" - "));
        if (!hangOrder->showName.isEmpty() && hangOrder->showName != QLatin1String("01"))
            text += QLatin1Char('(') + hangOrder->showName + QLatin1Char(')');
    } else if (hangOrder) {
        text = hangOrder->tabletNO;
    } else if (order) {
        text = order->tabletNO;
    }
    return text.isNull() ? QString(QLatin1String("")) : text;
}

void VQPrintHelper::processPrintWithOrder(std::shared_ptr<VQOrder> order, std::shared_ptr<VQHangOrder> hangOrder,
                                          bool addToHangOrder, std::int64_t cookHouseClientOrderState)
{
    platform::dispatchGlobal([order = std::move(order), hangOrder = std::move(hangOrder), addToHangOrder,
                              cookHouseClientOrderState] {
        const bool dining = VQNTradeVersionControl::isRepastVersion();
        const auto isOff = [](const char* key) {
            return VQOptionDao::optionValueForKey(QString::fromLatin1(key)) == QLatin1String("0");
        };
        if (!dining || !isOff("OPTION_HALLFOOD_PRINT"))
            VQPrintingTemplateHelper::cashierPrintingTemplateList(order);
        VQKitchenPrint(order, hangOrder, false, false, addToHangOrder, cookHouseClientOrderState, nullptr).print();
        if (VQOptionDao::statusForKey(QStringLiteral("OPTION_PRESS_PRINT_EXTENSION"), false)
            || VQAppContext::getIsHost()) {
            if (!dining || !isOff("OPTION_HANGORDER_PRINT"))
                VQPressDeskPrint(order, hangOrder, 0).print();
        }
    });
}

void VQPrintHelper::addPageNumber(QList<QString>& slips)
{
    const qsizetype count = slips.size();
    for (qsizetype i = 0; i < count; ++i)
        slips[i] += QString::number(i + 1) + QLatin1Char('/') + QString::number(count) + S + QLatin1Char('\n');
}

QString VQPrintHelper::getProductNameOnKitchenPrinternWithItem(VQItem& item, bool oneOrderOneSplit,
                                                                QMap<std::int64_t, QString>& comboGroupUidAndNameMap)
{
    const auto product = item.product();
    QString name;
    if (product)
        name = VQNTradeVersionControl::isRepastVersion()
            ? VQNProductAssist::getRepestKitchenPrintFulLProductNameWithProduct(*product)
            : VQNProductAssist::getFulLProductNameWithProduct(*product);
    if (name.isNull())
        name = QLatin1String("");
    if (item.comboGroupUid == 0 || !oneOrderOneSplit)
        return name;
    if (!comboGroupUidAndNameMap.value(item.comboGroupUid).isEmpty())
        return name;
    const auto combo = VQPromotionComboGroupDao::findByUid(item.comboGroupUid);
    if (!combo)
        return name;
    std::optional<double> multiple = 1;
    if (const auto ext = VQOrderExtDao::findByOrderUid(item.orderUid)) {
        const QVariantMap counts = ext->comboGroupUidAndMultipleMap.value_or(QVariantMap());
        const QString key = QString::number(static_cast<qlonglong>(item.comboGroupUid));
        multiple = counts.contains(key) ? std::optional<double>(counts.value(key).toDouble()) : std::nullopt;
    }
    // Kept as the stores' slips have it: only a multiple that is not above
    // zero is shown.
    const QString multipleText = multiple && *multiple <= 0
        ? VQCloudRoundingManager::stringCloudRoundingByDouble(*multiple)
        : QString(QLatin1String(""));
    const QString header = QStringLiteral("*%1 (%2:%3)%4\n")
                               .arg(clean(combo->comboName), L(QStringLiteral("套餐价")),
                                    VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(combo->comboPrice),
                                    multipleText);
    comboGroupUidAndNameMap.insert(item.comboGroupUid, header);
    return header + name;
}

QList<QJsonObject> VQPrintHelper::localCookHouseClientDataWithOrder(const std::shared_ptr<VQOrder>& order,
                                                                    const std::shared_ptr<VQHangOrder>& hangOrder,
                                                                    bool /*isPromptServing*/,
                                                                    std::int64_t cookHouseClientOrderState)
{
    const auto cashier = VQAppContext::getCashier();
    QString numberName;
    if (isOnTable(hangOrder.get()))
        numberName = tableText(*hangOrder, QStringLiteral(" "));
    else if (hangOrder)
        numberName = hangOrder->tabletNO;
    else if (order)
        numberName = order->tabletNO;
    const QDateTime when = hangOrder ? hangOrder->datetime : order ? order->datetime : QDateTime();
    QString datetime = DateFormats::string(when);
    if (datetime.isNull())
        datetime = QLatin1String("");

    std::array<VQCookHouseClientOrder, 4> records;
    const std::int64_t uid = hangOrder ? hangOrder->uid.toLongLong()
        : order                        ? order->uid
                                       : VQNRandomDigitManager::simpleRandomDigit();
    for (VQCookHouseClientOrder& record : records) {
        record.account = VQAppContext::getUsername();
        if (record.account.isNull())
            record.account = QLatin1String("");
        record.cashierName = cashier ? cashier->name : QString();
        record.uid = uid;
        record.numberName = numberName;
        record.datetime = datetime;
        record.markNo = hangOrder ? hangOrder->markNO.toLongLong() : VQNRandomDigitManager::simpleRandomDigit();
        record.orderState = cookHouseClientOrderState;
        record.orderType = hangOrder ? QString(QLatin1String("")) : order ? order->foodType : QString();
        record.orderID = order ? order->orderID : 0;
        record.remarks = order ? order->orderRemark : QString();
    }

    const QList<std::shared_ptr<VQItem>> lines = hangOrder ? hangOrder->items
        : order                                            ? order->items
                                                           : QList<std::shared_ptr<VQItem>>();
    for (const auto& line : lines) {
        if (!line)
            continue;
        auto product = line->product();
        if (!product) {
            product = VQProductDao::findByUid(line->productUid);
            line->setProduct(product);
        }
        auto item = std::make_shared<VQCookHouseClientItem>();
        item->uid = line->uid;
        item->productUid = line->productUid;
        item->orderUid = uid;
        item->name = product ? VQNProductAssist::getFulLProductNameWithProduct(*product) : QString();
        item->price = line->productSellingPrice;
        item->qty = platform::Decimal::fromString(VQDecimalPlaceControl::newDouble(line->quantity, 6))
                        .rounded(2, platform::Decimal::RoundingMode::Plain);
        item->datetime = datetime;
        item->remarks = line->remark;
        for (const QJsonObject& remark : line->existingRemark)
            item->sdkProductAttributes.append(attributeFrom(remark));

        const bool groups[3] = {product && isKitchenGroup(product->cookHouse1),
                                product && isKitchenGroup(product->cookHouse2),
                                product && isKitchenGroup(product->cookHouse3)};
        bool anyGroup = false;
        for (int g = 0; g < 3; ++g) {
            if (groups[g]) {
                records[std::size_t(g + 1)].productItems.append(item);
                anyGroup = true;
            }
        }
        if (anyGroup)
            records[0].productItems.append(item);
    }

    QList<QJsonObject> result;
    for (const VQCookHouseClientOrder& record : records)
        result.append(record.productItems.isEmpty() ? QJsonObject() : record.toJsonData());
    return result;
}
