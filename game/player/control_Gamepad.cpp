/*
 * Shares the connected pads out between the player and the local companions. An alarm recounts the
 * pads and frees those that have gone, while step looks for a pad in use, hands it to a player
 * without one and runs the counter by which a companion joins. Ownership is kept in each owner's
 * controlledBy, where -1 means no pad, and alongside it through gp_assign and gp_release, so the
 * two must change together.
 */
#include "player/control_Gamepad.hpp"

#include <vector>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/notices.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/store/archive.hpp"
#include "player/gamepad.hpp"
#include "player/obj_Jugador.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

// Gathered afresh at each call, so a companion created or removed in between is taken into
// account.
std::vector<GamepadOwner*> companions() {
    std::vector<GamepadOwner*> out;
    for (eng::Instance* i : eng::world().list(obj::obj_LocalPlayer))
        if (auto* o = dynamic_cast<GamepadOwner*>(i)) out.push_back(o);
    return out;
}

bool companion_drives(int slot) {
    for (GamepadOwner* c : companions())
        if (eng::eq(c->controlledBy, slot)) return true;
    return false;
}

}  // namespace

void ensure_gamepad_controller() {
    if (eng::instance_number(obj::control_Gamepad) == 0) eng::instance_create<control_Gamepad>(0, 0);
}

void control_Gamepad::create() {
    persistent = true;
    visible = false;
    // Counts at once, because step relies on devices_connected and the first alarm is 300 frames
    // away.
    recount();
    alarm[0] = kRecountFrames;
}

void control_Gamepad::alarmEvent(int n) {
    if (n != 0) return;
    recount();
    // The alarm fires once per setting, so it is set again here to keep the recount going.
    alarm[0] = kRecountFrames;
}

void control_Gamepad::recount() {
    int n = 0;
    for (int slot = 0; slot < eng::kGamepadSlots; ++slot)
        if (eng::gamepad_is_connected(slot)) ++n;
    // The count is stored before the player is looked up, so it stays current even when there is
    // no player; pads are freed only when there is one.
    devices_connected = n;
    obj_Jugador* p = player();
    if (!p) return;
    for (int slot = 0; slot < eng::kGamepadSlots; ++slot) {
        if (eng::gamepad_is_connected(slot)) continue;
        if (eng::eq(p->controlledBy, slot)) {
            gp_release(slot);
            p->controlledBy = -1;
        }
        for (GamepadOwner* c : companions())
            if (eng::eq(c->controlledBy, slot)) {
                gp_release(slot);
                c->controlledBy = -1;
            }
    }
}

void control_Gamepad::step() {
    obj_Jugador* p = player();
    if (!p) return;  // 1
    // 2. The examined pad: the lowest slot holding any mapped button.
    int examined = -1;
    for (int slot = 0; slot < eng::kGamepadSlots && examined < 0; ++slot)
        if (gp_any(slot)) examined = slot;
    const bool alone = eng::eq(devices_connected, 1) && companions().empty();
    // devices_connected can be up to one recount old, so a pad plugged in while the count is 0 is
    // not handed out until the next recount.
    if (examined >= 0 && (alone || devices_connected > 1)) {
        global.gamepadEnabled = 1;
        // A pad that drives a companion stays the companion's.
        if (eng::eq(p->controlledBy, -1) && !companion_drives(examined)) {
            p->controlledBy = examined;
            gp_assign(examined);
        }
    }
    // 3. The mouse (or a touch) takes over.
    if (eng::mouse_check_button(eng::mb_left)) global.gamepadEnabled = 0;
    // 4. The join: hold pause on a pad of one's own.
    bool holds_pause = examined >= 0 && is_binding(global.GP_PAUSE) &&
                       eng::gamepad_button_check(examined, int(global.GP_PAUSE));
    // A pad already assigned cannot call in a companion, except when it is the only pad and no
    // companion exists.
    if (holds_pause && (!gp_check_assigned(examined) || alone)) {
        // Each held frame adds 2 and each other frame takes 1 away, so a short slip does not lose
        // all progress. From 0 the join comes on frame 181, when the counter reaches 362 and
        // passes 360.
        local_player_spawn += 2;
        if (local_player_spawn > kJoinThreshold) {
            // With a single pad the player gives it up to the companion. The companion_drives test
            // above then keeps the player from taking it back on the next frame.
            if (eng::eq(devices_connected, 1)) p->controlledBy = -1;
            local_player_spawn = 0;
            eng::audio_play_sound(snd::sndChestAppears, 0, false);
            if (auto* mate = dynamic_cast<GamepadOwner*>(create_if_known(p->x, p->y, obj::obj_LocalPlayer)))
                mate->controlledBy = examined;
            gp_assign(examined);
            for (int k = 0; k < 2; ++k)
                if (eng::Instance* f = create_effect(*this, p->x, p->y, spr::sprFxShield, 0.5))
                    f->depth = -1000;
            const eng::View& v = eng::view();
            create_map_text(v.x + v.w / 2, v.y + v.h / 2, lang(7600), "");
        }
    } else {
        local_player_spawn -= 1;
    }
    if (local_player_spawn < 0) local_player_spawn = 0;
}

void control_Gamepad::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    a("devices_connected", devices_connected)("local_player_spawn", local_player_spawn);
}

}  // namespace game
