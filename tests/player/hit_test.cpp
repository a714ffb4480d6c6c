// Taking a hit: where the points go (shields, the special-heart stack, red health), the knock-back, the
// invulnerability window and the Ring Armor guard, the fireball character's unlock, and the on-hit
// effects of items and pets in the knock-back routine.
#include "damage_fixture.hpp"
#include "frontend/progression.hpp"
#include "player/player_damage_collisions.hpp"

using namespace game;
using damagetest::DamageWorld;

namespace {

class Hit : public DamageWorld {};

TEST_F(Hit, WhereThePointsGo) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> slots;  // empty: the start state
        double magic, phantom, damage;
        double hp;                         // red health after
        std::vector<double> kinds, fills;  // the stack after
        double top;
        double magic_after, phantom_after;
        bool flashed;  // the hurt flash started
    };
    const Case cases[] = {
        {"empty stack: red health", {}, 0, 0, 2, 4, {-1}, {0}, 0, 0, 0, true},
        {"a full heart takes two points whole", {{210, 2}}, 0, 0, 2, 6, {-1}, {0}, -1, 0, 0, true},
        {"a full heart takes one point: half", {{211, 2}}, 0, 0, 1, 6, {211}, {1}, 0, 0, 0, true},
        {"a half heart spent by two points: the rest is lost",
         {{212, 1}},
         0,
         0,
         2,
         6,
         {-1},
         {-1},
         -1,
         0,
         0,
         true},
        {"only the top heart is touched",
         {{213, 2}, {211, 2}},
         0,
         0,
         1,
         6,
         {213, 211},
         {2, 1},
         1,
         0,
         0,
         true},
        {"a strong hit on red health", {}, 0, 0, 3, 3, {-1}, {0}, 0, 0, 0, true},
        {"the phantom shield absorbs before the magic one", {}, 2, 1, 2, 6, {-1}, {0}, 0, 2, 0, false},
        {"the magic shield absorbs and is used", {}, 2, 0, 2, 6, {-1}, {0}, 0, 1, 0, false},
        {"a used magic shield absorbs nothing", {}, 1, 0, 1, 5, {-1}, {0}, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_player();
        if (!c.slots.empty()) stack(c.slots);
        p->Bonus_Magic_Shield = c.magic;
        p->Bonus_Phantom_Shield_Activo = c.phantom;
        p->alarm[obj_Jugador::kAlarmFlash] = -1;
        scr_jugador_common_hurt(*p, c.damage, nullptr);
        EXPECT_EQ(p->HP, c.hp);
        EXPECT_EQ(p->HP_Extra, c.kinds);
        EXPECT_EQ(p->HP_Extra_Q, c.fills);
        EXPECT_EQ(p->HP_Extra_S, c.top);
        EXPECT_EQ(p->Bonus_Magic_Shield, c.magic_after);
        EXPECT_EQ(p->Bonus_Phantom_Shield_Activo, c.phantom_after);
        EXPECT_EQ(p->alarm[obj_Jugador::kAlarmFlash] > 0, c.flashed);
        EXPECT_TRUE(invulnerable());  // every hit that opens starts the window, absorbed or not
    }
}

TEST_F(Hit, SpentShieldHeartSetsTheWindowTo180AndPhantomShieldAlternates) {
    reset_player();
    stack({{210, 2}});
    scr_jugador_common_hurt(*p, 2, nullptr);
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], 180);  // not Delay_Invencibilidad (90)
    EXPECT_EQ(count(obj::fx_Sprite_Grow), 1);                   // the heart's banner

    // Item 94: one hit is taken and charges the shield, the next is absorbed.
    reset_player();
    hold({ITEM_PHANTOM_SHIELD});
    std::vector<double> hp;
    for (int k = 0; k < 4; ++k) {
        p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        scr_jugador_common_hurt(*p, 1, nullptr);
        hp.push_back(p->HP);
    }
    EXPECT_EQ(hp, (std::vector<double>{5, 5, 4, 4}));
}

TEST_F(Hit, KnockBackAwayFromTheSourceEachAxisOnItsOwn) {
    struct Case {
        const char* name;
        double dx, dy;  // the source's offset from the player
        std::vector<double> items;
        double chain_slime;
        double vh, vv;  // from 1, 1
    };
    const Case cases[] = {
        {"from the left", -10, 0, {}, 0, 2, 1},
        {"from the right", 10, 0, {}, 0, -2, 1},
        {"exactly above: only the vertical axis", 0, -10, {}, 0, 1, 2},
        {"from below right", 10, 10, {}, 0, -2, -2},
        {"iron boots stop the player instead", -10, 0, {ITEM_IRON_BOOTS}, 0, 0, 1},
        {"the chain slime pet stops it too", 10, 10, {}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_player();
        hold(c.items);
        p->Pet_Bonus_ChainSlime = c.chain_slime;
        p->Velocidad_H = p->Velocidad_V = 1;
        damagetest::TestMob* m = mob(0, p->x + c.dx, p->y + c.dy);
        scr_jugador_common_hurt(*p, 1, m);
        EXPECT_EQ(p->Velocidad_H, c.vh);
        EXPECT_EQ(p->Velocidad_V, c.vv);
        eng::instance_destroy(m);
    }
    // A source already gone gives no knock-back; the hit is taken in full.
    reset_player();
    hold({});
    p->Pet_Bonus_ChainSlime = 0;
    damagetest::TestMob* m = mob(0, p->x - 10, p->y);
    eng::instance_destroy(m);
    scr_jugador_common_hurt(*p, 1, m);
    EXPECT_EQ(p->Velocidad_H, 0);
    EXPECT_EQ(p->HP, 5);
}

TEST_F(Hit, WindowPauseAndRingArmorGuard) {
    struct Case {
        const char* name;
        bool take_one;  // TakeOneDamage, else the knock-back routine
        bool ring_armor, open, paused;
        double coins, damage;
        double hp, coins_after;
        bool on_hurt;  // OnHurt ran (it forfeits the god shop)
    };
    const Case cases[] = {
        {"TakeOneDamage: one point", true, false, true, false, 5, 1, 5, 5, true},
        {"TakeOneDamage while invulnerable: nothing", true, false, false, false, 5, 1, 6, 5, false},
        {"the guard takes the coins even while invulnerable", true, true, false, false, 5, 1, 6, 0, false},
        {"the guard takes the coins and the hit", true, true, true, false, 5, 1, 6, 0, false},
        {"no coins: the guard lets the hit through", true, true, true, false, 0, 1, 5, 0, true},
        {"the knock-back routine has no guard", false, true, true, false, 5, 1, 5, 5, true},
        {"nothing while paused", true, true, true, true, 5, 1, 6, 5, false},
        {"the knock-back routine: nothing while paused", false, false, true, true, 5, 1, 6, 5, false},
        {"the knock-back routine: no damage, no hit", false, false, true, false, 5, 0, 6, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_player();
        hold(c.ring_armor ? std::vector<double>{ITEM_RING_ARMOR} : std::vector<double>{});
        if (!c.open) p->alarm[obj_Jugador::kAlarmInvulnerable] = 5;
        global.Pausado = c.paused ? 1 : 0;
        global.Jugador_Monedas = c.coins;
        global.GodShopCanSpawn = 1;
        if (c.take_one)
            p->event_user(obj_Jugador::kTakeOneDamage);
        else
            scr_jugador_common_hurt(*p, c.damage, nullptr);
        EXPECT_EQ(p->HP, c.hp);
        EXPECT_EQ(global.Jugador_Monedas, c.coins_after);
        EXPECT_EQ(eng::eq(global.GodShopCanSpawn, 0), c.on_hurt);
        // The guard and an opened hit both start the window.
        if (c.coins_after != c.coins || c.hp != 6) {
            EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], 90);
        }
    }
    global.Pausado = 0;
}

TEST_F(Hit, FireballCharacterUnlockedOnlyByAKillingHitThatChecks) {
    struct Case {
        const char* name;
        double hp;
        std::vector<std::pair<double, double>> slots;
        int how;  // 0 TakeOneDamage, 1 boss fire, 2 chain ball, 3 knock-back routine
        bool unlocked;
    };
    const Case cases[] = {
        {"TakeOneDamage takes the last red point", 1, {}, 0, true},
        {"the last special heart spent with red health left", 1, {{213, 1}}, 0, false},
        {"a special heart left half with no red health: alive", 0, {{213, 2}}, 0, false},
        {"boss fire takes the last red point", 1, {}, 1, true},
        {"the chain ball does not check", 2, {}, 2, false},
        {"the knock-back routine does not check", 1, {}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "save.ini");
        eng::ini_forget_cache();
        reset_player();
        p->HP = c.hp;
        if (!c.slots.empty()) stack(c.slots);
        if (c.how == 0) p->event_user(obj_Jugador::kTakeOneDamage);
        if (c.how == 3) scr_jugador_common_hurt(*p, 1, nullptr);
        if (c.how == 1 || c.how == 2) {
            eng::Instance* h = c.how == 1 ? static_cast<eng::Instance*>(box<obj_Jefe_Fuego>(500, 300))
                                          : box<obj_ChainSlimeChainBall>(500, 300);
            player_damage_collisions(*p, *h);
            eng::instance_destroy(h);
        }
        EXPECT_EQ(eng::truthy(check_character_unlocked(3, MARK_UNLOCKED)), c.unlocked);
    }
}

TEST_F(Hit, KnockBackRoutineItemEffects) {
    // Panic button: the active item goes off on a hit that opens while it holds more than half its charge;
    // only item 229 empties it.
    struct Panic {
        double item, charge;
        bool used;
        double charge_after;
    };
    for (const Panic& c : {Panic{50, 60, true, 60}, Panic{50, 50, false, 50}, Panic{229, 60, true, 0},
                           Panic{-1, 100, false, 100}}) {
        SCOPED_TRACE(c.item);
        reset_player();
        hold({ITEM_PANIC_BUTTON});
        global.Jugador_Item_Usable = c.item;
        p->Cargas = c.charge;
        p->Cargas_Max = 100;
        p->alarm[obj_Jugador::kAlarmPose] = -1;
        scr_jugador_common_hurt(*p, 1, nullptr);
        EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose] > 0, c.used) << "the item's pose";
        EXPECT_EQ(p->Cargas, c.charge_after);
        if (c.used) {
            EXPECT_EQ(p->Show_Item_ID, c.item);
            EXPECT_EQ(p->alarm[obj_Jugador::kAlarmPose], 30);
        }
    }

    // Contact items act on the enemy that hit; Get Off Me throws ordinary enemies away, bosses stay.
    reset_player();
    hold({ITEM_FREEZING_CONTACT, ITEM_POISON_TOUCH, ITEM_GET_OFF_ME});
    damagetest::TestMob* hitter = mob(0, p->x + 20, p->y);
    damagetest::TestMob* other = mob(0, p->x, p->y - 40);
    auto* boss = box<damagetest::TestBoss>(p->x - 40, p->y);
    scr_jugador_common_hurt(*p, 1, hitter);
    EXPECT_EQ(hitter->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], 120);
    EXPECT_EQ(hitter->Envenenado, 3);
    EXPECT_EQ(hitter->image_blend, 65280);
    EXPECT_EQ(hitter->alarm[parent_Enemigo::ENEMY_ALARM_POISON], 60);
    EXPECT_EQ(other->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], -1);
    EXPECT_NEAR(hitter->hspeed, 8, 1e-9);
    EXPECT_NEAR(other->vspeed, -8, 1e-9);  // above the player: thrown upward
    EXPECT_EQ(boss->hspeed, 0);
}

// The pet and item rolls: whichever way a roll falls, the outcome is that roll's.
TEST_F(Hit, RollsOfDodgesAndFrenzy) {
    int dodged = 0, taken = 0;
    for (double seed = 1; seed <= 60; ++seed) {
        reset_player();
        hold({});
        p->Pet_Bonus_Bat = 0;
        p->Pet_Bonus_Hardmahawk = 1;  // 20 %
        global.GodShopCanSpawn = 1;
        eng::random_set_seed(seed);
        scr_jugador_common_hurt(*p, 1, nullptr);
        EXPECT_TRUE(eng::eq(global.GodShopCanSpawn, 0));  // OnHurt ran before the dodge
        EXPECT_TRUE(invulnerable());                      // and the window stays
        (eng::eq(p->HP, 6) ? dodged : taken) += 1;
    }
    p->Pet_Bonus_Hardmahawk = 0;
    EXPECT_GT(dodged, 0);
    EXPECT_GT(taken, dodged);

    // Triptocaine's frenzy makes the window 760, unless a Shield heart spent in the same hit sets 180.
    int frenzies = 0;
    for (double seed = 1; seed <= 80; ++seed) {
        for (bool heart : {false, true}) {
            reset_player();
            hold({ITEM_TRIPTOCAINE});
            p->Bonus_Odd_Mushroom = -1;
            if (heart) stack({{210, 1}});
            eng::random_set_seed(seed);
            scr_jugador_common_hurt(*p, 1, nullptr);
            if (!eng::eq(p->Bonus_Odd_Mushroom, kFrenzyFrames)) continue;
            frenzies += 1;
            EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], heart ? 180 : kFrenzyFrames);
        }
    }
    EXPECT_GT(frenzies, 0);
}

}  // namespace
