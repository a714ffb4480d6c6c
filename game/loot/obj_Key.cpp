#include "loot/obj_Key.hpp"

#include "assets.hpp"
#include "frontend/frontend_fields.hpp"

namespace game {

void obj_Key::create() {
    sprite_index = spr::sprKey;
    parent_Pickup::create();
    kind_create(0.25, 1, 0);
}

double& obj_Key::counter(loot_link::LootPlayer& p) {
    return p.performer->keys;
}
int obj_Key::appear_sound() const {
    return snd::sndKeyDrop;
}

}  // namespace game
