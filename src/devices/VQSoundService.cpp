#include "devices/VQSoundService.h"

#include "devices/SoundPlayer.h"

VQSoundService::VQSoundService()
    : files_({QStringLiteral("disable.wav"), QStringLiteral("drawer.wav"), QStringLiteral("scanner.wav"),
              QStringLiteral("message_in.caf"), QStringLiteral("unlock.caf"), QStringLiteral("new_order.mp3")})
{
}

VQSoundService& VQSoundService::instance()
{
    static VQSoundService service;
    return service;
}

VQSoundService& VQSoundService::sharedInstance()
{
    SoundPlayer::current()->prepare();
    return instance();
}

void VQSoundService::playSound(std::int32_t sound)
{
    if (sound < 0 || sound >= instance().files_.size())
        return;
    SoundPlayer::current()->play(sound);
}

QStringList VQSoundService::soundFiles() const
{
    return files_;
}
