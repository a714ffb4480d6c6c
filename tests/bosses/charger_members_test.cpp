// The charger family's own attacks: the summoners' caps (which of them end summons for good), the
// Gigadusa's animated wind-up and its Medusas, the Creep's Gray Slime, the Red Slime's patterns and its
// wall, the Crab Slime's fireball, the Caster Slime's bolts, the Purple Slime's burst and dash, its slime
// balls, and the timers that keep running through the pause.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "boss_fixture.hpp"
#include "bosses/boss_art.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/charger.hpp"
#include "bosses/objGiantSlimeBall.hpp"
#include "bosses/objJefeGigadusa.hpp"
#include "bosses/obj_Jefe_PurpleSlime.hpp"
#include "bosses/obj_Jefe_RedSlime.hpp"
#include "bosses/obj_Jefe_YellowSlime.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_Sprite.hpp"
#include "core/objFloorDetail.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"

namespace {

using namespace game;
using eng::eq;

class Members : public bosstest::BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player->x = 100;
        player->y = 300;
        frames(2);  // the room's own spawn step is over
    }
    template <class T = ChargerBoss>
    T* boss(double id, double x = 460, double y = 200) {
        spawn_boss(x, y, id);
        return static_cast<T*>(bosses().back());
    }
    void unfreeze(parent_Jefe& b) {
        while (b.alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 0) frame();
    }
    // Plain enemies (Little Slimes held still) up to `n` enemies in all, bosses included.
    void fill_to(int n) {
        while (enemies() < n)
            if (parent_Enemigo* e = enemy_create(320, 150 + enemies() * 4, 18))
                e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 1e9;
    }
    static int enemies() { return eng::instance_number(obj::parent_Enemigo); }
    // Enemies of one id, bosses apart.
    static int of_id(double id) {
        int n = 0;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) { n += !eq(e.IsBoss, 1) && eq(e.ID, id) ? 1 : 0; });
        return n;
    }
    static int fireballs() { return eng::instance_number(obj::obj_Jefe_Fuego); }
    static void clear_fire() {
        eng::with<obj_Jefe_Fuego>([](obj_Jefe_Fuego& f) { eng::instance_destroy(&f); });
    }
};

// Which summoners stop for good at the cap of 10 enemies, which go on, and which pass it by.
TEST_F(Members, SummonCapsEndSomeSummonsForGood) {
    const struct {
        const char* name;
        double id;
        int timer;
        double summon;     // enemy id summoned
        bool rearmed;      // the timer goes on after meeting the cap
        bool ignores_cap;  // the summon happens whatever the count
    } cases[] = {
        {"Green Slime", 4, 4, -1, false, false},
        {"Creep", 16, 4, 25, false, false},
        {"Yellow Slime", 7, 8, 10, true, false},
        {"Ghost Murkmaw", 20, 4, 53, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChargerBoss* b = boss(c.id);
        fill_to(10);
        const int before = enemies();
        b->alarm[c.timer] = 1;
        frame();
        EXPECT_EQ(enemies() > before, c.ignores_cap);
        EXPECT_EQ(b->alarm[c.timer] > 0, c.rearmed);
        eng::with<parent_Enemigo>([](parent_Enemigo& e) { eng::instance_destroy(&e); });
        frame();
    }
}

// Below the cap each summoner brings its own: the Green Slime any of 0 to 12 without rewards, the Yellow
// Slime a Snake growing in without rewards, the Ghost Murkmaw a Bouncyslime with its rewards.
TEST_F(Members, EachSummonerBringsItsOwnKind) {
    ChargerBoss* green = boss(4);
    std::set<double> ids;
    for (int k = 0; k < 120 && ids.size() < 13; ++k) {
        green->alarm[4] = 1;
        frame();
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
            if (eq(e.IsBoss, 1)) return;
            ids.insert(e.ID);
            EXPECT_EQ(e.no_drops, 1);
            EXPECT_EQ(e.image_xscale, 1);  // made at full size
            w->destroy(&e, false);         // gone without its death, which may release another kind
        });
        EXPECT_GE(green->alarm[4], 100);
        EXPECT_LT(green->alarm[4], 200);
        EXPECT_NEAR(green->xscale, 1.4 - 0.07, 1e-9);  // squashed, and eased once
    }
    EXPECT_EQ(ids.size(), 13u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 12);
    eng::instance_destroy(green);

    ChargerBoss* yellow = boss(7);
    EXPECT_EQ(yellow->alarm[8], 60);
    int snakes = 0;
    for (int calls = 0; calls < 40 && snakes == 0; ++calls) {
        frames(60);
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
            if (eq(e.IsBoss, 1) || !eq(e.ID, 10)) return;
            EXPECT_EQ(e.no_drops, 1);
            ++snakes;
        });
    }
    EXPECT_GT(snakes, 0);
    eng::with<parent_Enemigo>([](parent_Enemigo& e) { eng::instance_destroy(&e); });

    ChargerBoss* ghost = boss(20);
    EXPECT_GE(ghost->alarm[4], 89);
    EXPECT_LT(ghost->alarm[4], 180);
    ghost->alarm[4] = 1;
    frame();
    EXPECT_EQ(of_id(53), 1);
    // The summoned Bouncyslime keeps its rewards (the snakes' releases above drop nothing, as they should).
    eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
        if (!eq(e.IsBoss, 1) && eq(e.ID, 53)) {
            EXPECT_EQ(e.no_drops, 0);
        }
    });
    EXPECT_GE(ghost->alarm[4], 90);
    EXPECT_LT(ghost->alarm[4], 180);
}

// The Yellow Slime walks faster as it loses health, and its touch costs nothing.
TEST_F(Members, YellowSlimeHurriesAsItIsHurtAndItsTouchIsHarmless) {
    ChargerBoss* b = boss(7, 460, 300);
    EXPECT_EQ(b->Fuerza, 0);
    unfreeze(*b);
    b->charge_timer = 1000;
    frame();
    EXPECT_NEAR(std::hypot(b->move_x, b->move_y), 1.5, 1e-9);
    b->HP = b->Max_HP * 0.01;
    frame();
    EXPECT_NEAR(std::hypot(b->move_x, b->move_y), 1.5 + 1.5 * 0.99, 1e-9);
    frames(200);
    EXPECT_GT(std::hypot(b->vx, b->vy), 1.0);  // well above the 0.5 of a plain charger
}

// The Gigadusa's wind-up is its charge animation: the dash leaves on frame 6 (24 frames in), whatever the
// timer; each dash brings Medusas below the cap; the animation's end picks the next timer.
TEST_F(Members, GigadusaDashesOnTheChargeSpritesSixthFrame) {
    const struct {
        double id;
        int sprite;
        int fill;     // enemies before the dash (the boss included); 0 none added
        int medusas;  // Medusas the dash brings
    } cases[] = {
        {12, spr::sprJefeGigadusaCharge, 0, 3},
        {13, spr::sprJefeGreenGigadusaCharge, 9, 1},
        {12, spr::sprJefeGigadusaCharge, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        auto* b = boss<GigadusaBoss>(c.id, 460, 300);
        unfreeze(*b);
        frame();
        EXPECT_EQ(b->image_speed, 0.25);
        if (c.fill) fill_to(c.fill);
        b->charge_timer = 59.5;
        int wind_up = 0;
        while (eq(b->charging, 0) && wind_up < 100) {
            frame();
            if (eq(b->charging, 0)) {
                ++wind_up;
                EXPECT_EQ(b->sprite_index, c.sprite);
                EXPECT_EQ(b->move_x, 0);
            }
        }
        EXPECT_EQ(wind_up, 24);           // from the frame that set the sprite at frame 0
        EXPECT_EQ(b->image_index, 6.25);  // frame 6, and the animation's step after the dash began
        EXPECT_NEAR(b->vx, -3, 1e-9);     // at the player, straight to its left
        EXPECT_EQ(b->charging, 60);
        EXPECT_EQ(of_id(5), c.medusas);
        // The dash does not stop the animation; its end brings back the walking body and the timer.
        frames(6);
        EXPECT_EQ(b->image_speed, 0.25);
        EXPECT_EQ(b->sprite_index, c.sprite);
        frame();
        EXPECT_EQ(b->sprite_index, boss_body_sprite(b->object_index));
        EXPECT_TRUE(eq(b->charge_timer, 60) || eq(b->charge_timer, 360)) << b->charge_timer;
        eng::with<parent_Enemigo>([](parent_Enemigo& e) { eng::instance_destroy(&e); });
        frame();
    }
}

// The Green Gigadusa's death releases five Skull Slimes with bone fragments, except at the basement party.
TEST_F(Members, GreenGigadusaDiesIntoSkullSlimes) {
    for (int room : {rm::room_Jefe, rm::room_Jefe_BasementParty}) {
        SCOPED_TRACE(room);
        go(room);
        ChargerBoss* b = boss(13);
        const int bones = eng::instance_number(obj::objFloorDetail);
        eng::instance_destroy(b);
        const bool party = room == rm::room_Jefe_BasementParty;
        EXPECT_EQ(of_id(12), party ? 0 : 5);
        int bone_fragments = 0;
        eng::with<objFloorDetail>(
            [&](objFloorDetail& d) { bone_fragments += d.sprite_index == spr::sprSkeletonLeftover ? 1 : 0; });
        EXPECT_EQ(bone_fragments, party ? 0 : 5);
        EXPECT_GE(eng::instance_number(obj::objFloorDetail) - bones, party ? 0 : 5);
        eng::with<parent_Enemigo>([](parent_Enemigo& e) { eng::instance_destroy(&e); });
    }
}

// The Creep brings a full Gray Slime boss while it is the only boss (the floor keeps its boss id), then
// Chain Slimes; a mini-boss Creep brings only Chain Slimes.
TEST_F(Members, CreepBringsAGraySlimeWhenAloneThenChainSlimes) {
    floor().Dungeon_Boss = 16;
    ChargerBoss* creep = boss(16);
    EXPECT_EQ(creep->Charger, 0);
    creep->alarm[4] = 1;
    frame();
    ASSERT_EQ(bosses().size(), 2u);
    parent_Jefe* gray = bosses().back();
    EXPECT_EQ(gray->object_index, obj::obj_Jefe_BlackSlime);
    EXPECT_EQ(gray->ID, 1);
    EXPECT_FALSE(gray->is_miniboss());
    EXPECT_EQ(gray->Max_HP, get_boss(1, BOSS_HP).num());
    EXPECT_EQ(floor().Dungeon_Boss, 16);
    EXPECT_EQ(creep->xscale, 1);  // no squash for the boss
    EXPECT_GE(creep->alarm[4], 100);
    creep->alarm[4] = 1;
    frame();
    EXPECT_EQ(bosses().size(), 2u);
    EXPECT_EQ(of_id(25), 1);
    EXPECT_NEAR(creep->xscale, 1.4 - 0.07, 1e-9);
    eng::with<parent_Enemigo>([](parent_Enemigo& e) { eng::instance_destroy(&e); });

    parent_Jefe* mini = spawn_miniboss(460, 200, 16);
    ASSERT_NE(mini, nullptr);
    mini->alarm[4] = 1;
    frame();
    EXPECT_EQ(bosses().size(), 1u);
    EXPECT_EQ(of_id(25), 1);
}

// The Ghost Murkmaw faces the player once its freeze is over.
TEST_F(Members, GhostMurkmawFacesThePlayer) {
    ChargerBoss* b = boss(20, 300, 200);
    player->x = 500;
    frame();
    EXPECT_EQ(b->image_xscale, 1);  // still frozen: as made
    unfreeze(*b);
    frame();
    EXPECT_EQ(b->image_xscale, -1);
    player->x = 100;
    frame();
    EXPECT_EQ(b->image_xscale, 1);
}

// The Red Slime's three patterns each come, and the wall after a warning keeps its arena rows wherever
// the boss stands; a Red Slime that died after its warning sends none.
TEST_F(Members, RedSlimePatternsAndItsWallAfterTheWarning) {
    auto* b = boss<obj_Jefe_RedSlime>(5);
    EXPECT_GE(b->alarm[4], 174);
    EXPECT_LT(b->alarm[4], 350);
    bool ring = false, turning = false, warning = false;
    for (int k = 0; k < 60 && !(ring && turning && warning); ++k) {
        clear_fire();
        eng::with<fx_Sprite>([](fx_Sprite& fx) {
            if (fx.sprite_index == spr::sprFireWallWarning) eng::instance_destroy(&fx);
        });
        b->alarm[obj_Jefe_RedSlime::kWallTimer] = -1;
        b->alarm[4] = 1;
        frame();
        EXPECT_NEAR(b->xscale, 1.4 - 0.07, 1e-9);
        EXPECT_GE(b->alarm[4], 175);
        EXPECT_LT(b->alarm[4], 350);
        int warnings = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& fx) {
            if (fx.sprite_index != spr::sprFireWallWarning) return;
            ++warnings;
            EXPECT_EQ(fx.depth, -1000);
            EXPECT_LE(std::abs(fx.x - b->x), 10.5);
        });
        if (fireballs() == 8) {
            std::set<double> dirs;
            double turn = -1;
            eng::with<obj_Jefe_Fuego>([&](obj_Jefe_Fuego& f) {
                dirs.insert(std::round(std::fmod(f.Direction + 360, 360) / 45));
                turn = f.Velocidad_Direction;
            });
            EXPECT_EQ(dirs.size(), 8u);
            (eq(turn, 0) ? ring : turning) = true;
            if (!eq(turn, 0)) {
                EXPECT_EQ(turn, 2);
            }
        } else {
            EXPECT_EQ(fireballs(), 0);
            EXPECT_EQ(warnings, 8);
            EXPECT_EQ(b->alarm[obj_Jefe_RedSlime::kWallTimer], 80);
            warning = true;
        }
    }
    EXPECT_TRUE(ring && turning && warning);

    // The wall: 80 frames after the warning, the boss moved far away meanwhile.
    clear_fire();
    b->alarm[4] = 500;
    b->alarm[obj_Jefe_RedSlime::kWallTimer] = 80;
    b->x = 300;
    frames(79);
    EXPECT_EQ(fireballs(), 0);
    frame();
    ASSERT_EQ(fireballs(), 5);
    std::set<double> rows;
    eng::with<obj_Jefe_Fuego>([&](obj_Jefe_Fuego& f) {
        rows.insert(f.ystart);
        EXPECT_TRUE(eq(f.xstart, 164) || eq(f.xstart, 460));
        EXPECT_EQ(std::abs(f.Direction) < 5 ? 164.0 : 460.0, f.xstart);
        EXPECT_TRUE(eq(f.Velocidad_Direction, 1) || eq(f.Velocidad_Direction, -1));
    });
    EXPECT_EQ(rows, (std::set<double>{108, 132, 156, 180, 204}));

    clear_fire();
    b->alarm[obj_Jefe_RedSlime::kWallTimer] = 40;
    eng::instance_destroy(b);
    frames(100);
    EXPECT_EQ(fireballs(), 0);
}

// The Crab Slime throws one fireball every 60 frames from its creation, always starting toward the right
// and curving counter-clockwise, wherever the player stands.
TEST_F(Members, CrabSlimeThrowsACurvingFireballEverySixtyFrames) {
    player->x = 100;  // to the left of the boss
    ChargerBoss* b = boss(29);
    EXPECT_EQ(b->Charger, 0);
    frames(59);
    EXPECT_EQ(fireballs(), 0);
    frame();
    ASSERT_EQ(fireballs(), 1);
    auto* f = eng::instance_find<obj_Jefe_Fuego>();
    EXPECT_EQ(f->Velocidad_Direction, 2);
    EXPECT_EQ(f->xstart, b->x);
    EXPECT_GT(f->x, f->xstart);  // it set off toward the right
    frames(120);
    EXPECT_NEAR(f->Direction, 240, 2.5);  // about 240 degrees of turning, then straight on
    frames(10);
    EXPECT_NEAR(f->Direction, 240, 2.5);
    EXPECT_GE(fireballs(), 3);
}

// The Caster Slime casts homing bolts at the ends of its animation, by chance, and nothing while it dashes.
TEST_F(Members, CasterSlimeCastsHomingBoltsButNotWhileDashing) {
    ChargerBoss* b = boss(31, 460, 300);
    unfreeze(*b);
    b->charge_timer = 10000;
    eng::with<obj_MageSkeleton_Fireball>([](obj_MageSkeleton_Fireball& s) { eng::instance_destroy(&s); });
    int bolts = 0;
    for (int k = 0; k < 50; ++k) {
        frames(20);  // one animation end each at 0.2 over four frames
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& s) {
            ++bolts;
            EXPECT_EQ(s.sprite_index, spr::sprSkeletonMageProjectile);
            EXPECT_EQ(s.follow, 1);
            EXPECT_GT(s.alarm[obj_MageSkeleton_Fireball::kAlarmStopFollowing], 0);
            eng::instance_destroy(&s);
        });
    }
    EXPECT_GT(bolts, 8);  // 40 % of 50 ends
    EXPECT_LT(bolts, 35);

    b->charge_timer = 0.5;
    frames(2);
    ASSERT_GT(b->charging, 0);
    eng::with<obj_MageSkeleton_Fireball>([](obj_MageSkeleton_Fireball& s) { eng::instance_destroy(&s); });
    int during_dash = 0;
    while (b->charging > 0) {
        frame();
        during_dash += eng::instance_number(obj::obj_MageSkeleton_Fireball);
    }
    EXPECT_EQ(during_dash, 0);
}

// A Purple Slime whose dash and burst fall on the same frame starts both: it slides on while it swells and
// bursts into 30 slime balls, and its dash countdown resumes only after the burst.
TEST_F(Members, PurpleSlimeDashAndBurstOnTheSameFrame) {
    auto* b = boss<obj_Jefe_PurpleSlime>(2, 460, 300);
    EXPECT_EQ(b->sprite_index, spr::sprGiantSlime);
    EXPECT_GE(b->attack_timer, b->charge_timer - 180);
    EXPECT_LE(b->attack_timer, b->charge_timer + 180);
    unfreeze(*b);
    b->charge_timer = -0.5;
    b->attack_timer = -0.5;
    frame();
    EXPECT_EQ(b->charging, 60);
    EXPECT_EQ(b->attacking, 1);
    EXPECT_EQ(b->sprite_index, spr::sprGiantSlimeCharge);
    EXPECT_GE(b->charge_timer, 119);
    EXPECT_GE(b->attack_timer, 179);
    const double timer = b->charge_timer, attack = b->attack_timer;
    EXPECT_NEAR(b->vx, -5, 1e-9);
    const double x0 = b->x;
    int swell = 0;
    while (b->sprite_index == spr::sprGiantSlimeCharge && swell < 100) {
        frame();
        ++swell;
    }
    EXPECT_NEAR(swell, boss_art::kGiantSlimeSwellFrames / 0.4, 1);
    EXPECT_LT(b->x, x0 - 20);  // slid on with the dash's speed
    EXPECT_EQ(b->sprite_index, spr::sprGiantSlimeShoot);
    EXPECT_EQ(eng::instance_number(obj::objGiantSlimeBall), 30);
    EXPECT_EQ(b->charging, 60);  // held through the swell
    EXPECT_EQ(b->charge_timer, timer);
    EXPECT_EQ(b->attack_timer, attack);
    EXPECT_EQ(b->xscale, 1);  // no squash
    ASSERT_TRUE(frames_until([&] { return eq(b->attacking, 0); }, 40));
    EXPECT_EQ(b->sprite_index, spr::sprGiantSlime);
    frame();
    EXPECT_EQ(b->charging, 59);  // the dash countdown resumes
    EXPECT_EQ(b->ground_acc, 0.05);
}

// The slime balls of a burst: 8 to 16 pixels up, thrown in all directions, each gone once it lands, some
// leaving blood on the way; the Purple Slime's dash stamps its blood into the floor decals.
TEST_F(Members, SlimeBallsFlyLandAndBleed) {
    auto* b = boss<obj_Jefe_PurpleSlime>(2, 320, 200);
    for (int k = 0; k < 30; ++k) eng::instance_create<objGiantSlimeBall>(b->x, b->y);
    double left = 0, right = 0;
    eng::with<objGiantSlimeBall>([&](objGiantSlimeBall& s) {
        EXPECT_GE(s.z, 8);
        EXPECT_LE(s.z, 16);
        EXPECT_LE(s.vz, 0);
        EXPECT_GE(s.vz, -1);
        EXPECT_NEAR(std::hypot(s.vx, s.vy), 3, 1.01);
        left += s.vx < 0;
        right += s.vx > 0;
    });
    EXPECT_GT(left, 3);
    EXPECT_GT(right, 3);
    const int details = eng::instance_number(obj::objFloorDetail);
    int drops = 0;
    for (int k = 0; k < 200 && eng::instance_number(obj::objGiantSlimeBall) > 0; ++k) {
        frame();
        drops = std::max(drops, eng::instance_number(obj::objFloorDetail) - details);
    }
    EXPECT_EQ(eng::instance_number(obj::objGiantSlimeBall), 0);
    EXPECT_GT(drops, 0);

    // Stamped marks keep their scale (0.8 to 1.5); settled fragments lie at scale 1.
    auto stamps = [] {
        control_floorDetails* decals = floor_details();
        int n = 0;
        for (size_t k = 0; k < decals->floorSprite.size(); ++k)
            n += eq(decals->floorSprite[k], spr::sprBlood) && !eq(decals->floorXScale[k], 1) ? 1 : 0;
        return n;
    };
    const int before = stamps();
    unfreeze(*b);
    b->charge_timer = -0.5;
    b->attack_timer = 1000;
    frames(61);
    EXPECT_GT(stamps(), before);  // a dash of up to 60 frames stamps at 20 % a frame
}

// Timers and attacks run on through the pause; only the movement base stands still.
TEST_F(Members, APausedStretchKeepsTheirTimersGoing) {
    ChargerBoss* crab = boss(29, 300, 200);
    auto* purple = boss<obj_Jefe_PurpleSlime>(2, 460, 300);
    ChargerBoss* green = boss(4, 400, 120);
    unfreeze(*purple);
    purple->charge_timer = purple->attack_timer = 1000;
    global.Pausado = 1;
    const double x0 = purple->x, attack = purple->attack_timer;
    green->alarm[4] = 30;
    const int before = enemies();
    frames(120);
    EXPECT_GE(fireballs(), 2);
    EXPECT_EQ(enemies(), before + 1);
    EXPECT_LT(purple->attack_timer, attack - 100);
    EXPECT_EQ(purple->x, x0);
    EXPECT_GT(crab->alarm[4], 0);
    global.Pausado = 0;
}

}  // namespace
