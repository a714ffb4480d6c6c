#include "loot/obj_BossKey.hpp"

#include "assets.hpp"
#include "dungeon/player_floor_fields.hpp"

namespace game {

void obj_BossKey::create() {
    sprite_index = spr::sprBossKey;
    parent_Pickup::create();
    kind_create(0.25, 1, 0);
    loot_link::steam_unlock("L_BOSSKEY");
}

bool obj_BossKey::take(loot_link::LootPlayer& p, PickupFeedback& fb) {
    p.floor->bosskey = 1;
    fb.sound = snd::sndPickupGet;
    fb.text = loot_link::lang(7508);
    fb.colour = 4235519;
    return true;
}

int obj_BossKey::appear_sound() const {
    return snd::sndKeyDrop;
}

}  // namespace game
