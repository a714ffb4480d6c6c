/*
 * Hangs its behaviour on `Fase`. At 0 step stops before targeting, drawEnd bobs the treasure icon
 * and the health strip stays hidden. wake sets it to 1 and starts the jump alarm; from then on the
 * alarm calls leap, which rearms it and starts a jump, and step carries that jump through moving,
 * landing and clamping in turn.
 */
#include "enemies/obj_Mimic.hpp"

#include "assets.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/globals.hpp"
#include "core/steam.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/item_icon.hpp"
#include "items/item_pools.hpp"
#include "loot/chests.hpp"
#include "loot/item_showcase.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

void obj_Mimic::create() {
    EnemyJumper::create();
    image_speed = 0;
    Fase = 0;
    Item_Y = 0;
    Item_V = 0;
    Item_A = 0.01;
    Item_L = 0.25;
    Item_D = 1;
    IDT = -1;
    no_drops = 1;
    ID = kMimicId;
    SetupFromCatalogue();
}

void obj_Mimic::SetupFromCatalogue() {
    image_speed = 0.2;
    load_slime_body();
    sprite_index = spr::spr_Cofre_Treasure;
    ground_values();
}

void obj_Mimic::step() {
    if (HP <= 0) {
        eng::instance_destroy(this);
        return;
    }
    if (eng::instance_exists(obj::fxTransition2)) return;
    if (eng::truthy(global.Pausado)) {
        speed = 0;
        return;
    }
    speed = 0;
    if (!visible) {
        visible = true;
        stand_appear_effect(*this);
    }
    if (eng::eq(Fase, 0)) {
        // Lost health is tested before distance, so a hit from afar wakes it, and a mimic that is
        // both hurt and close still grants the unlock.
        if (HP < Max_HP) {
            steam_unlock("L_HUNTER");
            wake();
        } else if (obj_Jugador* p = player(); p && distance_to_instance(*p) < kWakeReach) {
            wake();
        }
    }
    // Read again after the waking test, so one that woke just now goes on to targeting in the same
    // frame.
    if (eng::eq(Fase, 0)) return;
    player_target_rule();
    // Only a mimic on the ground is held by freezing. One in the air goes on, or it would hang
    // there in mid-jump.
    if (frozen() && eng::eq(Altura, 0)) return;
    if (!target()) return;
    jump_move();
    keep_trail();
    if (land()) shake_camera(eng::choose({4.0, 5.0}), eng::choose({4.0, 5.0}));
    jump_end();
}

void obj_Mimic::wake() {
    Fase = 1;
    // The first leap comes 50 to 150 frames after waking, a wider spread than the 50 to 100
    // between later ones.
    alarm[kAlarmJump] = 50 + eng::random(100);
}

void obj_Mimic::leap() {
    eng::Instance* t = jump_target();
    // Returns before the alarm is set again, so the chain of leaps stops here when there is nobody
    // to jump at.
    if (!t) return;
    alarm[kAlarmJump] = 50 + eng::random(50);
    jump_start(t->x, t->y);
    sprite_index = spr::spr_Cofre_Mimic_Treasure_Comiendo;
    image_index = 0;
    image_speed = 0.2;
}

void obj_Mimic::alarmEvent(int n) {
    if (n == kAlarmJump) {
        leap();
        return;
    }
    EnemyJumper::alarmEvent(n);
}

void obj_Mimic::animationEnd() {
    // Serves the glint after creation and each bite alike: both end on the closed chest's first
    // frame, held still.
    sprite_index = spr::spr_Cofre_Treasure;
    image_index = 0;
    image_speed = 0;
}

void obj_Mimic::draw() {
    draw_jumper(0, 0, Altura, false);
    parent_Enemigo::draw();
}

void obj_Mimic::drawEnd() {
    if (!eng::eq(Fase, 0)) return;
    control_Dungeon* d = dungeon();
    if (!d || eng::eq(d->Dungeon_Tesoro, -1)) return;
    // `IDT` remembers which treasure the icon belongs to, so the lookup runs only when the floor's
    // treasure changes.
    if (!eng::eq(IDT, d->Dungeon_Tesoro)) {
        IDT = d->Dungeon_Tesoro;
        ItemIcon = item_icon(IDT);  // get_item(IDT, ITEM_ICON)
    }
    if (ItemIcon >= 0)
        eng::draw_sprite_ext(int(ItemIcon), 0, x - 1, y - 24 - Item_Y, 1, 1, 0, eng::c_white, image_alpha);
    // The speed gains 0.01 a frame, so after about 25 frames it passes 0.25 and the acceleration
    // changes sign. It then falls through 0 to about -0.25 and turns again, which swings the icon
    // up and down without end.
    Item_Y += Item_V;
    Item_V += Item_A * Item_D;
    if (Item_V > Item_L || Item_V < -Item_L) Item_D = -Item_D;
}

bool obj_Mimic::health_strip_shown() const {
    return Fase > 0 && EnemyJumper::health_strip_shown();
}

void obj_Mimic::releases() {
    if (eng::eq(global.Mapa_Tipo, kAvarice) || !player_has_pet(81)) return;
    create_chest_big(x, y, get_random_item_from_pool("treasure"));
}

void obj_Mimic::fields(eng::Archive& a) {
    EnemyJumper::fields(a);
    a("Fase", Fase)("Item_Y", Item_Y)("Item_V", Item_V)("Item_A", Item_A)("Item_L", Item_L)("Item_D", Item_D)(
        "IDT", IDT)("ItemIcon", ItemIcon);
}

}  // namespace game
