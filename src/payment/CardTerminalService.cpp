#include "payment/CardTerminalService.h"

#include "core/options/ServiceSlot.h"
#include "foundation/text/VQInternationalControl.h"
#include "platform/prompts/Prompts.h"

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

void CardTerminalService::start(const QString&, std::int64_t, ResponseBlock, ConnectBlock)
{
    // No link to a terminal: the cashier is told to set one up.
    platform::Prompts::shared().toast(
        QString(), VQInternationalControl::localizedText(QStringLiteral("请重扫京东POS机连接二维码")),
        platform::Prompts::ToastStyle::Info, 2);
}

std::shared_ptr<CardTerminalService> CardTerminalService::current()
{
    return cardterminalservice_detail::slot().current();
}

void CardTerminalService::install(std::shared_ptr<CardTerminalService> service)
{
    cardterminalservice_detail::slot().install(std::move(service));
}
