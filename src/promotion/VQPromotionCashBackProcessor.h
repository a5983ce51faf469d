#pragma once

#include "promotion/VQPromotionProcessor.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <memory>

class VQItem;
class VQPromotionCashBack;
class VQPromotionCashBackExtension;

// Cash back: qualifying lines that reach a promotion's required amount get
// its back amount once per whole multiple (no more often than fitting coupons
// and the stacking limit allow), spread over the lines as a discount in
// proportion to what each costs. Member-discounted lines and unclaimed lines
// are totalled apart; a sale with a redemption gets none.
class VQPromotionCashBackProcessor
    : public VQPromotionRuleProcessor<promotioncodes::kCashBack, promotioncodes::kCashBackRule> {
public:
    using Items = QList<std::shared_ptr<VQItem>>;
    using ExtensionMap = QMap<QString, std::shared_ptr<VQPromotionCashBackExtension>>;

    VQPromotionResult& processWithResult(VQPromotionResult& result, const VQPromotionData& data) override;
    std::shared_ptr<VQPromotionProcessor> copy() const override
    {
        return std::make_shared<VQPromotionCashBackProcessor>();
    }

    void processPromotionWithResult(VQPromotionResult& result, const VQPromotionCashBack& promotion, Items& items,
                                    const ExtensionMap& promotionUidAndExtensionMap, bool isMemberDiscount);
    // The lines of the result's member bundles, in order (a new list of the same objects).
    static Items memberDiscountItemsWithResult(const VQPromotionResult& result);
    // The lines of the combo bundles, in bundle order (the bundles' own lines, not copies).
    static Items comboBundlesDiscountItemsWithResult(const VQPromotionResult& result);

private:
    // This run's combo lines: they stay priced by their combo, also an
    // old-form combo's, whose lines carry no combo group.
    QSet<const VQItem*> comboLines_;
};
