#pragma once

#include <cstdint>
#include <memory>

// Plays the till's sounds, as the rest of the system reaches it (through
// VQSoundService). The sound support installs its player at start and removes
// it at exit.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Asked each time the shared sound service is requested (the launch does
    // it first); loads the sounds on the first request only.
    virtual void prepare() = 0;
    // Plays one of VQSoundService's sounds without waiting for it.
    virtual void play(std::int32_t sound) = 0;

    // What is installed; while nothing is, one that does nothing and says so once.
    static std::shared_ptr<SoundPlayer> current();
    // Thread-safe; nullptr removes.
    static void install(std::shared_ptr<SoundPlayer> player);
};
