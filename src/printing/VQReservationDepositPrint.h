#pragma once

#include <QDateTime>
#include <QList>

#include <memory>

struct VQNReservationDeposit;

// The slip of a reservation with its deposit. Its layout is not built yet:
// `print` records the job, so the decision to print is kept and seen.
class VQReservationDepositPrint {
public:
    VQReservationDepositPrint(std::shared_ptr<VQNReservationDeposit> model, const QDateTime& date);
    void print();

    std::shared_ptr<VQNReservationDeposit> model;
    QDateTime date;

    struct Job {
        std::shared_ptr<const VQNReservationDeposit> model;
        QDateTime date;
    };
    // The slips asked for so far, oldest first.
    static QList<Job> printed();
    static void clearPrinted();
};
