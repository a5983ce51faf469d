#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class VQItem;
class VQItemPackage;
class VQPromotionComboGroup;

// The combo switches and the batch uid of a new combo pick. The switches are
// read anew on every call, so a change of the cloud configuration or of the
// edition takes effect at once.
class VQComboControl {
public:
    // A new batch uid for the lines of one combo pick.
    static std::int64_t getGroupBatchUId();
    // Combos are matched over loose lines unless configuration 181 holds "0";
    // always in the maternal-child, clothing and retail editions.
    static bool hasComboShallAutoMatch();
    static bool hasUseOldUI();
    // Always the opposite of hasUseOldUI().
    static bool hasUseNewUI();

    // The package record of a combo line: the group's rule, uid and name, the
    // pick's batch uid, the number of combos and their price.
    static std::shared_ptr<VQItemPackage> comboInfoForItemWithCombo(const VQPromotionComboGroup& combo,
                                                                    std::int32_t quantity,
                                                                    std::int64_t groupBatchUid);
    // The batch uid of the last line of a combo pick; 0 without lines.
    static std::int64_t groupBatchUidFromCombo(const QList<std::shared_ptr<VQItem>>& items);
    template <class Combo>
    static std::int64_t groupBatchUidFromCombo(const Combo& combo)
    {
        return groupBatchUidFromCombo(combo.items);
    }
    // A line's stored package text as a package; none for a null text.
    static std::shared_ptr<VQItemPackage> comboPackageTransformFromJson(const QString& text);
    // Whether two locked picks hold the same lines: equal counts, and each
    // line of the first has an equal line in the second (same product, combo
    // group, remark and attributes) with the same quantity per combo.
    static bool isSameItemsWithItems1(const QList<std::shared_ptr<VQItem>>& items1,
                                      const QList<std::shared_ptr<VQItem>>& items2);
    // The line's quantity per combo: its quantity over its package's number
    // of combos (the quantity itself without a package or with 0 combos).
    static double getLockItemQuantityForSingleComboWithItem(const VQItem& item);

    VQComboControl() = delete;
};
