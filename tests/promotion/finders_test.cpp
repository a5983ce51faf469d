#include "PromotionFixture.h"

#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionCombosDao.h"
#include "promotion/VQPromotionDiscountDao.h"
#include "promotion/VQPromotionGiftDao.h"
#include "promotion/VQPromotionGradientDiscountDao.h"
#include "promotion/VQPromotionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionRedemptionDao.h"
#include "promotion/VQPromotionSecondDiscountsDao.h"
#include "promotion/VQPromotionTypes.h"

#include <optional>

namespace {

// How many rows a finder by rules gave, or nothing for its "nil".
struct Found {
    std::optional<qsizetype> rows;
    bool failed = false;
};

template <class Dao>
Found find(const RowList<VQPromotionRule>& rules)
{
    const auto found = Dao::findByPromotionRules(rules);
    if (!found)
        return {};
    return {found->size(), found->failed};
}

struct DetailTable {
    const char* table;
    const char* ruleColumn;
    QString type;
    Found (*find)(const RowList<VQPromotionRule>&);
};

const DetailTable detailTables[] = {
    {"promotion_discount", "rule_uid", promotiontypes::ProductDiscount, &find<VQPromotionDiscountDao>},
    {"promotion_gift", "rule_uid", promotiontypes::Gift, &find<VQPromotionGiftDao>},
    {"promotion_group", "rule_uid", promotiontypes::SecondProductHalfPrice, &find<VQPromotionGroupDao>},
    {"promotion_half_price", "rule_uid", promotiontypes::SecondProductHalfPrice, &find<VQPromotionSecondDiscountsDao>},
    {"promotion_redemption", "rule_uid", promotiontypes::ProductRedemption, &find<VQPromotionRedemptionDao>},
    {"promotion_product_redemption_group", "promotionRuleUid", promotiontypes::ProductRedemption,
     &find<VQPromotionProductRedemptionGroupDao>},
    {"promotion_product_redemption_new", "promotionRuleUid", promotiontypes::ProductRedemption,
     &find<VQPromotionProductRedemptionNewDao>},
    {"promotion_gradient_discount", "promotionRuleUid", promotiontypes::GradientDiscount,
     &find<VQPromotionGradientDiscountDao>},
    {"promotion_combo_group", "rule_uid", promotiontypes::Combo, &find<VQPromotionComboGroupDao>},
    {"promotion_combos", "rule_uid", promotiontypes::Combo, &find<VQPromotionCombosDao>},
    {"promotion_cash_back", "rule_uid", promotiontypes::CashBack, &find<VQPromotionCashBackDao>},
};

// The arguments of the IN statements among those counted (a second-product
// row also reads its group by uid).
std::vector<int> inListArguments(const StatementCounter& counter)
{
    std::vector<int> result;
    const QStringList sql = counter.statements();
    const std::vector<int> bound = counter.boundArguments();
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql.at(i).contains(QLatin1String(" IN (")))
            result.push_back(bound.at(static_cast<std::size_t>(i)));
    }
    return result;
}

// One row of the rule; the new-form redemption rows name a product each, as
// a product is listed once per group.
QString insertSql(const DetailTable& t)
{
    const bool product = QLatin1String(t.table) == QLatin1String("promotion_product_redemption_new");
    return QStringLiteral("insert into `%1`(`uid`,`%2`%3) values(?,?%4)")
        .arg(QLatin1String(t.table), QLatin1String(t.ruleColumn), product ? QStringLiteral(",`productUid`") : QString(),
             product ? QStringLiteral(",?1") : QString());
}

void insertDetail(const DetailTable& t, std::int64_t uid, std::int64_t ruleUid)
{
    PromotionTest::exec(insertSql(t), {QString::number(uid), QString::number(ruleUid)});
}

} // namespace

// A rule list without the table's type asks for nothing; two rules of the type
// are one statement with two arguments.
TEST_F(PromotionTest, FindersByRulesAskOnlyForTheirType)
{
    for (const DetailTable& t : detailTables) {
        insertDetail(t, 1, 100);
        insertDetail(t, 2, 200);
        insertDetail(t, 3, 300);
        const RowList<VQPromotionRule> others = {rule(100, QStringLiteral("PromotionOther")),
                                                 rule(200, t.type == promotiontypes::Gift ? promotiontypes::Combo
                                                                                          : promotiontypes::Gift)};
        {
            StatementCounter counter;
            EXPECT_FALSE(t.find(others).rows.has_value()) << t.table;
            EXPECT_EQ(counter.count(), 0) << t.table;
        }
        StatementCounter counter;
        const Found found = t.find({rule(100, t.type), rule(200, t.type), rule(300, QStringLiteral("PromotionOther"))});
        EXPECT_EQ(found.rows, std::optional<qsizetype>(2)) << t.table;
        EXPECT_FALSE(found.failed);
        EXPECT_EQ(inListArguments(counter), std::vector<int>{2}) << t.table;
    }
}

// More rules than SQLite binds in one statement still give every row.
TEST_F(PromotionTest, FindersByRulesSplitLongListsAndReturnEveryRow)
{
    for (const DetailTable& t : detailTables) {
        RowList<VQPromotionRule> rules;
        ASSERT_TRUE(VQDatabase::inTransaction([&](DBConnection& db, bool&) {
            for (int i = 1; i <= 1000; ++i) {
                ASSERT_TRUE(db.executeUpdate(insertSql(t), QString::number(10000 + i), QString::number(i)));
            }
        }));
        for (int i = 1; i <= 1000; ++i)
            rules.append(rule(i, t.type));
        StatementCounter counter;
        const Found found = t.find(rules);
        EXPECT_EQ(found.rows, std::optional<qsizetype>(1000)) << t.table;
        EXPECT_FALSE(found.failed);
        EXPECT_EQ(inListArguments(counter), (std::vector<int>{999, 1})) << t.table;
    }
}
