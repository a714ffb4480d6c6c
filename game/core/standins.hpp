// Calls the boot and the save file make into subsystems that are not in the build yet. Each does the least
// its callers here need; the owning subsystem replaces it (and removes it from this file and from the
// stand-in list in docs/ARCHITECTURE.md).
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// Audio: the music group loaded, the gains of the master and the two groups, stopping every sound.
void audio_load_music_group();
void audio_set_gains(double master, double effects, double music);
void audio_stop_all();

// The ghost-name fetcher (its behaviour belongs to the online services).
class objPlayerNamesUpdate : public eng::Instance {
public:
    TOWER_OBJECT(objPlayerNamesUpdate)
};

}  // namespace game
