#pragma once

#include "RuleFixture.h"

#include "promotion/VQPromotionCombosBundle.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class VQNLockPromotionComboGroup;

// Combo groups, their rows and option packages over the engine's tables,
// plus the order extension table the combo step writes.
class ComboTest : public RuleTest {
public:
    void SetUp() override;

    struct Row {
        std::int64_t productUid;
        double quantity = 1;
        std::int64_t packageUid = 0;
        const char* sortValue = "";
        const char* additionMoney = "0";
    };
    // A combo group of the rule (made valid today when missing) with its rows.
    static void addComboGroup(std::int64_t groupUid, std::int64_t ruleUid, const char* price, const QList<Row>& rows);
    static void addOptionPackage(std::int64_t uid, int optionQuantity, const char* name = "pick");
    // A locked combo of the group holding copies of the lines, marked with the group.
    static std::shared_ptr<VQNLockPromotionComboGroup> locked(std::int64_t groupUid, const Items& lines,
                                                              std::int64_t batch = 1);
    // A line with its own uid.
    static std::shared_ptr<VQItem> lineWithUid(std::int64_t uid, std::int64_t productUid, double quantity,
                                               const char* price, std::int64_t comboGroupUid = 0);
    // "group xmultiple =price: product xquantity@price, ..." per bundle.
    static QStringList bundles(const VQPromotionResult& result);
    // The combo counts stored for order 42, as "group=multiple" texts; empty without a row.
    static QStringList storedMultiples();
};
