#pragma once

// The poll sync's start data (user default "PollInitData").
class VQPollSyncInitDataControl {
public:
    // Forgets it, in memory and in the user defaults.
    static void clearPollInitData();

    VQPollSyncInitDataControl() = delete;
};
