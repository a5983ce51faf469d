// One pricing run of a 200-line cart whose discounts were all set by hand,
// first with empty rule tables, then with 50 valid rules of kinds that add no
// bundle (they are still read, filtered and handed out), then with 50 rules
// whose rows take part: redemption groups and old-form rows, cash backs and
// gifts, and last with 50 rules of every kind for a member's cart (gifts,
// combos, second-product and product discounts, tiered discounts, redemptions
// that are counted but not reached, cash backs, the member discount stacked
// where rules allow it). Target: the 95th percentile below 8 ms. Also a
// redemption over one weighed line of 1,000 units.
#include "catalog/VQProduct.h"
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDBManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserOptionDao.h"
#include "members/VQMember.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotion.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionGiftDao.h"
#include "promotion/VQPromotionOptionPackageDao.h"
#include "promotion/VQPromotionProductRedemptionGroupDao.h"
#include "promotion/VQPromotionProductRedemptionNewDao.h"
#include "promotion/VQPromotionProductSelectionRuleDao.h"
#include "promotion/VQPromotionProductSelectionRuleItemDao.h"
#include "promotion/VQPromotionRedemptionDao.h"
#include "promotion/VQPromotionRuleCustomerCategoryDao.h"
#include "promotion/VQPromotionResult.h"
#include "promotion/VQPromotionRuleDao.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/cart/VQItem.h"
#include "sale/order/VQOrder.h"
#include "sync/VQSyncHandler.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>
#include <QVariantList>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kLines = 200;

void createTables(int rules)
{
    const bool ok = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !VQOptionDao::createTableWithDB(db) || !VQUserOptionDao::createTableWithDB(db)
            || !VQUserConfigDao::createTableWithDB(db) || !VQPromotionRuleDao::createTableWithDB(db);
        rollback = !db.executeUpdate(QStringLiteral("delete from `promotion_rule`")) || rollback;
        const QString types[] = {promotiontypes::Gift, promotiontypes::ProductDiscount, promotiontypes::CashBack,
                                 promotiontypes::GradientDiscount, promotiontypes::SecondProductHalfPrice};
        for (int i = 0; i < rules; ++i) {
            rollback = !db.executeUpdate(
                           QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,"
                                          "`enabled`) values(?,?,'rule','2000-01-01 00:00:00','2099-12-31 23:59:59',1)"),
                           QString::number(1000 + i), types[i % 5])
                || rollback;
        }
    });
    if (!ok)
        std::fprintf(stderr, "creating the tables failed\n");
    VQPromotionCacheOper::clearMemory();
}

// Every third line discounted by hand; a few products twice, with remarks.
QList<std::shared_ptr<VQItem>> cart()
{
    QList<std::shared_ptr<VQItem>> lines;
    for (int i = 0; i < kLines; ++i) {
        auto line = std::make_shared<VQItem>();
        line->uid = 10000 + i;
        line->productUid = 500 + i % 180;
        line->quantity = 1 + i % 3;
        line->productSellingPrice = platform::Decimal::fromString(std::string_view("12.5"));
        line->productBuyingPrice = platform::Decimal(7);
        line->discount = platform::Decimal(i % 3 == 0 ? 85 : 100);
        line->remark = i % 7 == 0 ? QStringLiteral("less ice") : QString();
        line->order = i;
        lines.append(line);
    }
    return lines;
}

double percentile95(const std::vector<double>& values)
{
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(0.95 * double(sorted.size() - 1))];
}

void runEngine(benchmark::State& state, int rules)
{
    createTables(rules);
    const auto lines = cart();
    VQOrder order;
    for (const auto& line : lines)
        order.items.append(line->copy());
    VQPromotion engine;
    engine.applyTo(order, lines, lines, false); // warm the caches
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.applyTo(order, lines, lines, false));
}

void BM_ManualOnly200Lines(benchmark::State& state)
{
    runEngine(state, 0);
}
void BM_ManualWith50PendingRules(benchmark::State& state)
{
    runEngine(state, 50);
}

// 50 rules whose rows price the cart: per five rules a redemption group
// (required 500, two products for 5), an old-form row, two cash backs and a gift.
void createPricingRows()
{
    const bool ok = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        rollback = !VQPromotionCashBackDao::createTableWithDB(db) || !VQPromotionCouponDao::createTableWithDB(db)
            || !VQPromotionGiftDao::createTableWithDB(db) || !VQPromotionOptionPackageDao::createTableWithDB(db)
            || !VQPromotionProductRedemptionGroupDao::createTableWithDB(db)
            || !VQPromotionProductRedemptionNewDao::createTableWithDB(db)
            || !VQPromotionProductSelectionRuleDao::createTableWithDB(db)
            || !VQPromotionProductSelectionRuleItemDao::createTableWithDB(db)
            || !VQPromotionRedemptionDao::createTableWithDB(db)
            || !VQPromotionRuleCustomerCategoryDao::createTableWithDB(db);
        for (const char* table : {"promotion_rule", "promotion_cash_back", "promotion_gift", "promotion_option_package",
                                  "promotion_product_redemption_group", "promotion_product_redemption_new",
                                  "promotion_redemption"})
            rollback = !db.executeUpdate(QStringLiteral("delete from `%1`").arg(QLatin1String(table))) || rollback;
        const auto rule = [&](int uid, const QString& type) {
            rollback = !db.executeUpdate(
                           QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,"
                                          "`enabled`) values(?,?,'rule','2000-01-01 00:00:00','2099-12-31 23:59:59',1)"),
                           QString::number(uid), type)
                || rollback;
        };
        for (int i = 0; i < 50; i += 5) {
            const int base = 2000 + i;
            const QString uid = QString::number(base);
            rule(base, promotiontypes::ProductRedemption);
            rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_product_redemption_group`(`uid`,"
                                                        "`promotionRuleUid`,`requireTotalAmount`,`redemptionPrice`,"
                                                        "`promotionProductSelectionRuleUid`) values(?,?,?,'5','0')"),
                                         uid, uid, QString::number(500 + i * 10))
                || !db.executeUpdate(QStringLiteral("insert into `promotion_option_package`(`uid`,`optionQuantity`) "
                                                    "values(?,2)"),
                                     uid)
                || rollback;
            for (const int product : {600 + i, 601 + i})
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_product_redemption_new`(`uid`,"
                                                            "`promotionRuleUid`,`promotionProductRedemptionGroupUid`,"
                                                            "`productUid`,`promotionOptionPackageUid`) values(?,?,?,?,?)"),
                                             QString::number(base * 1000 + product), uid, uid,
                                             QString::number(product), uid)
                    || rollback;
            rule(base + 1, promotiontypes::ProductRedemption);
            rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_redemption`(`uid`,`rule_uid`,"
                                                        "`require_amount`,`redemption_amount`,`redemption_product_set`) "
                                                        "values(?,?,'100000','1',?)"),
                                         QString::number(base + 1), QString::number(base + 1),
                                         QStringLiteral("%1:1").arg(610 + i))
                || rollback;
            for (const int back : {2, 3}) {
                rule(base + back, promotiontypes::CashBack);
                rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,"
                                                            "`require_amount`,`back_amount`) values(?,?,'100',?)"),
                                             QString::number(base + back), QString::number(base + back),
                                             QString::number(back + i))
                    || rollback;
            }
            rule(base + 4, promotiontypes::Gift);
            rollback = !db.executeUpdate(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,"
                                                        "`require_product_set`,`gift_product_set`) values(?,?,?,?)"),
                                         QString::number(base + 4), QString::number(base + 4),
                                         QStringLiteral("%1:2").arg(520 + i), QStringLiteral("%1:1").arg(540 + i))
                || rollback;
        }
    });
    if (!ok)
        std::fprintf(stderr, "creating the pricing rows failed\n");
    VQPromotionCacheOper::clearMemory();
}

void BM_EveryKind50Rules200Lines(benchmark::State& state)
{
    createTables(0);
    createPricingRows();
    const auto lines = cart();
    VQOrder order;
    for (const auto& line : lines)
        order.items.append(line->copy());
    VQPromotion engine;
    engine.applyTo(order, lines, lines, false); // warm the caches
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.applyTo(order, lines, lines, false));
}

// 50 rules of every kind in five blocks of ten over the cart's products
// (block b starts at product 500 + 30 b; every third product is discounted
// by hand, so the rules name the others): a gift, a combo, a second-product
// discount, two product discounts, a tiered discount over three products, a
// redemption group and an old-form redemption that the cart does not reach,
// and two cash backs. Half of them let the member discount stack.
void createEveryKindRows()
{
    const bool ok = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        VQSyncHandler::createTablesWithDB(db);
        const auto run = [&](const QString& sql, const QVariantList& values) {
            rollback = !db.executeUpdate(sql, values) || rollback;
        };
        for (const char* table :
             {"promotion_rule", "promotion_cash_back", "promotion_gift", "promotion_option_package",
              "promotion_product_redemption_group", "promotion_product_redemption_new", "promotion_redemption",
              "promotion_combo_group", "promotion_combos", "promotion_group", "promotion_half_price",
              "promotion_discount", "promotion_gradient_discount", "promotion_gradient_discount_item",
              "promotionproductselectionrule", "promotionproductselectionruleitem", "product"})
            run(QStringLiteral("delete from `%1`").arg(QLatin1String(table)), {});
        for (int product = 500; product < 680; ++product)
            run(QStringLiteral("insert into `product`(`uid`,`name`,`type_uid`,`selling_price`,`is_member_discount`,"
                               "`enabled`) values(?,?,'7','12.5',1,1)"),
                {QString::number(product), QStringLiteral("P%1").arg(product)});
        for (int block = 0; block < 5; ++block) {
            const int base = 3000 + block * 10;
            const int first = 500 + block * 30;
            const auto rule = [&](int offset, const QString& type, bool enjoy) {
                run(QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,`enabled`,"
                                   "`enjoyCustomerDiscount`) values(?,?,'rule','2000-01-01 00:00:00',"
                                   "'2099-12-31 23:59:59',1,?)"),
                    {QString::number(base + offset), type, enjoy ? 1 : 0});
                return QString::number(base + offset);
            };
            const auto product = [&](int offset) { return QString::number(first + offset); };

            QString uid = rule(0, promotiontypes::Gift, true);
            run(QStringLiteral("insert into `promotion_gift`(`uid`,`rule_uid`,`require_product_set`,`gift_product_set`) "
                               "values(?,?,?,?)"),
                {uid, uid, QString(product(1) + QStringLiteral(":2")), QString(product(2) + QStringLiteral(":1"))});

            uid = rule(1, promotiontypes::Combo, false);
            run(QStringLiteral("insert into `promotion_combo_group`(`uid`,`rule_uid`,`combo_price`,`combo_name`) "
                               "values(?,?,'20','combo')"),
                {uid, uid});
            for (int offset : {4, 5})
                run(QStringLiteral("insert into `promotion_combos`(`uid`,`rule_uid`,`product_uid`,`product_quantity`,"
                                   "`combo_group_uid`,`combo_price`,`combo_name`,`promotionOptionPackageUid`,"
                                   "`sortValue`,`addition_money`) values(?,?,?,'1',?,'20','combo','0',?,'0')"),
                    {QString::number(base * 10 + offset), uid, product(offset), uid, QString::number(offset)});

            uid = rule(2, promotiontypes::SecondProductHalfPrice, true);
            run(QStringLiteral("insert into `promotion_group`(`uid`,`rule_uid`,`second_product_discount`) "
                               "values(?,?,'50')"),
                {uid, uid});
            run(QStringLiteral("insert into `promotion_half_price`(`uid`,`rule_uid`,`group_uid`,`product_uid`) "
                               "values(?,?,?,?)"),
                {uid, uid, uid, product(7)});

            for (int offset : {3, 4}) {
                uid = rule(offset, promotiontypes::ProductDiscount, offset == 3);
                run(QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,`discount`) "
                                   "values(?,?,?,'80')"),
                    {uid, uid, product(offset == 3 ? 8 : 10)});
            }

            uid = rule(5, promotiontypes::GradientDiscount, true);
            run(QStringLiteral("insert into `promotionproductselectionrule`(`uid`,`isIncludeAll`) values(?,0)"), {uid});
            for (int offset : {11, 13, 14})
                run(QStringLiteral("insert into `promotionproductselectionruleitem`(`uid`,`productSelectionRuleUid`,"
                                   "`entityType`,`entityKey`,`includeType`) values(?,?,'product',?,1)"),
                    {QString::number(base * 10 + offset), uid, product(offset)});
            run(QStringLiteral("insert into `promotion_gradient_discount`(`uid`,`promotionRuleUid`,"
                               "`promotionProductSelectionRuleUid`,`discountType`,`preferentialType`,"
                               "`limitSameProduct`) values(?,?,?,0,0,0)"),
                {uid, uid, uid});
            for (const auto& [tier, discount] : {std::pair{"2", "90"}, std::pair{"5", "80"}})
                run(QStringLiteral("insert into `promotion_gradient_discount_item`(`uid`,"
                                   "`promotionGradientDiscountUid`,`requireQuantity`,`discount`) values(?,?,?,?)"),
                    {QString::number(base * 10 + QString::fromLatin1(tier).toInt()), uid, QLatin1String(tier),
                     QLatin1String(discount)});

            uid = rule(6, promotiontypes::ProductRedemption, true);
            run(QStringLiteral("insert into `promotion_product_redemption_group`(`uid`,`promotionRuleUid`,"
                               "`requireTotalAmount`,`redemptionPrice`,`promotionProductSelectionRuleUid`) "
                               "values(?,?,'1000000','5','0')"),
                {uid, uid});
            run(QStringLiteral("insert into `promotion_option_package`(`uid`,`optionQuantity`) values(?,1)"), {uid});
            run(QStringLiteral("insert into `promotion_product_redemption_new`(`uid`,`promotionRuleUid`,"
                               "`promotionProductRedemptionGroupUid`,`productUid`,`promotionOptionPackageUid`) "
                               "values(?,?,?,?,?)"),
                {uid, uid, uid, product(16), uid});

            uid = rule(7, promotiontypes::ProductRedemption, false);
            run(QStringLiteral("insert into `promotion_redemption`(`uid`,`rule_uid`,`require_amount`,"
                               "`redemption_amount`,`redemption_product_set`) values(?,?,'100000','1',?)"),
                {uid, uid, QString(product(17) + QStringLiteral(":1"))});

            for (int offset : {8, 9}) {
                uid = rule(offset, promotiontypes::CashBack, offset == 8);
                run(QStringLiteral("insert into `promotion_cash_back`(`uid`,`rule_uid`,`require_amount`,`back_amount`,"
                                   "`stackableQuantity`) values(?,?,'100',?,5)"),
                    {uid, uid, QString::number(offset - 3 + block)});
            }
        }
    });
    if (!ok)
        std::fprintf(stderr, "creating the rows of every kind failed\n");
    VQPromotionCacheOper::clearMemory();
}

void BM_EveryKindMember50Rules200Lines(benchmark::State& state)
{
    createTables(0);
    createEveryKindRows();
    const auto lines = cart();
    VQOrder order;
    order.uid = 42;
    auto member = std::make_shared<VQMember>();
    member->uid = 77;
    member->discount = platform::Decimal(90);
    order.member = member;
    // Cart lines carry their catalogue product, as the sale makes them.
    for (const auto& line : lines) {
        line->productIsMemberDiscount = true;
        line->setProduct(VQProductDao::findByUid(line->productUid));
        order.items.append(line->copy());
    }
    VQPromotion engine;
    const auto warm = engine.applyTo(order, lines, lines, false); // warm the caches
    static bool told = false;
    if (!std::exchange(told, true))
        std::fprintf(stderr, "every kind: %lld gift, %lld combo, %lld second, %lld discount, %lld tiered, %lld cash back, "
                         "%lld member bundles\n",
                 static_cast<long long>(warm->giftBundles.size()), static_cast<long long>(warm->comboBundles.size()),
                 static_cast<long long>(warm->secondDiscountsBundles.size()),
                 static_cast<long long>(warm->discountBundles.size()),
                 static_cast<long long>(warm->gradientDiscountBundles.size()),
                 static_cast<long long>(warm->cashBackBundles.size()),
                 static_cast<long long>(warm->memberBundles.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.applyTo(order, lines, lines, false));
}

// One weighed line of 1,000 units reaches a redemption and gives two units
// of another line: counting goes by quantity, not unit by unit.
void BM_RedemptionOver1000UnitLine(benchmark::State& state)
{
    createTables(0);
    createPricingRows();
    QList<std::shared_ptr<VQItem>> lines;
    for (const auto& [uid, product, quantity] : {std::tuple{1, 700, 1000.0}, std::tuple{2, 600, 3.0}}) {
        auto line = std::make_shared<VQItem>();
        line->uid = uid;
        line->productUid = product;
        line->quantity = quantity;
        line->productSellingPrice = platform::Decimal(3);
        line->discount = platform::Decimal(100);
        line->order = uid;
        lines.append(line);
    }
    VQOrder order;
    for (const auto& line : lines)
        order.items.append(line->copy());
    VQPromotion engine;
    engine.applyTo(order, lines, lines, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.applyTo(order, lines, lines, false));
}

const auto kP95 = [](const std::vector<double>& v) { return percentile95(v); };
BENCHMARK(BM_ManualOnly200Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_ManualWith50PendingRules)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_EveryKind50Rules200Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_EveryKindMember50Rules200Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedemptionOver1000UnitLine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(100)
    ->ComputeStatistics("p95", kP95)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ledrix-bench-XXXXXX"));
    qputenv("LEDRIX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    VQDBManager::initDB();
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));

    std::printf("target: one run of %d lines, p95 < 8 ms\n", kLines);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VQPromotionCacheOper::resetForTesting();
    VQDatabase::resetForTesting();
    return 0;
}
