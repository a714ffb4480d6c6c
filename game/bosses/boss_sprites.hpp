// The bosses' own sprites: a body for every boss type whose body the game does not name, a portrait for
// every boss id (shown by the boss introduction), and the effects of a boss's appearance and death. They sit
// in the bosses' block of sprite numbers after the sprites the game names (game/assets.hpp).
#pragma once
#include "engine/core/types.hpp"

namespace game {

namespace spr {
// bodies
constexpr int spr_Jefe_Murkmaw = 4530;
constexpr int spr_Jefe_SuperSlime = 4531;
constexpr int spr_Jefe_YellowSlime = 4532;
constexpr int spr_Jefe_BlackSlime = 4533;
constexpr int spr_Jefe_GreenSlime = 4534;
constexpr int spr_Jefe_RedSlime = 4535;
constexpr int spr_Jefe_RealBlackSlime = 4536;
constexpr int spr_Jefe_OrangeSlime = 4537;
constexpr int spr_Jefe_WhiteSlime = 4538;
constexpr int spr_Jefe_AquaSlime = 4539;
constexpr int spr_Jefe_ShadowSlime = 4540;
constexpr int sprJefeGreenGigadusa = 4541;
constexpr int sprJefeGreatPapasa = 4542;
constexpr int sprJefeGigadusa = 4543;
constexpr int sprJefeCreep = 4544;
constexpr int sprJefeMadSlime = 4545;
constexpr int spr_Jefe_MurkmawFinal = 4546;
constexpr int spr_Jefe_DarkMurkmaw = 4547;
constexpr int spr_Jefe_GhostMurkmaw = 4548;
constexpr int sprJefeBombslime = 4549;
constexpr int sprJefeGangslime = 4550;
constexpr int sprJefeRockslime = 4551;
constexpr int sprJefePlanetslime = 4552;
constexpr int sprJefeBoneslime = 4553;
constexpr int sprJefeBigsnake = 4554;
constexpr int spr_Jefe_SnowSlime = 4555;
constexpr int spr_Jefe_NotMurkmaw = 4556;
constexpr int spr_Jefe_CrabSlime = 4557;
constexpr int spr_Jefe_SpiderSlime = 4558;
constexpr int spr_Jefe_CasterSlime = 4559;
// effects of every boss
constexpr int sprBossAppear = 4560;  // a ring of light opening
constexpr int sprBossKill = 4561;    // a large white burst
constexpr int sprBossGore = 4562;    // a boss-sized gore chunk (one shape per frame)
constexpr int sprBossSplash = 4563;  // the death splash of the slimes, one colour per sprite from here
constexpr int kBossSplashCount = 9;  // 4563 .. 4571
// the charger family's own
constexpr int sprJefeGigadusaCharge = 4572;       // the Gigadusa winding up and dashing (8 frames)
constexpr int sprJefeGreenGigadusaCharge = 4573;  // the same in green
constexpr int sprGiantSlimeBall = 4574;           // a slime ball of the Purple Slime's burst (4 looks)
constexpr int sprFireWallWarning = 4575;          // the Red Slime's flash before its fire wall
constexpr int sprBossCastFlash = 4576;            // the Caster Slime's flash as it casts a bolt
constexpr int sprBossSplashOrange = 4577;         // the orange death splash (after the nine above)
// the snake bosses' own: heads seen from above facing right (angle 0), origin in the middle
constexpr int sprJefeEaterslimeHead =
    4578;                                  // the Eater Slime's head (its segments wear sprJefeEaterslimeBody)
constexpr int sprJefeBigsnakeBody = 4579;  // a Big Snake segment: frame 0 the body, 1 the tail
constexpr int sprSnakePartPuff = 4612;     // the puff of a segment that goes (after the portraits)
// the phase-timer family's own
constexpr int sprJefePlanetSlimeMoon = 4700;  // Planet Slime's moon (4 frames)
constexpr int sprJefeBulbPointer = 4701;      // Bulb Slime's aim pointer
constexpr int sprJefeBulbslimeLazer = 4702;   // Bulb Slime's bolt: frame 0 blue, frame 1 red
constexpr int sprJefeGangslimeShoot = 4703;   // The Gang's return shot
constexpr int sprBossSplashBulb = 4704;       // the death splash of the Bulb and Spider Slimes
// the Skeleton King's own
constexpr int sprBossSkeletonSummon = 4730;       // the purple summoning sigil (6 frames)
constexpr int sprBossSkeletonSummonFlare = 4731;  // the bone-white flare over it (6 frames)
// portraits: sprBossPortrait + boss id for ids 0 to 31, sprBossPortraitKings + (id - 98) for 98 to 104
constexpr int sprBossPortrait = 4580;
constexpr int sprBossPortraitKings = 4620;
}  // namespace spr

// The death-splash colours of the slimes; a boss type names one.
enum class BossSplash { Gray, Yellow, Green, Blue, Red, Purple, Black, White, Aqua, Orange };
int boss_splash_sprite(BossSplash s);

// The portrait sprite of a boss id, -1 for an id that is not a boss.
int boss_portrait_sprite(double id);
// The body sprite of a boss object type (its walking look), -1 for another type.
int boss_body_sprite(eng::ObjIndex type);

// Paints every boss sprite above into the sprite bank (start-up); the geometry alone, without pixels, for
// headless tests that do not look at them.
void register_boss_sprites();
void register_boss_sprite_geometry();

}  // namespace game
