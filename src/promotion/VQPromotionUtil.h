#pragma once

#include "sale/VQItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class VQPromotionRule;

// The promotion engine's own helpers that the promotion tables and the cache
// use: placeholders, rule uids by type, product set texts, grouping of lines
// and the pay-method filter.
class VQPromotionUtil {
public:
    // One "?" per element joined by ","; the empty text for none.
    static QString sqlPlaceholder(const QStringList& elements);
    // The uids, as decimal text, of the rules whose type equals `type`, in order.
    static QStringList promotionRuleUidsByPromotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules,
                                                         const QString& type);
    // One line per "|"-separated entry that splits at ":" into exactly two
    // parts: the product uid and the whole-number quantity.
    static QList<std::shared_ptr<VQItem>> parseProductSetToItems(const QString& productSet);
    // One line per product: a copy of the product's last line carrying the summed quantity.
    static QList<std::shared_ptr<VQItem>> groupItems(const QList<std::shared_ptr<VQItem>>& items);
    // The quantity of the first well-formed entry of a selection set text; 0 when none.
    static int getSelectionRuleItemQuantity(const QString& selectionSet);
    // The option quantity of the option package named by the redemption
    // group's first product row; 0 when there is none. Opens a database block.
    static int getOptionalQuantityWithRedemptionGroupUid(std::int64_t redemptionGroupUid);

    // The rules that suit the current pay methods: a rule without pay-method
    // codes stays; otherwise it stays when every current pay method's code is
    // among its codes.
    static QList<std::shared_ptr<VQPromotionRule>> filterPromotionRules(
        const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The codes of the pay methods the sale offers now (the pay screen sets
    // them); thread-safe.
    static void setCurrentPayMethodCodes(const QStringList& codes);
    static QStringList currentPayMethodCodes();

    VQPromotionUtil() = delete;
};
