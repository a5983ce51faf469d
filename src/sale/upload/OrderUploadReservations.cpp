#include "sale/upload/OrderUploadReservations.h"

#include <mutex>

namespace orderuploadreservations_detail {
std::mutex mutex;
std::shared_ptr<OrderUploadReservations> installed;
} // namespace orderuploadreservations_detail

void OrderUploadReservations::install(std::shared_ptr<OrderUploadReservations> store)
{
    using namespace orderuploadreservations_detail;
    std::lock_guard lock(mutex);
    installed = std::move(store);
}

std::shared_ptr<OrderUploadReservations> OrderUploadReservations::current()
{
    using namespace orderuploadreservations_detail;
    std::lock_guard lock(mutex);
    return installed;
}
