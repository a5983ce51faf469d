// The promotion data cache: the reads of one recalculation on a warm cache
// (every per-type list, 50 active rules; budget 1 ms of the 8 ms a cart
// recompute with 200 lines and 50 promotions may take), and the first load
// after a drop with 300 rules, 5,000 combo rows and 20,000 selection entries.
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionComboGroupDao.h"
#include "promotion/VQPromotionCombosDao.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionDiscountDao.h"
#include "promotion/VQPromotionGiftDao.h"
#include "promotion/VQPromotionGradientDiscountDao.h"
#include "promotion/VQPromotionGradientDiscountItemDao.h"
#include "promotion/VQPromotionGroupDao.h"
#include "promotion/VQPromotionOptionPackageDao.h"
#include "promotion/VQPromotionProductRedemptionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionProductSelectionRuleDao.h"
#include "promotion/VQPromotionProductSelectionRuleItemDao.h"
#include "promotion/VQPromotionRedemptionDao.h"
#include "promotion/VQPromotionRuleCustomerCategoryDao.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionSecondDiscountsDao.h"
#include "promotion/VQPromotionTypes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString kTypes[] = {promotiontypes::ProductDiscount,   promotiontypes::Gift,
                          promotiontypes::SecondProductHalfPrice, promotiontypes::ProductRedemption,
                          promotiontypes::GradientDiscount,  promotiontypes::Combo,
                          promotiontypes::CashBack};
constexpr int kSelectionRules = 200;

bool createTables(DBConnection& db)
{
    bool ok = true;
    for (auto create : {&VQPromotionProductSelectionRuleDao::createTableWithDB,
                        &VQPromotionProductSelectionRuleItemDao::createTableWithDB, &VQPromotionRuleDao::createTableWithDB,
                        &VQPromotionRuleCustomerCategoryDao::createTableWithDB, &VQPromotionCouponDao::createTableWithDB,
                        &VQPromotionDiscountDao::createTableWithDB, &VQPromotionGiftDao::createTableWithDB,
                        &VQPromotionGroupDao::createTableWithDB, &VQPromotionSecondDiscountsDao::createTableWithDB,
                        &VQPromotionRedemptionDao::createTableWithDB,
                        &VQPromotionProductRedemptionGroupDao::createTableWithDB,
                        &VQPromotionProductRedemptionNewDao::createTableWithDB,
                        &VQPromotionGradientDiscountDao::createTableWithDB,
                        &VQPromotionGradientDiscountItemDao::createTableWithDB, &VQPromotionCombosDao::createTableWithDB,
                        &VQPromotionComboGroupDao::createTableWithDB, &VQPromotionCashBackDao::createTableWithDB,
                        &VQPromotionOptionPackageDao::createTableWithDB})
        ok = create(db) && ok;
    return ok;
}

// `rules` rules spread over the seven types, each with detail rows; the
// combo rows and selection entries are shared out over their rules.
void fill(int rules, int comboRows, int selectionItems)
{
    const bool ok = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !createTables(db);
        for (const char* table : {"promotion_rule", "promotion_discount", "promotion_gift", "promotion_group",
                                  "promotion_half_price", "promotion_redemption", "promotion_product_redemption_group",
                                  "promotion_product_redemption_new", "promotion_gradient_discount",
                                  "promotion_gradient_discount_item", "promotion_combo_group", "promotion_combos",
                                  "promotion_cash_back", "promotion_coupon", "promotionproductselectionrule",
                                  "promotionproductselectionruleitem"})
            rollback = !db.executeUpdate(QStringLiteral("delete from `%1`").arg(QLatin1String(table))) || rollback;
        int comboRules = 0;
        for (int i = 0; i < rules; ++i)
            comboRules += kTypes[i % 7] == promotiontypes::Combo ? 1 : 0;
        int comboRow = 0;
        for (int i = 0; i < rules; ++i) {
            const QString uid = QString::number(1000 + i);
            const QString type = kTypes[i % 7];
            const QString selection = QString::number(5000 + i % kSelectionRules);
            rollback = !db.executeUpdate(
                           QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,"
                                          "`enabled`,`promotion_coupon_uid`,`forCustomer`) values(?,?,?,?,?,1,?,?)"),
                           uid, type, QStringLiteral("rule"), QStringLiteral("2000-01-01 00:00:00"),
                           QStringLiteral("2099-12-31 23:59:59"), QString::number(i % 3 == 0 ? 9000 + i : 0), i % 4 == 0)
                || rollback;
            if (i % 3 == 0)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_coupon`(`uid`,`enable`) values(?,1)"),
                                             QString::number(9000 + i))
                    || rollback;
            const QString detail = QString::number(100000 + i);
            if (type == promotiontypes::ProductDiscount)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_discount` values(?,?,'0','80',?)"),
                                             detail, uid, selection) || rollback;
            else if (type == promotiontypes::Gift)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,"
                                                            "`require_product_set`,`gift_product_set`) values(?,?,?,?)"),
                                             detail, uid, QStringLiteral("1:2|2:1"), QStringLiteral("3:1")) || rollback;
            else if (type == promotiontypes::SecondProductHalfPrice)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_group` values(?,?,'50')"), detail, uid)
                    || rollback;
            else if (type == promotiontypes::ProductRedemption)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_product_redemption_group` "
                                                            "values(?,?,'100','9.9',?)"),
                                             detail, uid, selection) || rollback;
            else if (type == promotiontypes::GradientDiscount)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_gradient_discount`(`uid`,"
                                                            "`promotionRuleUid`,`promotionProductSelectionRuleUid`) "
                                                            "values(?,?,?)"),
                                             detail, uid, selection) || rollback;
            else if (type == promotiontypes::CashBack)
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,"
                                                            "`require_amount`,`back_amount`) values(?,?,'100','10')"),
                                             detail, uid) || rollback;
            else if (type == promotiontypes::Combo) {
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_combo_group`(`uid`,`rule_uid`,"
                                                            "`combo_price`) values(?,?,'30')"),
                                             detail, uid) || rollback;
                const int rows = comboRows / comboRules;
                for (int r = 0; r < rows; ++r, ++comboRow) {
                    rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,"
                                                                "`product_uid`,`product_quantity`,`combo_group_uid`) "
                                                                "values(?,?,?,'1',?)"),
                                                 QString::number(200000 + comboRow), uid, QString::number(r), detail)
                        || rollback;
                }
            }
        }
        for (int s = 0; s < kSelectionRules; ++s) {
            const QString rule = QString::number(5000 + s);
            rollback = !db.executeUpdate(QStringLiteral("insert into `promotionproductselectionrule`(`uid`,`isIncludeAll`) "
                                                        "values(?,0)"),
                                         rule) || rollback;
            for (int e = 0; e < selectionItems / kSelectionRules; ++e) {
                rollback = !db.executeUpdate(
                               QStringLiteral("insert into `promotionproductselectionruleitem`(`uid`,"
                                              "`productSelectionRuleUid`,`entityType`,`entityKey`,`includeType`) "
                                              "values(?,?,'product',?,1)"),
                               QString::number(s * 100000 + e), rule, QString::number(e))
                    || rollback;
            }
        }
    });
    if (!ok)
        std::fprintf(stderr, "filling the promotion tables failed\n");
}

// What one recalculation asks of the cache.
void oneRecalculation(benchmark::State* state)
{
    for (const QString& type : kTypes) {
        benchmark::DoNotOptimize(VQPromotionCacheOper::promotionRulesWithType(type));
        benchmark::DoNotOptimize(VQPromotionCacheOper::promotionCouponsWithType(type));
        benchmark::DoNotOptimize(VQPromotionCacheOper::promotionRuleCustomerCategoriesWithType(type));
    }
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionComboGroup>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionCombos>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionDiscount>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionProductRedemptionGroup>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQNPromotionRedemption>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionRedemption>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionGift>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionGradientDiscount>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionGradientDiscountItem>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionCashBack>());
    benchmark::DoNotOptimize(VQPromotionCacheOper::promotionsByClass<VQPromotionGroup>());
    (void)state;
}

void BM_WarmRecalculationReads50Rules(benchmark::State& state)
{
    fill(50, 200, 2000);
    VQPromotionCacheOper::clearMemory();
    VQPromotionCacheOper::setCurrentData(platform::Clock::now());
    oneRecalculation(nullptr); // warm
    for (auto _ : state) {
        VQPromotionCacheOper::setCurrentData(platform::Clock::now());
        oneRecalculation(&state);
    }
}
BENCHMARK(BM_WarmRecalculationReads50Rules)->Unit(benchmark::kMicrosecond);

void BM_FirstLoadAfterDrop300Rules(benchmark::State& state)
{
    fill(300, 5000, 20000);
    for (auto _ : state) {
        VQPromotionCacheOper::clearMemory();
        VQPromotionCacheOper::setCurrentData(platform::Clock::now());
        oneRecalculation(&state);
        for (int s = 0; s < kSelectionRules; ++s) {
            const QString uid = QString::number(5000 + s);
            benchmark::DoNotOptimize(VQPromotionCacheOper::productSelectionRuleWithSelectionRuleUid(uid));
            benchmark::DoNotOptimize(VQPromotionCacheOper::productSelectionRuleItemsWithSelectionRuleUid(uid));
        }
    }
}
BENCHMARK(BM_FirstLoadAfterDrop300Rules)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    VQDBManager::initDB();

    std::printf("reference: warm recalculation reads < 1000 us; first load after a drop is noted\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQPromotionCacheOper::resetForTesting();
    VQDatabase::resetForTesting();
    return 0;
}
