#include "push/VQNNotifiCationsManager.h"

#include "push/MessageCentreService.h"

#include <utility>

void VQNNotifiCationsManager::queryNotifiCationsWithCompletionBlock(std::function<void()> completion)
{
    MessageCentreService::current()->queryNotifiCations(std::move(completion));
}
