#include "core/options/ServiceSlot.h"

Q_LOGGING_CATEGORY(lcServices, "ledrix.services")

namespace core {

void AbsentServiceNote::note()
{
    std::call_once(once_, [this] { qCInfo(lcServices, "%s is not part of this build; its calls are ignored", service_); });
}

} // namespace core
