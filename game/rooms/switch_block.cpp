#include "rooms/switch_block.hpp"

#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/store/archive.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/room_props.hpp"

namespace game {

void SwitchBlock::start(int sprite, bool raised) {
    sprite_index = sprite;
    image_speed = 0;
    image_index = raised ? 0 : 4;
    solid = raised;
    Abierto = raised ? 1 : 0;
    pushed = 0;
    depth = raised ? -double(y) : kFlatHazardDepth;
    // Every switch block of a room is made in the same frame, so their timers run in step.
    alarm[0] = kPeriod;
}

void SwitchBlock::alarmEvent(int n) {
    if (n != 0) return;
    alarm[0] = kPeriod;
    if (eng::eq(Abierto, 1)) {
        Abierto = 0;
        solid = false;
    } else {
        Abierto = 1;
        solid = true;
    }
    // A room of switch blocks clicks once per switch.
    if (!eng::audio_is_playing(snd::snd_Interruptor)) eng::audio_play_sound(snd::snd_Interruptor, 0, false);
}

void SwitchBlock::step() {
    if (!player()) return;
    depth = lies_flat() ? kFlatHazardDepth : -double(y);
    const bool raised = eng::eq(Abierto, 1);
    if (raised && eng::eq(image_index, 4)) image_speed -= kFrameSpeed;
    if (!raised && eng::eq(image_index, 0)) image_speed = kFrameSpeed;
    if (raised && image_index <= 0.2) {
        image_index = 0;
        image_speed = 0;
    }
    if (!raised && image_index >= 3.8) {
        image_index = 4;
        image_speed = 0;
    }
    // Held flat: the rise the timer may have begun this frame is not shown either.
    if (eng::truthy(pushed) || player_has_item(ITEM_GET_DOWN)) {
        Abierto = 0;
        solid = false;
        image_index = 4;
        image_speed = 0;
    }
}

void SwitchBlock::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("Abierto", Abierto)("pushed", pushed);
}

}  // namespace game
