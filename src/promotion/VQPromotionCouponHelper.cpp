#include "promotion/VQPromotionCouponHelper.h"

#include "api/VQError.h"
#include "api/VQHTTPSession.h"
#include "api/VQNMainHttpManager.h"
#include "core/options/VQAppContext.h"
#include "members/VQNLocalCoupon.h"
#include "promotion/VQPromotionCashBack.h"
#include "promotion/VQPromotionCashBackDao.h"
#include "promotion/VQPromotionCouponUseDao.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"

#include <QJsonValue>
#include <QLoggingCategory>
#include <QVariantMap>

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

Q_LOGGING_CATEGORY(lcCouponUse, "ledrix.promotion.couponuse")

// The body of one use report. It is signed with the access token, so it
// never carries the store's password.
QVariantMap useBody(const QString& code, std::int64_t ticketUid, std::optional<std::int64_t> customerUid)
{
    QVariantMap body{{QStringLiteral("account"), VQAppContext::getUsername()},
                     {QStringLiteral("code"), code},
                     {QStringLiteral("ticketUid"), QVariant::fromValue<qint64>(ticketUid)}};
    if (customerUid)
        body.insert(QStringLiteral("customerUid"), QVariant::fromValue<qint64>(*customerUid));
    return body;
}

// Whether the report failed before the cloud could see it: nothing was
// connected, or it was never sent. A time-out or a lost connection may
// have been counted, so those are not sent again.
bool neverReachedCloud(const VQError& error)
{
    if (!error.fromServer)
        return true;
    if (error.domain != QLatin1String("NSURLErrorDomain"))
        return false;
    return error.code == VQURLErrorCode::CannotConnectToHost || error.code == VQURLErrorCode::NotConnectedToInternet
        || error.code == VQURLErrorCode::BadURL;
}

// Sends one report; `done` gets whether it must be kept for later.
void sendUse(const QString& code, std::int64_t ticketUid, std::optional<std::int64_t> customerUid,
             std::function<void(bool keep)> done)
{
    VQNMainHttpManager::requestUsePromotionCouponWithRequestDict(
        useBody(code, ticketUid, customerUid), [done] { done(false); },
        [done](const VQError& error) { done(neverReachedCloud(error)); });
}

void keepUse(const QString& code, std::int64_t ticketUid, std::optional<std::int64_t> customerUid)
{
    VQPromotionCouponUse use;
    use.code = code;
    use.ticketUid = ticketUid;
    use.customerUid = customerUid;
    if (!VQPromotionCouponUseDao::save(use))
        qCWarning(lcCouponUse) << "a coupon use that did not reach the cloud could not be kept:" << code;
}

// Main thread only, so no lock: a resend already running is not started twice.
bool resending = false;

void resendFrom(QList<VQPromotionCouponUse> uses, std::function<void()> completion)
{
    if (uses.isEmpty()) {
        resending = false;
        completion();
        return;
    }
    const VQPromotionCouponUse use = uses.takeFirst();
    sendUse(use.code, use.ticketUid, use.customerUid, [use, uses, completion](bool keep) {
        if (keep) {
            // Still unreachable: the rest waits for the next try.
            resending = false;
            completion();
            return;
        }
        if (!VQPromotionCouponUseDao::deleteById(use.id))
            qCWarning(lcCouponUse) << "a resent coupon use could not be removed from the waiting list";
        resendFrom(uses, completion);
    });
}

void sendUses(std::shared_ptr<VQPromotionCouponHelper::Coupons> coupons, std::int64_t ticketUid,
              std::optional<std::int64_t> customerUid, std::function<void()> completion)
{
    if (coupons->isEmpty()) {
        completion();
        return;
    }
    const auto entry = coupons->first();
    sendUse(entry->code, ticketUid, customerUid, [=](bool keep) {
        if (keep)
            keepUse(entry->code, ticketUid, customerUid);
        if (entry->userCount < 2)
            coupons->removeFirst();
        else
            entry->userCount -= 1;
        sendUses(coupons, ticketUid, customerUid, completion);
    });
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

void VQPromotionCouponHelper::usePromotionCouponsWithTicketUid(std::int64_t ticketUid,
                                                               std::optional<std::int64_t> customerUid,
                                                               std::function<void()> completionBlock)
{
    auto completion = completionBlock ? std::move(completionBlock) : [] {};
    const Coupons selected = getPromotionCouponList();
    if (selected.isEmpty()) {
        completion();
        return;
    }
    Coupons used;
    for (const auto& entry : selected) {
        if (entry->isUseCoupon)
            used.append(entry);
    }
    usePromotionCouponsWithPromotionCoupons(used, ticketUid, customerUid, std::move(completion));
}

void VQPromotionCouponHelper::usePromotionCouponsWithPromotionCoupons(const Coupons& coupons, std::int64_t ticketUid,
                                                                      std::optional<std::int64_t> customerUid,
                                                                      std::function<void()> completionBlock)
{
    auto completion = completionBlock ? std::move(completionBlock) : [] {};
    if (coupons.isEmpty()) {
        completion();
        return;
    }
    auto pending = std::make_shared<Coupons>(coupons);
    resendPendingPromotionCouponUses([pending, ticketUid, customerUid, completion] {
        sendUses(pending, ticketUid, customerUid, completion);
    });
}

void VQPromotionCouponHelper::resendPendingPromotionCouponUses(std::function<void()> completionBlock)
{
    auto completion = completionBlock ? std::move(completionBlock) : [] {};
    if (resending) {
        completion();
        return;
    }
    const auto uses = VQPromotionCouponUseDao::findAll();
    if (!uses || uses->isEmpty()) {
        completion();
        return;
    }
    resending = true;
    resendFrom(*uses, std::move(completion));
}
