#include "push/screens/RootNavigationReminders.h"

#include "core/screens/RootNavigationHooks.h"
#include "core/screens/VQViewManager.h"
#include "devices/VQSoundService.h"
#include "orders/VQOrderNotice.h"
#include "orders/VQOrderNoticeDao.h"
#include "push/screens/VQNMessageRemindingView.h"

#include <memory>

void installRootNavigationReminders()
{
    RootNavigationHooks hooks;
    hooks.playMessageSound = [] { VQSoundService::playSound(VQSoundService::MessageIn); };
    hooks.hasUndeliveredOrder = [] {
        for (const std::shared_ptr<VQOrderNotice>& notice : VQOrderNoticeDao::findAllNoDelivery()) {
            if (!notice->isDelivery)
                return true;
        }
        return false;
    };
    hooks.makeReminder = [](const QString& detail, std::function<void()> confirm,
                            std::function<void()> cancel) -> QWidget* {
        auto* reminder = VQViewManager::loadViewOfClass<VQNMessageRemindingView>();
        if (reminder)
            reminder->showTitle(QString(), detail, std::move(confirm), std::move(cancel));
        return reminder;
    };
    RootNavigationHooks::install(std::move(hooks));
}
