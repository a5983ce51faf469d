#include "printing/receipt/ReceiptNutrients.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQNutrient.h"
#include "catalog/VQNutrientDao.h"
#include "catalog/VQProduct.h"
#include "catalog/VQProductNutrient.h"
#include "catalog/VQProductNutrientDao.h"
#include "foundation/money/VQDecimalPlaceControl.h"
#include "platform/decimal/Decimal.h"
#include "printing/PrintTextColumns.h"
#include "printing/receipt/ReceiptText.h"
#include "sale/cart/VQItem.h"

#include <QPair>

#include <algorithm>

namespace receiptnutrients {

namespace {

struct Widths {
    std::int64_t name;
    std::int64_t content;
    std::int64_t dailyIntake; // 0: no column
};

Widths widthsFor(bool is58, bool beauty)
{
    if (is58)
        return beauty ? Widths{15, 16, 0} : Widths{15, 7, 8};
    return beauty ? Widths{18, 22, 0} : Widths{18, 12, 10};
}

QString row(const Widths& w, std::int64_t lineWidth, const QString& name, const QString& content,
            const QString& dailyIntake)
{
    QString text = VQPrintColumnText(name, w.name, 0, lineWidth) + QLatin1Char(' ')
        + VQPrintColumnText(content, w.content, 1, lineWidth);
    if (w.dailyIntake > 0)
        text += QLatin1Char(' ') + VQPrintColumnText(dailyIntake, w.dailyIntake, 1, lineWidth);
    return text + QLatin1Char('\n');
}

} // namespace

QString table(const QList<std::shared_ptr<VQItem>>& items, double width, bool is58, const NutrientLookup& lookup)
{
    // Merged by nutrient, in the order each nutrient first appears.
    QList<QPair<std::int64_t, platform::Decimal>> merged;
    for (const auto& item : items) {
        if (!item)
            continue;
        const auto product = item->product();
        const std::int64_t productUid = product ? product->uid : 0;
        // The line's quantity as its six-decimal text, so the amounts are exact.
        const platform::Decimal quantity =
            platform::Decimal::fromString(VQDecimalPlaceControl::newDouble(item->quantity, 6));
        for (const auto& row : VQProductNutrientDao::findByProductUid(productUid)) {
            if (!row)
                continue;
            const platform::Decimal amount = row->quantity * quantity;
            auto at = std::find_if(merged.begin(), merged.end(),
                                   [&](const auto& entry) { return entry.first == row->nutrientUid; });
            if (at == merged.end())
                merged.append({row->nutrientUid, amount});
            else
                at->second = at->second + amount;
        }
    }
    if (merged.isEmpty())
        return QString(QLatin1String(""));

    const bool beauty = VQNTradeVersionControl::isBeautyVersion();
    const Widths w = widthsFor(is58, beauty);
    const auto lineWidth = static_cast<std::int64_t>(width);
    QString text = beauty
        ? row(w, lineWidth, receipttext::L(QStringLiteral("用品成份")), receipttext::L(QStringLiteral("数值单位")),
              QString())
        : row(w, lineWidth, receipttext::L(QStringLiteral("项目")), receipttext::L(QStringLiteral("含量")),
              receipttext::L(QStringLiteral("每日摄入量")));
    for (const auto& [nutrientUid, amount] : merged) {
        const auto nutrient = lookup ? lookup(nutrientUid) : nullptr;
        const QString name = nutrient ? receipttext::cleanTemplateValue(nutrient->name) : QString();
        const QString unit = nutrient ? receipttext::cleanTemplateValue(nutrient->unitName) : QString();
        QString dailyIntake;
        if (!beauty && nutrient) {
            dailyIntake = receipttext::plainDecimal(nutrient->standardQuantity);
            if (dailyIntake == QLatin1String("0"))
                dailyIntake.clear();
        }
        text += row(w, lineWidth, name, receipttext::plainDecimal(amount) + unit, dailyIntake);
    }
    return text;
}

std::shared_ptr<VQNutrient> nutrientByUid(std::int64_t nutrientUid)
{
    for (const auto& nutrient : VQNutrientDao::findAll())
        if (nutrient && nutrient->uid == nutrientUid)
            return nutrient;
    return std::make_shared<VQNutrient>();
}

} // namespace receiptnutrients
