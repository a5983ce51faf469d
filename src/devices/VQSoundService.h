#pragma once

#include <QStringList>

#include <cstdint>

// The system sounds of the till, by index. The installed SoundPlayer loads and
// plays them.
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

    // The one service; every request lets the player load the sounds if it
    // has not yet (the launch asks first, so they are ready before first use).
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
