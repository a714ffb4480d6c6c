// The jumpers' own looks, painted into the sprite bank with the other enemy sprites: the mimic's closed
// treasure chest (kChestFrames frames, a glint crossing the lid; frame 0 plain) and its biting chest
// (kBiteFrames frames: the lid flies up on a mouth of teeth and snaps shut), the stomp slimes' landing
// dust, and the Magic Sword lying flat on the floor.
#pragma once

namespace game::enemy_spr {

void register_jumper_sprites();

}  // namespace game::enemy_spr
