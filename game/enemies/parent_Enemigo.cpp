/*
 * Does the upkeep shared by all enemies. Begin step holds timers during a pause, settles deaths,
 * applies the item auras and removes strays; alarms tick bleed and poison; the collision handlers
 * push or hurt. Much of the damage only lowers `HP` and starts the flash, leaving the removal to
 * the next begin step, while other paths destroy at once. Either way destroy() leads to
 * enemy_death(), so rewards are settled in one place.
 */
#include "enemies/parent_Enemigo.hpp"

#include "assets.hpp"
#include "core/colours.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "core/obj_Seguido_Por_Camara.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_death.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms_index.hpp"

namespace game {

namespace {

// The rooms in which an ordinary enemy may leave the view without being removed.
bool keeps_enemies_off_view(int room) {
    return room == rm::room_Arcade || room == rm::room_Jefe_Murkmaw || room == rm::room_Jefe_BasementParty ||
           room == rm::room_Jefe_SkeletonKing || room == rm::room_Bigger || room == rm::room_Rush;
}

// A spot the enemy may be pushed to: nothing with the solid flag, nothing of the solid family.
bool free_of_solids(const eng::Instance& self, double px, double py) {
    return self.place_free(px, py) && !self.place_meeting(px, py, obj::parent_Solid);
}

// Pushed `step` pixels away from (ox, oy) on each axis where the new spot is free.
void push_away(eng::Instance& self, double ox, double oy, double step) {
    // sign gives -1, 0 or 1: at x 10 pushed from 14 with step 0.5, dx is -0.5 and x becomes 9.5.
    // An equal coordinate gives no push on that axis. The y test uses the x already moved, so an
    // enemy slides along a wall instead of entering a corner.
    double dx = eng::sign(double(self.x) - ox) * step, dy = eng::sign(double(self.y) - oy) * step;
    if (dx != 0 && free_of_solids(self, self.x + dx, self.y)) self.x = self.x + dx;
    if (dy != 0 && free_of_solids(self, self.x, self.y + dy)) self.y = self.y + dy;
}

}  // namespace

// The vector is a snapshot: an enemy destroyed while a caller loops over it stays listed, which is
// why draw() asks alive() of each entry.
std::vector<parent_Enemigo*> enemies() {
    std::vector<parent_Enemigo*> out;
    for (eng::Instance* i : eng::world().list(obj::parent_Enemigo))
        if (auto* e = dynamic_cast<parent_Enemigo*>(i)) out.push_back(e);
    return out;
}

void parent_Enemigo::create() {
    objEntity::create();
    netid = network_generate_id();
    // Ties the camera's marker to this enemy by instance id, not by catalogue id.
    if (auto* m = eng::instance_create<obj_Seguido_Por_Camara>(x, y)) m->ID = id;
}

void parent_Enemigo::destroy() {
    enemy_death(*this);
}

void parent_Enemigo::hurt(double amount, HurtFlash how, double frames, int colour, bool kill_now) {
    HP -= amount;
    if (how == HurtFlash::Restart || (how == HurtFlash::UnlessRunning && !flashing())) {
        alarm[ENEMY_ALARM_HURT_FLASH] = frames;
        flash_colour = colour < 0 ? kHurtColour : colour;
    }
    // The alive() test keeps an enemy that is already removed from being destroyed a second time.
    if (kill_now && HP <= 0 && alive()) eng::instance_destroy(this);
}

void parent_Enemigo::beginStep() {
    const bool paused = eng::truthy(global.Pausado);
    // Adding 1 offsets the frame's countdown, so a timer at 30 is still at 30 after the pause.
    // Only running timers are raised; idle ones must stay idle. Timer 11, the freeze, is left out
    // and runs on.
    if (paused)
        for (int k = 0; k <= 10; ++k)
            if (alarm[size_t(k)] > 0) alarm[size_t(k)] += 1;
    // Stands before the pause exit, so an enemy without health goes even while the game is paused.
    if (HP <= 0) {
        eng::instance_destroy(this);
        return;
    }
    if (paused) return;
    // Pushes fade by 3 percent a frame: 10 becomes 9.7, then 9.41.
    hspeed = hspeed * 0.97;
    vspeed = vspeed * 0.97;
    // Stops at -1, the value that lets the aura below act.
    if (aura_delay > -1) aura_delay -= 1;
    if (player_has_item(323) && aura_delay < 0) {
        if (eng::instance_exists(obj::parent_Bullet) && distance_to_object(obj::parent_Bullet) < 24) {
            HP -= 1;
            floating_text(x, y, "1", eng::c_yellow, 1);
            flash(4);
        }
        // Set whether or not a bullet was near: from 14 it takes 15 frames to reach -1, so the
        // test is made once every 15 frames.
        aura_delay = 14;
    }
    if (eng::Instance* p = game::player()) {
        // `Sad_Hit` makes this a single hit in the enemy's life, taken the first time the player
        // comes within 100 pixels with the item.
        if (eng::eq(Sad_Hit, 0) && player_has_item(61) && distance_to_instance(*p) < 100) {
            Sad_Hit = 1;
            HP -= 1;
            flash(4);
            if (HP <= 0) {
                eng::instance_destroy(this);
                return;
            }
        }
    }
    if (eng::eq(IsBoss, 0) && !keeps_enemies_off_view(eng::room())) {
        const eng::View& v = eng::view();
        // Tests the enemy's origin, not its box, and a point exactly on the edge counts as
        // outside. The removal goes through destroy(), so enemy_death() runs for it as well.
        if (x <= v.x || y <= v.y || x >= v.x + v.w || y >= v.y + v.h) {
            eng::instance_destroy(this);
            return;
        }
    }
    // create() cannot do this, since `ID` is still -1 there unless set by then; -1 in `AI` marks
    // it as not yet filled.
    if (eng::eq(IsBoss, 0) && eng::eq(AI, -1)) AI = get_enemy(ID, ENEMY_AI);
}

void parent_Enemigo::alarmEvent(int n) {
    if (n != ENEMY_ALARM_BLEED && n != ENEMY_ALARM_POISON) return;
    // A reference, so one body serves both effects. Each tick costs one stack and one health, and
    // rearms for 60 frames while stacks remain: 3 stacks take 3 health over three ticks.
    double& stacks = n == ENEMY_ALARM_BLEED ? Sangrando : Envenenado;
    stacks -= 1;
    HP -= 1;
    flash(4);
    if (stacks > 0)
        alarm[size_t(n)] = 60;
    else
        image_blend = eng::c_white;
}

void parent_Enemigo::onEnemy(parent_Enemigo& other) {
    // The flash started here runs the same timer, so enemies in lasting contact lose 0.5 only
    // after each flash has ended, not every frame.
    if (game::player() && player_has_item(81) && alarm[ENEMY_ALARM_HURT_FLASH] < 0) {
        HP -= 0.5;
        flash(4);
        if (HP <= 0) {
            eng::instance_destroy(this);
            return;
        }
    }
    push_away(*this, other.x, other.y, 0.5);
}

void parent_Enemigo::onBomb(eng::Instance& bomb) {
    push_away(*this, bomb.x, bomb.y, 1);
}

void parent_Enemigo::onFloorSpikes(eng::Instance& spikes) {
    auto* s = dynamic_cast<const obj_Pinchos_Suelo*>(&spikes);
    if (!s || eng::eq(s->Damage, 0)) return;
    // Item 174 turns all active floor spikes on enemies; `hit_enemies` does so for single spikes
    // without the item.
    if ((game::player() && player_has_item(174)) || eng::eq(s->hit_enemies, 1)) {
        HP -= 1;
        flash(4);
    }
}

void parent_Enemigo::onSpikeHazard(eng::Instance&) {
    if (game::player() && player_has_item(174)) {
        HP -= 1;
        flash(4);
    }
}

void parent_Enemigo::onFire(obj_Jefe_Fuego&) {
    if (game::player() && player_has_item(167)) {
        HP -= 1;
        flash(4);
    }
}

void parent_Enemigo::leftHeld() {
    if (!game::player() || !player_has_item(502)) return;
    obj_Jugador* f = game::player();
    // Each event costs one charge, so holding the pointer fires until the charges run out.
    if (!f || f->Cargas <= 0) return;
    create_fire_shot(x, y);
    f->Cargas -= 1;
}

void parent_Enemigo::draw() {
    Friends_R += 4;
    const double n = double(Friends.size());
    // Slot 0 is the -1 placeholder and is skipped, though n counts it. With two friends n is 3, so
    // at `Friends_R` 90 they stand at 30 and 60 degrees, and the second circles twice as fast.
    for (size_t k = 1; k < Friends.size(); ++k) {
        double a = double(k) * Friends_R / n;
        double fx = x + eng::lengthdir_x(20, a), fy = y + eng::lengthdir_y(20, a);
        eng::draw_sprite_ext(spr::sprEnemyFriendShot, 0, fx, fy, 1, 1, a + 90, eng::c_white, 1);
        for (parent_Enemigo* e : enemies()) {
            if (!e->alive() || e->flashing()) continue;
            // The friend circles 20 pixels from this enemy's origin, so the 10 pixel reach hits
            // others and not its bearer. Skipping flashing enemies spaces the hits out.
            if (eng::point_distance(e->x, e->y, fx, fy) < 10) e->hurt(0.5, 4, true);
        }
        // A kill above runs that enemy's death at once, so this one is checked again before
        // drawing goes on.
        if (!alive()) return;
    }
    if (eng::truthy(bonus_marked)) eng::draw_sprite(spr::spr_Item_174, 0, x, y - sprite_yoffset() - 5 - 8);
    if (health_strip_shown()) {
        double l = bbox_left(), r = bbox_right(), b = bbox_bottom();
        eng::draw_set_alpha(image_alpha);
        eng::draw_set_colour(0);
        eng::draw_roundrect(l, b, r, b + 3, false);
        eng::draw_set_colour(255);
        // 3 of 12 health on a box 16 wide fills 4 pixels. The clamp keeps overfull health inside
        // the strip, and a maximum of 0 draws it empty instead of dividing by it.
        double w = (r - l) * (Max_HP > 0 ? eng::clamp(HP / Max_HP, 0, 1) : 0);
        if (w > 0) eng::draw_roundrect(l, b + 1, l + w, b + 2, false);
        // Alpha and colour are shared drawing state; they are put back so that later drawing is
        // not tinted.
        eng::draw_set_alpha(1);
        eng::draw_set_colour(eng::c_white);
    }
}

bool parent_Enemigo::health_strip_shown() const {
    // The Thief Slime's kind never shows one, whatever type carries it.
    if (eng::eq(IsBoss, 0) && eng::eq(get_enemy(ID, ENEMY_AI), obj::obj_ChallengeSlime)) return false;
    return image_alpha > 0;
}

// Derived types call this first and then add their own fields, as obj_Tomahawk does.
void parent_Enemigo::fields(eng::Archive& a) {
    objEntity::fields(a);
    a("ID", ID)("AI", AI)("IsBoss", IsBoss)("netid", netid)("HP", HP)("Max_HP", Max_HP)("Fuerza", Fuerza)(
        "Immune", Immune)("Sangrando", Sangrando)("Envenenado", Envenenado)("Sad_Hit", Sad_Hit)(
        "aura_delay", aura_delay)("marked", marked)("noExp", noExp)("no_drops", no_drops)(
        "bonus_marked", bonus_marked)("petAdded", petAdded)("champion_xscale", champion_xscale)(
        "champion_yscale", champion_yscale)("champion_color", champion_color)("Friends", Friends)(
        "Friends_R", Friends_R)("hasSkull", hasSkull)("Color_Sangre", Color_Sangre)(
        "Sonido_Muerte", Sonido_Muerte)("Teleport", Teleport)("flash_colour", flash_colour);
}

}  // namespace game
