/*
 * Records the last existing file asked for; an empty or missing path changes nothing. Only
 * LoadSound marks that an item's sound was chosen, and a later voice does not clear that mark.
 */
#include "scheduler/player_loads.h"

void PlayerLoads::LoadSound(const std::string& path)
{
    if (path.empty() || !exists_(path))
        return;
    last_ = path;
    soundLoaded_ = true;
}

void PlayerLoads::LoadVoice(const std::string& path)
{
    if (path.empty() || !exists_(path))
        return;
    last_ = path;
}

std::optional<SoundOrder> PlayerLoads::ToPlay() const
{
    if (last_.empty())
        return std::nullopt;
    return SoundOrder{last_, soundLoaded_};
}
