#pragma once

#include <QList>

#include <memory>

class VQPromotionComboGroup;
class VQPromotionRule;

// Questions other screens ask about promotion rules without running the
// engine: whether a rule's dates cover now, and the order of combo tiles.
class VQRuleControl {
public:
    // Start not after now and end not before now, both inclusive; a missing
    // start counts as begun, a missing end as not ended.
    static bool ruleValidateWithRule(const VQPromotionRule& rule);
    // Only that the rule has not ended.
    static bool ruleValidateWithoutIncludStartTimeWithRule(const VQPromotionRule& rule);
    // The groups in the order of their rules' sort texts (compared as text),
    // each rule's groups in input order; a group whose rule is not stored is left out.
    static QList<std::shared_ptr<VQPromotionComboGroup>> sortComboGroupProductWithCombos(
        const QList<std::shared_ptr<VQPromotionComboGroup>>& combos);

    VQRuleControl() = delete;
};
