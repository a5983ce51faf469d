#pragma once

#include <QString>

#include <functional>
#include <memory>

struct VQNReservationDeposit;

// Reservations as the sale and pay screens use them: the least they call so
// far, adding a reservation whose deposit was just taken.
class VQNReservationDepositManager {
public:
    using ResultBlock = std::function<void(bool succeeded, const QString& message)>;

    // YES for any reservation object.
    static bool isReservationDeposit(const std::shared_ptr<VQNReservationDeposit>& reservation)
    {
        return reservation != nullptr;
    }
    // Adds the reservation on the cloud; on success stores a copy locally (one
    // transaction, off the main thread) and answers YES with no message on the
    // main queue; on failure NO with the error's message.
    static void addReservationDepositWithBlock(ResultBlock block,
                                               const std::shared_ptr<VQNReservationDeposit>& reservationDeposit);

    VQNReservationDepositManager() = delete;
};
