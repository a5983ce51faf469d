#include "reservations/VQNReservationDepositManager.h"

#include "api/VQError.h"
#include "api/VQNMainHttpManager.h"
#include "core/database/VQDatabase.h"
#include "platform/dispatch/DispatchQueue.h"
#include "reservations/VQNReservationDeposit.h"
#include "reservations/VQNReservationDepositDao.h"

#include <QLoggingCategory>

namespace vqnreservationdepositmanager_detail {
Q_LOGGING_CATEGORY(lcReservations, "ledrix.reservations")
} // namespace vqnreservationdepositmanager_detail

void VQNReservationDepositManager::addReservationDepositWithBlock(
    ResultBlock block, const std::shared_ptr<VQNReservationDeposit>& reservationDeposit)
{
    VQNMainHttpManager::requestAddReservationDeposit(
        reservationDeposit,
        [block, reservationDeposit] {
            const auto copy = std::make_shared<VQNReservationDeposit>(*reservationDeposit);
            platform::dispatchGlobal([block, copy] {
                const bool saved = VQDatabase::inTransaction([&](DBConnection& db, bool& rollback) {
                    rollback = !VQNReservationDepositDao::saveData(*copy, db);
                });
                // The cloud holds the reservation either way; the local row only mirrors it.
                if (!saved)
                    qCWarning(vqnreservationdepositmanager_detail::lcReservations)
                        << "reservation not stored locally" << copy->uid;
                platform::dispatchMain([block] {
                    if (block)
                        block(true, QString());
                });
            });
        },
        [block](const VQError& error) {
            if (block)
                block(false, error.errorMessage);
        });
}
