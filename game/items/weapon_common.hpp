// What the player's special weapons share: the pause and transition tests, the steering with inertia and a
// dead zone, the enemies and props a line crosses, and the prop-hit sounds.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"

namespace game {

class parent_Bullet;

bool weapon_paused();           // the global pause flag is set
bool weapon_room_transition();  // a room transition (fxTransition2) runs
bool weapon_sticks_exist();     // both input sticks exist
bool weapon_in_boss_intro();    // the boss introduction room
// Turning with inertia: when the shorter angle from `angle` to `aim` is more than 5 degrees, `spd` moves by
// 1 toward it; then angle + spd and spd x 0.9.
void weapon_turn(double& angle, double& spd, double aim);
// Every enemy whose shape (precise) or box crosses the segment, in creation order.
std::vector<eng::Instance*> enemies_on_line(const eng::Instance& self, double x1, double y1, double x2,
                                            double y2, bool precise);
// A beam's props: the first breakable prop on the segment is broken; with item 53 held the first spikes
// too. The shot survives both unless it is destroyable.
void beam_props(parent_Bullet& shot, double x1, double y1, double x2, double y2);
// One of the three prop-hit sounds, at random.
void play_prop_hit_sound();

}  // namespace game
