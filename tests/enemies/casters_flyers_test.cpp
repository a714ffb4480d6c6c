// The casters and the flyers: the mage and the summoner, the bat and the floating skull, the bouncer, the
// mitosis and the shadow spawn, each on its own type.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/fx_Sprite.hpp"
#include "core/net.hpp"
#include "core/objFloorDetail.hpp"
#include "enemies/enemy_caster.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/obj_Bat.hpp"
#include "enemies/obj_Bouncer.hpp"
#include "enemies/obj_FloatingSkull.hpp"
#include "enemies/obj_MageSkeleton.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_Mitosis.hpp"
#include "enemies/obj_Shadow_Spawn.hpp"
#include "enemies/obj_Summoner.hpp"
#include "enemy_fixture.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "player/player_damage_collisions.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestPlayer;
using enemytest::TestTransition;
using enemytest::TestWall;

class CastersFlyers : public EnemyWorld {
protected:
    template <class T>
    T* make(double id, double x = 200, double y = 160) {
        T* e = eng::as<T>(enemy(id, x, y));
        EXPECT_NE(e, nullptr) << "id " << id;
        return e;
    }
    std::vector<obj_MageSkeleton_Fireball*> shots() {
        std::vector<obj_MageSkeleton_Fireball*> out;
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& s) { out.push_back(&s); });
        return out;
    }
    int effects(int sprite) {
        int n = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& f) { n += f.sprite_index == sprite ? 1 : 0; });
        return n;
    }
    int of_id(double id) {
        int n = 0;
        for (parent_Enemigo* e : enemies()) n += eng::eq(e->ID, id) ? 1 : 0;
        return n;
    }
    void kill(parent_Enemigo* e) {
        e->HP = 0;
        eng::instance_destroy(e);
    }
    void clear_enemies() {
        for (parent_Enemigo* e : enemies()) w->destroy(e, false);
    }
};

// ---- the casters ----

// The teleport takes the first random whole-pixel spot of the room that is free of solids and more than
// 16 px from the target, with four smoke puffs where the caster stood; with no such spot it stays.
TEST_F(CastersFlyers, TeleportAcceptance) {
    TestPlayer* p = make_player(300, 160);
    auto* mage = make<obj_MageSkeleton>(9);
    auto* block = w->create<TestWall>(300, 96);  // a block over part of the room
    block->image_xscale = 4;
    block->image_yscale = 8;
    frame();  // the target rule picks the player
    for (int k = 0; k < 200; ++k) {
        const int puffs = effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2);
        ASSERT_TRUE(mage->teleport());
        EXPECT_EQ(effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2), puffs + 4);
        EXPECT_EQ(mage->x, std::round(double(mage->x)));
        EXPECT_GE(mage->x, 168);
        EXPECT_LE(mage->x, 432);
        EXPECT_GE(mage->y, 96);
        EXPECT_LE(mage->y, 216);
        EXPECT_GT(eng::point_distance(mage->x, mage->y, p->x, p->y), 16);
        EXPECT_FALSE(mage->place_meeting(mage->x, mage->y, TestWall::kIndex));
    }
    // The whole box shut: no spot, no move, no smoke.
    w->destroy(block, false);
    auto* shut = w->create<TestWall>(300, 160);  // 320 x 176 px about its middle
    shut->image_xscale = 20;
    shut->image_yscale = 11;
    frame();
    mage->x = 100;
    mage->y = 300;
    const int puffs = effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2);
    EXPECT_FALSE(mage->teleport());
    EXPECT_EQ(mage->x, 100);
    EXPECT_EQ(effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2), puffs);
}

// The timers come from the catalogue and re-arm between half and all of their length; the cast comes at
// the end of the cast animation the `Shoot` timer starts, 25 frames later.
TEST_F(CastersFlyers, TheMagesCasts) {
    make_player(400, 160);
    struct Case {
        double id, teleport, shoot;
        int sprite;
        size_t shots;
    } cases[] = {
        {9, 400, 250, spr::sprFireball2, 1},
        {24, 400, 250, spr::sprFireball2, 1},
        {57, 400, 150, spr::sprSkeletonMageProjectile, 1},
        {60, 40000, 150, spr::sprThrowableSkull, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* mage = make<obj_MageSkeleton>(c.id);
        EXPECT_EQ(mage->Teleport, c.teleport);
        EXPECT_EQ(mage->Teleport_Max, c.teleport);
        EXPECT_EQ(mage->Shoot, c.shoot);
        EXPECT_EQ(mage->image_speed, 0);
        mage->Shoot = 1;
        frame();
        EXPECT_DOUBLE_EQ(mage->image_speed, 0.4);
        EXPECT_GE(mage->Shoot, c.shoot / 2);
        EXPECT_LT(mage->Shoot, c.shoot);
        frames(EnemyCaster::kCastFrames * 5 / 2 - 2);
        EXPECT_TRUE(shots().empty());
        frame();
        std::vector<obj_MageSkeleton_Fireball*> s = shots();
        ASSERT_EQ(s.size(), c.shots);
        for (obj_MageSkeleton_Fireball* b : s) {
            EXPECT_EQ(b->sprite_index, c.sprite);
            EXPECT_EQ(b->Fuerza, mage->Fuerza);
        }
        if (c.id == 57) {
            EXPECT_EQ(s[0]->follow, 1);
            EXPECT_GT(s[0]->alarm[obj_MageSkeleton_Fireball::kAlarmStopFollowing], 110);
            EXPECT_EQ(effects(spr::sprEnemyCastFlash), 1);
        } else if (c.id == 60) {
            EXPECT_EQ(s[0]->DirectionSpeed, 2);
            EXPECT_NEAR(std::fmod(s[0]->Direction, 90), 0, 1e-9);
            EXPECT_NEAR(s[1]->Direction - s[0]->Direction, 45, 1e-9);
            EXPECT_GE(s[0]->alarm[obj_MageSkeleton_Fireball::kAlarmLifetime], 58);
            EXPECT_LT(s[0]->alarm[obj_MageSkeleton_Fireball::kAlarmLifetime], 180);
        } else {
            EXPECT_NEAR(s[0]->Direction, 0, 1e-9);  // at the player, to the right
            EXPECT_EQ(effects(spr::sprEnemyFireCast), 1);
            EXPECT_EQ(mage->image_speed, 0);
        }
        eng::with<obj_MageSkeleton_Fireball>([](auto& b) { eng::instance_destroy(b); });
        eng::with<fx_Sprite>([](auto& f) { eng::instance_destroy(f); });
        w->destroy(mage, false);
    }
}

// The Skeleton Summoner casts again at the next end with an even chance; a cast already under way comes
// also while the game is paused or the mage frozen.
TEST_F(CastersFlyers, TheSkeletonSummonerRepeatsAndCastsUnderwayComeWhilePaused) {
    make_player(400, 160);
    auto* mage = make<obj_MageSkeleton>(60);
    mage->Shoot = 1e9;  // only the plays started here
    int casts = 0, stops = 0;
    for (int k = 0; k < 40; ++k) {
        mage->image_index = 0;
        mage->image_speed = 0.4;
        frames(EnemyCaster::kCastFrames * 5 / 2);
        casts += int(shots().size()) / 2;
        stops += mage->image_speed == 0 ? 1 : 0;
        eng::with<obj_MageSkeleton_Fireball>([](auto& b) { eng::instance_destroy(b); });
    }
    EXPECT_EQ(casts, 40);
    EXPECT_GT(stops, 8);
    EXPECT_LT(stops, 32);

    auto* fire = make<obj_MageSkeleton>(9, 200, 220);
    fire->Shoot = 1;
    frame();
    global.Pausado = 1;
    fire->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 100;
    mage->image_speed = 0;
    const double shoot = fire->Shoot, teleport = fire->Teleport;
    frames(EnemyCaster::kCastFrames * 5 / 2);
    EXPECT_EQ(shots().size(), 1u);
    EXPECT_EQ(fire->Shoot, shoot);  // the timers that start casts are held
    EXPECT_EQ(fire->Teleport, teleport);
}

// The mage does not test the room transition: it is revealed and counts during one; the summoner waits.
TEST_F(CastersFlyers, OnlyTheMageCountsDuringATransition) {
    make_player(400, 160);
    w->create<TestTransition>(0, 0);
    auto* mage = make<obj_MageSkeleton>(9);
    auto* summoner = make<obj_Summoner>(23, 200, 220);
    frames(10);
    EXPECT_TRUE(mage->visible);
    EXPECT_EQ(mage->Teleport, 390);
    EXPECT_EQ(mage->Shoot, 240);
    EXPECT_FALSE(summoner->visible);
    EXPECT_EQ(summoner->Teleport, 400);
}

// Neither caster steps: pushes move them and fade; they face the player by the quarter it is in, and the
// exact diagonals keep the sprite.
TEST_F(CastersFlyers, CastersStandAndFaceThePlayer) {
    TestPlayer* p = make_player(400, 160);
    auto* mage = make<obj_MageSkeleton>(57);
    EXPECT_EQ(mage->Velocidad, 0);
    frames(60);
    EXPECT_EQ(mage->x, 200);
    mage->vx = 2;
    frames(120);
    EXPECT_GT(mage->x, 204);
    EXPECT_EQ(mage->vx, 0);

    struct Case {
        double dx, dy;
        double EnemyType::*sprite;
    } cases[] = {
        {100, 0, &EnemyType::Sprite_Right},
        {0, -100, &EnemyType::Sprite_Up},
        {-100, 0, &EnemyType::Sprite_Left},
        {0, 100, &EnemyType::Sprite_Down},
        {99, -100, &EnemyType::Sprite_Up},
        {100, -100, nullptr},
        {-100, 100, nullptr},
        {100, 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const int before = mage->sprite_index;
        p->x = mage->x + c.dx;
        p->y = mage->y + c.dy;
        frame();
        EXPECT_EQ(mage->sprite_index, c.sprite ? int(mage->*c.sprite) : before);
    }
}

// Every shot hit on a Wizard Slime makes it teleport on the next frame.
TEST_F(CastersFlyers, AWizardSlimeTeleportsAfterAHit) {
    make_player(100, 100);
    auto* wizard = make<obj_MageSkeleton>(24, 300, 200);
    wizard->HP = wizard->Max_HP = 100;
    frames(2);
    auto* s = w->create<obj_Jugador_Disparo>(290, 200);
    s->targetListBased = 1;
    s->destroyable = 1;
    s->Pierce = 0;
    s->damageMultiplier = 1;
    s->mergeDamage = 1;
    s->Objetivos.clear();
    bullet_hit_enemy(*s, *wizard);
    EXPECT_EQ(wizard->Teleport, 1);
    frame();
    EXPECT_TRUE(wizard->x != 300 || wizard->y != 200);
    EXPECT_GE(wizard->Teleport, 200);
}

// The summoner calls at every end of its animation (120 frames), also while paused, while fewer than 10
// enemies exist: a Skeleton, or a Black Skeleton for the Red Summoner, which calls nothing under pet 70.
TEST_F(CastersFlyers, SummonsUnderTheCap) {
    make_player(400, 160);
    struct Case {
        const char* what;
        double id;
        std::function<void()> set;
        double called;  // -1: nothing
    } cases[] = {
        {"a Skeleton", 23, [] {}, 0},
        {"a Black Skeleton", 49, [] {}, 35},
        {"nothing under pet 70", 49, [&] { player()->myPet = 70; }, -1},
        {"also while paused", 23, [] { global.Pausado = 1; }, 0},
        {"nothing with ten enemies", 23,
         [&] {
             for (int k = 0; k < 9; ++k) enemy(18, 100 + 20 * k, 300);
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::with<fx_Sprite>([](auto& f) { eng::instance_destroy(f); });
        auto* s = make<obj_Summoner>(c.id);
        EXPECT_EQ(s->image_speed, 0.25);
        c.set();
        const int before = int(enemies().size());
        const int puffs = effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2);
        frames(EnemyCaster::kCallFrames * 4 - 2);
        EXPECT_EQ(int(enemies().size()), before);
        frames(2);
        if (c.called < 0) {
            EXPECT_EQ(int(enemies().size()), before);
            EXPECT_EQ(effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2), puffs);
        } else {
            ASSERT_EQ(int(enemies().size()), before + 1);
            parent_Enemigo* e = enemies().back();
            EXPECT_EQ(e->ID, c.called);
            EXPECT_LT(e->xscale, 0.5);  // grows in
            EXPECT_EQ(e->no_drops, 0);
            EXPECT_EQ(e->champion_xscale, 1);
            EXPECT_EQ(effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2), puffs + 4);
        }
        global.Pausado = 0;
        player()->myPet = -1;
        clear_enemies();
    }
    // Left alone while paused, it calls until ten enemies exist.
    make<obj_Summoner>(23);
    global.Pausado = 1;
    frames(120 * 12);
    EXPECT_EQ(enemies().size(), 10u);
}

// A summoner's death leaves a Charge Slime that pays nothing, and its bones.
TEST_F(CastersFlyers, ASummonersDeathLeavesAChargeSlime) {
    make_player(400, 160);
    auto* s = make<obj_Summoner>(23);
    kill(s);
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(enemies()[0]->ID, 1);
    EXPECT_EQ(enemies()[0]->no_drops, 1);
    EXPECT_EQ(enemies()[0]->xscale, 1);
    int bones = 0;
    eng::with<objFloorDetail>(
        [&](objFloorDetail& d) { bones += d.sprite_index == spr::sprSkeletonLeftover; });
    EXPECT_EQ(bones, 1);
}

// ---- the bat and the floating skull ----

// A Fly Eye's death leaves a laser burst where it died, which fires four fixed lasers; a Medusa under a
// Gigadusa pet bonus turns at once into a coin or a heart and dies its full death.
TEST_F(CastersFlyers, FlyEyeBurstAndMedusaReplacement) {
    TestPlayer* p = make_player(400, 160);
    auto* eye = make<obj_Bat>(71, 220, 180);
    kill(eye);
    ASSERT_EQ(count(obj::objEnemigoLazerInvoke), 1);
    eng::Instance* burst = eng::instance_find(obj::objEnemigoLazerInvoke, 0);
    EXPECT_EQ(burst->x, 220);
    EXPECT_EQ(burst->y, 180);
    for (int k = 0; k < 40 && count(obj::obj_Enemy_Laser) == 0; ++k) frame();
    EXPECT_EQ(count(obj::obj_Enemy_Laser), 4);

    struct Case {
        double Pet_Bonus_Boss_Gigadusa, Pet_Bonus_Boss_GreenGigadusa;
        eng::ObjIndex instead;
    } cases[] = {{1, 0, obj::obj_Moneda}, {0, 1, obj::obj_Salud}};
    for (const Case& c : cases) {
        p->Pet_Bonus_Boss_Gigadusa = c.Pet_Bonus_Boss_Gigadusa;
        p->Pet_Bonus_Boss_GreenGigadusa = c.Pet_Bonus_Boss_GreenGigadusa;
        const int before = count(c.instead);
        const double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
        EXPECT_EQ(enemy(5, 250, 200), nullptr);
        EXPECT_EQ(of_id(5), 0);
        EXPECT_GE(count(c.instead), before + 1);
        EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1);
    }
}

// The floating skull hangs on its start point: pushes move it only while it is frozen, and it goes back when
// the freeze ends. It lets out one flame a frame in its kind's colours within its radius, and Skull B burns
// a player closer than 12 px (boxes), also while the game is paused.
TEST_F(CastersFlyers, TheFloatingSkullHangsFlamesAndBurns) {
    TestPlayer* p = make_player(400, 300);
    auto* a = make<obj_FloatingSkull>(58, 200, 160);
    a->vx = 3;
    frames(3);
    EXPECT_EQ(a->x, 200);
    a->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 20;
    a->vx = 3;
    frame();
    EXPECT_GT(a->x, 200);
    frames(30);
    EXPECT_EQ(a->x, 200);

    struct Flames {
        double id, radius;
        std::set<int> tints;
    } kinds[] = {{58, 32, {16711680, 16776960}}, {59, 24, {255, 65535, 4235519}}};
    for (const Flames& k : kinds) {
        SCOPED_TRACE(k.id);
        clear_enemies();
        eng::with<fx_Sprite>([](auto& f) { eng::instance_destroy(f); });
        auto* s = make<obj_FloatingSkull>(k.id, 200, 160);
        frame();
        std::set<double> seen;
        eng::with<fx_Sprite>([&](fx_Sprite& f) { seen.insert(f.id); });
        std::set<int> tints;
        for (int n = 0; n < 300; ++n) {
            frame();
            int fresh = 0;
            eng::with<fx_Sprite>([&](fx_Sprite& f) {
                if (f.sprite_index != spr::sprEnemyFlame || seen.count(f.id)) return;
                seen.insert(f.id);
                ++fresh;
                tints.insert(f.image_blend);
                EXPECT_LE(eng::point_distance(f.xstart, f.ystart, s->x, s->y + 10), k.radius + 1e-9);
                EXPECT_LT(f.vspeed, 0);
                EXPECT_EQ(f.depth, s->depth + 2);
            });
            EXPECT_EQ(fresh, 1);
        }
        EXPECT_EQ(tints, k.tints);
    }

    // Skull B's burn, by the distance between the boxes.
    clear_enemies();
    auto* b = make<obj_FloatingSkull>(59, 200, 160);
    frame();
    struct Burn {
        double id;
        double gap;
        bool burns;
    } burns[] = {{59, 11, true}, {59, 13, false}, {58, 0, false}};
    for (const Burn& c : burns) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.gap);
        b->ID = c.id;
        p->HP = p->HP_Max = 6;
        p->alarm[obj_Jugador::kAlarmInvulnerable] = 0;
        p->y = b->y;
        p->x = b->x;
        for (int step = 0; step < 400 && p->distance_to_instance(*b) < c.gap; ++step) p->x = p->x + 0.25;
        ASSERT_NEAR(p->distance_to_instance(*b), c.gap, 0.3);
        frame();
        EXPECT_EQ(p->HP < 6, c.burns);
    }
}

// Every living Floating Skull A draws a bomb 0.35 px a frame toward itself at any distance: two on one side
// pull twice as hard, two on opposite sides cancel out, and Skull B does not pull.
TEST_F(CastersFlyers, SkullAPullsBombs) {
    make_player(500, 300);
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> skulls;  // id, x
        double dx10;
    } cases[] = {
        {"one to the right", {{58, 400}}, 3.5},
        {"two to the right", {{58, 400}, {58, 420}}, 7},
        {"one on each side", {{58, 400}, {58, 100}}, 0},
        {"a Skull B", {{59, 400}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [id, sx] : c.skulls) enemy(id, sx, 160);
        eng::Instance* bomb = eng::instance_create(250, 160, obj::objBomb);
        ASSERT_NE(bomb, nullptr);
        frames(10);
        EXPECT_NEAR(bomb->x - 250, c.dx10, 0.05);
        eng::instance_destroy(bomb);
        clear_enemies();
    }
}

// ---- the bouncer ----

// It drifts by half a pixel on each axis, a sign flipping when it is outside its box (so one made outside
// trembles on that axis); a freeze or the pause holds it; pet 74 halves the drift.
TEST_F(CastersFlyers, TheBouncersBox) {
    make_player(500, 300);
    struct Case {
        const char* what;
        double x, y;
        std::function<void(obj_Bouncer&)> set;
        double dx20, dy20;  // the move over 20 frames
    } cases[] = {
        {"drifts down-right", 200, 160, [](obj_Bouncer&) {}, 10, 10},
        {"bounces off the right edge", 445, 160, [](obj_Bouncer&) {}, 1, 10},
        {"trembles outside the box on x", 100, 160, [](obj_Bouncer&) {}, 0, 10},
        {"frozen", 200, 160, [](obj_Bouncer& b) { b.alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 100; }, 0, 0},
        {"paused", 200, 160, [](obj_Bouncer&) { global.Pausado = 1; }, 0, 0},
        {"pet 74", 200, 160, [](obj_Bouncer& b) { b.VX = b.VY = 0.25; }, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* b = make<obj_Bouncer>(55, c.x, c.y);
        c.set(*b);
        frames(20);
        EXPECT_NEAR(b->x - c.x, c.dx20, 0.51);
        EXPECT_NEAR(b->y - c.y, c.dy20, 1e-9);
        global.Pausado = 0;
        clear_enemies();
    }
    player()->myPet = 74;
    EXPECT_EQ(make<obj_Bouncer>(56)->VX, 0.25);
}

// The wobble advances by 4 degrees in each draw and wraps after 359.
TEST_F(CastersFlyers, TheBouncerWobblesAsItIsDrawn) {
    auto* b = make<obj_Bouncer>(55);
    b->visible = true;
    for (int k = 0; k < 3; ++k) b->draw();
    EXPECT_EQ(b->Squish, 12);
    b->Squish = 356;
    b->draw();
    EXPECT_EQ(b->Squish, 0);
}

// Whatever ends it, a Clusterslime explodes and a Shiftslime leaves a time-stop flash; a host tells its
// guests of the explosion.
TEST_F(CastersFlyers, BouncerDeathsWhateverTheCause) {
    make_player(500, 300);
    std::vector<std::string> sent;
    set_send_hook([&](const std::string& header, const MessageFields& f) {
        if (header == "bombExplosionHappened") {
            ASSERT_EQ(f.size(), 2u);
            EXPECT_EQ(f[0].first, "x");
            EXPECT_EQ(f[1].first, "y");
            sent.push_back(header);
        }
    });
    struct Case {
        double id;
        bool off_view;
        bool host;
        eng::ObjIndex left;
    } cases[] = {
        {56, false, false, obj::objBombExplosion},   {56, true, false, obj::objBombExplosion},
        {56, false, true, obj::objBombExplosion},    {55, false, false, obj::obj_Enemy_ClockStop},
        {55, true, false, obj::obj_Enemy_ClockStop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.id << (c.off_view ? " off view" : "") << (c.host ? " host" : ""));
        global.NETWORKING = c.host ? 1 : 0;
        global.NETWORK_HOST = c.host ? 1 : 0;
        const size_t messages = sent.size();
        const int before = count(c.left);
        auto* b = make<obj_Bouncer>(c.id, 300, 160);
        if (c.off_view) {
            w->view = eng::View{1000, 1000, 100, 100, true};
            frame();
            whole_view();
        } else {
            kill(b);
        }
        EXPECT_EQ(of_id(c.id), 0);
        EXPECT_EQ(count(c.left), before + 1);
        EXPECT_EQ(sent.size(), messages + (c.host ? 1 : 0));
        eng::with(c.left, [](eng::Instance& i) { eng::instance_destroy(i); });
    }
    global.NETWORKING = 0;
    global.NETWORK_HOST = 0;
    set_send_hook(nullptr);
}

// ---- the mitosis ----

// Its hit points are capped at 6 from the catalogue, before any champion multiplier; it pays no drops.
TEST_F(CastersFlyers, MitosisHitPoints) {
    global.Modo_Dificultad = "Hard";  // twice the catalogue's health: 20 and 10, before the cap
    auto* big = make<obj_Mitosis>(16);
    EXPECT_EQ(big->Max_HP, 6);
    EXPECT_EQ(big->no_drops, 1);
    EXPECT_EQ(big->sprite_index, spr::spr_Mitosis_Big);
    auto* small = make<obj_Mitosis>(17, 260, 160);
    EXPECT_EQ(small->Max_HP, 5);
    EXPECT_EQ(small->sprite_index, spr::spr_Mitosis_Small);
    global.Modo_Challenge = 0;  // every room enemy a champion
    auto* champ = make<obj_Mitosis>(16, 300, 160);
    mob_become_champion(*champ);
    EXPECT_GE(champ->Max_HP, 12);  // two or four times the capped 6
    EXPECT_EQ(champ->HP, champ->Max_HP);
}

// A big one's death makes up to three small ones that grow, while fewer than six mitoses live (the dying
// one no longer counts); none under the Minitosis pet bonus, none from a small one.
TEST_F(CastersFlyers, MitosisSplits) {
    TestPlayer* p = make_player(500, 300);
    struct Case {
        const char* what;
        double dying;
        int others;
        bool bonus;
        int made;
    } cases[] = {
        {"the only one", 16, 0, false, 3}, {"four others", 16, 4, false, 2},
        {"five others", 16, 5, false, 1},  {"six others", 16, 6, false, 0},
        {"the pet bonus", 16, 0, true, 0}, {"a small one", 17, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p->Pet_Bonus_Minitosis = c.bonus ? 1 : 0;
        for (int k = 0; k < c.others; ++k) enemy(17, 100 + 20 * k, 300);
        auto* m = make<obj_Mitosis>(c.dying, 250, 150);
        const double mx = m->x, my = m->y;
        const int before = count(obj::obj_Mitosis);
        kill(m);
        EXPECT_EQ(count(obj::obj_Mitosis), before - 1 + c.made);
        int born = 0;
        eng::with<obj_Mitosis>([&](obj_Mitosis& s) {
            if (!eng::eq(s.Crecer, 1)) return;
            ++born;
            EXPECT_EQ(s.ID, 17);
            EXPECT_EQ(s.no_drops, 1);
            EXPECT_EQ(s.xscale, 1);
            EXPECT_LE(std::abs(s.x - mx), 20);
            EXPECT_LE(std::abs(s.y - my), 20);
        });
        EXPECT_EQ(born, c.made);
        clear_enemies();
    }
}

// A split-born small one stands still and grows for 240 unpaused frames, then turns into a big one with full
// capped health, its own end counting as a kill that pays nothing; one from a room's list never grows.
TEST_F(CastersFlyers, MitosisRegrowth) {
    make_player(400, 160);
    auto* born = make<obj_Mitosis>(17, 200, 160);
    born->Crecer = 1;
    auto* listed = make<obj_Mitosis>(17, 260, 220);
    frames(100);
    global.Pausado = 1;
    frames(50);
    global.Pausado = 0;
    frames(140);
    EXPECT_EQ(born->Crecimiento, 240);
    EXPECT_EQ(born->x, 200);
    const double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
    const int orbs = count(obj::objExperienceOrb);
    frame();
    EXPECT_FALSE(born->alive());
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1);
    EXPECT_EQ(count(obj::objExperienceOrb), orbs);
    ASSERT_EQ(of_id(16), 1);
    for (parent_Enemigo* e : enemies())
        if (eng::eq(e->ID, 16)) {
            EXPECT_EQ(e->HP, std::min(6.0, get_enemy(16, ENEMY_HP)));
            EXPECT_EQ(e->HP, e->Max_HP);
            EXPECT_EQ(e->x, 200);
        }
    frames(400);
    EXPECT_TRUE(listed->alive());
    EXPECT_EQ(listed->Crecimiento, 0);
    EXPECT_EQ(listed->x, 260);
}

// Two mitoses that touch push each other apart.
TEST_F(CastersFlyers, MitosesPushEachOtherApart) {
    make_player(200, 60);
    auto* a = make<obj_Mitosis>(17, 200, 160);
    auto* b = make<obj_Mitosis>(16, 204, 160);
    b->move_speed = 0;  // only the push moves it
    frames(30);
    EXPECT_GT(b->x, 206);
    EXPECT_GT(b->x - a->x, 8);
}

// ---- the shadow spawn ----

// It is fast, and it pushes a touching player away instead of hurting it.
TEST_F(CastersFlyers, TheShadowSpawnIsFastAndRepels) {
    TestPlayer* p = make_player(300, 160);
    auto* s = make<obj_Shadow_Spawn>(14, 290, 160);
    EXPECT_GE(s->move_speed, 0.75);
    EXPECT_LT(s->move_speed, 1.75);
    frame();  // its begin step fills its AI
    p->HP = p->HP_Max = 6;
    p->Velocidad_H = 0;
    for (int k = 0; k < 4; ++k) player_damage_collisions(*p, *s);
    EXPECT_EQ(p->HP, 6);
    EXPECT_GT(p->Velocidad_H, 0);
}

// ---- the looks ----

// The casters' facing sprites are their animations (the mage's cast, the summoner's call), whose frames show
// what gathers; the mitosis bodies are the two named sprites; the new effects are painted.
TEST_F(CastersFlyers, TheLooks) {
    auto pixels = [](int sprite, int frame) {
        eng::Image out;
        const eng::SpriteInfo* s = eng::sprites().get(sprite);
        if (!s || frame >= int(s->art.size())) return out;
        const eng::SpriteFrame& f = s->art[size_t(frame)];
        const eng::Image* page = eng::sprites().frame_page(f);
        if (!page) return out;
        out.resize(s->width, s->height);
        out.blit_part(*page, f.x, f.y, s->width, s->height, 0, 0);
        return out;
    };
    auto differ = [](const eng::Image& a, const eng::Image& b) {
        int n = 0;
        for (size_t k = 0; k < a.px.size() && k < b.px.size(); ++k) n += a.px[k] != b.px[k] ? 1 : 0;
        return n;
    };
    auto opaque = [](const eng::Image& a) {
        int n = 0;
        for (uint32_t c : a.px) n += (c >> 24) > 0 ? 1 : 0;
        return n;
    };
    struct Case {
        double id;
        int frames;
    } casters[] = {{9, EnemyCaster::kCastFrames},  {24, EnemyCaster::kCastFrames},
                   {57, EnemyCaster::kCastFrames}, {60, EnemyCaster::kCastFrames},
                   {23, EnemyCaster::kCallFrames}, {49, EnemyCaster::kCallFrames}};
    for (const Case& c : casters)
        for (int field : {ENEMY_SPRITE_UP, ENEMY_SPRITE_DOWN, ENEMY_SPRITE_LEFT, ENEMY_SPRITE_RIGHT}) {
            SCOPED_TRACE(testing::Message() << c.id << " sprite field " << field);
            const int sprite = int(get_enemy(c.id, field));
            const eng::SpriteInfo* s = eng::sprites().get(sprite);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->frames, c.frames);
            const eng::Image first = pixels(sprite, 0), last = pixels(sprite, c.frames - 1);
            EXPECT_GT(opaque(first), int(first.px.size() / 5));
            EXPECT_GE(differ(first, last), 8);
        }
    struct Body {
        double id;
        int sprite;
        const char* name;
    } bodies[] = {{16, spr::spr_Mitosis_Big, "spr_Mitosis_Big"},
                  {17, spr::spr_Mitosis_Small, "spr_Mitosis_Small"}};
    for (const Body& b : bodies) {
        EXPECT_EQ(get_enemy(b.id, ENEMY_SPRITE), b.sprite);
        ASSERT_NE(eng::sprites().get(b.sprite), nullptr);
        EXPECT_EQ(eng::sprites().get(b.sprite)->name, b.name);
        const eng::Image body = pixels(b.sprite, 0);
        EXPECT_GT(opaque(body), int(body.px.size() / 5)) << b.name;
    }
    EXPECT_GT(differ(pixels(spr::spr_Mitosis_Big, 0), pixels(spr::spr_Mitosis_Small, 0)), 0);
    for (int fx : {spr::sprEnemyCastFlash, spr::sprEnemyFireCast, spr::sprEnemyFlame}) {
        ASSERT_NE(eng::sprites().get(fx), nullptr) << fx;
        EXPECT_GT(opaque(pixels(fx, 0)), 0) << fx;
    }
}

// ---- every kind alone against a scripted player ----

// Each kind, alone in a room with a player who walks a fixed loop and kills it at frame 400, shows its own
// moves; the same seed plays the same game twice.
class KindAlone : public CastersFlyers {
protected:
    // A fresh world over the same types: globals, rooms, the floor and the seed as a test starts with.
    void restart() {
        game::global = game::Globals{};
        game::global.Quality = 1;
        game::set_master_pools();
        game::reset_run_pools();
        eng::ini_forget_cache();
        make_world();
        w->hooks.globals = [](eng::Archive& a) { game::global.fields(a); };
        game::RoomTable rooms = game::named_rooms();
        game::install_dungeon_rooms(rooms);
        for (eng::RoomDef& r : rooms)
            if (r.index >= 0) w->add_room(std::move(r));
        w->start(game::rm::room_Normal);
        floor = w->create<enemytest::TestFloor>(0, 0);
        whole_view();
        eng::random_set_seed(777);
    }
    // One play: answers the checksum at the end and whether `seen` held on some frame.
    uint64_t play(double id, const std::function<bool()>& seen, bool& shown) {
        restart();
        TestPlayer* p = make_player(300, 200);
        parent_Enemigo* e = enemy(id, 240, 150);
        EXPECT_NE(e, nullptr);
        shown = false;
        for (int k = 0; k < 700; ++k) {
            // A loop round the room's middle, passing the enemy's spot.
            p->x = 300 + 60 * std::cos(k / 40.0);
            p->y = 170 + 30 * std::sin(k / 40.0);
            if (k == 400 && e && e->alive()) kill(e);
            frame();
            shown = shown || seen();
        }
        return w->checksum();
    }
};

TEST_F(KindAlone, EachKindShowsItsMovesAndPlaysTheSameTwice) {
    auto shot_with = [this](int sprite) {
        return [this, sprite] {
            for (obj_MageSkeleton_Fireball* s : shots())
                if (s->sprite_index == sprite) return true;
            return false;
        };
    };
    auto enemy_of = [this](double id) { return [this, id] { return of_id(id) > 0; }; };
    auto some = [](eng::ObjIndex type) { return [type] { return eng::instance_number(type) > 0; }; };
    auto moved = [](double id, double far) {
        return [id, far] {
            for (parent_Enemigo* e : enemies())
                if (eng::eq(e->ID, id) && eng::point_distance(e->x, e->y, 240, 150) > far) return true;
            return false;
        };
    };
    struct Case {
        double id;
        const char* shows;
        std::function<bool()> seen;
    } cases[] = {
        {2, "a Little Slime at its death", enemy_of(18)},
        {5, "a Mini Medusa called", enemy_of(6)},
        {6, "flies after the player", moved(6, 30)},
        {71, "a laser burst at its death", some(obj::obj_Enemy_Laser)},
        {9, "fireballs", shot_with(spr::sprFireball2)},
        {24, "fireballs", shot_with(spr::sprFireball2)},
        {57, "homing bolts", shot_with(spr::sprSkeletonMageProjectile)},
        {60, "turning skulls", shot_with(spr::sprThrowableSkull)},
        {23, "Skeletons called", enemy_of(0)},
        {49, "Black Skeletons called", enemy_of(35)},
        {58, "flames, and it hangs still",
         [this] { return effects(spr::sprEnemyFlame) > 0 && of_id(58) == 1 && enemies()[0]->x == 240; }},
        {59, "burns the player", [] { return player() && player()->HP < player()->HP_Max; }},
        {55, "a time-stop flash at its death", some(obj::obj_Enemy_ClockStop)},
        {56, "an explosion at its death", some(obj::objBombExplosion)},
        {16, "splits at its death", [this] { return of_id(17) == 3; }},
        {17, "stands still", [this] { return of_id(17) == 1 && enemies()[0]->x == 240; }},
        {14, "chases fast", moved(14, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << ": " << c.shows);
        bool first = false, second = false;
        const uint64_t a = play(c.id, c.seen, first);
        const uint64_t b = play(c.id, c.seen, second);
        EXPECT_TRUE(first);
        EXPECT_TRUE(second);
        EXPECT_EQ(a, b);
    }
}

}  // namespace
