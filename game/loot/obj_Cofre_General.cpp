/*
 * Runs a chest from its hidden creation to the hand-over of its item. create() sets defaults and a
 * one-frame alarm, alarmEvent() settles the frame once ID and locked are filled in, and step()
 * does the rest: pop-in, hop, unlock or take. An ID of -1 means empty throughout. Players push x
 * and y, which step() pulls back to Xstart and Ystart, whereas other chests shift that rest
 * position itself.
 */
#include "loot/obj_Cofre_General.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "dungeon/room_memory.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/random/random.hpp"
#include "engine/store/archive.hpp"
#include "items/objItemInfo.hpp"
#include "loot/objCofreMini.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// Leaves the rush room with the puff, the chime and four rising smoke puffs.
void vanish_from_rush(obj_Cofre_General& chest) {
    stand_appear_effect(chest);
    for (int k = 0; k < 4; ++k)
        if (fx_Sprite* smoke =
                create_effect(chest, chest.x, chest.y, spr::sprFxSmoke, eng::random_range(0.3, 0.6)))
            smoke->vspeed = -eng::random_range(0.1, 0.6);
    eng::instance_destroy(&chest);
}

}  // namespace

void obj_Cofre_General::create() {
    sprite_index = spr::sprCofreGeneral;
    ID = -1;
    locked = 0;
    image_index = kFrameFull;
    image_speed = 0;
    // It starts hidden and pops up as a small chest does on its first step outside a room transition.
    visible = false;
    Xstart = x;
    Ystart = y;
    Posicion_i = global.Posicion_i;
    Posicion_j = global.Posicion_j;
    netid = network_generate_id();
    xScale = 0.5;
    yScale = 0;
    Y = 0;
    vy = 0;
    g = 0.2;
    effect = 0;
    // The one-frame delay lets whoever makes the chest set ID and locked before alarmEvent() reads
    // and sends them.
    alarm[kAlarmSetUp] = 1;
}

void obj_Cofre_General::alarmEvent(int n) {
    // The sparkle and unlock alarms are plain countdowns that step() polls, so their expiry needs
    // no action here.
    if (n != kAlarmSetUp) return;
    if (eng::eq(ID, -1)) image_index = kFrameOpen;
    if (network_is_online() && network_is_host())
        pack_send_multi(
            "itemChestSpawn",
            {{"netid", netid}, {"x", double(x)}, {"y", double(y)}, {"id", ID}, {"locked", locked}});
}

bool obj_Cofre_General::unlock() {
    obj_Jugador* p = player();
    if (!eng::truthy(locked) || !p || p->keys <= 0) return false;
    p->keys -= 1;
    eng::audio_play_sound(snd::sndDoorUnlock, 0, false);
    locked = 0;
    // step() takes nothing while this alarm runs; without it the same contact that spent the key
    // could collect the item right away.
    alarm[kAlarmUnlocked] = kUnlockHold;
    if (network_is_online() && network_is_host()) pack_send_multi("itemChestOpen", {{"netid", netid}});
    return true;
}

void obj_Cofre_General::take() {
    const double before = player_get_item(ID, 1);
    // player_get_item() gives back what the new item replaced, with 0 for nothing, which becomes
    // the chest's own -1 for empty.
    ID = eng::eq(before, 0) ? -1 : before;
    if (network_is_online()) ID = -1;
    image_index = kFrameOpen;
    // The walk covers this chest too, which is why step() checks alive() straight after take().
    if (eng::room() == rm::room_Rush)
        eng::with(obj::obj_Cofre_General,
                  [](eng::Instance& c) { vanish_from_rush(static_cast<obj_Cofre_General&>(c)); });
}

void obj_Cofre_General::step() {
    if (eng::instance_exists(obj::fxTransition2)) return;
    // 1. The appearance.
    if (!visible) {
        visible = true;
        stand_appear_effect(*this);
        vy = -3;
    }
    // 2. The sparkle, while it shows its first frame.
    if (eng::eq(image_index, kFrameFull) && alarm[kAlarmSparkle] <= 0) {
        const double sx = x + eng::random_range(-14, 14), sy = y + eng::random_range(-14, 14);
        if (fx_Sprite* s = create_effect(*this, sx, sy, spr::sprChestSparkle, eng::random_range(0.1, 0.3)))
            s->depth = depth - 1;
        // Half of the choices give 15 frames, a third 20 and a sixth 30, so the sparkles keep an
        // uneven beat.
        alarm[kAlarmSparkle] = eng::choose({15, 15, 15, 20, 20, 30});
    }
    // 3. The pop-in.
    xScale = approach(xScale, 1, 0.02);
    // At 0.025 a step this takes about 40 steps; the value grows evenly here and is bent into a
    // bounce only in draw().
    if (yScale < 1) yScale += 0.025;
    // 4. The take or the unlock.
    if (!eng::eq(ID, -1) && alarm[kAlarmUnlocked] <= 0 && item_hand_over_ready(*this, kTakeGap)) {
        if (!eng::truthy(locked)) {
            take();
            if (!alive()) return;
        } else {
            unlock();
        }
    }
    // 5. The hop.
    if (chest_hop(Y, vy, g)) {
        eng::audio_stop_sound(snd::sprSpikeBlockHit);
        eng::audio_play_sound(snd::sprSpikeBlockHit, 0, false);
    }
    // 6-7. Depth, and the drift home.
    depth = -(y + 5);
    x = tween_to(x, Xstart, 20);
    y = tween_to(y, Ystart, 20);
    // 8. The appearance once more, the first time outside a transition.
    if (eng::eq(effect, 0)) {
        stand_appear_effect(*this);
        effect = 1;
    }
}

void obj_Cofre_General::onPlayer(eng::Instance& who) {
    if (eng::instance_exists(obj::fxTransition2)) return;
    const double dir = eng::point_direction(who.x, who.y, x, y);
    x += eng::lengthdir_x(0.5, dir);
    y += eng::lengthdir_y(0.5, dir);
}

void obj_Cofre_General::onChest(obj_Cofre_General& other) {
    if (eng::instance_exists(obj::fxTransition2)) return;
    double dir = eng::point_direction(other.Xstart, other.Ystart, Xstart, Ystart);
    // Two chests resting on the very same spot would both step the same way: the older steps left, the
    // newer right.
    if (eng::eq(other.Xstart, Xstart) && eng::eq(other.Ystart, Ystart)) dir = id < other.id ? 180 : 0;
    const double dx = eng::lengthdir_x(0.5, dir), dy = eng::lengthdir_y(0.5, dir);
    // Each axis is tested alone, so a chest blocked sideways can still slide up or down. The
    // second test already uses the new Xstart.
    if (place_free(Xstart + dx, Ystart)) Xstart += dx;
    if (place_free(Xstart, Ystart + dy)) Ystart += dy;
}

void obj_Cofre_General::leftPressed() {
    if (!eng::eq(ID, -1)) show_item_info(ID);
}

void obj_Cofre_General::roomEnd() {
    // Stores where the chest stands now, which may be a little off its rest position after a push.
    room_memory_append_item_chest(Posicion_i, Posicion_j, x, y, ID, locked);
}

void obj_Cofre_General::draw() {
    eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 8, 1, 1, 0, eng::c_black, 0.3);
    // The lock overrides the frame only for drawing; image_index keeps its value, so a full chest
    // sparkles even while locked.
    const double frame = eng::truthy(locked) ? kFrameLocked : double(image_index);
    eng::draw_sprite_ext(sprite_index, frame, x, y + Y + 8, xScale, ease("easeoutbounce", yScale), 0,
                         image_blend, image_alpha);
}

void obj_Cofre_General::drawEnd() {
    if (eng::eq(ID, -1) || eng::truthy(locked) || !visible) return;
    bob.draw(ID, x, y + Y);
}

void obj_Cofre_General::fields(eng::Archive& a) {
    a("ID", ID)("locked", locked)("netid", netid)("Posicion_i", Posicion_i)("Posicion_j", Posicion_j)(
        "Xstart", Xstart)("Ystart", Ystart)("xScale", xScale)("yScale", yScale)("Y", Y)("vy", vy)("g", g)(
        "effect", effect);
    bob.fields(a);
}

}  // namespace game
