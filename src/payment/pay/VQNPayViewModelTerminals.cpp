// The two devices beside the cash desk at the end of the actual payment: the
// Tyro terminal and the bank-card terminal, and how the card terminal's
// answer becomes the order's terminal records, its remark and merged lines.
#include "payment/pay/VQNPayViewModel.h"

#include "core/database/VQOptionDao.h"
#include "foundation/text/VQInternationalControl.h"
#include "payment/JDPOSResponse.h"
#include "payment/TyroTerminal.h"
#include "payment/VQJDPOSControl.h"
#include "payment/VQJDPayService.h"
#include "payment/VQJDPosAmountRecord.h"
#include "payment/VQPayInfo.h"
#include "payment/VQPaymentJDPosInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/pay/PayViewModelText.h"
#include "payment/pay/VQNThirdPartyPay.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/prompts/Prompts.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QPointer>

using platform::Decimal;
using payviewmodel::orZero;
using payviewmodel::tr;

namespace {

constexpr std::int32_t kTerminalCode = -1094;
constexpr std::int32_t kCardLineCode = -1045;

// A card number in an order remark keeps its last four digits only.
QString lastFour(const QString& cardNo)
{
    return cardNo.size() > 4 ? cardNo.right(4) : cardNo;
}

QString joinRemark(const QString& front, const QString& rest)
{
    return rest.isEmpty() ? front : QStringLiteral("%1,%2").arg(front, rest);
}

} // namespace

QString VQNPayViewModel::cardTerminalApplicationId()
{
    const QString value = VQOptionDao::optionValueForKey(QStringLiteral("vq_jdpos_app_id"));
    return value.isEmpty() ? QStringLiteral("jdpos") : value;
}

// ---- Tyro ----

void VQNPayViewModel::tyroPay(StepCompletion completion)
{
    if (!isTyroPayMethod() || !info || orZero(info->thirdAmount).sign() <= 0) {
        completion(false);
        return;
    }
    std::shared_ptr<VQTicketPayment> line;
    for (const auto& present : ticketpayments)
        if (present && !present->payStatus && isTyroPayWithPayMethodCode(present->payMethodCode)) {
            line = present;
            break;
        }
    const auto request = getThirdPartyPayPlus();
    if (!request || !line) {
        stopChain(tr("数据错误"));
        return;
    }
    if (cancelAllResignFirstResponderBlock)
        cancelAllResignFirstResponderBlock();
    const auto terminal = TyroTerminal::current();
    if (!terminal) {
        stopChain(tr("未设置Tyro终端"));
        return;
    }
    // One answer counts: the terminal's or the time-out, whichever comes first.
    const std::uint64_t ticket = ++tyroRequest_;
    QPointer<VQNPayViewModel> self(this);
    platform::dispatchMainAfter(TyroTerminal::kAnswerTimeoutSeconds, [self, ticket] {
        if (!self || self->tyroRequest_ != ticket)
            return;
        ++self->tyroRequest_;
        self->stopChain(tr("Tyro终端无应答，请核实后再次确认"));
    });
    terminal->purchase(request->thirdPartyPay.totalAmount, request->thirdPartyPay.ticketUid,
                       [self, ticket, line, completion](const TyroTerminal::Outcome& outcome) {
                           platform::dispatchMain([self, ticket, line, completion, outcome] {
                               if (!self || self->tyroRequest_ != ticket)
                                   return;
                               ++self->tyroRequest_;
                               if (outcome.kind != TyroTerminal::Outcome::Kind::Approved) {
                                   self->stopChain(outcome.message.isEmpty() ? tr("支付失败") : outcome.message);
                                   return;
                               }
                               line->payStatus = true;
                               completion(true);
                           });
                       });
}

// ---- Card terminal ----

void VQNPayViewModel::nextStepJDPOSPayTicketPaymentsWithAmount(const Decimal& amount, TerminalCompletion completionBlock)
{
    bool open = false;
    for (const auto& line : ticketpayments)
        if (line && line->payMethodCode == kTerminalCode && !line->payStatus)
            open = true;
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    if (!open || !order) {
        completionBlock(false, {});
        return;
    }
    const QString uid = QString::number(order->uid);
    const QString fen = (orZero(amount) * Decimal(100)).stringValue();
    auto record = std::make_shared<VQJDPosAmountRecord>();
    record->ticketUid = uid;
    record->ticketOriginalAmount = orZero(amount).stringValue();
    record->ticketTransAmount = fen;
    record->needPayTotalAmountTemp = fen;
    const QString command = QStringLiteral("payment://%1/payment?channelId=enccard&outOrderNo=%2&amount=%3")
                                .arg(cardTerminalApplicationId(), uid, fen);
    QPointer<VQNPayViewModel> self(this);
    VQJDPayService::sharedInstance().startWithJDPayMisString(
        command, 0,
        [self, record, completionBlock](const JDPOSResponse& response, std::int64_t operaterType) {
            // Stored whatever the answer, before anything else looks at it.
            VQJDPosAmountRecord answered = *record;
            answered.posReturnOriginalAmount = response.amount;
            answered.posReturnTransAmount = response.transAmount;
            answered.cardNo = response.cardNo;
            answered.transTime = response.transTime;
            (void)VQJDPOSControl::saveJDPOSAmountInfo(answered);
            platform::dispatchMain([self, response, operaterType, completionBlock] {
                if (self)
                    self->processJDPOSResponseWithOptionType(operaterType, response, completionBlock);
            });
        },
        [self] {
            platform::dispatchMain([self] {
                if (self && self->cancelAllResignFirstResponderBlock)
                    self->cancelAllResignFirstResponderBlock();
            });
        });
}

void VQNPayViewModel::processJDPOSResponseWithOptionType(std::int64_t optionType, const JDPOSResponse& response,
                                                         TerminalCompletion completionBlock)
{
    Q_UNUSED(optionType)
    const QString& code = response.responseCode;
    if (code != QStringLiteral("00")) {
        QString message;
        if (code == QStringLiteral("-998"))
            message = tr("用户取消支付");
        else if (code == QStringLiteral("-12002"))
            message = tr("支付交易处理中");
        else if (code == QStringLiteral("-997"))
            message = tr("主管密码错");
        else if (code == QStringLiteral("-11") || code == QStringLiteral("-12") || code == QStringLiteral("-12000"))
            message = tr("支付失败");
        limitPayments();
        stopChain(message);
        return;
    }
    platform::Prompts::shared().toast(QString(), tr("刷卡成功"), platform::Prompts::ToastStyle::Success, 2);
    const Decimal paid = orZero(Decimal::fromString(response.transAmount)) / Decimal(100);
    Decimal asked(0);
    for (const auto& line : ticketpayments)
        if (line && line->payMethodCode == kTerminalCode && !line->payStatus) {
            asked = asked + orZero(line->amount);
            line->amount = paid;
            line->cardNo = response.cardNo;
            line->outOrderNo = response.outOrderNo;
            line->voucherNo = response.voucherNo;
            line->payStatus = true;
        }
    if (paid < asked) {
        // The card paid less than asked: the line keeps what was paid, and the
        // cashier takes the rest another way before confirming again.
        limitPayments();
        stopChain(tr("刷卡金额不足，请用其他方式收取剩余金额"));
        return;
    }
    completionBlock(true, ticketpayments);
}

void VQNPayViewModel::processJDPOSPaymentWithTicketPayments(const Payments& payments)
{
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    if (!order)
        return;
    const auto records = transTicketPaymentJDPosWithPayments(payments);
    order->ticketpaymentsJDPos = records;
    if (!records.isEmpty())
        order->orderRemark = joinRemark(getJDPosRemark(records), order->orderRemark);
    const QString cards = getCardNoAndTransAmountFromTicketPayments(payments);
    if (!cards.isEmpty())
        order->orderRemark = joinRemark(cards, order->orderRemark);
    ticketpayments = conbineSameTicketPaymentWithPayments(payments);
}

QList<std::shared_ptr<VQPaymentJDPosInfo>> VQNPayViewModel::transTicketPaymentJDPosWithPayments(const Payments& payments)
{
    QList<std::shared_ptr<VQPaymentJDPosInfo>> records;
    for (const auto& line : payments) {
        if (!line || line->payMethodCode != kTerminalCode)
            continue;
        auto record = std::make_shared<VQPaymentJDPosInfo>();
        record->name = line->name;
        record->payMethod = line->payMethod;
        record->payMethodCode = line->payMethodCode;
        record->transAmount = orZero(line->amount).stringValue();
        record->outOrderNo = line->outOrderNo;
        record->cardNo = line->cardNo;
        record->voucherNo = line->voucherNo;
        records << record;
    }
    return records;
}

QString VQNPayViewModel::getJDPosRemark(const QList<std::shared_ptr<VQPaymentJDPosInfo>>& records)
{
    QStringList pieces;
    for (const auto& record : records)
        if (record)
            pieces << QStringLiteral("%1:%2").arg(lastFour(record->cardNo), record->transAmount);
    return pieces.join(QLatin1Char(','));
}

QString VQNPayViewModel::getCardNoAndTransAmountFromTicketPayments(const Payments& payments)
{
    QStringList pieces;
    for (const auto& line : payments)
        if (line && line->payMethodCode == kCardLineCode && !line->cardNo.isEmpty())
            pieces << QStringLiteral("%1:%2").arg(lastFour(line->cardNo), orZero(line->amount).stringValue());
    return pieces.join(QLatin1Char(','));
}

bool VQNPayViewModel::isContainsObject(const std::shared_ptr<VQTicketPayment>& line, const Payments& payments)
{
    for (const auto& present : payments)
        if (present && line && present->payMethodCode == line->payMethodCode)
            return true;
    return false;
}

VQNPayViewModel::Payments VQNPayViewModel::conbineSameTicketPaymentWithPayments(const Payments& payments)
{
    Payments merged;
    for (const auto& line : payments) {
        if (!line)
            continue;
        if (!isContainsObject(line, merged)) {
            merged << line;
            continue;
        }
        for (const auto& present : merged)
            if (present->payMethodCode == line->payMethodCode) {
                present->amount = orZero(present->amount) + orZero(line->amount);
                present->cardNo = QStringLiteral("");
                break;
            }
    }
    return merged;
}
