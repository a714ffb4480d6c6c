// What the front end's catalogues, progression store and menus reach outside themselves: achievements,
// sounds, the unlock notices and the input test of the player's gamepad bindings. Every such access goes
// through this one file, so that each link is made in one place and the owner of the real thing replaces
// the body here.
#pragma once
#include <string>
#include <vector>

namespace game::frontend_link {

// Sets the named achievement once while the Steam client runs; nothing otherwise.
void steam_unlock(const std::string& name);

// Stops the sound if it is playing, then plays it once.
void sound_restart(int snd);
// Plays a sound once.
void sound_play(int snd);
// Stops every sound that is playing.
void sound_stop_all();

// The notice that a character has become playable (objCharacterUnlock with its playerID).
void show_character_unlock(double character);
// The general unlock notice (objUnlock) with a sprite and a text.
void show_unlock(int spr, const std::string& text);

// 1 when any of the twelve bound action buttons that is not -1 was pressed in this step on that gamepad.
bool gp_any_pressed(int device);

// Whether the program runs on Android.
bool os_is_android();

// What the links whose owners are not in the build yet did, for tests to look at.
struct StandIns {
    std::vector<double> character_notices;  // playerIDs, in order
    std::vector<std::string> notices;       // texts of the general notices
};
StandIns& stand_ins();

}  // namespace game::frontend_link
