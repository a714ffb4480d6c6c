/*
 * Carries out a blast around its animation. create() makes the smoke and sound and applies the
 * item damage that needs no contact; while the animation plays, contacts go to onEnemy() and
 * onProp(); its end pays out the item and pet extras, which may include another blast. Both kinds
 * of enemy damage pass through spared(), big() and blast_hurt_enemy(), and objectives keeps
 * repeated contact from hurting an enemy twice.
 */
#include "loot/objBombExplosion.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "items/item_scripts.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {
constexpr int kDamageColour = eng::make_colour_rgb(255, 20, 20);
constexpr double kFlashFrames = 4;

bool spared(const eng::Instance& enemy) {
    return enemy.object_index == obj::objJefeBombslime;
}

double big(double amount) {
    return player_has_item(objBombExplosion::ITEM_BIG_BOMBS) ? amount * 2 : amount;
}
}  // namespace

void blast_hurt_enemy(eng::Instance& enemy, double amount) {
    auto* e = dynamic_cast<parent_Enemigo*>(&enemy);
    if (!e) return;
    // The blast's number floats and a killing blast destroys the enemy before its body flashes; the flash
    // keeps the colour of the flash that may still run.
    e->hurt(amount, parent_Enemigo::HurtFlash::None);
    const double tx = e->x + eng::random_range(-4, 4), ty = e->y + eng::random_range(-4, 4);
    floating_text_for(tx, ty, eng::string(amount), kDamageColour, true, 60);
    if (e->HP <= 0) eng::instance_destroy(e);
    e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = kFlashFrames;
}

void objBombExplosion::create() {
    sprite_index = spr::sprBombExplosion;
    image_speed = kAnimSpeed;
    objectives.clear();
    // Reset on creation, so a maker that wants the player spared must set 0 after the instance is
    // made.
    hurt_player = 1;
    netid = network_generate_id();
    for (int k = 0; k < 8; ++k) {
        const double sx = x + eng::random_range(-24, 24), sy = y + eng::random_range(-24, 24);
        create_effect(*this, sx, sy, spr::sprFxSmoke, 0.3 + eng::random(0.3));
    }
    eng::audio_stop_sound(snd::snd_Bomb);
    eng::audio_play_sound(snd::snd_Bomb, 0, false);
    obj_Jugador* p = player();
    if (player_has_pet(PET_MINIBOMB_SLIME) && p && chance(10)) p->bombs += 1;
    // Area damage is not noted in objectives, so an enemy that the blast also touches loses 10 +
    // 50 = 60, or 120 with Big Bombs.
    if (player_has_item(ITEM_AREA_BOMBS)) {
        const double amount = big(kAreaDamage);
        // The alive() test skips an enemy that has died earlier in this loop.
        for (eng::Instance* e : eng::world().list(obj::parent_Enemigo))
            if (e->alive() && !spared(*e)) blast_hurt_enemy(*e, amount);
    }
}

void objBombExplosion::step() {
    depth = -y;
}

void objBombExplosion::onEnemy(eng::Instance& enemy) {
    if (spared(enemy)) return;
    // Ids are stored, not pointers, so an entry may outlive its enemy.
    for (double hit : objectives)
        if (eng::eq(hit, enemy.id)) return;
    objectives.push_back(enemy.id);
    blast_hurt_enemy(enemy, big(kBlastDamage));
}

void objBombExplosion::onProp(eng::Instance& prop) {
    // A pot shows its break first; the prop's own destruction drops its loot and records it as broken.
    if (prop.sprite_index == spr::sprPot) prop.event_user(0);
    eng::instance_destroy(prop);
}

void objBombExplosion::animationEnd() {
    if (player_has_item(ITEM_EXPERIENCE_BOMBS)) {
        // 5 to 10 orbs of value 2, so 10 to 20 in all.
        const int n = int(eng::irandom(5)) + 5;
        for (int k = 0; k < n; ++k)
            if (auto* orb = eng::instance_create<objExperienceOrb>(x, y)) orb->value = 2;
    }
    if (player_has_item(ITEM_ROCKET_BOMBS)) spawn_rocket(eng::irandom_range(1, 2));
    // The new blast rolls again at its own end, so the chain goes on with chance 1/2 each time:
    // two more blasts in a row come up once in 4.
    if (player_has_pet(PET_CLUSTERSLIME) && eng::irandom(1) == 0) {
        // The y offset is drawn before the x one: the game's draw order.
        const double dy = eng::random_range(-12, 12);
        const double dx = eng::random_range(-12, 12);
        eng::instance_create<objBombExplosion>(x + dx, y + dy);
    }
    objectives.clear();
    eng::instance_destroy(this);
}

void objBombExplosion::fields(eng::Archive& a) {
    a("objectives", objectives)("hurt_player", hurt_player)("netid", netid);
}

}  // namespace game
