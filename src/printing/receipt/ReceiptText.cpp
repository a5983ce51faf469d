#include "printing/receipt/ReceiptText.h"

#include "account/VQCashier.h"
#include "account/VQCashierDao.h"
#include "core/database/VQOptionDao.h"
#include "catalog/VQProduct.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "foundation/text/VQInternationalControl.h"
#include "payment/VQCloudRoundingManager.h"
#include "printing/PrintMarkup.h"
#include "sale/VQNProductAssist.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItemAssist.h"
#include "sale/order/VQOrder.h"

#include <QDateTime>
#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace receipttext {

QString L(const QString& chinese) { return VQInternationalControl::localizedText(chinese); }

QString cleanValue(const QString& value) { return printmarkup::stripReserved(value); }

QString cleanTemplateValue(const QString& value) { return printmarkup::stripTemplateWords(value); }

QString maskedCardNumber(const QString& number)
{
    const QList<uint> codePoints = QStringView(number).toUcs4();
    if (codePoints.size() < 4)
        return QStringLiteral("****");
    QString last;
    for (qsizetype i = codePoints.size() - 4; i < codePoints.size(); ++i)
        last += QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoints[i]), 1);
    return QStringLiteral("****") + cleanValue(last);
}

QString money(const platform::Decimal& amount) { return VQCloudRoundingManager::stringCloudRoundingByDecimalNumber(amount); }

QString quantity(double value) { return VQDecimalPlaceControl::stringFromDouble(value, 2); }

QString plainDecimal(const platform::Decimal& value) { return value.isNaN() ? QStringLiteral("0") : value.stringValue(); }

bool isAboveZero(const platform::Decimal& amount) { return !amount.isNaN() && amount.sign() > 0; }

QString title(const VQOrder& order, bool isPatchPrint)
{
    if (order.refund && order.reversed)
        return QStringLiteral("退货收据(反结账单据)");
    if (order.refund)
        return isPatchPrint ? QStringLiteral("退货收据(补打单据)") : QStringLiteral("退货收据");
    if (order.reversed)
        return QStringLiteral("反结账单据");
    if (isPatchPrint)
        return QStringLiteral("补打单据");
    return QString();
}

std::shared_ptr<VQCashier> orderCashier(VQOrder& order)
{
    if (!order.cashier && order.cashierUid != 0)
        order.cashier = VQCashierDao::findByUid(order.cashierUid);
    return order.cashier;
}

QList<std::shared_ptr<VQItem>> groupedByCombo(const QList<std::shared_ptr<VQItem>>& items)
{
    QList<std::int64_t> groups;
    for (const auto& item : items)
        if (item && !groups.contains(item->comboGroupUid))
            groups.append(item->comboGroupUid);
    QList<std::shared_ptr<VQItem>> result;
    for (const std::int64_t group : groups)
        for (const auto& item : items)
            if (item && item->comboGroupUid == group)
                result.append(item);
    return result;
}

QString printName(VQItem& item)
{
    const auto product = item.product();
    const QString name = product ? VQNProductAssist::getFulLProductNameForPrintWithProduct(*product) : QString();
    if (!name.isEmpty())
        return name;
    return item.productName.isNull() ? QString(QLatin1String("")) : item.productName;
}

QString attributeText(VQItem& item)
{
    const auto product = item.product();
    return product ? VQNProductAssist::getProductAttributesWithProduct(*product) : QString();
}

QString remarkText(const VQItem& item) { return VQNItemAssist::getRemarkStringFromItem(item); }

QString piecesOfWidth(const QString& text, std::int64_t width)
{
    const QList<uint> codePoints = QStringView(text).toUcs4();
    const qsizetype step = std::max<qsizetype>(1, qsizetype(width));
    QString result;
    for (qsizetype i = 0; i < codePoints.size(); i += step) {
        const qsizetype n = std::min(step, codePoints.size() - i);
        result += QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData() + i), n)
            + QLatin1Char('\n');
    }
    return result;
}

QString dateText(const QDateTime& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString(QLatin1String(""));
}

QString option(const char* key) { return VQOptionDao::optionValueForKey(QString::fromLatin1(key)); }

} // namespace receipttext
