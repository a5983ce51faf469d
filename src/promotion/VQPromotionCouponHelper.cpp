#include "promotion/VQPromotionCouponHelper.h"

#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCashBack.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"

#include <QJsonValue>

namespace {

QString couponText(const QJsonObject& dictionary, const char* key)
{
    const QJsonValue value = dictionary.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

std::int64_t couponInteger(const QJsonObject& dictionary, const char* key)
{
    const QJsonValue value = dictionary.value(QLatin1String(key));
    if (value.isString())
        return value.toString().toLongLong();
    return value.isDouble() ? static_cast<std::int64_t>(value.toDouble()) : 0;
}

} // namespace

std::mutex& VQPromotionCouponHelper::mutex()
{
    static std::mutex instance;
    return instance;
}

VQPromotionCouponHelper::Coupons& VQPromotionCouponHelper::list()
{
    static Coupons instance;
    return instance;
}

VQPromotionCouponHelper::Coupons VQPromotionCouponHelper::getPromotionCouponList()
{
    const std::lock_guard lock(mutex());
    return list();
}

void VQPromotionCouponHelper::setPromotionCouponList(const Coupons& coupons)
{
    const std::lock_guard lock(mutex());
    list() = coupons;
}

bool VQPromotionCouponHelper::isSelectPromotionCoupons()
{
    const std::lock_guard lock(mutex());
    return !list().isEmpty();
}

void VQPromotionCouponHelper::clearPromotionCoupons()
{
    const std::lock_guard lock(mutex());
    list().clear();
}

void VQPromotionCouponHelper::addPromotionCouponDic(const QJsonObject& dictionary)
{
    const QString code = dictionary.contains(QStringLiteral("couponNumber")) ? couponText(dictionary, "couponNumber")
                                                                                : couponText(dictionary, "code");
    const std::int64_t templateUid = couponInteger(dictionary, "uid");
    // Read before the lock: the tables are not to be waited on while holding it.
    std::int32_t stackable = -1;
    if (const auto rule = VQPromotionRuleDao::findByPromotionCouponUid(templateUid)) {
        if (const auto cashBack = VQPromotionCashBackDao::findByRuleUid(rule->uid))
            stackable = cashBack->stackableQuantity;
    }

    const std::lock_guard lock(mutex());
    std::shared_ptr<VQNLocalCoupon> entry;
    for (auto it = list().crbegin(); it != list().crend(); ++it) {
        if ((*it)->code == code) {
            entry = *it;
            break;
        }
    }
    if (entry) {
        entry->userCount += 1;
    } else {
        entry = std::make_shared<VQNLocalCoupon>();
        entry->code = code;
        entry->userCount = 1;
        list().append(entry);
    }
    entry->uid = templateUid;
    entry->avaliableQuantity = static_cast<std::int32_t>(couponInteger(dictionary, "avaliableQuantity"));
    entry->codeLength = static_cast<std::int32_t>(couponInteger(dictionary, "codeLength"));
    entry->couponTemplate = couponText(dictionary, "couponTemplate");
    entry->enable = static_cast<std::int32_t>(couponInteger(dictionary, "enable"));
    entry->couponDescription = couponText(dictionary, "description");
    entry->endDate = couponText(dictionary, "endDate");
    entry->startDate = couponText(dictionary, "startDate");
    entry->name = couponText(dictionary, "name");
    entry->printingRequireAmount = static_cast<std::int32_t>(couponInteger(dictionary, "printingRequireAmount"));
    entry->printingRequireCustomer = static_cast<std::int32_t>(couponInteger(dictionary, "printingRequireCustomer"));
    entry->enableCustomCode = static_cast<std::int32_t>(couponInteger(dictionary, "enableCustomCode"));
    entry->stackableQuantity = stackable;
    if (entry->avaliableQuantity > 0 && entry->userCount > entry->avaliableQuantity)
        entry->userCount = entry->avaliableQuantity;
}

void VQPromotionCouponHelper::delPromotionCoupon(const VQNLocalCoupon& coupon)
{
    const std::lock_guard lock(mutex());
    if (coupon.code.isNull())
        return;
    list().removeIf([&](const auto& entry) { return entry->code == coupon.code; });
}
