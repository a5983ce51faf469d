#include "PromotionFixture.h"

#include "catalog/VQProductDao.h"
#include "catalog/VQProductOptionDao.h"
#include "catalog/VQProductTagMappingDao.h"
#include "core/database/VQOptionDao.h"

#include "platform/dispatch/Clock.h"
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
#include "promotion/VQPromotionUtil.h"

#include <sqlite3.h>

const std::vector<PromotionTable>& promotionTables()
{
    static const std::vector<PromotionTable> tables = {
        {"promotionproductselectionrule", &VQPromotionProductSelectionRuleDao::createTableWithDB},
        {"promotionproductselectionruleitem", &VQPromotionProductSelectionRuleItemDao::createTableWithDB},
        {"promotion_rule", &VQPromotionRuleDao::createTableWithDB},
        {"promotion_rule_customer_category", &VQPromotionRuleCustomerCategoryDao::createTableWithDB},
        {"promotion_coupon", &VQPromotionCouponDao::createTableWithDB},
        {"promotion_discount", &VQPromotionDiscountDao::createTableWithDB},
        {"promotion_gift", &VQPromotionGiftDao::createTableWithDB},
        {"promotion_group", &VQPromotionGroupDao::createTableWithDB},
        {"promotion_half_price", &VQPromotionSecondDiscountsDao::createTableWithDB},
        {"promotion_redemption", &VQPromotionRedemptionDao::createTableWithDB},
        {"promotion_product_redemption_group", &VQPromotionProductRedemptionGroupDao::createTableWithDB},
        {"promotion_product_redemption_new", &VQPromotionProductRedemptionNewDao::createTableWithDB},
        {"promotion_gradient_discount", &VQPromotionGradientDiscountDao::createTableWithDB},
        {"promotion_gradient_discount_item", &VQPromotionGradientDiscountItemDao::createTableWithDB},
        {"promotion_combos", &VQPromotionCombosDao::createTableWithDB},
        {"promotion_combo_group", &VQPromotionComboGroupDao::createTableWithDB},
        {"promotion_cash_back", &VQPromotionCashBackDao::createTableWithDB},
        {"promotion_option_package", &VQPromotionOptionPackageDao::createTableWithDB},
    };
    return tables;
}

StatementCounter::StatementCounter()
{
    VQDatabase::inDatabase([this](DBConnection& db) {
        handle_ = db.sqliteHandle();
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementCounter::trace, this);
    });
}

StatementCounter::~StatementCounter()
{
    VQDatabase::inDatabase([this](DBConnection& db) {
        if (db.sqliteHandle() == handle_)
            sqlite3_trace_v2(handle_, 0, nullptr, nullptr);
    });
}

int StatementCounter::trace(unsigned type, void* context, void* statement, void*)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    auto* self = static_cast<StatementCounter*>(context);
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    std::lock_guard lock(self->mutex_);
    self->bound_.push_back(sqlite3_bind_parameter_count(stmt));
    self->sql_.append(QString::fromUtf8(sqlite3_sql(stmt)));
    return 0;
}

int StatementCounter::count() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(bound_.size());
}

std::vector<int> StatementCounter::boundArguments() const
{
    std::lock_guard lock(mutex_);
    return bound_;
}

QStringList StatementCounter::statements() const
{
    std::lock_guard lock(mutex_);
    return sql_;
}

void PromotionTest::SetUp()
{
    core::resetForTesting();
    VQPromotionCacheOper::resetForTesting();
    VQDBManager::initDB();
    ASSERT_TRUE(VQDatabase::inTransaction([](DBConnection& db, bool&) {
        for (const PromotionTable& table : promotionTables())
            ASSERT_TRUE(table.create(db)) << table.table;
        // The catalogue the engine reads (products by category, tag mappings)
        // and what its product reads consult.
        ASSERT_TRUE(VQProductDao::createTableWithDB(db));
        ASSERT_TRUE(VQProductTagMappingDao::createTableWithDB(db));
        ASSERT_TRUE(VQProductOptionDao::createTableWithDB(db));
        ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
    }));
    VQDBUpdateManager::resetForTesting();
}

void PromotionTest::TearDown()
{
    VQPromotionCacheOper::resetForTesting();
    VQPromotionUtil::setCurrentPayMethodCodes({});
    if (platform::Clock::isManual())
        platform::Clock::setReal();
    core::resetForTesting();
}

void PromotionTest::exec(const QString& sql, const QVariantList& args)
{
    bool ok = false;
    VQDatabase::inDatabase([&](DBConnection& db) { ok = db.executeUpdate(sql, args); });
    ASSERT_TRUE(ok) << qPrintable(sql);
}

QVariant PromotionTest::value(const QString& sql, const QVariantList& args)
{
    QVariant result;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(sql, args);
        if (rs && rs->next())
            result = rs->objectForColumnIndex(0);
    });
    return result;
}

void PromotionTest::insertRule(std::int64_t uid, const QString& type, const QString& start, const QString& end,
                               int enabled)
{
    exec(QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,`enabled`) "
                        "values(?,?,?,?,?,?)"),
         {QString::number(uid), type, QStringLiteral("rule %1").arg(uid), start, end, enabled});
}

std::shared_ptr<VQPromotionRule> PromotionTest::rule(std::int64_t uid, const QString& type)
{
    auto made = std::make_shared<VQPromotionRule>();
    made->uid = uid;
    made->type = type;
    return made;
}
