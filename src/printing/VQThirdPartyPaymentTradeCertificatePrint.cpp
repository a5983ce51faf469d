#include "printing/VQThirdPartyPaymentTradeCertificatePrint.h"

#include "printing/VQValidateOnlinePayment.h"

#include <mutex>
#include <utility>

namespace vqthirdpartycertificate_detail {

std::mutex& mutex()
{
    static std::mutex instance;
    return instance;
}

QList<std::shared_ptr<const VQValidateOnlinePayment>>& jobs()
{
    static QList<std::shared_ptr<const VQValidateOnlinePayment>> instance;
    return instance;
}

} // namespace vqthirdpartycertificate_detail

VQThirdPartyPaymentTradeCertificatePrint::VQThirdPartyPaymentTradeCertificatePrint(
    std::shared_ptr<VQValidateOnlinePayment> model)
    : model(std::move(model))
{ }

void VQThirdPartyPaymentTradeCertificatePrint::print()
{
    using namespace vqthirdpartycertificate_detail;
    if (!model)
        return;
    auto copy = std::make_shared<const VQValidateOnlinePayment>(*model);
    std::lock_guard lock(mutex());
    jobs().append(std::move(copy));
}

QList<std::shared_ptr<const VQValidateOnlinePayment>> VQThirdPartyPaymentTradeCertificatePrint::printed()
{
    using namespace vqthirdpartycertificate_detail;
    std::lock_guard lock(mutex());
    return jobs();
}

void VQThirdPartyPaymentTradeCertificatePrint::clearPrinted()
{
    using namespace vqthirdpartycertificate_detail;
    std::lock_guard lock(mutex());
    jobs().clear();
}
