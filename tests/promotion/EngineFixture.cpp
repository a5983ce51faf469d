#include "EngineFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "core/options/VQUserOptionDao.h"
#include "platform/dispatch/Clock.h"
#include "promotion/VQPromotionCouponHelper.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

void EngineTest::SetUp()
{
    PromotionTest::SetUp();
    platform::Clock::setManual(QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(VQOptionDao::createTableWithDB(db));
        ASSERT_TRUE(VQUserOptionDao::createTableWithDB(db));
        ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db));
    });
    VQUserConfigAssist::clearCache();
    VQPromotionCouponHelper::clearPromotionCoupons();
}

void EngineTest::TearDown()
{
    VQPromotionCouponHelper::clearPromotionCoupons();
    PromotionTest::TearDown();
}

void EngineTest::setMergeProduct(bool on)
{
    ASSERT_TRUE(VQOptionDao::setOptionValue(on ? QStringLiteral("1") : QStringLiteral("0"),
                                            QStringLiteral("vq_merge_product")));
}

void EngineTest::setComboConfig(const QString& value)
{
    exec(QStringLiteral("delete from `user_config` where `configTypeNumber`=181"));
    if (!value.isNull())
        exec(QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (181, ?)"), {value});
    VQUserConfigAssist::clearCache();
}

std::shared_ptr<VQItem> EngineTest::line(std::int64_t productUid, double quantity, const char* price,
                                         const char* discount, const QString& remark)
{
    auto item = std::make_shared<VQItem>();
    item->uid = productUid * 100 + (remark.isEmpty() ? 0 : remark.at(0).unicode());
    item->productUid = productUid;
    item->quantity = quantity;
    item->productSellingPrice = dec(price);
    item->discount = dec(discount);
    item->remark = remark;
    return item;
}

std::shared_ptr<VQItem> EngineTest::withAttribute(std::shared_ptr<VQItem> item, const char* id, const char* price)
{
    item->existingRemark.append(QJsonObject{{QStringLiteral("id"), QLatin1String(id)},
                                            {QStringLiteral("price"), QLatin1String(price)}});
    return item;
}

QMap<std::int64_t, double> EngineTest::quantities(const Items& items)
{
    QMap<std::int64_t, double> sums;
    for (const auto& item : items)
        sums[item->productUid] += item->quantity;
    return sums;
}
