#pragma once

// The store the pay benchmarks work on: cash, bank card and a surcharged
// custom method, 50 active promotions of five kinds (some limited to pay
// methods), 200 tagged products; and a cart holding them.
#include "catalog/VQProductDao.h"
#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "platform/decimal/Decimal.h"
#include "promotion/VQPromotionCacheOper.h"
#include "promotion/VQPromotionTypes.h"
#include "sale/cart/VQSummaryItem.h"
#include "sale/order/VQOrderManager.h"
#include "sync/VQSyncHandler.h"

#include <QString>
#include <QVariantList>

#include <cstdio>
#include <memory>

namespace paybench {

constexpr int kLines = 200;
constexpr int kRules = 50;
constexpr int kTags = 10;

inline bool run(DBConnection& db, const QString& sql, const QVariantList& args = {})
{
    return db.executeUpdate(sql, args);
}

inline void createStore()
{
    VQDatabase::inDatabase([](DBConnection& db) { VQSyncHandler::createTablesWithDB(db); });
    const bool ok = VQDatabase::inTransaction([](DBConnection& db, bool& rollback) {
        // Cash, bank card and a custom method with a 1.5 % extra charge that
        // excludes the products of one tag.
        rollback = !run(db, QStringLiteral("insert into `userfixedpaymethod`(`uid`,`code`,`name`,`showInClient`,"
                                           "`useForRecharge`,`surcharge`,`orderNum`,`enable`) values"
                                           "('1001',1,'m1',1,1,'0',1,1),('1002',2,'m2',0,1,'0',2,1),"
                                           "('1003',3,'m3',1,1,'0',3,1)"));
        rollback = !run(db, QStringLiteral("insert into `custom_pay_method`(`uid`,`code`,`name`,`enable`,`datetime`,"
                                           "`useForRecharge`,`orderNum`,`surcharge`) values"
                                           "('8',151,'礼券',1,NULL,1,5,'1.5')"))
            || rollback;
        rollback = !run(db, QStringLiteral("insert into `VQNExtraChargeExcludeProductLabel`(`_ID`,`_paymentCode`,"
                                           "`_productLabelUid`) values('1','151','3')"))
            || rollback;
        const QString types[] = {promotiontypes::Gift, promotiontypes::ProductDiscount, promotiontypes::CashBack,
                                 promotiontypes::GradientDiscount, promotiontypes::SecondProductHalfPrice};
        for (int i = 0; i < kRules; ++i) {
            // Every fifth rule only for cash, every seventh for cash or bank card.
            const QString paymethods = i % 5 == 0 ? QStringLiteral("1") : i % 7 == 0 ? QStringLiteral("1,3") : QString();
            rollback = !run(db,
                            QStringLiteral("insert into `promotion_rule`(`uid`,`type`,`name`,`start_date`,`end_date`,"
                                           "`enabled`,`paymethods`) values(?,?,'rule','2000-01-01 00:00:00',"
                                           "'2099-12-31 23:59:59',1,?)"),
                            {QString::number(1000 + i), types[i % 5], paymethods})
                || rollback;
            if (types[i % 5] == promotiontypes::ProductDiscount)
                rollback = !run(db,
                                QStringLiteral("insert into `promotion_discount`(`uid`,`rule_uid`,`product_uid`,"
                                               "`discount`,`promotionProductSelectionRuleUid`) values(?,?,?,'90','0')"),
                                {QString::number(5000 + i), QString::number(1000 + i), QString::number(500 + i * 4)})
                    || rollback;
        }
        for (int i = 0; i < kLines; ++i) {
            rollback = !run(db,
                            QStringLiteral("insert into `product`(`uid`,`name`,`code`,`selling_price`,`buying_price`,"
                                           "`stock`,`enabled`) values(?,'商品',?,'12','7','1000',1)"),
                            {QString::number(500 + i), QStringLiteral("69%1").arg(500 + i)})
                || rollback;
            rollback = !run(db,
                            QStringLiteral("insert into `producttagmapping`(`productUid`,`productTagUid`,"
                                           "`createdDateTime`) values(?,?,'2026-01-01 00:00:00')"),
                            {QString::number(500 + i), QString::number(i % kTags)})
                || rollback;
        }
    });
    if (!ok)
        std::fprintf(stderr, "creating the store failed\n");
    VQPromotionCacheOper::clearMemory();
}

inline std::shared_ptr<VQOrderManager> fullCart(int lines = kLines)
{
    auto engine = std::make_shared<VQOrderManager>();
    for (int i = 0; i < lines; ++i) {
        VQSummaryItem request;
        request.product = VQProductDao::findByUid(500 + i);
        request.productUid = 500 + i;
        request.quantity = 1;
        request.discount = platform::Decimal(i % 5 == 0 ? 85 : 100);
        engine->actualAddToSalesListFromSummaryItem(request);
    }
    return engine;
}

} // namespace paybench
