#include "promotion/VQPromotionCombosBundle.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "foundation/money/DecimalHelpers.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionProcessor.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNOrderAssist.h"
#include "sale/order/VQDiscountDetail.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderExt.h"
#include "sale/order/VQOrderExtDao.h"

#include <QHash>
#include <QLoggingCategory>
#include <QPair>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcCombosBundle, "ledrix.promotion.combos")

namespace {

platform::Decimal comboOrZero(const platform::Decimal& value)
{
    return value.isNaN() ? platform::Decimal::zero() : value;
}

} // namespace

void VQPromotionResult::applyCombosBundles(const QList<std::shared_ptr<VQPromotionCombosBundle>>& bundles)
{
    if (bundles.isEmpty())
        return;
    const QString comboCode = QString::fromLatin1(promotioncodes::kCombo);
    const platform::Decimal hundred(100);
    // The rows' surcharges from the promotion cache, which holds every row
    // of the valid combo rules, instead of one database read per line.
    QHash<QPair<std::int64_t, std::int64_t>, platform::Decimal> additionMoney;
    if (const auto rows = VQPromotionCacheOper::promotionsByClass<VQPromotionCombos>()) {
        for (const auto& row : *rows) {
            // The first row of a product in a group counts, as a lookup would find it.
            if (row && !additionMoney.contains(qMakePair(row->comboGroupUid, row->productUid)))
                additionMoney.insert(qMakePair(row->comboGroupUid, row->productUid), row->additionMoney);
        }
    }
    QVariantMap multiples;
    for (const auto& bundle : bundles) {
        multiples.insert(QString::number(static_cast<long long>(bundle->comboGroupUid)),
                         QVariant::fromValue<qlonglong>(bundle->minMultiple));
        // Copies: a result's copies share its bundles, and the filter cuts what it is given.
        Items lines;
        for (const auto& own : bundle->combosList) {
            auto line = own->copy();
            line->comboGroupUid = bundle->comboGroupUid;
            lines.append(line);
        }
        const Items pieces = VQPromotionUtil::filterItemsForPromotion(lines, originalItems);

        platform::Decimal payable = comboOrZero(bundle->comboPrice);
        platform::Decimal others;
        platform::Decimal selling;
        platform::Decimal units;
        for (const auto& piece : pieces) {
            const platform::Decimal quantity = foundation::toDecimalNumber(piece->quantity);
            const auto addition = additionMoney.constFind(qMakePair(piece->comboGroupUid, piece->productUid));
            if (addition != additionMoney.cend())
                payable = payable + comboOrZero(*addition) * quantity;
            for (const auto& detail : piece->discountDetails) {
                if (detail && detail->discountType != comboCode)
                    others = others + comboOrZero(detail->discountAmount) * quantity;
            }
            selling = selling + comboOrZero(piece->productSellingPrice) * quantity;
            units = units + quantity;
        }
        payable = payable - others;

        for (const auto& piece : pieces) {
            const platform::Decimal quantity = foundation::toDecimalNumber(piece->quantity);
            const platform::Decimal value = comboOrZero(piece->productSellingPrice) * quantity;
            // Free products alone: every unit pays the same share, so the lines still add up to the price.
            platform::Decimal share;
            if (selling > platform::Decimal::zero())
                share = value / selling;
            else if (units > platform::Decimal::zero())
                share = quantity / units;
            const platform::Decimal net = payable * share;
            piece->discount = value.isZero() ? hundred : net / value * hundred;
            piece->promotionRuleUid = bundle->ruleUid;
            piece->promotionUid = bundle->promotionUid;
            piece->isDiscount = false;
            piece->netAmount = net + VQNOrderAssist::computeRemarksPrice(*piece);
        }
        appliedItems.append(pieces);
    }

    if (recordComboMultiples) {
        VQOrderExt ext;
        ext.orderUid = order ? order->uid : 0;
        ext.comboGroupUidAndMultipleMap = multiples;
        bool saved = false;
        VQDatabase::inDatabase([&](DBConnection& db) { saved = VQOrderExtDao::saveData(ext, db); });
        if (!saved)
            qCWarning(lcCombosBundle) << "the combo counts of order" << ext.orderUid << "were not saved";
    }

    for (const auto& line : originalItems) {
        removeDiscountType(comboCode, *line);
        removeDiscountDetail(comboCode, *line);
    }
}
