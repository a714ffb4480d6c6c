// The looks of the player's special weapons: the finger, the scythe and its white ghost, the rocket, the
// static orb's shape and blade, the soul, the flying skull, the nova orb, the toxic puddle, the aura and the
// fire shot. (The laser beams are drawn as lines; their spark, the smoke and the explosion are the core's
// and the loot's effects.)
#pragma once
#include <functional>

namespace eng::art {
class Painter;
}

namespace game {

// Registers a painted sprite's geometry (origin at (xo, yo), the box `margin` inside the frame) and leaves
// every frame to `paint`, which runs the first time the frame is drawn. A sprite already painted at that
// width is kept.
void painted(int index, int frames, int w, int h, double xo, double yo, int margin,
             const std::function<void(eng::art::Painter&, int frame)>& paint, bool outline = true);

void register_weapon_art();
// The scythe's swing and hit; the other weapon sounds keep their catalogue voices.
void register_weapon_sounds();

}  // namespace game
