// The partner's pay services: member-code parts and card consumptions, each
// paid one at a time and reversed first in, first out when a later one fails,
// and the cloud relay that records the consumptions of an order.
#include "partners/VQThirdHttpManager.h"

#include "api/VQAPIOperation.h"
#include "api/VQAPISettings.h"
#include "api/VQAPIVQWla.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "core/options/VQAppContext.h"
#include "payment/pay/VQThirdCardCouponRequest.h"
#include "payment/pay/VQThirdPayRequest.h"
#include "platform/decimal/Decimal.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QVariantMap>

#include <any>
#include <utility>

namespace vqthirdhttpmanagerpay_detail {

Q_LOGGING_CATEGORY(lcPartnerPay, "ledrix.partners.pay")

constexpr int kSuccess = 100;
constexpr int kLackOfBalance = 144;

using Reply = std::function<void(const std::optional<QJsonObject>& reply)>;

// One request to the pay service: the reply object, or nothing when the
// exchange failed or the answer was not an object.
void post(const QString& path, const QVariantMap& body, Reply reply)
{
    VQAPIOperation::sharedInstance().requestPartnerWithUrl(
        VQAPISettings::orderServiceBaseUrl() + path, VQAPIRequestObject(body),
        [](const QJsonValue& answer) { return std::any(answer); },
        [reply](const std::any& object) {
            const QJsonValue* answer = std::any_cast<QJsonValue>(&object);
            if (answer && answer->isObject())
                reply(answer->toObject());
            else
                reply(std::nullopt);
        },
        [reply](const VQError&) { reply(std::nullopt); });
}

int codeOf(const QJsonObject& reply)
{
    const QJsonValue code = reply.value(QStringLiteral("code"));
    return code.isString() ? code.toString().toInt() : code.toInt(-1);
}

QString textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger(), 10);
    return QString();
}

VQError refusal(const std::optional<QJsonObject>& reply)
{
    QString message = reply ? reply->value(QStringLiteral("msg")).toString() : QString();
    if (message.isEmpty())
        message = QStringLiteral("未知错误");
    VQError error = VQError::localErrorWithErrorMessage(message);
    error.fromServer = reply.has_value();
    if (reply)
        error.responseObject = *reply;
    return error;
}

// Runs the queued reversals first in, first out, each after the one before
// it was answered; a reversal the service refuses is logged and the rest go on.
void reverse(std::shared_ptr<QList<std::pair<QString, QVariantMap>>> queue, std::function<void()> done)
{
    if (queue->isEmpty()) {
        done();
        return;
    }
    const auto [path, body] = queue->takeFirst();
    post(path, body, [queue, done, path](const std::optional<QJsonObject>& reply) {
        if (!reply || codeOf(*reply) != kSuccess)
            qCWarning(lcPartnerPay) << "partner reversal not confirmed:" << path;
        reverse(queue, done);
    });
}

struct MemberPart {
    const char* name;
    QString amount;
};

bool isAmount(const QString& text)
{
    const platform::Decimal value = platform::Decimal::fromString(text);
    return !value.isNaN() && value.sign() > 0;
}

} // namespace vqthirdhttpmanagerpay_detail

namespace partnerpay = vqthirdhttpmanagerpay_detail;

VQZQVCardConsumeRequest VQZQVCardConsumeRequest::make(const QList<VQThirdCardCouponDetalRequest>& list)
{
    VQZQVCardConsumeRequest request;
    request.account = VQAppContext::getUsername();
    request.password = VQAppContext::getPassword();
    request.list = list;
    return request;
}

void VQThirdHttpManager::sentRequest(const std::shared_ptr<VQThirdPayRequest>& request, VoidBlock completionBlock,
                                     FailureBlock failureBlock)
{
    if (!request) {
        if (failureBlock)
            failureBlock(partnerpay::refusal(std::nullopt));
        return;
    }
    QList<partnerpay::MemberPart> parts;
    const partnerpay::MemberPart all[] = {{"coupon", request->useCouponAmount},
                                          {"vip_card", request->vipCardPayAmount},
                                          {"stored_value_card", request->storedValueCardPayAmount},
                                          {"gift_card", request->giftCardPayAmount}};
    for (const auto& part : all)
        if (partnerpay::isAmount(part.amount))
            parts << part;

    auto reversals = std::make_shared<QList<std::pair<QString, QVariantMap>>>();
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    // Each pending reply holds the chain; the chain refers to itself weakly.
    *next = [request, parts, reversals, weak = std::weak_ptr(next), completionBlock, failureBlock](qsizetype index) {
        const auto chain = weak.lock();
        if (index >= parts.size()) {
            if (completionBlock)
                completionBlock();
            return;
        }
        const auto& part = parts.at(index);
        QVariantMap body{{QStringLiteral("rs_order_no"), request->rsOrderNo},
                         {QStringLiteral("member_code"), request->memberCode},
                         {QStringLiteral("part"), QString::fromLatin1(part.name)},
                         {QStringLiteral("amount"), part.amount}};
        if (QLatin1String(part.name) == QLatin1String("coupon"))
            body.insert(QStringLiteral("coupon_code"), request->couponCode);
        partnerpay::post(QStringLiteral("zqv/member/pay"), body,
                         [body, index, reversals, chain, failureBlock](const std::optional<QJsonObject>& reply) {
                             if (!reply || partnerpay::codeOf(*reply) != partnerpay::kSuccess) {
                                 const VQError error = partnerpay::refusal(reply);
                                 partnerpay::reverse(reversals, [failureBlock, error] {
                                     if (failureBlock)
                                         failureBlock(error);
                                 });
                                 return;
                             }
                             QVariantMap undo = body;
                             undo.remove(QStringLiteral("coupon_code"));
                             undo.insert(QStringLiteral("trade_no"),
                                         partnerpay::textOf(reply->value(QStringLiteral("trade_no"))));
                             reversals->append({QStringLiteral("zqv/member/refund"), undo});
                             (*chain)(index + 1);
                         });
    };
    (*next)(0);
}

void VQThirdHttpManager::requestThirdCardConsume(const std::shared_ptr<VQThirdCardCouponRequest>& request,
                                                 CardsBlock completionBlock, CardRefusalBlock errorCompletionBlock,
                                                 FailureBlock failureBlock)
{
    if (!request) {
        if (failureBlock)
            failureBlock(partnerpay::refusal(std::nullopt));
        return;
    }
    const QList<VQThirdCardCouponDetalRequest> cards = request->getRequestCardList;
    auto consumed = std::make_shared<QList<VQThirdCardCouponDetalRequest>>();
    auto reversals = std::make_shared<QList<std::pair<QString, QVariantMap>>>();
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    const QString orderNo = request->rsOrderNo;
    *next = [cards, orderNo, consumed, reversals, weak = std::weak_ptr(next), completionBlock, errorCompletionBlock,
             failureBlock](qsizetype index) {
        const auto chain = weak.lock();
        if (index >= cards.size()) {
            if (completionBlock)
                completionBlock(*consumed);
            return;
        }
        VQThirdCardCouponDetalRequest card = cards.at(index);
        const QVariantMap body{{QStringLiteral("ctno"), card.ctno},
                               {QStringLiteral("cmoney"), card.cmoney},
                               {QStringLiteral("orderid"), orderNo}};
        partnerpay::post(
            QStringLiteral("zqv/card/consume"), body,
            [card, orderNo, index, consumed, reversals, chain, errorCompletionBlock,
             failureBlock](const std::optional<QJsonObject>& reply) mutable {
                const int code = reply ? partnerpay::codeOf(*reply) : -1;
                if (code != partnerpay::kSuccess) {
                    partnerpay::reverse(reversals, [reply, code, errorCompletionBlock, failureBlock] {
                        if (code == partnerpay::kLackOfBalance) {
                            if (errorCompletionBlock)
                                errorCompletionBlock(*reply);
                        } else if (failureBlock) {
                            failureBlock(partnerpay::refusal(reply));
                        }
                    });
                    return;
                }
                card.ticketsn = orderNo;
                card.returnOrderid = partnerpay::textOf(reply->value(QStringLiteral("orderid")));
                card.cardType = partnerpay::textOf(reply->value(QStringLiteral("cardType")));
                card.allbalance = partnerpay::textOf(reply->value(QStringLiteral("balance")));
                consumed->append(card);
                reversals->append({QStringLiteral("zqv/card/reverse"),
                                   QVariantMap{{QStringLiteral("ctno"), card.ctno},
                                               {QStringLiteral("cmoney"), card.cmoney},
                                               {QStringLiteral("orderid"), card.returnOrderid}}});
                (*chain)(index + 1);
            });
    };
    (*next)(0);
}

void VQThirdHttpManager::requestThirdCardConsume(const VQZQVCardConsumeRequest& request, FlagBlock completionBlock)
{
    QVariantList list;
    for (const auto& card : request.list)
        list << QVariantMap{{QStringLiteral("ctno"), card.ctno},           {QStringLiteral("cmoney"), card.cmoney},
                            {QStringLiteral("ticketsn"), card.ticketsn},   {QStringLiteral("returnOrderid"), card.returnOrderid},
                            {QStringLiteral("cardType"), card.cardType},   {QStringLiteral("allbalance"), card.allbalance}};
    const QVariantMap body{{QStringLiteral("account"), request.account},
                           {QStringLiteral("password"), request.password},
                           {QStringLiteral("list"), list}};
    vqfacade::call(
        VQAPIVQWla::sharedInstance(), QStringLiteral("qiguolan/consume"), body,
        [completionBlock](const QJsonObject& answer) {
            if (completionBlock)
                completionBlock(answer.value(QStringLiteral("status")).toString() == QStringLiteral("success"));
        },
        [completionBlock](const VQError&) {
            if (completionBlock)
                completionBlock(false);
        });
}
