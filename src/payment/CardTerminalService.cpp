#include "payment/CardTerminalService.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace cardterminalservice_detail {

class Absent final : public CardTerminalService {
public:
    void prepare() override { note_.note(); }

private:
    core::AbsentServiceNote note_{"The card terminal"};
};

core::ServiceSlot<CardTerminalService>& slot()
{
    static core::ServiceSlot<CardTerminalService> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace cardterminalservice_detail

std::shared_ptr<CardTerminalService> CardTerminalService::current()
{
    return cardterminalservice_detail::slot().current();
}

void CardTerminalService::install(std::shared_ptr<CardTerminalService> service)
{
    cardterminalservice_detail::slot().install(std::move(service));
}
