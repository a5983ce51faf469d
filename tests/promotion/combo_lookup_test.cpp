#include "ComboFixture.h"

#include "platform/dispatch/Clock.h"
#include "promotion/VQNLockPromotionComboGroup.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionCombos.h"
#include "promotion/VQPromotionDataManager.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionUtil.h"
#include "promotion/VQRuleControl.h"
#include "sale/cart/VQItem.h"

#include <QDateTime>
#include <QMap>

namespace combolookuptest {

using ComboLookupTest = ComboTest;

TEST_F(ComboLookupTest, TheEngineKeepsLockedCombosAsTheCashierComposedThem)
{
    VQPromotion engine;
    const auto burger = lineWithUid(11, 2001, 1, "15");
    const auto first = locked(5, {burger, lineWithUid(12, 2002, 1, "8")}, 1);
    const auto second = locked(5, {lineWithUid(21, 2001, 1, "15")}, 2);
    engine.addToLockPromotionComboGroup(first);
    engine.addToLockPromotionComboGroup(second);
    ASSERT_EQ(engine.lockPromotionComboGroups.size(), 2);
    EXPECT_EQ(engine.itemsForLockPromotionComboGroups().size(), 3);
    EXPECT_EQ(engine.itemFromLockPromotionComboGroupsWithItemUid(21), second->items.first());

    // An unknown uid gives a fresh line that belongs to no combo.
    const auto unknown = engine.itemFromLockPromotionComboGroupsWithItemUid(99);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->comboGroupUid, 0);
    EXPECT_EQ(engine.itemsForLockPromotionComboGroups().size(), 3);

    engine.removeFromLockPromotionComboGroup(5);
    ASSERT_EQ(engine.lockPromotionComboGroups.size(), 1);
    EXPECT_EQ(engine.lockPromotionComboGroups.first(), second);
    engine.removeFromLockPromotionComboGroup(77);
    EXPECT_EQ(engine.lockPromotionComboGroups.size(), 1);
    engine.resetLockPromotionComboGroups();
    EXPECT_TRUE(engine.lockPromotionComboGroups.isEmpty());
}

TEST_F(ComboLookupTest, ComboFormAndRowOrder)
{
    addOptionPackage(30, 1);
    addComboGroup(7, 1, "25", {{2001, 1, 0, "9"}, {2003, 1, 30, "10"}});
    VQPromotionComboGroup group;
    group.uid = 7;
    EXPECT_TRUE(VQPromotionUtil::isNewPromotionComboWithComboGroupDict(nullptr, group));
    // A map without the group answers for the map, not the table.
    const QMap<std::int64_t, QList<std::shared_ptr<VQPromotionCombos>>> other;
    EXPECT_FALSE(VQPromotionUtil::isNewPromotionComboWithComboGroupDict(&other, group));

    QList<std::shared_ptr<VQPromotionCombos>> rows;
    for (const char* sortValue : {"9", "10", "2"}) {
        auto row = std::make_shared<VQPromotionCombos>();
        row->sortValue = QString::fromLatin1(sortValue);
        rows.append(row);
    }
    const auto sorted = VQPromotionUtil::sortCombosWithCombosList(rows);
    EXPECT_EQ(sorted.at(0)->sortValue, QStringLiteral("10"));
    EXPECT_EQ(sorted.at(1)->sortValue, QStringLiteral("2"));
    EXPECT_EQ(sorted.at(2)->sortValue, QStringLiteral("9"));
}

TEST_F(ComboLookupTest, ARuleIsValidWithinItsDatesBothInclusive)
{
    const QDateTime now = platform::Clock::now();
    const QDateTime tomorrow = now.addDays(1);
    const struct {
        const char* name;
        QDateTime start;
        QDateTime end;
        bool valid;
        bool notEnded;
    } cases[] = {
        {"start and end now", now, now, true, true},
        {"starts tomorrow", tomorrow, tomorrow.addDays(1), false, true},
        {"starts tomorrow, no end", tomorrow, QDateTime(), false, true},
        {"no start", QDateTime(), now.addSecs(60), true, true},
        {"ended a second ago", now.addDays(-1), now.addSecs(-1), false, false},
    };
    for (const auto& c : cases) {
        VQPromotionRule rule;
        rule.startDate = c.start;
        rule.endDate = c.end;
        EXPECT_EQ(VQRuleControl::ruleValidateWithRule(rule), c.valid) << c.name;
        EXPECT_EQ(VQRuleControl::ruleValidateWithoutIncludStartTimeWithRule(rule), c.notEnded) << c.name;
    }
}

TEST_F(ComboLookupTest, ComboTilesFollowTheirRulesSortText)
{
    addRule(1, QStringLiteral("PromotionCombo"), QStringLiteral("`sortValue`='2'"));
    addRule(2, QStringLiteral("PromotionCombo"), QStringLiteral("`sortValue`='10'"));
    const auto group = [](std::int64_t uid, std::int64_t ruleUid) {
        auto made = std::make_shared<VQPromotionComboGroup>();
        made->uid = uid;
        made->ruleUid = ruleUid;
        return made;
    };
    const auto a = group(1, 1);
    const auto b = group(2, 1);
    const auto c = group(3, 2);
    const auto orphan = group(4, 99);
    // A group listed twice (two copies of one uid) shows once, where it came first.
    const auto aAgain = group(1, 1);
    const auto sorted = VQRuleControl::sortComboGroupProductWithCombos({a, orphan, b, aAgain, c});
    EXPECT_EQ(sorted, (QList<std::shared_ptr<VQPromotionComboGroup>>{c, a, b}));
}

TEST_F(ComboLookupTest, AComboGroupIsFoundInTheCacheByUid)
{
    addComboGroup(7, 1, "25", {{2001}});
    const auto found = VQPromotionDataManager::promotionComboGroupByUid(7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->comboPrice, dec("25"));
    EXPECT_FALSE(VQPromotionDataManager::promotionComboGroupByUid(8));
}

} // namespace combolookuptest
