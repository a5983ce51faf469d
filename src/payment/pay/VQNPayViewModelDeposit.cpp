// The hand-over of a screen that holds a reservation: the deposit is added to
// the cloud as a reservation (no sale order), or the final payment completes
// the reservation on the cloud and then the sale, with the deposit as a line.
#include "payment/pay/VQNPayViewModel.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/VQDatabase.h"
#include "core/database/VQOptionDao.h"
#include "members/VQMember.h"
#include "payment/VQPayInfo.h"
#include "payment/VQTicketPayment.h"
#include "payment/complete/VQNPayCompleteManager.h"
#include "payment/pay/PayViewModelText.h"
#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "printing/VQReservationDepositPrint.h"
#include "promotion/VQPromotionCouponHelper.h"
#include "reservations/VQNReservationDeposit.h"
#include "reservations/VQNReservationDepositDao.h"
#include "reservations/VQNReservationDepositManager.h"
#include "reservations/VQNReservationOrderStatusDao.h"
#include "sale/order/VQOrder.h"
#include "sale/order/VQOrderManager.h"

#include <QLoggingCategory>
#include <QPointer>

using platform::Decimal;
using payviewmodel::tr;

namespace vqnpayviewmodeldeposit_detail {

Q_LOGGING_CATEGORY(lcDeposit, "ledrix.payment.deposit")

void alertOK(const QString& message)
{
    platform::Prompts::shared().alert({QString(), message, {{tr("OK")}}}, [](int) {});
}

} // namespace vqnpayviewmodeldeposit_detail

namespace depositstep = vqnpayviewmodeldeposit_detail;

void VQNPayViewModel::processReservationDeposit()
{
    if (!reservationDeposit) {
        stopChain();
        return;
    }
    QPointer<VQNPayViewModel> self(this);
    const auto member = orderManager ? orderManager->getMember() : nullptr;

    if (isReservationDepositReceiptPrepayAount()) {
        auto& deposit = *reservationDeposit;
        deposit.localOrderNo = info ? info->externalOrderNo : QString();
        if (member)
            deposit.customerUid = QString::number(member->uid);
        for (const auto& line : ticketpayments)
            if (line) {
                deposit.payMethod = line->payMethod;
                deposit.payMethodCode = line->payMethodCode;
                break;
            }
        const auto forPrinting = std::make_shared<VQNReservationDeposit>(deposit);
        VQNReservationDepositManager::addReservationDepositWithBlock(
            [self, forPrinting](bool succeeded, const QString& message) {
                if (!self)
                    return;
                if (!succeeded) {
                    self->stopChain(message);
                    return;
                }
                // Taken once: a later press does not add the reservation again.
                self->handedOver_ = true;
                if (self->addReservationDepositCompletionBlock)
                    self->addReservationDepositCompletionBlock(true, QString());
                if (self->payCompleteBlock)
                    self->payCompleteBlock();
                if (VQOptionDao::statusForKey(QStringLiteral("OPTION_IS_PRINT_RECEIPT"), true))
                    VQReservationDepositPrint(forPrinting, platform::Clock::now()).print();
                depositstep::alertOK(tr("预定成功"));
            },
            reservationDeposit);
        return;
    }

    // Final payment.
    const auto order = orderManager ? orderManager->getOrder() : nullptr;
    if (!order || !info) {
        stopChain(tr("数据错误"));
        return;
    }
    const auto copy = std::make_shared<VQNReservationDeposit>(*reservationDeposit);
    copy->ticketUid = QString::number(order->uid);
    const std::int64_t orderUid = order->uid;
    std::shared_ptr<VQNReservationOrderStatus> open;
    const bool cleaned = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
        for (const auto& row : VQNReservationOrderStatusDao::findAllWithDB(db)) {
            if (row->appointmentTicketUID == orderUid && row->updateComplete == 0) {
                open = row;
            } else if (row->updateComplete == 1
                       && !VQNReservationOrderStatusDao::deleteWithReservationUid(row->reservationUid, db)) {
                rollback = true;
                return;
            }
        }
    });
    if (!cleaned)
        qCWarning(depositstep::lcDeposit) << "completed reservation rows not cleared";

    const QString prepay = reservationDeposit->prepayAount;
    VQNMainHttpManager::requestCompleteReservationDeposit(
        copy,
        [self, copy, open, prepay] {
            if (!self)
                return;
            copy->status = 1;
            const bool stored = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
                bool ok = VQNReservationDepositDao::saveData(*copy, db);
                if (ok && open) {
                    open->updateComplete = 1;
                    ok = VQNReservationOrderStatusDao::saveData(*open, db);
                }
                rollback = !ok;
            });
            if (!stored)
                qCWarning(depositstep::lcDeposit) << "completed reservation not stored locally" << copy->uid;
            if (self->handedOver_)
                return;
            clearZeroAmountPayment(self->info->ticketpayments);
            auto line = std::make_shared<VQTicketPayment>();
            line->name = QStringLiteral("预定金");
            line->payMethod = QStringLiteral("预定金");
            line->payMethodCode = 54;
            line->amount = payviewmodel::amountOf(prepay);
            self->info->ticketpayments << line;
            self->onlineOrder = nullptr;
            self->handedOver_ = true;
            self->payCompleteManager()->payComplete();
            VQPromotionCouponHelper::clearPromotionCoupons();
        },
        [self](const VQError& error) {
            if (self)
                self->stopChain(error.errorMessage);
        });
}
