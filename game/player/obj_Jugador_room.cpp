// The player's room start, its drawing, and the two keys that use the active item and drop a bomb.
#include <cmath>
#include <string>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/services/system_info.hpp"
#include "items/get_skill.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_scripts.hpp"
#include "player/controlador_Disparo.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

using eng::eq;

namespace {

// Ids of the items that each come with a little one of their own. roomStart walks the list and
// makes the little one of each item held that find_little_one does not find, so a room change adds
// no second copy.
constexpr double kLittleItems[] = {280, 281, 282, 283, 284, 296};

bool exists(eng::ObjIndex t) {
    return eng::instance_number(t) > 0;
}

}  // namespace

// The order matters in places: the speeds are zeroed before settle, and the start position is
// noted last. The tests for an existing chooser, pet, flesh soul or little one keep a room change
// from doubling them.
void obj_Jugador::roomStart() {
    player_has_shot = 0;  // 1
    // 2. Unspent level-up points bring the chooser back.
    if (stats > 0 && !exists(obj::control_LevelUp)) {
        // The chooser starts centred on the view and 10 pixels below its lower edge. With a view
        // at 0, 0 of 320 by 180 that is 160, 190.
        const eng::View& v = eng::view();
        create_if_known(v.x + v.w / 2, v.y + v.h + 10, obj::control_LevelUp);
    }
    // 3.
    if (eng::audio_is_playing(snd::snd_Laser) || eng::audio_is_playing(snd::snd_Laser2)) {
        // Either sound playing stops both, so there is no need to know which of the two was left
        // over from the last room.
        eng::audio_stop_sound(snd::snd_Laser);
        eng::audio_stop_sound(snd::snd_Laser2);
    }
    // 4.
    if (eng::room() == rm::room_Normal) {
        // Taken by reference, so the writes below move the view itself and put the player at its
        // centre.
        eng::View& v = eng::view();
        v.x = x - v.w / 2;
        v.y = y - v.h / 2;
    }
    // 5. At rest, showing the standing sprite of the facing.
    Velocidad_H = 0;
    // Both speeds must be zero before settle, which returns without touching the sprite while
    // their sum is 0.1 or more.
    Velocidad_V = 0;
    settle();
    // 6, 7. Per-room bonuses end.
    if (eq(Bonus_Magic_Shield, 1)) Bonus_Magic_Shield = 2;
    temp_Fuerza = 0;
    temp_Cadencia_Disparo = 0;
    Fuerza_Temporal = 0;
    Bonus_HoverBoots = 0;
    flashColor = kWhite;
    // Stopping the alarm keeps draw from laying the flash over the sprite in the new room.
    alarm[kAlarmFlash] = -1;
    // 8. The pet follows from room to room; one is made only when none exists.
    if (!exists(obj::objPet) && eng::neq(global.Jugador_Pet, -1)) create_if_known(x, y, obj::objPet);
    // 9. The companions made anew in every room but the boss introduction.
    if (eng::room() != rm::room_Transicion_Jefe) {
        if (eq(global.characterSelected, 10) && !exists(obj::objFleshSoul))
            create_if_known(x, y, obj::objFleshSoul);
        // One rocket for each whole number in Rockets: 2 makes two, 0 makes none.
        for (int k = 0; k < int(Rockets); ++k) create_if_known(x, y, obj::obj_Jugador_Rocket);
        if (player_has_item(504)) create_if_known(x, y, obj::objCthulhuAura);
        for (double item : kLittleItems)
            if (player_has_item(item) && !find_little_one(item)) make_little_one(item, x, y);
    }
    // 10.
    xRStart = x;
    yRStart = y;
}

// Extra scale that draw adds to both axes of the body and wings. The step holds rage between 0 and
// 10, so this runs from 0 to 1: rage 5 draws a sprite of scale 1 at 1.5, and rage 10 at double
// size.
double obj_Jugador::draw_scale() const {
    return rage / 10;
}

// Sets both facing and sprite, in rising priority: the fire keys, then the shot controller, then a
// running laser. A later match overwrites an earlier one, so the order of the calls is the rule.
void obj_Jugador::pick_shooting_pose() {
    const bool android = eng::os_type() == eng::OsType::Android;
    auto pose = [&](bool walking) {
        int shoot[4] = {int(spr_Disparando_Derecha), int(spr_Disparando_Izquierda),
                        int(spr_Disparando_Arriba), int(spr_Disparando_Abajo)};
        int walk[4] = {int(spr_Disparando_Caminando_Derecha), int(spr_Disparando_Caminando_Izquierda),
                       int(spr_Disparando_Caminando_Arriba), int(spr_Disparando_Caminando_Abajo)};
        const int* set = walking ? walk : shoot;
        // facing 1 right, 2 left, 3 up, 4 down
        auto face = [&](int f) {
            image_Direction = f;
            sprite_index = set[f - 1];
        };
        if (!android) {
            // Each held key overwrites the one before, so with several held up wins, then down,
            // left and right.
            if (eng::keyboard_check(int(tecla_Disparo_Derecha))) face(1);
            if (eng::keyboard_check(int(tecla_Disparo_Izquierda))) face(2);
            if (eng::keyboard_check(int(tecla_Disparo_Abajo))) face(4);
            if (eng::keyboard_check(int(tecla_Disparo_Arriba))) face(3);
        }
        // Runs after the keys, so an active controller decides over them. Angles are in degrees
        // with 0 right and 90 up. An exact diagonal such as 45 or 135 fits no branch and leaves
        // the facing as it was.
        if (controlador_Disparo* fs = controlador_Disparo::get(); fs && eng::neq(fs->H, 0)) {
            double A = fs->A;
            if (A > 315 || A < 45)
                face(1);
            else if (A > 135 && A < 225)
                face(2);
            else if (A > 225 && A < 315)
                face(4);
            else if (A > 45 && A < 135)
                face(3);
        }
    };
    auto laser = [&](bool walking) {
        // The laser pose needs a direction other than -1 and more than 20 frames left on its
        // alarm, so it is dropped for the alarm's last 20 frames.
        if (eq(Laser_Direction, -1) || alarm[kAlarmLaser] <= 20) return;
        double A = Laser_Direction;
        // Unlike the tests in pose, the diagonals are covered here: 45 gives right, 135 up, 225
        // left and 315 down.
        int f = (A > 315 || A <= 45) ? 1 : (A > 135 && A <= 225) ? 2 : (A > 225 && A <= 315) ? 4 : 3;
        image_Direction = f;
        int walk[4] = {int(spr_Disparando_Caminando_Derecha), int(spr_Disparando_Caminando_Izquierda),
                       int(spr_Disparando_Caminando_Arriba), int(spr_Disparando_Caminando_Abajo)};
        int shoot[4] = {int(spr_Disparando_Derecha), int(spr_Disparando_Izquierda),
                        int(spr_Disparando_Arriba), int(spr_Disparando_Abajo)};
        sprite_index = walking ? walk[f - 1] : shoot[f - 1];
    };
    // 5.1 to 5.3.
    pose(false);
    const bool moving = eng::neq(Velocidad_H, 0) || eng::neq(Velocidad_V, 0);
    const bool flying = eq(Flying, 1);
    // The second pass replaces the standing pose with the walking one. A flying player keeps the
    // standing set even while moving.
    if (moving) pose(!flying);
    // The choice of set goes by flying alone here, not by movement.
    laser(!flying);
}

// Called twice a frame by draw, before the body with false and after it with true. The shadow
// belongs to the first call; the wings are drawn in just one of the two, over the body when facing
// up and under it otherwise.
void obj_Jugador::draw_shadow_and_wings(bool in_front) {
    const bool flying = eq(Flying, 1);
    if (!in_front) {
        // Flying moves the shadow from 8 to 16 pixels below the player and shrinks it from full
        // size to 0.75, which reads as height.
        eng::draw_sprite_ext(spr::spr_Sombras, 1, x, y + 8 + 8 * Flying, 1 - 0.25 * Flying, 1 - 0.25 * Flying,
                             0, 0, 0.3);
    }
    if (!flying || sprWings < 0) return;
    const bool up = eq(image_Direction, 3);
    // Leaving before the index below advances keeps the wings at one advance per frame although
    // the method is called twice.
    if (in_front != up) return;
    wings_index += 0.2;
    if (wings_index > 6) wings_index = 0;
    double sx = image_xscale + draw_scale(), sy = image_yscale + draw_scale();
    if (up) {
        eng::draw_sprite_ext(int(sprWings), wings_index, x, y, sx, sy, 0, image_blend, image_alpha);
        return;
    }
    bool right = eq(image_Direction, 1);
    bool left = eq(image_Direction, 2);
    // Seen from the side, the wings sit 4 pixels behind the player, left when facing right and
    // right when facing left, and are turned to match.
    double wx = right ? x - 4 : left ? x + 4 : double(x);
    double rot = right ? 90 : left ? 270 : 0;
    eng::draw_sprite_ext(int(sprWings), wings_index, wx, y, sx, sy, rot, image_blend, image_alpha);
}

bool obj_Jugador::shows_controls_card() const {
    return eq(global.Mapa_Tipo, 1) && eq(global.Mapa_Nivel, 1) && global.Modo_Juego != "Arcade" &&
           global.Modo_Juego != "BossRush" && eq(check_room("centro"), 2) && lang29 >= 0;
}

// Safe to call each step: a layer is added only when the kept id is 0 or no longer names a layer
// in the world, and only by the current player.
void obj_Jugador::keep_controls_card() {
    if (this != player() || !shows_controls_card()) return;
    eng::World& w = eng::world();
    if (controls_card_layer_ != 0 && w.layer(controls_card_layer_)) return;
    // The callback captures nothing and looks the player up at each draw, since the layer may
    // outlive this instance. Testing the conditions again there hides the card as soon as they
    // fail, without removing the layer.
    controls_card_layer_ = w.add_layer(kControlsCardDepth, [] {
        const obj_Jugador* p = player();
        if (p && p->shows_controls_card())
            eng::draw_sprite(int(p->lang29), 0, eng::room_width() / 2, eng::room_height() / 2);
    });
}

// More than drawing happens here: it sets the animation speed and the shooting pose, looks up item
// icons, and lets the item friends deal damage.
void obj_Jugador::draw() {
    const bool paused = eng::truthy(global.Pausado);
    if (paused) image_speed = 0;  // 1
    // 2. The controls card of the tower's first room is painted on the floor, at the floor's depth, by the
    // room's layer that the step keeps (keep_controls_card): drawn here, at the player's depth, it lay over
    // everything behind the player, a bomb and its blast included.
    if (paralisis > 0) image_speed = 0;  // 3
    // 4. Whether the shooting poses may show.
    bool no_pose = eq(Bonus_Static_Shoot, 1) || cached(500) || cached(501) ||
                   (cached(144) && !timer_running(kAlarmCooldown)) || exists(obj::objFleshSoul);
    bulletShootAnimation = no_pose ? 0 : 1;
    const double sx = image_xscale + draw_scale(), sy = image_yscale + draw_scale();
    if (!timer_running(kAlarmPose)) {
        // 5. The body.
        if (eq(bulletShootAnimation, 1)) pick_shooting_pose();
        // Read after pick_shooting_pose, which may have just changed the sprite. The pause and
        // paralysis tests keep the 0.3 below from undoing the freeze set above.
        int s = sprite_index;
        if (!paused && paralisis <= 0 &&
            (s == int(spr_Disparando_Derecha) || s == int(spr_Disparando_Izquierda) ||
             s == int(spr_Disparando_Arriba) || s == int(spr_Disparando_Abajo)))
            image_speed = 0.3;
        draw_shadow_and_wings(false);
        int tint = paralisis > 0 ? eng::make_colour_rgb(100, 100, 100) : kWhite;
        eng::draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, image_angle, tint, image_alpha);
        if (timer_running(kAlarmFlash))
            eng::draw_sprite_flat(sprite_index, image_index, x, y, sx, sy, image_angle, int(flashColor),
                                  image_alpha);
    } else {
        // 6. The item pose.
        if (eq(ShowItemID, -1)) ShowItemID = get_item(Show_Item_ID, ITEM_ICON).num();
        draw_shadow_and_wings(false);
        eng::draw_sprite_ext(int(spr_Get_Item), image_index, x, y, sx, sy, 0, kWhite, image_alpha);
        // ShowItemID keeps the icon once it is looked up, and -1 stands for none yet. If the
        // lookup gives -1 again, no icon is drawn.
        if (eng::neq(ShowItemID, -1)) eng::draw_sprite(int(ShowItemID), image_index, x + 6, y - 22);
        if (timer_running(kAlarmFlash)) {
            eng::draw_sprite_flat(sprite_index, image_index, x, y, sx, sy, 0, int(flashColor), image_alpha);
            eng::draw_sprite_flat(int(spr_Get_Item), 0, x, y - 14, sx, sy, 0, int(flashColor), image_alpha);
        }
    }
    draw_shadow_and_wings(true);  // 7
    draw_item_friends();          // 8
    // 9. The deodorant's aura.
    if (cached(240)) {
        // Colour and alpha are shared drawing state, so both are put back to white and 1
        // afterwards. The radius matches the 32 that deodorant tests for its damage.
        eng::draw_set_colour(eng::make_colour_rgb(0, 255, 0));
        eng::draw_set_alpha(0.7);
        eng::draw_circle(x, y, 32, true);
        eng::draw_set_alpha(1);
        eng::draw_set_colour(kWhite);
    }
}

void obj_Jugador::draw_item_friends() {
    // At most six friends are shown, and this capped number also sets their spacing on the ring.
    size_t n = Friends.size() < 6 ? Friends.size() : 6;
    if (n == 0) return;
    // Grown to the length of Friends so that index k is valid in both; -1 marks an icon not yet
    // looked up.
    if (FriendsSPR.size() < Friends.size()) FriendsSPR.resize(Friends.size(), -1);
    const bool together = cached(302);
    for (size_t k = 0; k < n; ++k) {
        // An empty slot is skipped but still counts in n, so it leaves a gap in the ring.
        if (eq(Friends[k], -1)) continue;
        // Three friends with Friends_R at 30 stand at 30, 150 and 270 degrees. Item 302 puts them
        // all at angle 0, 20 pixels to the right, with a stronger bite.
        double a = together ? 0 : Friends_R + double(k) * 360 / double(n);
        double fx = x + 20 * eng::dcos(a), fy = y - 20 * eng::dsin(a);
        if (eq(FriendsSPR[k], -1)) FriendsSPR[k] = get_item(Friends[k], ITEM_ICON).num();
        eng::draw_sprite_ext(int(FriendsSPR[k]), 0, fx, fy, 0.75, 0.75, 0, kWhite, 1);
        // The friends bite what they touch, on every drawn frame (paused too).
        double bite = together ? 3 : 2;
        // An enemy whose hurt flash is still running is passed over. Each bite restarts that flash
        // for 2 frames, which spaces the bites out.
        eng::with(obj::parent_Enemigo, [&](eng::Instance& e) {
            if (eng::point_distance(e.x, e.y, fx, fy) >= 10 ||
                e.alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] > 0)
                return;
            floating_text_for(e.x, e.y, eng::string(bite), eng::make_colour_rgb(255, 20, 20), true, 60);
            if (auto* en = dynamic_cast<parent_Enemigo*>(&e))
                en->hurt(bite, parent_Enemigo::HurtFlash::Restart, 2, -1, true);
            else
                e.alarm[2] = 2;
        });
    }
}

void obj_Jugador::keyPressed(int vk) {
    if (eng::os_type() == eng::OsType::Android) return;
    if (vk == eng::vk::space) UseActiveItem();
    if (vk == eng::vk::key('E')) player_drop_bomb();
}

// Reached from the space key and from the pad's button in move. It does nothing without an item,
// without a full charge, while the player is hidden, or on Android.
void obj_Jugador::UseActiveItem() {
    double item = global.Jugador_Item_Usable;
    if (eq(item, -1) || !eq(Cargas, Cargas_Max) || !visible || eng::os_type() == eng::OsType::Android) return;
    Show_Item_ID = item;
    // The player may be gone after this call, hence the alive test before any field is written.
    double cast = get_skill(item, SKILL_CAST_TIME);
    if (!alive()) return;
    // While this alarm runs, draw shows the item pose and keyboard_fire refuses to shoot.
    alarm[kAlarmPose] = cast;
    Cargas = 0;
    // The held item is read again after the skill call, so the refill goes by what is held now,
    // while the pose and the network message keep the item that was used.
    double held = global.Jugador_Item_Usable;
    if (held >= 0 && eng::truthy(get_item(held, ITEM_REUSABLE).num())) Cargas = Cargas_Max;
    // The effect may be null. A smaller depth draws in front, so minus 60 puts it over the player.
    if (eng::Instance* e = create_effect(*this, x + 7, y - 22, spr::sprFxUseItem, 0.5)) e->depth = depth - 60;
    if (network_is_online())
        pack_send_multi("playerUsedItem", {{"itemid", eng::string(item)}, {"cooldown", eng::string(cast)}});
}

}  // namespace game
