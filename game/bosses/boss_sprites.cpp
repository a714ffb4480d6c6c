/*
 * Links boss types and ids to their sprites and has the art code register them all. Bodies are
 * looked up by object type in a table, while portraits are computed from the catalogue id. Both
 * public registration calls run the same routine and differ only in whether frames are painted, so
 * the two cover the same set of sprites.
 */
#include "bosses/boss_sprites.hpp"

#include "assets.hpp"
#include "bosses/boss_art.hpp"
#include "bosses/boss_catalogue.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "objects.hpp"

namespace game {

namespace {

// Pairs an object type with its body sprite. A boss type without an entry gets no body registered
// here, and boss_body_sprite answers -1 for it, so a new boss needs an entry as well as a
// catalogue row.
struct BodyEntry {
    eng::ObjIndex type;
    int sprite;
};

// The walking look of every boss type; the types whose look the game names use that sprite.
constexpr BodyEntry kBodies[] = {
    {obj::obj_Jefe_Murkmaw, spr::spr_Jefe_Murkmaw},
    {obj::obj_Jefe_SuperSlime, spr::spr_Jefe_SuperSlime},
    {obj::obj_Jefe_YellowSlime, spr::spr_Jefe_YellowSlime},
    {obj::obj_Jefe_BlackSlime, spr::spr_Jefe_BlackSlime},
    {obj::obj_Jefe_GreenSlime, spr::spr_Jefe_GreenSlime},
    {obj::obj_Jefe_RedSlime, spr::spr_Jefe_RedSlime},
    {obj::obj_Jefe_PurpleSlime, spr::sprGiantSlime},
    {obj::obj_Jefe_RealBlackSlime, spr::spr_Jefe_RealBlackSlime},
    {obj::obj_Jefe_OrangeSlime, spr::spr_Jefe_OrangeSlime},
    {obj::obj_Jefe_WhiteSlime, spr::spr_Jefe_WhiteSlime},
    {obj::obj_Jefe_GlowSlime, spr::spr_Jefe_GlowSlime},
    {obj::obj_Jefe_AquaSlime, spr::spr_Jefe_AquaSlime},
    {obj::obj_Jefe_ShadowSlime, spr::spr_Jefe_ShadowSlime},
    {obj::objJefeGreenGigadusa, spr::sprJefeGreenGigadusa},
    {obj::objJefeGreatPapasa, spr::sprJefeGreatPapasa},
    {obj::objJefeGigadusa, spr::sprJefeGigadusa},
    {obj::objJefeCreep, spr::sprJefeCreep},
    {obj::objJefeMadSlime, spr::sprJefeMadSlime},
    {obj::obj_Jefe_MurkmawFinal, spr::spr_Jefe_MurkmawFinal},
    {obj::obj_Jefe_DarkMurkmaw, spr::spr_Jefe_DarkMurkmaw},
    {obj::obj_Jefe_GhostMurkmaw, spr::spr_Jefe_GhostMurkmaw},
    {obj::objJefeLodeslime, spr::sprJefeLodeslime},
    {obj::objJefeBombslime, spr::sprJefeBombslime},
    {obj::objJefeGangslime, spr::sprJefeGangslime},
    {obj::objJefeRockslime, spr::sprJefeRockslime},
    {obj::objJefePlanetslime, spr::sprJefePlanetslime},
    {obj::objJefeBoneslime, spr::sprJefeBoneslime},
    {obj::objJefeBulbslime, spr::sprJefeBulbslimeBlue},
    {obj::objJefeBigsnake, spr::sprJefeBigsnake},
    {obj::objJefeEaterslime, spr::sprJefeEaterslimeHead},
    {obj::objJefeSkeletonKing, spr::sprBossSkeletonKingIdle},
    {obj::objJefeSkeletonKingCrawl, spr::sprBossSkeletonKingCrawler},
    {obj::objJefeMasterMimic, spr::sprMasterMimicIdle},
    {obj::obj_Jefe_SnowSlime, spr::spr_Jefe_SnowSlime},
    {obj::obj_Jefe_NotMurkmaw, spr::spr_Jefe_NotMurkmaw},
    {obj::obj_Jefe_CrabSlime, spr::spr_Jefe_CrabSlime},
    {obj::obj_Jefe_SpiderSlime, spr::spr_Jefe_SpiderSlime},
    {obj::obj_Jefe_CasterSlime, spr::spr_Jefe_CasterSlime},
};

}  // namespace

// Orange has a sprite of its own; the other values are added to sprBossSplash, so the order of the
// enum must match the order of those sprites.
int boss_splash_sprite(BossSplash s) {
    if (s == BossSplash::Orange) return spr::sprBossSplashOrange;
    return spr::sprBossSplash + int(s);
}

// Portraits lie in two runs because the ids have a gap: id 31 gives sprBossPortrait + 31, and id
// 100 gives sprBossPortraitKings + 2. An id without a row answers -1 before any sum is made, so
// the gap never yields a sprite number.
int boss_portrait_sprite(double id) {
    const BossRow* row = boss_row(id);
    if (!row) return -1;
    return row->id < 98 ? spr::sprBossPortrait + row->id : spr::sprBossPortraitKings + (row->id - 98);
}

int boss_body_sprite(eng::ObjIndex type) {
    for (const BodyEntry& b : kBodies)
        if (b.type == type) return b.sprite;
    return -1;
}

namespace {

void register_all(bool pixels) {
    for (const BodyEntry& b : kBodies) boss_art::add_body(b.type, b.sprite, pixels);
    // Walks the catalogue rather than the body table, because ids 99 and 100 share a body but each
    // has its own portrait.
    for (const BossRow* r = boss_rows_begin(); r != boss_rows_end(); ++r)
        boss_art::add_portrait(r->id, boss_portrait_sprite(r->id), pixels);
    boss_art::add_effects(pixels);
    boss_art::add_family_sprites(pixels);
    boss_art::add_snake_sprites(pixels);
    boss_art::add_phase_family_sprites(pixels);
    boss_art::add_skeleton_king_sprites(pixels);
}

}  // namespace

void register_boss_sprites() {
    register_all(true);
}
// Passes false for pixels, so the sprites get their geometry without painted frames.
void register_boss_sprite_geometry() {
    register_all(false);
}

}  // namespace game
