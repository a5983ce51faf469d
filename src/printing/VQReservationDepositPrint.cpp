#include "printing/VQReservationDepositPrint.h"

#include "reservations/VQNReservationDeposit.h"

#include <mutex>
#include <utility>

namespace vqreservationdepositprint_detail {

std::mutex& mutex()
{
    static std::mutex instance;
    return instance;
}

QList<VQReservationDepositPrint::Job>& jobs()
{
    static QList<VQReservationDepositPrint::Job> instance;
    return instance;
}

} // namespace vqreservationdepositprint_detail

VQReservationDepositPrint::VQReservationDepositPrint(std::shared_ptr<VQNReservationDeposit> model,
                                                     const QDateTime& date)
    : model(std::move(model)), date(date)
{
}

void VQReservationDepositPrint::print()
{
    using namespace vqreservationdepositprint_detail;
    if (!model)
        return;
    Job job{std::make_shared<const VQNReservationDeposit>(*model), date};
    std::lock_guard lock(mutex());
    jobs().append(std::move(job));
}

QList<VQReservationDepositPrint::Job> VQReservationDepositPrint::printed()
{
    using namespace vqreservationdepositprint_detail;
    std::lock_guard lock(mutex());
    return jobs();
}

void VQReservationDepositPrint::clearPrinted()
{
    using namespace vqreservationdepositprint_detail;
    std::lock_guard lock(mutex());
    jobs().clear();
}
