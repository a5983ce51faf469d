#include "push/MessageCentreService.h"

#include "core/options/ServiceSlot.h"
#include "platform/dispatch/DispatchQueue.h"

#include <utility>

namespace messagecentreservice_detail {

class Absent final : public MessageCentreService {
public:
    void queryNotifiCations(std::function<void()> completion) override
    {
        note_.note();
        if (completion)
            platform::dispatchMain(std::move(completion));
    }

private:
    core::AbsentServiceNote note_{"The message centre"};
};

core::ServiceSlot<MessageCentreService>& slot()
{
    static core::ServiceSlot<MessageCentreService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace messagecentreservice_detail

std::shared_ptr<MessageCentreService> MessageCentreService::current()
{
    return messagecentreservice_detail::slot().current();
}

void MessageCentreService::install(std::shared_ptr<MessageCentreService> service)
{
    messagecentreservice_detail::slot().install(std::move(service));
}
