#pragma once

#include <functional>

// The store's notices from the cloud. Until the message centre is built this
// stand-in records the query and answers it as a failed one.
class VQNNotifiCationsManager {
public:
    // The completion, when given, runs later on the main thread.
    static void queryNotifiCationsWithCompletionBlock(std::function<void()> completion);

    VQNNotifiCationsManager() = delete;
};
