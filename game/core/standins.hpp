// Calls the boot and the save file make into subsystems that are not in the build yet. Each does the least
// its callers here need; the owning subsystem replaces it (and removes it from this file and from the
// stand-in list in docs/ARCHITECTURE.md).
#pragma once
#include <string>

#include "objects.hpp"
#include "engine/core/instance.hpp"

namespace game {

// The pet catalogue's count: Numero_De_Pets unless it is -1, else 95.
int count_pets();
// The character unlock: writes the character's "SC<id>" / "0" = 1 and its cache, grants the achievement
// of characters 1 to 9; nothing during a challenge run unless the id is 7. (The unlock notice is pending.)
void unlock_character(double id);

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
