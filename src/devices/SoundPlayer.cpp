#include "devices/SoundPlayer.h"

#include "core/options/ServiceSlot.h"

#include <utility>

namespace soundplayer_detail {

class Absent final : public SoundPlayer {
public:
    void prepare() override { note_.note(); }
    void play(std::int32_t) override { note_.note(); }

private:
    core::AbsentServiceNote note_{"Sound"};
};

core::ServiceSlot<SoundPlayer>& slot()
{
    static core::ServiceSlot<SoundPlayer> slot(std::make_shared<Absent>());
    return slot;
}

} // namespace soundplayer_detail

std::shared_ptr<SoundPlayer> SoundPlayer::current()
{
    return soundplayer_detail::slot().current();
}

void SoundPlayer::install(std::shared_ptr<SoundPlayer> player)
{
    soundplayer_detail::slot().install(std::move(player));
}
