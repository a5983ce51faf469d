#include "ComboFixture.h"

#include "promotion/VQPromotionResult.h"

#include <QString>
#include <QStringList>

namespace runwritestest {

constexpr std::int64_t kBurger = 2001;
constexpr std::int64_t kFries = 2002;

using RunWritesTest = ComboTest;

// What a statement does to the combo record or the combo rows, as counted.
struct Touches {
    int comboRowReads = 0;
    int recordWrites = 0;
};

Touches touches(const StatementCounter& counter)
{
    Touches seen;
    for (const QString& sql : counter.statements()) {
        const QString lower = sql.trimmed().toLower();
        if (lower.contains(QLatin1String("`promotion_combos`")))
            ++seen.comboRowReads;
        if (lower.contains(QLatin1String("`orderext`"))
            && (lower.startsWith(QLatin1String("insert")) || lower.startsWith(QLatin1String("update"))))
            ++seen.recordWrites;
    }
    return seen;
}

// Every tap reprices the cart: a run that finds the same combos as the last
// one neither reads the combo rows again nor rewrites the combo record.
TEST_F(RunWritesTest, ARepeatedRunReadsNoComboRowAndWritesNothing)
{
    addComboGroup(5, 1, "20", {{kBurger}, {kFries, 1, 0, "", "3"}});
    const Items cart{line(kBurger, 3, "15"), line(kFries, 2, "8")};
    const auto first = price(cart);
    ASSERT_EQ(storedMultiples(), QStringList{"0=2"});

    {
        StatementCounter counter;
        const auto again = price(cart);
        const Touches seen = touches(counter);
        EXPECT_EQ(seen.comboRowReads, 0);
        EXPECT_EQ(seen.recordWrites, 0);
        EXPECT_EQ(again->netAmount, first->netAmount);
    }
    {
        // One more set changes the record: it is written once.
        StatementCounter counter;
        price({line(kBurger, 3, "15"), line(kFries, 3, "8")});
        EXPECT_EQ(touches(counter).recordWrites, 1);
        EXPECT_EQ(storedMultiples(), QStringList{"0=3"});
    }
}

} // namespace runwritestest
