/*
 * Describes the player's extra sprites as painting recipes and hands the list of player sounds to
 * the sound table. Each sprite block here follows the same path: def() fills in identity, size and
 * origin, the block adds a recipe (family, variant, colours), and add_if_unpainted() passes it on
 * unless the sprite bank already holds art for it. The character sprites get at least their
 * geometry before that, and the level-up art comes last.
 */
#include "player/player_art.hpp"

#include <string>

#include "assets.hpp"
#include "core/catalogue_sounds.hpp"
#include "engine/art/art.hpp"
#include "engine/audio/audio.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/frontend_art.hpp"

namespace game {

namespace {

using eng::art::Family;
using eng::art::Ramp;

// An entry that has geometry but an empty art field still counts as unpainted, so registering
// sizes early does not block the painting later.
void add_if_unpainted(const eng::art::SpriteDef& d) {
    // A definition with a negative index is looked up by its name instead.
    const eng::SpriteInfo* s = eng::sprites().get(d.index >= 0 ? d.index : eng::sprites().find(d.name));
    if (s && !s->art.empty()) return;
    eng::art::add_sprite(d);
}

// Leaves the recipe and the collision box at their defaults; the caller sets them before
// registering.
eng::art::SpriteDef def(const std::string& name, int index, int frames, int w, int h, double xo, double yo) {
    eng::art::SpriteDef d;
    d.name = name;
    d.index = index;
    d.frames = frames;
    d.w = w;
    d.h = h;
    d.xorig = xo;
    d.yorig = yo;
    return d;
}

}  // namespace

// The first sprite of character 0 stands for the whole set: if its name is found, no character
// geometry is registered here.
void register_player_art() {
    // The player cannot stand without the characters' sprites: their geometry at least, when the front
    // end's painting has not run.
    if (eng::sprites().find(character_sprite_name(0, 0)) < 0) register_frontend_sprite_geometry();
    // The wings drawn behind a flying player: the default feathered pair and the two of items 254 and 256.
    struct Wings {
        const char* name;
        int index;
        Ramp main, accent;
    };
    for (const Wings& w : {Wings{"sprWingsAngel", spr::sprWingsAngel, Ramp::White, Ramp::Gold},
                           Wings{"sprWingsFairy", spr::sprWingsFairy, Ramp::Teal, Ramp::Pink},
                           Wings{"sprWingsDevil", spr::sprWingsDevil, Ramp::Red, Ramp::Dark}}) {
        // The origin lies two pixels below the middle of the 16 x 16 frame, so 10 rows are drawn
        // above the position and 6 from it downwards.
        eng::art::SpriteDef d = def(w.name, w.index, 7, 16, 16, 8, 10);
        d.recipe.family = Family::Flyer;
        d.recipe.main = w.main;
        d.recipe.accent = w.accent;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("sprMuzzleFlash", spr::sprMuzzleFlash, 4, 12, 12, 6, 6);
        d.recipe.family = Family::Effect;
        d.recipe.variant = 6;
        d.recipe.main = Ramp::Yellow;
        add_if_unpainted(d);
    }
    // Both sticks share one recipe and differ in colour alone; the origin 32, 32 centres the 64 x
    // 64 picture on its position.
    for (auto [name, index, glyph] : {std::tuple{"sprStickMove", spr::sprStickMove, Ramp::Blue},
                                      std::tuple{"sprStickFire", spr::sprStickFire, Ramp::Red}}) {
        eng::art::SpriteDef d = def(name, index, 1, 64, 64, 32, 32);
        d.recipe.family = Family::Panel;
        d.recipe.variant = 7;
        d.recipe.main = glyph;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("spr_Control_BG", spr::spr_Control_BG, 1, 24, 24, 12, 12);
        d.recipe.family = Family::Panel;
        d.recipe.variant = 8;
        d.recipe.main = Ramp::Silver;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("sprBullet", spr::sprBullet, 1, 8, 8, 4, 4);
        // The frame's pixels run from 0 to 7, so a box from 1 to 6 leaves the outermost row and
        // column on each side out of collisions.
        d.bbox_left = 1;
        d.bbox_top = 1;
        d.bbox_right = 6;
        d.bbox_bottom = 6;
        d.recipe.family = Family::Projectile;
        d.recipe.variant = 0;
        d.recipe.main = Ramp::Yellow;
        add_if_unpainted(d);
    }
    {
        eng::art::SpriteDef d = def("sprBulletImpact", spr::sprBulletImpact, 4, 12, 12, 6, 6);
        d.recipe.family = Family::Effect;
        d.recipe.variant = 0;
        d.recipe.main = Ramp::Yellow;
        add_if_unpainted(d);
    }
    register_level_up_art();
}

// Only ids are listed; how a sound is made is settled behind add_table_sound.
void register_player_sounds() {
    // The shots, the hurt cries, the item and power sounds, and the level-up; the pickups' sounds are the
    // loot's. The big item's jingle and the mushroom's tune are scored music (the core's).
    for (int s : {snd::snd_Disparo_Disparar_01,
                  snd::snd_Disparo_Disparar_02,
                  snd::snd_Disparo_Disparar_03,
                  snd::sndPlayerShot1,
                  snd::sndPlayerShot2,
                  snd::snd_Disparo_Hit_01,
                  snd::sndShotImpact,
                  snd::sndPlayerHurt1,
                  snd::sndPlayerHurt2,
                  snd::sndPlayerHurt3,
                  snd::snd_Lazaro,
                  snd::snd_Heal,
                  snd::sndCharge,
                  snd::snd_Laser,
                  snd::snd_Laser2,
                  snd::snd_RingArmor,
                  snd::snd_Grito_01,
                  snd::snd_Grito_02,
                  snd::snd_Grito_03,
                  snd::snd_Grito_04,
                  snd::snd_Grito_05,
                  snd::snd_Grito_06,
                  snd::sndLevelUp})
        add_table_sound(s);
}

}  // namespace game
