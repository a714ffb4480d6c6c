/*
 * Shows the partner's player in this game and lets it take part in collisions. Position comes from
 * x2 and y2, while invulnerability, flying, spikes and companions are read from the local
 * player(), which may be null and is tested at each of these uses. draw is not purely visual:
 * through draw_friends it also hurts enemies and fills the local player's icon cache.
 */
#include "online/obj_Jugador_Networking.hpp"

#include <algorithm>

#include "assets.hpp"
#include "core/helpers.hpp"
#include "core/notices.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/mathx.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/item_catalogue.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_damage_collisions.hpp"

namespace game {

void obj_Jugador_Networking::create() {
    // Starting the target at the copy's own place keeps the first steps from easing it toward 0,
    // 0.
    x2 = x;
    y2 = y;
    sprWings = spr::sprWingsAngel;
    image_speed = 0.25;
    depth = -y;
}

void obj_Jugador_Networking::step() {
    x = tween_to(x, x2, 3);
    y = tween_to(y, y2, 3);
    depth = -y;
    if (obj_Jugador* p = player()) alarm[kAlarmInvulnerable] = p->alarm[obj_Jugador::kAlarmInvulnerable];
    if (alarm[kAlarmInvulnerable] > 0) {
        // The blink alarm is wound up again whenever it has run out, and each time it fires
        // alarmEvent switches the alpha between 0 and 1.
        if (alarm[kAlarmBlink] <= 0) alarm[kAlarmBlink] = 4;
    } else if (alarm[kAlarmBlink] > 0 || image_alpha < 1) {
        // The blink can end on its invisible half, so the alpha is set back to 1 as the alarm is
        // stopped.
        alarm[kAlarmBlink] = -1;
        image_alpha = 1;
    }
}

void obj_Jugador_Networking::alarmEvent(int n) {
    if (n == kAlarmFlash) flashColor = eng::c_white;
    if (n == kAlarmBlink) image_alpha = image_alpha > 0.5 ? 0 : 1;
}

void obj_Jugador_Networking::onEnemy(eng::Instance& enemy) {
    // A collision handled by the repel rule ends here; the spike damage is for the remaining ones.
    if (enemy_common_repel(*this, Velocidad_H, Velocidad_V, enemy)) return;
    obj_Jugador* p = player();
    if (!p || p->Bonus_Spike_Damage <= 0) return;
    // The cast leaves out instances that are not a parent_Enemigo, which have no hurt to call.
    if (auto* e = dynamic_cast<parent_Enemigo*>(&enemy)) e->hurt(1, parent_Enemigo::HurtFlash::Restart, 4);
}

void obj_Jugador_Networking::onBossFire(eng::Instance& fire) {
    // Boss fire that meets the copy is settled against the local player, not against the copy.
    if (obj_Jugador* p = player()) player_damage_collisions(*p, fire);
}

void obj_Jugador_Networking::draw_wings(bool front) {
    if (sprWings < 0) return;
    // The animation advances per call and not per step. draw calls this at most once, as its two
    // calls ask for opposite facings.
    wings_index += 0.2;
    if (wings_index > 6) wings_index = 0;
    double wx = x, rot = 0;
    // Behind the body, the wings shift 4 pixels and turn a quarter for directions 1 and 2; drawn
    // in front they stay centred and upright.
    if (!front && eng::eq(image_Direction, 1)) wx -= 4, rot = 90;
    if (!front && eng::eq(image_Direction, 2)) wx += 4, rot = 270;
    eng::draw_sprite_ext(int(sprWings), wings_index, wx, y, 1, 1, rot, eng::c_white, image_alpha);
}

void obj_Jugador_Networking::draw_friends() {
    obj_Jugador* p = player();
    if (!p) return;
    const size_t n = std::min<size_t>(6, p->Friends.size());
    // Grown with -1, which marks an icon not yet looked up; the loop below replaces it from the
    // catalogue on first use.
    if (p->FriendsSPR.size() < p->Friends.size()) p->FriendsSPR.resize(p->Friends.size(), -1);
    const bool together = player_has_item(302);
    for (size_t k = 0; k < n; ++k) {
        if (eng::eq(p->Friends[k], -1)) continue;
        // The companions share the circle evenly: with four, k = 1 stands 90 degrees past
        // Friends_R. Empty slots count in n and so leave a gap. With item 302 all of them stand at
        // angle 0, 20 pixels to the right.
        const double a = together ? 0 : p->Friends_R + double(k) * 360 / double(n);
        const double fx = x + 20 * eng::dcos(a), fy = y - 20 * eng::dsin(a);
        if (eng::eq(p->FriendsSPR[k], -1)) p->FriendsSPR[k] = get_item(p->Friends[k], ITEM_ICON).num();
        eng::draw_sprite_ext(int(p->FriendsSPR[k]), 0, fx, fy, 0.75, 0.75, 0, eng::c_white, 1);
        const double bite = together ? 3 : 2;
        for (parent_Enemigo* e : enemies()) {
            // A bite needs a distance below 10. An enemy whose hurt flash still runs is passed
            // over, which spaces out bites that would otherwise be tried on every draw.
            if (eng::point_distance(e->x, e->y, fx, fy) >= 10 ||
                e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] > 0)
                continue;
            floating_text_for(e->x, e->y, eng::string(bite), eng::make_colour_rgb(255, 20, 20), true, 60);
            e->hurt(bite, parent_Enemigo::HurtFlash::Restart, 2, -1, true);
        }
    }
}

void obj_Jugador_Networking::draw() {
    obj_Jugador* p = player();
    const bool flying = p && eng::truthy(p->Flying);
    const bool facing_up = eng::eq(image_Direction, 3);
    if (flying)
        eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 16, 0.75, 0.75, 0, eng::c_black, 0.3 * image_alpha);
    else
        eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 8, 1, 1, 0, eng::c_black, 0.3 * image_alpha);
    // The order of drawing sets what covers what: the wings go under the body here, but over it
    // when the copy faces up and its back is seen.
    if (flying && !facing_up) draw_wings(false);
    if (sprite_index >= 0)
        eng::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                             image_blend, image_alpha);
    // An item is held up while the pose alarm runs and an id is set; the flash below reuses this
    // result to tint the icon too.
    const bool pose = alarm[kAlarmPose] > 0 && Show_Item_ID >= 0;
    if (pose) {
        if (!eng::eq(ShowItemID, Show_Item_ID)) ShowItemID = Show_Item_ID;
        const int icon = int(get_item(Show_Item_ID, ITEM_ICON).num());
        if (icon >= 0) eng::draw_sprite_ext(icon, 0, x + 6, y - 22, 1, 1, 0, eng::c_white, image_alpha);
    }
    if (alarm[kAlarmFlash] > 0) {
        if (sprite_index >= 0)
            eng::draw_sprite_flat(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                                  flashColor, image_alpha);
        const int icon = pose ? int(get_item(Show_Item_ID, ITEM_ICON).num()) : -1;
        if (icon >= 0) eng::draw_sprite_flat(icon, 0, x + 6, y - 14, 1, 1, 0, flashColor, image_alpha);
    }
    if (flying && facing_up) draw_wings(true);
    draw_friends();
    if (player_has_item(240)) {
        eng::draw_set_colour(eng::make_colour_rgb(0, 255, 0));
        eng::draw_set_alpha(0.7);
        eng::draw_circle(x, y, 32, true);
        // Put back to opaque and white, because later drawing shares this state.
        eng::draw_set_alpha(1);
        eng::draw_set_colour(eng::c_white);
    }
}

void obj_Jugador_Networking::fields(eng::Archive& a) {
    a("netid", netid)("x2", x2)("y2", y2)("image_Direction", image_Direction)("wings_index", wings_index);
    a("sprWings", sprWings)("Show_Item_ID", Show_Item_ID)("ShowItemID", ShowItemID)("flashColor", flashColor);
    a("Velocidad_H", Velocidad_H)("Velocidad_V", Velocidad_V);
}

}  // namespace game
