#pragma once

#include <functional>
#include <memory>

// The message centre (the store's notices from the cloud), as the rest of the
// system reaches it (through VQNNotifiCationsManager). The push subsystem
// installs it at start and removes it at exit.
class MessageCentreService {
public:
    virtual ~MessageCentreService() = default;

    // Fetches the notices; the completion, when given, runs later on the main
    // thread, whether the query succeeded or not.
    virtual void queryNotifiCations(std::function<void()> completion) = 0;

    // What is installed; while nothing is, one that answers every query as a
    // failed one and says once that it is absent.
    static std::shared_ptr<MessageCentreService> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<MessageCentreService> service);
};
