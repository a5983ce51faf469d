#pragma once

#include "sale/cart/VQItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class VQPromotionComboGroup;
class VQPromotionComboPackage;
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

    // The lines a selection set text ("ruleUid:quantity|...") stands for: the
    // products each named selection rule's entries name (products, the
    // products of categories and of product tags), each with its entry's
    // quantity; a product already listed keeps its first quantity; an unknown
    // rule adds nothing. Reads the promotion data cache: never call it from a
    // database block or the cache's queue.
    static QList<std::shared_ptr<VQItem>> parseRequireSelectionSetToRuleItem(const QString& selectionSet);
    // The choice groups of a combo group: its rows sorted by their sort text,
    // grouped by option package in the order of each package's first row; a
    // row naming a package that does not exist is left out, and with the
    // check, a row whose product is not sold.
    static QList<std::shared_ptr<VQPromotionComboPackage>> getComboPackageList(const VQPromotionComboGroup& group,
                                                                              bool isCheckProduct);

    // What the engine needs of the catalogue, installed by it: the products
    // of a category and whether a product is sold. Without them a category
    // names no product and every product counts as sold.
    struct CatalogueReads {
        std::function<QStringList(std::int64_t categoryUid)> productUidsOfCategory;
        std::function<bool(std::int64_t productUid)> productIsSold;
    };
    static void setCatalogueReads(CatalogueReads reads);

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
