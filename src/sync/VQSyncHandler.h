#pragma once

// Data synchronisation. Until it is built this stand-in only records its
// creation calls; the tables it will create come with it.
class VQSyncHandler {
public:
    static VQSyncHandler& sharedInstance();

private:
    VQSyncHandler() = default;
};
