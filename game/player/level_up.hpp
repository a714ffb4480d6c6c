// Experience and levels: player_level_up, the chooser control_LevelUp and its three cards objLevelUpStat.
//
// The requirement ExperienceMax starts at 100 and rises by 50 at every level-up, so the step from level L
// to L + 1 needs 100 + 50 (L - 1) points; reaching level 99 sets it to 99999999. Points beyond the
// requirement are lost. Each level-up gives one status point (stats), spent on a card: "DMG+", "HP+" or
// "RATE+".
//
// control_LevelUp: made by player_level_up when none exists and by the player's room start while points
// remain; its creation makes the three cards. It has no behaviour of its own and goes with its room (the
// next room start makes a new one while points remain).
//
// objLevelUpStat events:
//   step         follows the bottom of the view, eases in (or out while leaving), sparkles, then looks at
//                every gamepad for its pick combination (GP_ACTION held, its button pressed); paused or not
//   leftPressed  the pick by the mouse or a touch
//   alarmEvent   0: the leave is over: every chooser and the card go
//   draw         the card, its title, the points left under the middle card, the gamepad hints
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"

namespace game {

// player_level_up(): one level for the local player (nothing on an online guest, whose level follows the
// host's).
void player_level_up();

class control_LevelUp : public eng::Instance {
public:
    TOWER_OBJECT(control_LevelUp)
    void create() override;
};

// The height of a pick's floating text over the player `p`: 12 px above it, or 12 px above the level-up's
// own floating text while that still shows over the player.
double pick_text_y(const eng::Instance& p);

class objLevelUpStat : public eng::Instance {
public:
    TOWER_OBJECT(objLevelUpStat)

    static constexpr int kStatDamage = 0, kStatHealth = 1, kStatRate = 2;
    static constexpr int kTextColour = eng::c_aqua;

    void create() override;
    void step() override;
    void leftPressed() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // Its kind, set by the chooser right after the creation; moves it and its start point 15 px right and
    // down.
    void set_stat(int kind);
    // Where the card stands while shown, from the current view.
    void place(double& px, double& py) const;
    // A pick by any device: accepted only while shown and while the player exists.
    bool pick();
    bool leaving() const { return eng::eq(destroy, 1); }

    double stat = 0;
    double x_to = 0, y_to = 0;
    double destroy = 0;
    double alpha = 0;
    std::string stat_text;
    double devices = 0;

private:
    void check_gamepads();
};

// The three cards' fixed titles and the gamepad hint.
const char* level_up_title(int stat);
constexpr const char* kLevelUpHint = "PRESS <ACTION> + BUTTON";

}  // namespace game
