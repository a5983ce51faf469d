// Reservations with deposits kept on the cloud.

#include "api/VQNMainHttpManager.h"

#include "api/VQAPIService2.h"
#include "api/VQNMainHttpManagerSupport.h"
#include "core/options/VQAppContext.h"
#include "reservations/VQNReservationDeposit.h"
#include "reservations/VQNReservationDepositCount.h"

#include <QJsonArray>
#include <QJsonValue>

#include <utility>

namespace vqnmainhttpmanagerreservations_detail {

QVariantMap withAccount(QVariantMap body)
{
    const QString account = VQAppContext::getUsername();
    if (!account.isNull())
        body.insert(QStringLiteral("account"), account);
    return body;
}

// Nothing to send: the person is told, the caller gets the same text.
void refuseBadRecord(const VQNMainHttpManager::FailureBlock& failureBlock)
{
    const QString message = vqfacade::text("数据格式不正确");
    vqfacade::showAlert(message);
    if (failureBlock)
        failureBlock(vqfacade::localError(message));
}

void send(const char* path, const QVariantMap& body, VQNMainHttpManager::VoidBlock successBlock,
          VQNMainHttpManager::FailureBlock failureBlock)
{
    vqfacade::callShowing(
        "处理中...", VQAPIService2::sharedInstance(), QString::fromLatin1(path), withAccount(body),
        [successBlock = std::move(successBlock)](const QJsonObject&) {
            if (successBlock)
                successBlock();
        },
        std::move(failureBlock));
}

// Add and update: the record without the sale that paid it, which only
// the completion reports.
void sendRecord(const char* path, const std::shared_ptr<VQNReservationDeposit>& reservation,
                VQNMainHttpManager::VoidBlock successBlock, VQNMainHttpManager::FailureBlock failureBlock)
{
    if (!reservation) {
        refuseBadRecord(failureBlock);
        return;
    }
    QJsonObject appointment = reservation->toJson();
    appointment.remove(QStringLiteral("ticketUid"));
    send(path, QVariantMap{{QStringLiteral("appointment"), appointment.toVariantMap()}}, std::move(successBlock),
         std::move(failureBlock));
}

QString orText(const QString& text, const char* fallback)
{
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

std::optional<VQNMainHttpManager::ReservationList> reservationsOf(const QJsonValue& data)
{
    const QJsonArray list = data.toArray();
    if (list.isEmpty())
        return std::nullopt;
    VQNMainHttpManager::ReservationList reservations;
    for (const QJsonValue& element : list) {
        if (!element.isObject())
            continue;
        auto reservation = VQNReservationDeposit::fromJson(element.toObject());
        reservation->prepayAount = orText(reservation->prepayAount, "0");
        reservation->appointAmount = orText(reservation->appointAmount, "0");
        // Percent: no discount.
        reservation->appointDiscount = orText(reservation->appointDiscount, "100");
        if (reservation->products) {
            for (const auto& product : *reservation->products) {
                product->appointAmount = orText(product->appointAmount, "0");
                product->appointDiscount = orText(product->appointDiscount, "100");
            }
        }
        reservations.append(std::move(reservation));
    }
    return reservations;
}

} // namespace vqnmainhttpmanagerreservations_detail

namespace reservations = vqnmainhttpmanagerreservations_detail;

void VQNMainHttpManager::requestAddReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                      VoidBlock successBlock, FailureBlock failureBlock)
{
    reservations::sendRecord("pos/v1/appointment/addappomient", reservation, std::move(successBlock),
                             std::move(failureBlock));
}

void VQNMainHttpManager::requestUpdateReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                         VoidBlock successBlock, FailureBlock failureBlock)
{
    reservations::sendRecord("pos/v1/appointment/updateAppointment", reservation, std::move(successBlock),
                             std::move(failureBlock));
}

void VQNMainHttpManager::requestDeleteReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                         VoidBlock successBlock, FailureBlock failureBlock)
{
    // A condition without a uid would name no reservation, or all of them.
    if (!reservation || reservation->uid.isEmpty()) {
        reservations::refuseBadRecord(failureBlock);
        return;
    }
    reservations::send("pos/v1/appointment/delAppointment",
                       QVariantMap{{QStringLiteral("condition"), QVariantMap{{QStringLiteral("uid"), reservation->uid}}}},
                       std::move(successBlock), std::move(failureBlock));
}

void VQNMainHttpManager::requestCompleteReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation,
                                                           VoidBlock successBlock, FailureBlock failureBlock)
{
    if (!reservation || reservation->uid.isEmpty() || reservation->ticketUid.isEmpty()) {
        reservations::refuseBadRecord(failureBlock);
        return;
    }
    const QVariantMap condition{{QStringLiteral("uid"), reservation->uid},
                                {QStringLiteral("ticketUid"), reservation->ticketUid}};
    reservations::send("pos/v1/appointment/completeAppointment",
                       QVariantMap{{QStringLiteral("condition"), condition}}, std::move(successBlock),
                       std::move(failureBlock));
}

void VQNMainHttpManager::requestCountByDateReservationDepositWithBeginDate(const QString& beginDate,
                                                                           const QString& endDate,
                                                                           ReservationCountsBlock successBlock,
                                                                           FailureBlock failureBlock)
{
    QVariantMap body;
    if (!beginDate.isNull())
        body.insert(QStringLiteral("startTime"), beginDate);
    if (!endDate.isNull())
        body.insert(QStringLiteral("endTime"), endDate);
    vqfacade::call(
        VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/appointment/countByDate"),
        reservations::withAccount(body),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            const QJsonValue data = answer.value(QStringLiteral("data"));
            std::optional<QList<std::shared_ptr<VQNReservationDepositCount>>> counts;
            if (data.isArray()) {
                counts.emplace();
                for (const QJsonValue& element : data.toArray())
                    counts->append(VQNReservationDepositCount::fromJson(element.toObject()));
            }
            if (successBlock)
                successBlock(counts);
        },
        std::move(failureBlock));
}

void VQNMainHttpManager::requestQueryReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& condition,
                                                        ReservationsBlock successBlock, FailureBlock failureBlock)
{
    if (!condition) {
        reservations::refuseBadRecord(failureBlock);
        return;
    }
    vqfacade::callShowing(
        "处理中...", VQAPIService2::sharedInstance(), QStringLiteral("pos/v1/appointment/queryappointment"),
        reservations::withAccount(QVariantMap{{QStringLiteral("condition"), condition->toJson().toVariantMap()}}),
        [successBlock = std::move(successBlock)](const QJsonObject& answer) {
            const auto list = reservations::reservationsOf(answer.value(QStringLiteral("data")));
            if (successBlock)
                successBlock(list);
        },
        std::move(failureBlock));
}
