// Coupons issued at payment: every printable coupon template the sale
// qualifies for gets a new code, registered on the cloud for this order; the
// confirmed ones stay in the pay state for the receipt.
#include "payment/pay/VQNPayViewModel.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/options/VQAppContext.h"
#include "foundation/crypto/VQNRandomDigitManager.h"
#include "members/VQMember.h"
#include "payment/VQPayInfo.h"
#include "payment/pay/PayViewModelText.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "promotion/VQPromotionCoupon.h"
#include "promotion/VQPromotionCouponDao.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "promotion/VQPromotionRule.h"
#include "promotion/VQPromotionRuleDao.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

using platform::Decimal;
using payviewmodel::tr;

namespace vqnpayviewmodelcouponsissue_detail {

Q_LOGGING_CATEGORY(lcCouponIssue, "ledrix.payment.couponissue")

const QString kUid = QStringLiteral("uid");
const QString kCode = QStringLiteral("code");
const QString kStatus = QStringLiteral("requestStatus");

// Date texts are compared character by character: "2024-05-01" is before
// "2024-05-01 10:00:00".
bool qualifiesByDate(const VQPromotionCoupon& coupon, const QString& now)
{
    if (QString::compare(now, coupon.endDateStr) > 0)
        return false;
    const QString start = coupon.makeStartDate.size() > 19 ? coupon.makeStartDate.left(19) : coupon.startDateStr;
    const QString end = coupon.makeEndDate.size() > 19 ? coupon.makeEndDate.left(19) : coupon.endDateStr;
    return QString::compare(now, start) >= 0 && QString::compare(now, end) <= 0;
}

// The entry of that template and code in the list as it is now (earlier
// failures may have removed others); -1 when it is gone.
qsizetype entryOf(const QList<QJsonObject>& list, const QJsonObject& sent)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).value(kCode) == sent.value(kCode) && list.at(i).value(kUid) == sent.value(kUid))
            return i;
    return -1;
}

bool allConfirmed(const QList<QJsonObject>& list)
{
    for (const QJsonObject& entry : list)
        if (!entry.value(kStatus).toBool())
            return false;
    return true;
}

} // namespace vqnpayviewmodelcouponsissue_detail

namespace couponsissue = vqnpayviewmodelcouponsissue_detail;

void VQNPayViewModel::processAddCoupon()
{
    ++couponIssueRound_;
    platform::Prompts::shared().showProgress(tr("处理中..."));
    QPointer<VQNPayViewModel> self(this);
    auto finish = [self] {
        if (!self)
            return;
        self->additionalTextFieldEnable.set(true);
        self->additionalTextFieldBecomeFirstResponder.set(true);
        platform::Prompts::shared().hideProgress();
        self->processPayComplete();
    };

    const bool skip = VQPromotionCouponHelper::isSelectPromotionCoupons() || isReservationDepositReceiptPrepayAount()
                      || !info || info->refund;
    if (skip) {
        finish();
        return;
    }
    const auto coupons = VQPromotionCouponDao::findAll();
    if (coupons.failed)
        qCWarning(couponsissue::lcCouponIssue) << "coupon templates could not be read";
    const QString now = platform::Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const auto member = orderManager ? orderManager->getMember() : nullptr;
    const Decimal due = payviewmodel::orZero(info->amount);

    QList<QJsonObject> entries;
    for (const auto& coupon : coupons) {
        if (!coupon || coupon->enable == 0 || !VQPromotionRuleDao::findByPromotionCouponUid(coupon->uid))
            continue;
        if (coupon->avaliableQuantity <= 0 || !couponsissue::qualifiesByDate(*coupon, now))
            continue;
        if ((coupon->printingRequireCustomer != 0 && !member) || coupon->printable == 0)
            continue;
        if (coupon->printingRequireAmount != 0 && due < payviewmodel::orZero(coupon->requiredAmount))
            continue;
        entries << QJsonObject{
            {couponsissue::kUid, static_cast<qint64>(coupon->uid)},
            {couponsissue::kCode, QString::number(VQNRandomDigitManager::getRandomByLength(coupon->codeLength))},
            {QStringLiteral("couponTemplate"), coupon->couponTemplate.isNull() ? QString() : coupon->couponTemplate},
            {couponsissue::kStatus, false},
            {QStringLiteral("startDate"), coupon->startDate},
            {QStringLiteral("endDate"), coupon->endDate}};
    }
    if (entries.isEmpty()) {
        finish();
        return;
    }
    info->addNewPromotionCouponDictList = entries;
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    const std::uint64_t round = couponIssueRound_;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject sent = entries.at(i);
        QVariantMap body{{QStringLiteral("account"), VQAppContext::getUsername()},
                         {QStringLiteral("code"), sent.value(couponsissue::kCode).toString()},
                         {QStringLiteral("ticketUid"), QVariant::fromValue<qint64>(order ? order->uid : 0)},
                         {QStringLiteral("promotionCouponUid"), QVariant::fromValue<qint64>(sent.value(couponsissue::kUid).toInteger())}};
        if (member)
            body.insert(QStringLiteral("customerUid"), QVariant::fromValue<qint64>(member->uid));
        VQNMainHttpManager::requestAddPromotionCouponWithRequestDict(
            body, static_cast<std::uint64_t>(i),
            [self, round, sent, finish](std::uint64_t, const QJsonObject& answer) {
                if (!self || round != self->couponIssueRound_ || !self->info)
                    return;
                platform::Prompts::shared().hideProgress();
                auto& list = self->info->addNewPromotionCouponDictList;
                const qsizetype at = couponsissue::entryOf(list, sent);
                if (at >= 0) {
                    QJsonObject entry = list.at(at);
                    entry.insert(couponsissue::kStatus, true);
                    const QString expiry = answer.value(QStringLiteral("data"))
                                               .toObject()
                                               .value(QStringLiteral("codeExpiredDate"))
                                               .toString();
                    if (!expiry.isEmpty())
                        entry.insert(QStringLiteral("endDate"), expiry);
                    list[at] = entry;
                }
                if (couponsissue::allConfirmed(list))
                    finish();
            },
            [self, round, sent, finish](const VQError&, std::uint64_t) {
                if (!self || round != self->couponIssueRound_ || !self->info)
                    return;
                platform::Prompts::shared().hideProgress();
                auto& list = self->info->addNewPromotionCouponDictList;
                const qsizetype at = couponsissue::entryOf(list, sent);
                if (at >= 0)
                    list.removeAt(at);
                if (couponsissue::allConfirmed(list))
                    finish();
            });
    }
}
