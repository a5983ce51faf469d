#pragma once

#include "sale/cart/VQItem.h"

#include "platform/decimal/Decimal.h"
#include "promotion/VQPromotionRule.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class VQPromotionComboGroup;
class VQPromotionComboPackage;
class VQPromotionCombos;
class VQMember;
class VQPromotionCoupon;

class VQPromotionRuleCustomerCategory;
class VQOrder;
class VQProduct;
class VQPromotionGift;
class VQPromotionMemberBundle;
class VQPromotionProductSelectionRule;
class VQPromotionProductSelectionRuleItem;
class VQPromotionResult;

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
    // rule adds nothing. Reads the promotion data cache and the catalogue:
    // never call it from a database block or the cache's queue.
    static QList<std::shared_ptr<VQItem>> parseRequireSelectionSetToRuleItem(const QString& selectionSet);
    // The choice groups of a combo group: its rows sorted by their sort text,
    // grouped by option package in the order of each package's first row; a
    // row naming a package that does not exist is left out, and with the
    // check, a row whose product the catalogue does not sell (missing or disabled).
    static QList<std::shared_ptr<VQPromotionComboPackage>> getComboPackageList(const VQPromotionComboGroup& group,
                                                                              bool isCheckProduct);
    // Whether the group has option packages: a row of it names one. The rows
    // are the map's entry for the group when a map is given (no entry: none),
    // else the group's rows in the table.
    static bool isNewPromotionComboWithComboGroupDict(
        const QMap<std::int64_t, QList<std::shared_ptr<VQPromotionCombos>>>* comboGroupDict,
        const VQPromotionComboGroup& group);
    // The rows by their sort text, compared as text ("10" before "9"); stable.
    static QList<std::shared_ptr<VQPromotionCombos>> sortCombosWithCombosList(
        const QList<std::shared_ptr<VQPromotionCombos>>& combosList);
    // The first group of the list with the uid, or none.
    static std::shared_ptr<VQPromotionComboGroup> promotionComboGroupWithComboGroupUid(
        std::int64_t comboGroupUid, const QList<std::shared_ptr<VQPromotionComboGroup>>& promotionComboGroups);
    // The stored combo group of the uid, or none. Opens a database block.
    static std::shared_ptr<VQPromotionComboGroup> findComboGroupWithComboGroupUid(std::int64_t comboGroupUid);

    // The rules that suit the current pay methods: a rule without pay-method
    // codes stays; otherwise it stays when every current pay method's code is
    // among its codes.
    static QList<std::shared_ptr<VQPromotionRule>> filterPromotionRules(
        const QList<std::shared_ptr<VQPromotionRule>>& rules);
    // The codes of the pay methods the sale offers now (the pay screen sets
    // them); thread-safe.
    static void setCurrentPayMethodCodes(const QStringList& codes);
    static QStringList currentPayMethodCodes();

    // Whether a rule may be applied to the sale: use type 3 never; a
    // member-only rule needs a member of one of its categories (no links: any
    // member); a rule bound to an enabled coupon template needs that coupon
    // selected, and `fitCouponQuantity` becomes the selected uses of it. The
    // first given template of the rule's coupon is written to `promotionCoupon`;
    // a missing or switched-off template lets the rule pass untouched.
    static bool verifyPromotionWithPromotionRule(const VQPromotionRule* rule,
                                                 const QList<std::shared_ptr<VQPromotionCoupon>>& promotionCoupons,
                                                 const QList<std::shared_ptr<VQPromotionRuleCustomerCategory>>& categories,
                                                 const VQMember* member, int& fitCouponQuantity,
                                                 std::shared_ptr<VQPromotionCoupon>& promotionCoupon);
    // The same test with the rule's category links and coupon template read
    // from the tables: a member-only rule needs a link row of the member's
    // category when the rule has links; a missing template lets the rule pass.
    static bool verifyPromotionWithPromotionRule(const VQPromotionRule* rule, const VQMember* member,
                                                 int& fitCouponQuantity);
    // The test for the enabled rule of the uid (none: it passes).
    static bool verifyPromotionWithPromotionRuleUid(std::int64_t ruleUid, const VQMember* member,
                                                    int& fitCouponQuantity);
    // The rules of the type, in order; every rule for a null type.
    static QList<std::shared_ptr<VQPromotionRule>> promotionRules(const QList<std::shared_ptr<VQPromotionRule>>& rules,
                                                                  const QString& type);
    // The enabled rules bound to the selected coupons' templates, once each,
    // in coupon order; a rule's end date becomes the latest of its own and
    // its selected coupons' end dates. Copies: the tables' rows are not changed.
    static QList<std::shared_ptr<VQPromotionRule>> loadCouponsRuleList();
    // Each rule with the rows of one promotion kind that name it, in rule
    // order; a rule without rows is left out.
    template <class Row>
    static QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<Row>>>> groupingByPromotionRules(
        const QList<std::shared_ptr<VQPromotionRule>>& rules, const QList<std::shared_ptr<Row>>& rows);
    // Whether a selected promotion coupon is of the template.
    static bool isEqualToVerifiedCoupon(std::int64_t couponUid);
    static QString convertSetToCommaSplitString(const QStringList& elements);

    // Line toolbox of the engine. Lists are cart-sized; every search is linear.
    using Items = QList<std::shared_ptr<VQItem>>;

    // A copy (VQItem::copy) of the last line carrying the summed quantity; none for no lines.
    static std::shared_ptr<VQItem> aggregateItem(const Items& items);
    // A new list of the same line objects, values untouched.
    static Items processItems(const Items& items);
    // Adds the line's quantity to the first line of its product, or appends
    // the line object itself when there is none.
    static void addItem(const std::shared_ptr<VQItem>& item, Items& items);
    // Folds lines equal by the merge rules into the first of them (its
    // quantity grows in place); the kept lines are the first-seen objects.
    static Items mergeQuantityWithItems(const Items& items);

    // Whether some pool line sells the product.
    static bool hasItem(const VQItem& item, const Items& originalItems);
    // Lays a promoted line back onto the entered lines of the pool: one piece
    // per entered line drawn on, with its remark, attributes and guiders; the
    // pool is lowered. Promoted quantity that no entered line covers is kept
    // as one piece without remarks, so no unit is lost. `autoMatch` is
    // VQComboControl::hasComboShallAutoMatch(): without it batches must agree.
    static void newProcessRemarkForPromotion(const VQItem& item, Items& originalItems, Items& resItems,
                                             bool autoMatch);
    // The same for a manual-discount line, in one pass; lines of a combo pick
    // are never drawn on without automatic matching. Changes the line given.
    static void processRemarkForManual(const std::shared_ptr<VQItem>& item, Items& originalItems, Items& resItems,
                                       bool autoMatch);
    // The pieces of a bundle kind's promoted lines, of manual-discount lines
    // and of lines no bundle took. With "vq_merge_product" off, lines are cut
    // into units and a fractional rest (the promotion and manual filters keep
    // combo pick lines whole); the lines given keep the quantity they were cut down to.
    static Items filterItemsForPromotion(const Items& items, Items& originalItems);
    static Items filterItemsForManual(const Items& items, Items& originalItems);
    static Items filterItems(const Items& items, Items& originalItems);

    // The first line of the product (the object itself), or none.
    static std::shared_ptr<VQItem> itemWithProductUid(std::int64_t productUid, const Items& items);
    // Copies of every line of the product, in list order.
    static Items itemsWithProductUid(std::int64_t productUid, const Items& items);
    // A copy of the first cart line of each selection line's product, with
    // the cart line's own quantity; products not in the cart are skipped.
    static Items itemsCopyFromSelectionItems(const Items& selectionItems, const Items& originalItems);
    // Copies of the first cart line of each matched product with the matched
    // quantity; none as soon as one matched product is not in the cart.
    static std::optional<Items> itemsCopyFromMatch(const Items& matchItems, const Items& originalItems);
    // The lines themselves whose product uid text is in the set.
    static Items newItemsCopyFromMatch(const QSet<QString>& productUids, const Items& items);
    // The discounted total (a combo line at its last combo detail's rate),
    // rounded to two places from its double value.
    static platform::Decimal totalAmountWithItems(const Items& items);
    // Clears every promotion mark of the line; quantity, prices, amounts,
    // remarks and guiders stay.
    static void resetPromotionByItem(VQItem& item);
    // Selling price times the quantity read as its six-decimal text; 0 without a price.
    static platform::Decimal lineAmount(const VQItem& item);
    // Whether equal products are merged into one line ("vq_merge_product", default on).
    static bool isMergeProduct();

    // Product selection: which lines a selection rule covers and whether the
    // sale holds a gift rule's required and gift selections.
    // The line's product, else the catalogue's product of its uid (then kept
    // on the line); none when the catalogue has none. Opens a database block.
    static std::shared_ptr<VQProduct> productOfItem(VQItem& item);
    // Appends a requirement line (product uid and quantity only) unless the
    // list already holds a line of the product.
    static void addObject(Items& items, std::int64_t productUid, std::int32_t quantity);
    // Product uid texts of the "product" items and of the products of the
    // "productTag" items (through the cache), in item order; the include type is not read.
    static QStringList productUidsWithPromotionProductSelectionRuleItems(
        const QList<std::shared_ptr<VQPromotionProductSelectionRuleItem>>& items);
    // Category uid texts of the "category" items, in item order.
    static QStringList typeUidsWithPromotionProductSelectionRuleItems(
        const QList<std::shared_ptr<VQPromotionProductSelectionRuleItem>>& items);
    // The lines (the objects themselves) the rule covers, in line order, each
    // line once however many includes name it: include-all or an include by
    // product, tag or the product's category, less every line an exclude names.
    // No rule: the lines as given.
    static Items meetPromotionItemsInItems(const Items& items, const VQPromotionProductSelectionRule* selectionRule,
                                           const QList<std::shared_ptr<VQPromotionProductSelectionRuleItem>>& ruleItems);
    // Whether the required and gift selection lines together hold the basket
    // plus the gift quantity, the required ones the basket (a required sum of
    // exactly 0 counts as the rule's basket quantity) and the gift ones the gift quantity.
    static bool isRequireSelectionItems(const Items& requireItems, const Items& giftItems, const VQPromotionGift& promotion,
                                        std::int64_t basketProductOptionQuantity,
                                        std::int64_t giftProductOptionQuantity);
    // Whether the first sale line of each selection product (every sale line
    // for an empty selection) adds up to the basket quantity.
    static bool isSelectionItems(const Items& selectionItems, const VQOrder& order,
                                 std::int64_t basketProductOptionQuantity);
    // Whether the first sale line of every required product holds its quantity.
    static bool isRequiredItems(const Items& requiredItems, const VQOrder& order);

    // Member discount of lines. Lines that get a member bundle leave `lines`;
    // a bundle's item is a copy. The wholesale edition prices members by
    // customer prices over the second price.
    static QList<std::shared_ptr<VQPromotionMemberBundle>> getProcessMemberDiscount(Items& lines,
                                                                                  VQPromotionResult& result);
    static QList<std::shared_ptr<VQPromotionMemberBundle>> processMemberDiscount(Items& lines, const VQMember* member,
                                                                               VQPromotionResult& result);
    static QList<std::shared_ptr<VQPromotionMemberBundle>> processMemberDiscountForWholesale(
        Items& lines, const VQMember* member, VQPromotionResult& result);

    VQPromotionUtil() = delete;
};

template <class Row>
QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<Row>>>> VQPromotionUtil::groupingByPromotionRules(
    const QList<std::shared_ptr<VQPromotionRule>>& rules, const QList<std::shared_ptr<Row>>& rows)
{
    QList<std::pair<std::shared_ptr<VQPromotionRule>, QList<std::shared_ptr<Row>>>> grouped;
    for (const auto& rule : rules) {
        QList<std::shared_ptr<Row>> own;
        for (const auto& row : rows) {
            if (row && row->ruleUid == rule->uid)
                own.append(row);
        }
        if (!own.isEmpty())
            grouped.append({rule, own});
    }
    return grouped;
}
