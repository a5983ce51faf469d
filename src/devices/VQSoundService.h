#pragma once

#include <QStringList>

#include <cstdint>

// The system sounds of the till. Until the sound support is built this
// stand-in knows the sounds by name and records what it is asked to play.
class VQSoundService {
public:
    enum Sound : std::int32_t {
        Disable = 0,
        Drawer = 1,
        Scanner = 2,
        MessageIn = 3,
        Unlock = 4,
        NewOrder = 5,
    };

    // Created on first use with the six sounds loaded.
    static VQSoundService& sharedInstance();
    // Plays the sound without waiting for it; an unknown index plays nothing.
    static void playSound(std::int32_t sound);

    // The sound files by index: "disable.wav", "drawer.wav", ...
    QStringList soundFiles() const;

private:
    VQSoundService();
    static VQSoundService& instance();
    QStringList files_;
};
