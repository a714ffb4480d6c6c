/*
 * Drives a walk, wind-up and dash cycle whose differences between boss types come from one table
 * of traits. The table row gives create() the blood colour and dash speed, and destroy() the
 * splash. The cycle runs after the movement base in endStep() and rests on two counters:
 * charge_timer runs down while walking and winding up, charging while dashing. The free functions
 * are a summon limit and sounds.
 */
#include "bosses/charger.hpp"

#include "assets.hpp"
#include "core/helpers.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/archive.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

using S = BossSplash;

// The family (the first sixteen rows), the kings, and the boss types that fight as chargers until their own
// behaviour is in the game.
const ChargerTraits kTraits[] = {
    {obj::obj_Jefe_BlackSlime, eng::make_colour_rgb(100, 100, 100), 5, 1, 0, S::Gray},
    {obj::obj_Jefe_YellowSlime, eng::make_colour_rgb(251, 242, 54), 5, 1, 0, S::Yellow},
    {obj::obj_Jefe_GreenSlime, eng::make_colour_rgb(106, 190, 48), 5, 1, 0, S::Green},
    {obj::objJefeGigadusa, eng::make_colour_rgb(113, 177, 225), 3, 2, 8, S::Blue},
    {obj::objJefeGreenGigadusa, eng::make_colour_rgb(106, 190, 48), 3, 2, 8, S::Green},
    {obj::objJefeCreep, eng::make_colour_rgb(120, 120, 120), 0, 1, 0, S::Gray},
    {obj::obj_Jefe_GhostMurkmaw, eng::make_colour_rgb(100, 100, 100), 3, 2, 0, S::White},
    {obj::obj_Jefe_RedSlime, eng::make_colour_rgb(172, 50, 50), 5, 1, 0, S::Red},
    {obj::obj_Jefe_CrabSlime, eng::make_colour_rgb(172, 50, 50), 0, 1, 8, S::Red},
    {obj::obj_Jefe_CasterSlime, eng::make_colour_rgb(172, 50, 50), 5, 1, 0, S::Purple},
    {obj::obj_Jefe_PurpleSlime, eng::make_colour_rgb(120, 66, 140), 5, 1, 0, S::Purple},
    {obj::obj_Jefe_RealBlackSlime, eng::make_colour_rgb(40, 40, 40), 5, 1, 0, S::Black},
    {obj::obj_Jefe_WhiteSlime, eng::make_colour_rgb(255, 255, 255), 5, 1, 0, S::White},
    {obj::obj_Jefe_GlowSlime, eng::make_colour_rgb(106, 190, 48), 5, 1, 0, S::Green},
    {obj::obj_Jefe_AquaSlime, eng::make_colour_rgb(58, 188, 216), 5, 1, 0, S::Aqua},
    {obj::obj_Jefe_ShadowSlime, eng::make_colour_rgb(40, 40, 40), 5, 1, 0, S::Black},
    // the kings: green blood and the common shadow; the decoy's splash is not the king's
    {obj::obj_Jefe_Murkmaw, eng::make_colour_rgb(106, 190, 48), 5, 1, 0, S::Green},
    {obj::obj_Jefe_MurkmawFinal, eng::make_colour_rgb(106, 190, 48), 5, 1, 0, S::Green},
    {obj::obj_Jefe_DarkMurkmaw, eng::make_colour_rgb(106, 190, 48), 5, 1, 0, S::Black},
    {obj::obj_Jefe_NotMurkmaw, eng::make_colour_rgb(106, 190, 48), 5, 1, 0, S::Red},
    // stand-ins
    {obj::objJefeMasterMimic, eng::make_colour_rgb(172, 50, 50), 5, 2, 0, S::Red},
};

}  // namespace

const ChargerTraits& charger_traits(eng::ObjIndex type) {
    for (const ChargerTraits& t : kTraits)
        if (t.type == type) return t;
    // The fallback is whatever row stands first, so moving the first row changes the look of every
    // type without one.
    return kTraits[0];
}

bool below_enemy_cap() {
    // Nine enemies still allow a summon and ten do not. The answer covers one newcomer, so a
    // caller releasing several has to ask again before each.
    return eng::instance_number(obj::parent_Enemigo) < kEnemyCap;
}

void play_squash_sound() {
    eng::audio_play_sound(eng::choose({snd::sndBossGrunt01, snd::sndBossGrunt02, snd::sndBossGrunt03}), 0,
                          false);
}

void play_fire_sounds() {
    // Stopped first so that quick repeats restart the sound instead of piling up.
    eng::audio_stop_sound(snd::sndFireball);
    eng::audio_play_sound(snd::sndFireball, 0, false);
    eng::audio_play_sound(snd::sndBossSlime01, 0, false);
}

void ChargerBoss::create() {
    parent_Jefe::create();
    const ChargerTraits& t = charger_traits(object_index);
    skeleton_create(t.blood);
    move_speed = 0.5;
    ground_acc = 0.05;
    ground_frict = 0.025;
    charge_timer = 60 * eng::random_range(3, 6);
    charging = 0;
    Charger = t.dash > 0 ? 1 : 0;
    // A walker gets 5 here as well, but its Charger of 0 keeps dashes() false unless a type
    // overrides that.
    charge_speed = t.dash > 0 ? t.dash : 5;
    Altura = 0;
    Summoner = -1;
    Summon_Time = -1;
}

void ChargerBoss::step() {
    skeleton_death_test();
}

void ChargerBoss::endStep() {
    objEntity::endStep();
    if (!alive()) return;
    charge_behaviour();
}

void ChargerBoss::charge_behaviour() {
    // The squash eases before the guards are asked, so the shape recovers even while the boss is
    // held.
    xscale = approach(xscale, 1, 0.07);
    yscale = approach(yscale, 1, 0.07);
    if (skeleton_guarded()) return;
    // The dash returns before any steering, so move_x and move_y keep the zeros of the wind-up and
    // the boss coasts in a straight line. charge_timer does not run meanwhile.
    if (charging > 0 && dashes()) {
        image_speed = 0;
        charging -= 1;
        // Stopped by solids on both axes: the dash is over.
        if (vx == 0 && vy == 0) charging = 0;
        return;
    }
    obj_Jugador* p = player();
    // Without a player the timer stands still too, and the cycle resumes where it stopped.
    if (!p) return;
    const double dir = eng::point_direction(x, y, p->x, p->y);
    // Replaces the 0.05 of create() from the first steered frame on.
    ground_acc = 0.1;
    move_x = eng::dcos(dir) * walk_intent();
    // Angles count upward as positive while y grows downward, hence the minus: a player straight
    // above gives 90 degrees and move_y -1.
    move_y = -eng::dsin(dir) * walk_intent();
    // With whole numbers, a timer of 60 still walks, 59 down to 0 stand still for 60 frames, and
    // -1 launches the dash.
    if (dashes() && charge_timer < kWindUp) {
        image_speed = 0.5;
        move_x = 0;
        move_y = 0;
        if (charge_timer < 0) {
            charge_timer = 60 * eng::random_range(4, 6);
            // Aimed once, at the player's place at launch; a player who sidesteps is not followed.
            set_speed(*this, charge_speed, eng::point_direction(x, y, p->x, p->y));
            charging = kDash;
            play_squash_sound();
        }
    } else {
        image_speed = 0.2;
    }
    // The launch frame counts as well: a draw of 300 leaves 299, and the next dash follows a full
    // 60-frame dash plus about 300 counted frames.
    charge_timer -= 1;
}

void ChargerBoss::alarmEvent(int n) {
    skeleton_alarm(n);
}

void ChargerBoss::destroy() {
    parent_Jefe::destroy();
    skeleton_destroy(boss_splash_sprite(charger_traits(object_index).splash));
}

void ChargerBoss::fields(eng::Archive& a) {
    parent_Jefe::fields(a);
    a("charge_timer", charge_timer)("charging", charging)("charge_speed", charge_speed)("Charger", Charger);
}

}  // namespace game
