// The Steam glue: turning the Steam features on once the client is ready, granting achievements, and the
// controller that serves screenshot requests. global.STEAM tells the rest of the game whether the features
// are on; it moves once from 0 to 1 and stays there.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// Turns the features on when STEAM is 0 and the client is initialised, its statistics are ready and its
// overlay is enabled (sets STEAM 1 and STEAMID).
void steam_enable();
// Grants an achievement once: every request is noted in the game log, then granted only while the
// features are on and the achievement is not yet set.
void steam_unlock(const std::string& name);
// "themurkmawstower_" + the time since the program started in microseconds + ".png".
std::string screenshot_file_name();

// Runs every frame for the program's whole life (persistent, made by the boot). With the features on it
// saves a screenshot whenever the client asks for one and hands it over; otherwise it tries to turn them on,
// and the screenshot key F12 saves the same file into the data folder without the client.
class control_Steam : public eng::Instance {
public:
    TOWER_OBJECT(control_Steam)
    void create() override;
    void step() override;
};

}  // namespace game
