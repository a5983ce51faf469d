#pragma once

#include <functional>

// The store's notices from the cloud. The installed MessageCentreService
// fetches them.
class VQNNotifiCationsManager {
public:
    // The completion, when given, runs later on the main thread.
    static void queryNotifiCationsWithCompletionBlock(std::function<void()> completion);

    VQNNotifiCationsManager() = delete;
};
