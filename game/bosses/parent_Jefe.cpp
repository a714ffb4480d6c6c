/*
 * Carries a boss from its hidden start to its death effects. create hides and freezes it,
 * beginStep reveals it, and the skeleton methods are building blocks that the boss types call from
 * their own events. On death, destroy pays out the rewards through boss_death, and a type then
 * calls skeleton_destroy for the visible remains. The floor controller's Dungeon_Boss links the
 * two ends: skeleton_create takes the ID from it and mark_floor_boss_beaten clears it.
 */
#include "bosses/parent_Jefe.hpp"

#include <cmath>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "core/colours.hpp"
#include "core/control_Multi_Camara.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/objFloorDetail.hpp"
#include "core/objGuts.hpp"
#include "core/save_file.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

// Returns a fresh list of plain pointers that own nothing, so use it at once and don't keep it
// across frames in which a boss may be destroyed.
std::vector<parent_Jefe*> bosses() {
    std::vector<parent_Jefe*> out;
    for (eng::Instance* i : eng::world().list(obj::parent_Jefe))
        if (auto* b = dynamic_cast<parent_Jefe*>(i)) out.push_back(b);
    return out;
}

void parent_Jefe::create() {
    parent_Enemigo::create();
    IsBoss = 1;
    miniboss = kFullSize;
    noExp = 0;
    visible = false;
    alarm[ENEMY_ALARM_SPAWN_FREEZE] = kSpawnFreeze;
}

bool parent_Jefe::skeleton_guarded() const {
    return eng::instance_exists(obj::fxTransition2) || alarm[ENEMY_ALARM_SPAWN_FREEZE] > 0;
}

void parent_Jefe::beginStep() {
    if (eng::instance_exists(obj::fxTransition2)) return;
    // visible doubles as the mark that the reveal has been done; setting it to false later would
    // play the whole reveal again.
    if (!visible) {
        visible = true;
        for (int sprite : {spr::sprBossAppear, spr::sprFxSmoke, spr::sprFxSmoke2})
            if (fx_Sprite* fx = create_effect(*this, x, y, sprite, 0.4)) fx->depth = depth - 60;
        // Stopping the sound first keeps bosses revealed together from stacking copies of it.
        eng::audio_stop_sound(snd::sndEnemySpawn);
        eng::audio_play_sound(snd::sndEnemySpawn, 0, false);
    }
    // An AI of -1 means not looked up yet. Waiting until here lets the ID be set after create, as
    // skeleton_create does.
    if (eng::eq(AI, -1)) AI = get_boss(ID, BOSS_OBJECT).num();
}

void parent_Jefe::destroy() {
    parent_Enemigo::destroy();
    boss_death();
}

void parent_Jefe::boss_death() {
    obj_Jugador* p = player();
    // Without a player the death gives no sound, key, orbs or pet count.
    if (!p) return;
    eng::audio_stop_sound(snd::sndBossKill);
    eng::audio_play_sound(snd::sndBossKill, 0, false);
    for (int k = 0; k < 3; ++k) create_effect(*this, x, y, spr::sprBossKill, 0.35);
    if (eng::world().room() == rm::room_Bosskey && is_miniboss()) {
        eng::audio_play_sound(snd::sndBossKey, 0, false);
        eng::instance_create(x, y, obj::objBosskeySpawner);
    }
    if (!eng::eq(noExp, 1)) {
        // Uses the health left at death, so a killed boss at 0 or below gives the minimum of 10,
        // while one removed with 450 left gives 45.
        const int orbs = int(std::max(10.0, std::floor(HP / 10)));
        for (int k = 0; k < orbs; ++k) eng::instance_create<objExperienceOrb>(x, y);
    }
    for (int k = 0; k < 4; ++k) {
        const double px = x + eng::random_range(-5, 5), py = y + eng::random_range(-5, 5);
        create_effect(*this, px, py, spr::sprFxSmoke, 0.6 - eng::random(3) / 10);
    }
    if (player_has_item(102)) p->HP = std::min(p->HP + 2, p->HP_Max);
    // petAdded is kept as a number, so the flag passes through a local bool and is written back as
    // 1 or 0 after the call.
    bool pet_added = eng::truthy(petAdded);
    pet_kill_counter(get_boss(ID, BOSS_PET).num(), pet_added);
    petAdded = pet_added ? 1 : 0;
}

void parent_Jefe::skeleton_create(int blood) {
    image_speed = 0.2;
    control_Dungeon* d = dungeon();
    if (!d)
        eng::log("{}: no floor controller to take the boss id from",
                 eng::world().registry().get(object_index)->name);
    // Without a floor controller the ID is -1, and the catalogue lookups below still run with it.
    ID = d ? d->Dungeon_Boss : -1;
    Sonido_Muerte = get_boss(ID, BOSS_DEATH_SOUND).num();
    Fuerza = get_boss(ID, BOSS_DAMAGE).num();
    Max_HP = get_boss(ID, BOSS_HP).num();
    HP = Max_HP;
    Color_Sangre = blood;
    blood_colour = blood;
    xscale = yscale = 1;
    // A negative result means no body sprite is listed for the type, and the current one stays.
    const int body = boss_body_sprite(object_index);
    if (body >= 0) sprite_index = body;
}

void parent_Jefe::skeleton_death_test() {
    if (HP <= 0) eng::instance_destroy(this);
}

void parent_Jefe::skeleton_end_step() {
    objEntity::endStep();
    xscale = approach(xscale, 1, 0.07);
    yscale = approach(yscale, 1, 0.07);
}

void parent_Jefe::skeleton_alarm(int n) {
    if (n != ENEMY_ALARM_SUMMON) {
        parent_Enemigo::alarmEvent(n);
        return;
    }
    // Returns without rearming, so a boss with no Summoner lets this alarm lapse until something
    // sets it again.
    if (Summoner <= -1) return;
    enemy_create(x, y, Summoner);
    // Half the period plus a random half: a Summon_Time of 350 gives 175 to 350 frames.
    alarm[ENEMY_ALARM_SUMMON] = Summon_Time / 2 + eng::random(Summon_Time / 2);
    xscale = yscale = 1.4;
}

void parent_Jefe::mark_floor_boss_beaten() {
    const int room = eng::world().room();
    // Outside these rooms the floor keeps its boss id, so beating a mini-boss in the boss-key room
    // leaves it alone. Inside them, a boss that runs skeleton_create afterwards would read -1 as
    // its ID.
    if (room == rm::room_Jefe || room == rm::room_Jefe_Amarillo || room == rm::room_Jefe_Murkmaw ||
        room == rm::room_Jefe_BasementParty)
        if (control_Dungeon* d = dungeon()) d->Dungeon_Boss = -1;
}

// Meant to follow parent_Jefe::destroy, which has already used the boss's own ID for the rewards.
// The remains inherit part of its motion: at a vx of 4 the splash drifts at 1 and each gore chunk
// gains 3.
void parent_Jefe::skeleton_destroy(int splash_sprite, bool blood_fragments, bool floor_sound) {
    mark_floor_boss_beaten();
    const double shake_x = eng::choose({7.0, 8.0, 9.0}), shake_y = eng::choose({7.0, 8.0, 9.0});
    shake_camera(shake_x, shake_y);
    death_after_shake();
    if (fx_Sprite* s = create_effect(*this, x, y, splash_sprite, 0.6)) {
        s->hspeed = vx * 0.25;
        s->vspeed = vy * 0.25;
    }
    for (int k = 0; k < 15; ++k) {
        const double bx = x + eng::irandom_range(-12, 12), by = y + eng::irandom_range(-10, 10);
        const double scale = eng::random_range(1, 1.5), alpha = eng::random_range(0.6, 1);
        if (blood_fragments) {
            if (auto* b = eng::instance_create<objFloorDetail>(bx, by)) {
                b->sprite_index = spr::sprBlood;
                b->image_blend = Color_Sangre;
                b->image_xscale = scale;
                b->image_yscale = scale;
                b->image_alpha = alpha;
            }
        } else if (auto* b = eng::instance_create<fx_Sprite_Persistent>(bx, by)) {
            b->sprite_index = spr::sprBlood;
            b->image_blend = Color_Sangre;
            b->image_xscale = scale;
            b->image_yscale = scale;
            b->image_alpha = alpha;
        }
    }
    const int chunks = int(eng::irandom_range(6, 8));
    for (int k = 0; k < chunks; ++k) {
        const int sprite = eng::choose({spr::sprBossGore, spr::sprGuts});
        if (auto* g = eng::instance_create<objGuts>(x, y)) {
            g->sprite_index = sprite;
            g->vx += vx * 0.75;
            g->vy += vy * 0.75;
            g->blood_colour = Color_Sangre;
        }
    }
    if (floor_sound) eng::audio_play_sound(snd::snd_New_Floor_Start, 0, false);
}

void parent_Jefe::draw() {
    // Turns miniboss into a drawing factor: 2 gives 1 and the mini-boss size 1.5 gives 0.75. The
    // shadow takes this and the squash, but not image_xscale or image_yscale.
    const double size = miniboss * 0.5;
    if (draws_shadow())
        eng::draw_sprite_ext(spr::spr_Sombras, shadow_frame(), x, y + shadow_drop(), xscale * size,
                             yscale * size, 0, eng::c_black, 0.3);
    const double sx = xscale * image_xscale * size, sy = yscale * image_yscale * size;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, sx, sy, image_angle, image_blend, image_alpha);
    // Drawn over the body with the same frame, scale and angle, so the flat colour covers its
    // shape exactly.
    if (alarm[ENEMY_ALARM_HURT_FLASH] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, y, sx, sy, image_angle, kHurtColour, image_alpha);
}

void parent_Jefe::fields(eng::Archive& a) {
    parent_Enemigo::fields(a);
    a("miniboss", miniboss)("Summoner", Summoner)("Summon_Time", Summon_Time);
}

}  // namespace game
