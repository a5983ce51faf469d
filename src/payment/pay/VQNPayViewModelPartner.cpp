// The partner-platform step: pays the partner member code and the partner
// cards chosen on the screen, records the card consumptions on the cloud
// relay, offers the rest of a card whose balance is too low, and writes the
// partner card of an online payment into the order remark.
#include "payment/pay/VQNPayViewModel.h"

#include "api/VQError.h"
#include "core/database/VQDatabase.h"
#include "partners/VQThirdCardCouponDetalRequestDao.h"
#include "partners/VQThirdHttpManager.h"
#include "partners/VQThirdPayRequestDao.h"
#include "payment/pay/PayViewModelText.h"
#include "payment/pay/VQThirdCardCouponRequest.h"
#include "payment/pay/VQThirdPayRequest.h"
#include "platform/prompts/Prompts.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

using platform::Decimal;
using payviewmodel::tr;

namespace vqnpayviewmodelpartner_detail {

Q_LOGGING_CATEGORY(lcPartner, "ledrix.payment.partner")

QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return QString();
}

void alertOK(const QString& message)
{
    platform::Prompts::shared().alert({QString(), message, {{tr("OK")}}}, [](int) {});
}

} // namespace vqnpayviewmodelpartner_detail

namespace partnerstep = vqnpayviewmodelpartner_detail;

void VQNPayViewModel::processPayComplete()
{
    QPointer<VQNPayViewModel> self(this);
    if (thirdPayRequest && !thirdPayRequest->isPay && !isThirdPaying) {
        isThirdPaying = true;
        platform::Prompts::shared().showProgress(tr("处理中..."));
        const auto request = thirdPayRequest;
        VQThirdHttpManager::sentRequest(
            request,
            [self, request] {
                if (!self)
                    return;
                self->isThirdPaying = false;
                request->isPay = true;
                bool saved = false;
                VQDatabase::inDatabase([&](DBConnection& db) { saved = VQThirdPayRequestDao::saveData(*request, db); });
                if (!saved)
                    qCWarning(partnerstep::lcPartner) << "partner payment not stored locally" << request->rsOrderNo;
                platform::Prompts::shared().hideProgress();
                // A card request still open is paid before the sale completes.
                self->processPayComplete();
            },
            [self](const VQError& error) {
                if (!self)
                    return;
                self->isThirdPaying = false;
                platform::Prompts::shared().hideProgress();
                self->stopChain(error.errorMessage);
            });
        return;
    }
    if (zqvCardCouponPayRequest && !zqvCardCouponPayRequest->isPay && !isThirdPaying) {
        isThirdPaying = true;
        platform::Prompts::shared().showProgress(tr("支付中 ..."));
        const auto request = zqvCardCouponPayRequest;
        VQThirdHttpManager::requestThirdCardConsume(
            request,
            [self, request](const QList<VQThirdCardCouponDetalRequest>& consumed) {
                if (!self)
                    return;
                self->isThirdPaying = false;
                request->isPay = true;
                bool saved = true;
                VQDatabase::inDatabase([&](DBConnection& db) {
                    for (const auto& card : consumed)
                        saved = VQThirdCardCouponDetalRequestDao::saveData(card, db) && saved;
                });
                if (!saved)
                    qCWarning(partnerstep::lcPartner) << "partner card consumption not stored locally";
                self->saveZqvRequestList(consumed);
            },
            [self](const QJsonObject& reply) {
                if (!self)
                    return;
                self->isThirdPaying = false;
                platform::Prompts::shared().hideProgress();
                self->isPaying = false;
                self->zqvRequestErrorStr(partnerstep::textOf(reply.value(QStringLiteral("msg"))),
                                         partnerstep::textOf(reply.value(QStringLiteral("balance"))));
            },
            [self](const VQError& error) {
                if (!self)
                    return;
                self->isThirdPaying = false;
                platform::Prompts::shared().hideProgress();
                self->stopChain(error.errorMessage);
            });
        return;
    }
    if (isThirdPaying)
        return;
    if (dismissSubViewsBlock)
        dismissSubViewsBlock();
    complete();
}

void VQNPayViewModel::saveZqvRequestList(const QList<VQThirdCardCouponDetalRequest>& list)
{
    if (dismissSubViewsBlock)
        dismissSubViewsBlock();
    QPointer<VQNPayViewModel> self(this);
    VQThirdHttpManager::requestThirdCardConsume(VQZQVCardConsumeRequest::make(list), [self, list](bool recorded) {
        platform::Prompts::shared().hideProgress();
        if (!self)
            return;
        if (const auto order = self->orderManager ? self->orderManager->getOrder() : nullptr) {
            order->isZQVCardConpon = true;
            order->isZQVRecordOrder = recorded;
            QVariantList cards;
            for (const auto& card : list)
                cards << QVariantMap{{QStringLiteral("ctno"), card.ctno},
                                     {QStringLiteral("cmoney"), card.cmoney},
                                     {QStringLiteral("ticketsn"), card.ticketsn},
                                     {QStringLiteral("returnOrderid"), card.returnOrderid},
                                     {QStringLiteral("cardType"), card.cardType},
                                     {QStringLiteral("allbalance"), card.allbalance}};
            order->requestList = cards;
        }
        self->complete();
    });
}

void VQNPayViewModel::zqvRequestErrorStr(const QString& message, const QString& balance)
{
    Q_UNUSED(message) // the title says it all; the service's own text is not shown
    const Decimal rest = payviewmodel::amountOf(balance) / Decimal(100);
    platform::Prompts::Alert sheet;
    sheet.title = tr("本卡余额不足，剩余余额%@，是否使用并前往组合支付").replace(QStringLiteral("%@"), payviewmodel::plain(rest));
    sheet.message = QString();
    sheet.buttons << platform::Prompts::Button{tr("取消"), platform::Prompts::ButtonStyle::Cancel}
                  << platform::Prompts::Button{tr("确定")};
    QPointer<VQNPayViewModel> self(this);
    platform::Prompts::shared().alert(sheet, [self, rest](int index) {
        if (!self)
            return;
        if (index == 1) {
            self->zQVElectronicCardChangeAmount(rest);
            return;
        }
        if (self->zqvCardCouponPayRequest && !self->zqvCardCouponPayRequest->requestCardList.isEmpty()) {
            self->zqvCardCouponPayRequest = nullptr;
            if (self->userZqvCardBlock)
                self->userZqvCardBlock();
            self->changeAmountWithDiscountRate(QStringLiteral("100"));
        }
    });
}

void VQNPayViewModel::zQVElectronicCardChangeAmount(const Decimal& amount)
{
    if (!zqvCardCouponPayRequest)
        return;
    zqvCardCouponPayRequest->amount = amount;
    if (!zqvCardCouponPayRequest->requestCardList.isEmpty() && !zqvCardCouponPayRequest->getRequestCardList.isEmpty()) {
        zqvCardCouponPayRequest->getRequestCardList.first().cmoney = payviewmodel::plain(amount * Decimal(100));
        if (userZqvCardBlock)
            userZqvCardBlock();
    }
    changeAmountWithDiscountRate(payviewmodel::plain(tmpOrderDiscount.value_or(Decimal(100))));
}

void VQNPayViewModel::processOrderRemarkForQiguoThirdPaymentWithCardNo(const QString& cardNo,
                                                                       const QString& transAmount)
{
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    if (cardNo.isEmpty() || !order)
        return;
    const QString card = QStringLiteral("%1:%2").arg(cardNo, transAmount);
    // A second press after a later stop must not write the card twice.
    if (order->orderRemark == card || order->orderRemark.startsWith(card + QLatin1Char(',')))
        return;
    order->orderRemark = order->orderRemark.isEmpty() ? card : QStringLiteral("%1,%2").arg(card, order->orderRemark);
}
