// The jumping enemies and the mimic in a test room: the jump's arc, speeds and landing; the pause and the
// freeze in mid-air; the stomp slime's timer, the Planetoid from a text id and the Magic Sword's removal;
// the rabbit's hop spots, the Slime Jockey's short hops, its held timer and its facings; the mimic's two
// ways of waking, its icon, its bite and its chest. Then the contact and hit rules that name these kinds,
// and every id of these types alone against a scripted player, twice from the same seed.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue_sounds.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/obj_Conejo.hpp"
#include "enemies/obj_Mimic.hpp"
#include "enemies/obj_StompSlime.hpp"
#include "enemy_fixture.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/item_icon.hpp"
#include "loot/chests.hpp"
#include "player/player_damage_collisions.hpp"
#include "player/player_hit.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestDecoy;
using enemytest::TestPlayer;
using enemytest::TestWall;

class Jumpers : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        add_table_sound(snd::sprSpikeBlockHit);  // the landing thud, which the rooms install in the game
        global.COMPRESS_DETAILS = 0;             // the blood splats stay instances, to be counted
    }
    template <class T>
    T* kind(double id, double x = 200, double y = 160) {
        T* e = eng::as<T>(enemy(id, x, y));
        EXPECT_NE(e, nullptr) << "id " << id;
        return e;
    }
    // Frames until the jumper is back on the ground (at most `limit`); answers the frames run.
    int until_landed(const EnemyJumper& j, int limit = 200) {
        int n = 0;
        while (j.airborne() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    void clear_enemies() {
        eng::with(obj::parent_Enemigo, [&](eng::Instance& i) { w->destroy(&i, false); });
        frame();
    }
    int splats() const { return count(obj::fx_Sprite_Persistent); }
};

// A jump of length L peaks at L / 4 at its midpoint; the moves are 1, 1.95, then 2.425 px per frame; it
// lands within 5 px of the point it aimed at (where the target stood when the timer fired, so a target
// that walks away is missed), squashed, with the thud and the dust.
TEST_F(Jumpers, TheJumpArcItsSpeedsAndTheLanding) {
    for (double length : {40.0, 100.0, 160.0}) {
        SCOPED_TRACE(length);
        TestPlayer* p = make_player(200 + length, 160);
        auto* s = kind<obj_StompSlime>(3, 200, 160);
        s->alarm[EnemyJumper::kAlarmJump] = 1;
        frame();
        ASSERT_TRUE(s->airborne());
        EXPECT_DOUBLE_EQ(s->Waypoint_X, 200 + length);
        p->x = 200;  // the target walks away once the jump is under way
        p->y = 240;
        std::vector<double> moves;
        double last = 200, peak = 0, peak_x = 0;
        moves.push_back(s->x - last);  // the frame the timer fired in
        last = s->x;
        while (s->airborne() && moves.size() < 200) {
            frame();
            moves.push_back(s->x - last);
            last = s->x;
            if (s->Altura > peak) {
                peak = s->Altura;
                peak_x = s->x;
            }
        }
        ASSERT_GE(moves.size(), 4u);
        EXPECT_NEAR(moves[0], 1, 1e-9);
        EXPECT_NEAR(moves[1], 1.95, 1e-9);
        EXPECT_NEAR(moves[2], 2.425, 1e-9);
        EXPECT_NEAR(peak, length / 4, 1.25);
        EXPECT_NEAR(peak_x, 200 + length / 2, 5);  // read after the frame's move
        EXPECT_LT(std::abs(s->x - (200 + length)) + std::abs(s->y - 160), 5 + 2.425);
        EXPECT_GT(s->xscale, 1.4);  // the squash (1.5, 0.5), one recovery step in
        EXPECT_LT(s->yscale, 0.6);
        EXPECT_DOUBLE_EQ(s->Velocidad, 0);
        EXPECT_EQ(s->speed, 0);
        EXPECT_GT(eng::audio_voices_of(snd::sprSpikeBlockHit), 0);
        int dust = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& f) { dust += f.sprite_index == spr::sprJumperDust; });
        EXPECT_EQ(dust, 1);
        frame();
        EXPECT_DOUBLE_EQ(s->Altura, 0);
        clear_enemies();
        w->destroy(p, false);
    }
}

// Paused in mid-air it hangs still and then finishes its jump; frozen in mid-air it finishes its jump and
// then stays on the ground while frozen; frozen on the ground it does not take off, though its timer fires.
TEST_F(Jumpers, PauseAndFreezeInMidAir) {
    make_player(320, 160);
    enum Hold { Pause, FreezeInAir, FreezeOnGround };
    for (Hold h : {Pause, FreezeInAir, FreezeOnGround}) {
        SCOPED_TRACE(int(h));
        auto* s = kind<obj_StompSlime>(3, 200, 160);
        s->alarm[EnemyJumper::kAlarmJump] = 1;
        if (h == FreezeOnGround) {
            s->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 300;
            frames(250);
            EXPECT_TRUE(s->airborne());  // the timer fired: the jump waits for the thaw
            EXPECT_DOUBLE_EQ(s->x, 200);
            EXPECT_DOUBLE_EQ(s->Altura, 0);
            frames(50);
            until_landed(*s);
            EXPECT_LT(std::abs(s->x - 320), 5 + 2.425);
            clear_enemies();
            continue;
        }
        frames(13);
        const double x0 = s->x, a0 = s->Altura;
        ASSERT_GT(a0, 2);
        if (h == Pause) {
            global.Pausado = 1;
            frames(30);
            EXPECT_DOUBLE_EQ(s->x, x0);
            EXPECT_DOUBLE_EQ(s->Altura, a0);
            global.Pausado = 0;
        } else {
            s->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 400;
        }
        EXPECT_LT(until_landed(*s), 60);
        EXPECT_LT(std::abs(s->x - 320), 5 + 2.425);
        if (h == FreezeInAir) {
            const double xl = s->x;
            frames(250);  // its timer fires meanwhile: it still does not move
            EXPECT_DOUBLE_EQ(s->x, xl);
            EXPECT_DOUBLE_EQ(s->Altura, 0);
        }
        clear_enemies();
    }
}

// The jump timer: 100 to 300 frames, halved for the Planetoid, which plays one of its six jump sounds; a
// Planetoid from a room's list (its id as text) is the same as one made with a number. With no player and
// no decoy the timer goes off for good.
TEST_F(Jumpers, TheStompTimerAndThePlanetoidFromATextId) {
    TestPlayer* p = make_player(300, 160);
    struct Case {
        const char* id;
        double low, high;
        bool sound;
    } cases[] = {
        {"3", 100, 300, false}, {"34", 50, 150, true}, {"34.0", 50, 150, true}, {"73", 100, 300, false}};
    auto jump_voices = [] {
        int n = 0;
        for (int s : kPlanetoidJumpSounds) n += eng::audio_voices_of(s);
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        double lowest = 1e9, highest = -1;
        for (int k = 0; k < 16; ++k) {
            eng::audio_stop_all();
            auto* s = eng::as<obj_StompSlime>(spawn(200, 160, std::string_view(c.id)));
            ASSERT_NE(s, nullptr);
            s->alarm[EnemyJumper::kAlarmJump] = 1;
            frame();
            EXPECT_TRUE(s->airborne());
            const double t = s->alarm[EnemyJumper::kAlarmJump];
            lowest = std::min(lowest, t);
            highest = std::max(highest, t);
            EXPECT_EQ(jump_voices() > 0, c.sound);
            w->destroy(s, false);
        }
        EXPECT_GE(lowest, c.low);
        EXPECT_LT(highest, c.high);
        EXPECT_LT(lowest, c.low + (c.high - c.low) / 2);  // the draws spread over the interval
        EXPECT_GT(highest, c.low + (c.high - c.low) / 2);
    }
    // No target: no jump, and the timer stays off.
    auto* s = kind<obj_StompSlime>(3);
    w->destroy(p, false);
    s->alarm[EnemyJumper::kAlarmJump] = 1;
    frames(2);
    EXPECT_FALSE(s->airborne());
    EXPECT_LE(s->alarm[EnemyJumper::kAlarmJump], 0);
}

// A Magic Sword left with only other Magic Swords removes itself within 60 frames; with an enemy of another
// kind it stays. Its flat sprite is its mask.
TEST_F(Jumpers, TheMagicSwordLeavesWithTheLastOtherEnemy) {
    make_player(400, 250);
    for (bool other : {true, false}) {
        SCOPED_TRACE(other);
        auto* a = kind<obj_StompSlime>(73, 150, 100);
        auto* b = kind<obj_StompSlime>(73, 250, 100);
        EXPECT_EQ(a->sprite_index, spr::sprMagicSwordFlat);
        const eng::InstanceId ia = a->id, ib = b->id;
        if (other) kind<obj_StompSlime>(3, 150, 220);
        frames(62);
        EXPECT_EQ(eng::resolve(double(ia)) != nullptr, other);
        EXPECT_EQ(eng::resolve(double(ib)) != nullptr, other);
        clear_enemies();
    }
}

// Hop spots: integer points of the room's middle, free of solids and more than 24 px from the player; when
// nothing fits in 999 tries, the last try is taken.
TEST_F(Jumpers, RabbitHopSpots) {
    struct Case {
        double px, py;
    } cases[] = {{300, 160}, {168, 96}, {432, 216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        TestPlayer* p = make_player(c.px, c.py);
        w->create<TestWall>(300, 150);
        auto* r = kind<obj_Conejo>(11, 200, 160);
        frame();  // its first facing gives it its mask
        for (int k = 0; k < 40; ++k) {
            r->alarmEvent(EnemyJumper::kAlarmJump);
            ASSERT_TRUE(r->airborne());
            const double hx = r->Waypoint_X, hy = r->Waypoint_Y;
            EXPECT_EQ(hx, std::floor(hx));
            EXPECT_EQ(hy, std::floor(hy));
            EXPECT_GE(hx, 168);
            EXPECT_LE(hx, 432);
            EXPECT_GE(hy, 96);
            EXPECT_LE(hy, 216);
            EXPECT_GT(eng::point_distance(hx, hy, p->x, p->y), 24);
            EXPECT_TRUE(r->place_free(hx, hy));
            EXPECT_GE(r->alarm[EnemyJumper::kAlarmJump], 50);
            EXPECT_LT(r->alarm[EnemyJumper::kAlarmJump], 150);
            r->Waypoint_X = r->Waypoint_Y = -1;
        }
        clear_enemies();
        eng::with<TestWall>([&](TestWall& i) { w->destroy(&i, false); });
        w->destroy(p, false);
        frame();
    }
    // A solid over the whole middle: the last try is taken all the same.
    make_player(300, 160);
    TestWall* wall = w->create<TestWall>(300, 156);
    wall->image_xscale = 20;
    wall->image_yscale = 12;
    auto* r = kind<obj_Conejo>(11, 60, 40);
    frame();
    r->alarmEvent(EnemyJumper::kAlarmJump);
    ASSERT_TRUE(r->airborne());
    EXPECT_FALSE(r->place_free(r->Waypoint_X, r->Waypoint_Y));
    EXPECT_GE(r->Waypoint_X, 168);
    EXPECT_LE(r->Waypoint_Y, 216);
}

// The Slime Jockey hops min(34, box distance + 5) px toward its target, every 30 frames.
TEST_F(Jumpers, TheSlimeJockeysShortHops) {
    TestPlayer* p = make_player(300, 160);
    auto* r = kind<obj_Conejo>(72, 200, 160);
    frame();
    for (double gap : {10.0, 20.0, 60.0}) {
        SCOPED_TRACE(gap);
        r->x = 200;
        r->y = 160;
        p->x = 200;
        p->y = 160;
        for (int k = 0; k < 200 && r->distance_to_instance(*p) < gap; ++k) p->x += 0.5;
        const double g = r->distance_to_instance(*p);
        ASSERT_NEAR(g, gap, 0.5);
        r->alarmEvent(EnemyJumper::kAlarmJump);
        EXPECT_NEAR(eng::point_distance(200, 160, r->Waypoint_X, r->Waypoint_Y), std::min(34.0, g + 5), 1e-9);
        EXPECT_NEAR(r->Waypoint_Y, 160, 1e-9);
        EXPECT_GT(r->Waypoint_X, 200);
        EXPECT_EQ(r->alarm[EnemyJumper::kAlarmJump], 30);
        EXPECT_EQ(r->sprite_index, int(r->Sprite_Right));
        r->Waypoint_X = r->Waypoint_Y = -1;
    }
}

// The rabbit's timer is held while it is in the air: it counts only frames on the ground.
TEST_F(Jumpers, TheRabbitsTimerIsHeldInTheAir) {
    make_player(400, 250);
    auto* r = kind<obj_Conejo>(11, 200, 160);
    r->alarm[EnemyJumper::kAlarmJump] = 1;
    frame();
    frame();
    ASSERT_TRUE(r->airborne());
    const double held = r->alarm[EnemyJumper::kAlarmJump];
    int air = 0;
    while (r->airborne() && air < 300) {
        frame();
        if (r->Altura > 0) {
            EXPECT_EQ(r->alarm[EnemyJumper::kAlarmJump], held);
        }
        ++air;
    }
    EXPECT_GT(air, 5);
    frames(10);
    EXPECT_LT(r->alarm[EnemyJumper::kAlarmJump], held - 5);
}

// The facing toward a point: the four quarters; the exact diagonals keep the sprite. The first facing, one
// frame after creation, looks toward (-1, -1), the room's top left, as no hop is under way.
TEST_F(Jumpers, RabbitFacings) {
    auto* r = kind<obj_Conejo>(11, 200, 160);
    const struct {
        double dx, dy;
        int want;  // 0 up, 1 down, 2 left, 3 right, -1 kept
    } cases[] = {{0, -10, 0},    {0, 10, 1},    {-10, 0, 2},  {10, 0, 3},   {10, -10, -1},
                 {-10, -10, -1}, {-10, 10, -1}, {10, 10, -1}, {10, -11, 0}, {11, 10, 3}};
    const int kept = 12345;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        r->sprite_index = kept;
        r->face_toward(r->x + c.dx, r->y + c.dy);
        const double sprites[4] = {r->Sprite_Up, r->Sprite_Down, r->Sprite_Left, r->Sprite_Right};
        EXPECT_EQ(r->sprite_index, c.want < 0 ? kept : int(sprites[c.want]));
    }
    w->destroy(r, false);
    const struct {
        double x, y;
        int want;
    } first[] = {{200, 160, 2}, {30, 200, 0}};
    for (const auto& c : first) {
        auto* n = kind<obj_Conejo>(11, c.x, c.y);
        frame();
        const double sprites[4] = {n->Sprite_Up, n->Sprite_Down, n->Sprite_Left, n->Sprite_Right};
        EXPECT_EQ(n->sprite_index, int(sprites[c.want])) << c.x;
        w->destroy(n, false);
    }
}

// A Mimic made by any means is a Mimic, and a creator's second set-up changes nothing; it shows itself with
// the chests' puff.
TEST_F(Jumpers, AMimicSetsItselfUp) {
    auto* bare = eng::instance_create<obj_Mimic>(200, 160);
    auto* made = kind<obj_Mimic>(15, 260, 160);
    for (obj_Mimic* m : {bare, made}) {
        EXPECT_DOUBLE_EQ(m->ID, 15);
        EXPECT_DOUBLE_EQ(m->Max_HP, get_enemy(15, ENEMY_HP));
        EXPECT_DOUBLE_EQ(m->HP, m->Max_HP);
        EXPECT_DOUBLE_EQ(m->Fuerza, get_enemy(15, ENEMY_DAMAGE));
        EXPECT_EQ(m->sprite_index, spr::spr_Cofre_Treasure);
        EXPECT_DOUBLE_EQ(m->image_speed, 0.2);
        EXPECT_DOUBLE_EQ(m->no_drops, 1);
        EXPECT_DOUBLE_EQ(m->Fase, 0);
        EXPECT_FALSE(m->airborne());
    }
    // Its reveal is the chests' puff, not the enemies' spawn puff, even with no player about.
    frame();
    int chest_puffs = 0, spawn_puffs = 0;
    eng::with<fx_Sprite>([&](fx_Sprite& f) {
        chest_puffs += f.sprite_index == spr::sprChestPuff;
        spawn_puffs += f.sprite_index == spr::sprEnemySpawnPuff;
    });
    EXPECT_EQ(chest_puffs, 2);
    EXPECT_EQ(spawn_puffs, 0);
    // The glint plays once, then the chest rests on frame 0.
    frames(obj_Mimic::kChestFrames * 5 + 1);
    EXPECT_EQ(made->image_speed, 0);
    EXPECT_EQ(made->image_index, 0);
}

// Woken by a hit it grants "L_HUNTER"; woken by the player's approach (24 px, box distance) it does not,
// nor when hurt afterwards. Asleep it stays put, shows no health strip and runs no timer.
TEST_F(Jumpers, TheMimicsTwoWaysOfWaking) {
    TestPlayer* p = make_player(330, 160);
    for (bool by_hit : {true, false}) {
        SCOPED_TRACE(by_hit);
        p->x = 330;
        auto* m = kind<obj_Mimic>(15, 200, 160);
        frames(100);
        EXPECT_DOUBLE_EQ(m->Fase, 0);
        EXPECT_DOUBLE_EQ(m->x, 200);
        EXPECT_FALSE(m->health_strip_shown());
        EXPECT_LE(m->alarm[EnemyJumper::kAlarmJump], 0);
        const int logged = eng::log_count();
        if (by_hit) {
            m->hurt(1, 4, false);
        } else {
            while (m->distance_to_instance(*p) >= 24) p->x -= 1;
        }
        frame();
        EXPECT_DOUBLE_EQ(m->Fase, 1);
        EXPECT_TRUE(m->health_strip_shown());
        EXPECT_GE(m->alarm[EnemyJumper::kAlarmJump], 49);
        EXPECT_LT(m->alarm[EnemyJumper::kAlarmJump], 150);
        const bool granted = eng::log_count() > logged &&
                             eng::log_last().find("achievement requested: L_HUNTER") != std::string::npos;
        EXPECT_EQ(granted, by_hit);
        if (!by_hit) {
            const int before = eng::log_count();
            m->hurt(1, 4, false);
            frames(2);
            EXPECT_TRUE(eng::log_count() == before || eng::log_last().find("L_HUNTER") == std::string::npos);
        }
        clear_enemies();
    }
}

// The sleeping Mimic shows the floor's treasure icon, bobbing, looked up once; none on a floor without a
// treasure item, none once awake.
TEST_F(Jumpers, TheMimicsIcon) {
    make_player(400, 250);
    struct Case {
        double treasure;
        bool awake;
        bool shown;
    } cases[] = {{-1, false, false}, {12, false, true}, {12, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treasure);
        floor->Dungeon_Tesoro = c.treasure;
        auto* m = kind<obj_Mimic>(15, 200, 160);
        if (c.awake) {
            m->Fase = 1;
            m->alarm[EnemyJumper::kAlarmJump] = 500;
        }
        std::vector<double> ys;
        for (int k = 0; k < 60; ++k) {
            frame();
            ys.push_back(m->Item_Y);
        }
        EXPECT_DOUBLE_EQ(m->IDT, c.shown ? c.treasure : -1);
        if (c.shown) {
            EXPECT_EQ(m->ItemIcon, item_icon(c.treasure));
            EXPECT_GT(*std::max_element(ys.begin(), ys.end()), 1);  // it rises and turns back
            EXPECT_LT(ys.back(), *std::max_element(ys.begin(), ys.end()));
        } else {
            EXPECT_DOUBLE_EQ(ys.back(), 0);
        }
        clear_enemies();
    }
    floor->Dungeon_Tesoro = -1;
}

// An awake Mimic (as the Master Mimic makes it) leaps at its first timer with the biting chest, which turns
// back into the closed chest at its animation end (kBiteFrames at 0.2: 30 frames); it bleeds a trail.
TEST_F(Jumpers, TheMimicBitesAtEachLeap) {
    make_player(300, 160);
    auto* m = kind<obj_Mimic>(15, 200, 160);
    m->Fase = 1;
    m->alarm[EnemyJumper::kAlarmJump] = 50;
    frames(50);
    EXPECT_EQ(m->sprite_index, spr::spr_Cofre_Mimic_Treasure_Comiendo);
    EXPECT_TRUE(m->airborne());
    EXPECT_DOUBLE_EQ(m->image_speed, 0.2);
    const int bite = obj_Mimic::kBiteFrames * 5;
    frames(bite - 3);
    EXPECT_EQ(m->sprite_index, spr::spr_Cofre_Mimic_Treasure_Comiendo);
    int more = 0;
    for (; more < 5 && m->sprite_index != spr::spr_Cofre_Treasure; ++more) frame();
    EXPECT_LE(more, 4);  // the bite lasts its 30 frames, the leap's frame included
    EXPECT_EQ(m->sprite_index, spr::spr_Cofre_Treasure);
    EXPECT_EQ(m->image_speed, 0);
    until_landed(*m);
    EXPECT_FALSE(m->airborne());
    EXPECT_GE(m->alarm[EnemyJumper::kAlarmJump], 50 - bite - 1);
    EXPECT_GE(splats(), 3 * 6);  // three splats every 10 frames
    EXPECT_DOUBLE_EQ(m->IDT, -1);
}

// A champion Mimic keeps the champion's hit points but is drawn like any Mimic: no tint, no scale.
TEST_F(Jumpers, AChampionMimicLooksLikeAnyMimic) {
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    w->view = eng::View{100, 80, 320, 180, true};  // one picture pixel to a room pixel
    auto* plain = kind<obj_Mimic>(15, 150, 160);
    auto* champion = kind<obj_Mimic>(15, 300, 160);
    global.Modo_Challenge = 0;  // every spawn a champion
    mob_become_champion(*champion);
    global.Modo_Challenge = -1;
    ASSERT_GT(champion->champion_xscale, 1);
    EXPECT_GT(champion->Max_HP, plain->Max_HP);
    EXPECT_DOUBLE_EQ(champion->HP, champion->Max_HP);
    frames(2);
    const eng::Image& img = eng::gfx::world_picture();
    int differ = 0, drawn = 0;
    for (int dy = -14; dy <= 14; ++dy)
        for (int dx = -14; dx <= 14; ++dx) {
            const uint32_t a = img.get(50 + dx, 80 + dy), b = img.get(200 + dx, 80 + dy);
            differ += a != b;
            drawn += a != img.get(125 + dx, 80 + dy);  // the bare floor between them
        }
    EXPECT_GT(drawn, 50);
    EXPECT_EQ(differ, 0);
    eng::gfx::set_raster(false);
}

// With pet 81 a Mimic's death leaves an item chest holding a treasure draw, except on the Avarice floor.
TEST_F(Jumpers, TheMimicsChestWithPet81) {
    TestPlayer* p = make_player(400, 250);
    struct Case {
        double pet, floor_type;
        int chests;
    } cases[] = {{81, 1, 1}, {81, 16, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor_type);
        p->myPet = c.pet;
        global.Mapa_Tipo = c.floor_type;
        auto* m = kind<obj_Mimic>(15, 200, 160);
        const int before = count(obj::obj_Cofre_General);
        w->destroy(m);
        EXPECT_EQ(count(obj::obj_Cofre_General) - before, c.chests);
        eng::with(obj::obj_Cofre_General, [&](eng::Instance& i) { w->destroy(&i, false); });
    }
    p->myPet = -1;
    global.Mapa_Tipo = 1;
}

// The contact and hit rules against the real types: shots pass a jumper in the air and hit it on the
// ground; shots ignore the Magic Sword; an airborne jumper's body does not hurt; touching a Mimic with a
// decoy out sends the run inside the Mimic; Get Off Me leaves the jumpers in place.
TEST_F(Jumpers, ContactAndHitRulesAgainstTheRealTypes) {
    TestPlayer* p = make_player(300, 160);
    frame();
    const struct {
        double id, height;
        bool hit;
    } shots[] = {{3, 0, true}, {3, 10, false}, {11, 3, false}, {15, 0, true}, {73, 0, false}};
    for (const auto& c : shots) {
        SCOPED_TRACE(c.id);
        auto* e = eng::as<EnemyJumper>(enemy(c.id, 200, 160));
        ASSERT_NE(e, nullptr);
        frame();
        e->Altura = c.height;
        auto* shot = w->create<obj_Jugador_Disparo>(e->x, e->y);
        const double hp = e->HP;
        bullet_hit_enemy(*shot, *e);
        EXPECT_EQ(e->HP < hp, c.hit);
        const int hurts = p->hurts;
        p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        player_damage_collisions(*p, *e);
        if (c.height > 2) {
            EXPECT_EQ(p->hurts, hurts);
        }
        clear_enemies();
        eng::with(obj::parent_Bullet, [&](eng::Instance& i) { w->destroy(&i, false); });
    }
    // The decoy and the Mimic.
    w->create<TestDecoy>(50, 50);
    auto* m = kind<obj_Mimic>(15, 290, 160);
    frame();
    global.Jugador_Monedas = 9;
    player_damage_collisions(*p, *m);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    EXPECT_EQ(global.Mapa_Tipo, 14);
}

// The effects that fling ordinary enemies (Get Off Me, a hurt reaction) leave the jumpers in place.
TEST_F(Jumpers, FlingingEffectsLeaveTheJumpersInPlace) {
    TestPlayer* p = make_player(300, 160);
    hold({ITEM_GET_OFF_ME});
    p->refresh_item_cache();
    auto* stomp = kind<obj_StompSlime>(3, 320, 160);
    auto* rabbit = kind<obj_Conejo>(11, 280, 160);
    auto* walker = eng::as<parent_Enemigo>(enemy(0, 300, 130));
    frame();
    scr_jugador_common_hurt(*p, 1, nullptr);
    EXPECT_EQ(stomp->hspeed, 0);
    EXPECT_EQ(rabbit->hspeed, 0);
    EXPECT_NE(walker->vspeed, 0);
}

}  // namespace

namespace {

using namespace game;

// What one id showed against the scripted player.
struct Observed {
    double highest = 0;
    int jumps = 0, landings = 0, splats = 0, bites = 0, dust = 0;
    bool removed = false;
};

class JumperIds : public Jumpers, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kFrames = 900;

    // The player walks a slow circle; the enemy is watched for kFrames frames and then killed.
    uint64_t run(Observed& o) {
        TestPlayer* p = make_player(330, 160);
        eng::random_set_seed(777);
        parent_Enemigo* e = enemy(GetParam(), 220, 160);
        if (!e) return 0;
        const eng::InstanceId id = e->id;
        bool was_up = false;
        int was_sprite = -1;
        for (int k = 0; k < kFrames; ++k) {
            p->x = 330 + 50 * std::cos(k / 90.0);
            p->y = 160 + 40 * std::sin(k / 90.0);
            // A Mimic is woken by the player stepping onto it for a frame.
            if (auto* m = eng::as<obj_Mimic>(eng::resolve(double(id))); m && k == 60) {
                p->x = m->x;
                p->y = m->y;
            }
            frame();
            auto* self = eng::as<parent_Enemigo>(eng::resolve(double(id)));
            if (!self) {
                o.removed = true;
                break;
            }
            auto* j = dynamic_cast<EnemyJumper*>(self);
            if (!j) continue;
            o.highest = std::max(o.highest, j->Altura);
            if (j->airborne() && !was_up) ++o.jumps;
            if (!j->airborne() && was_up) ++o.landings;
            was_up = j->airborne();
            if (j->sprite_index == spr::spr_Cofre_Mimic_Treasure_Comiendo &&
                was_sprite != spr::spr_Cofre_Mimic_Treasure_Comiendo)
                ++o.bites;
            was_sprite = j->sprite_index;
        }
        o.splats = splats();
        eng::with<fx_Sprite>([&](fx_Sprite& f) { o.dust += f.sprite_index == spr::sprJumperDust; });
        if (auto* self = eng::as<parent_Enemigo>(eng::resolve(double(id)))) w->destroy(self);
        frames(5);
        return w->checksum();
    }
};

TEST_P(JumperIds, ShowsItsOwnBehaviourAndReproduces) {
    const int id = GetParam();
    Observed o;
    const uint64_t first = run(o);
    if (id == 73) {
        EXPECT_TRUE(o.removed);  // alone, it leaves
    } else {
        EXPECT_GT(o.highest, 2);
        EXPECT_GE(o.jumps, 2);
        EXPECT_GE(o.landings, 2);
    }
    if (id == 3 || id == 34 || id == 15) {
        EXPECT_GT(o.splats, 0);
    }
    if (id == 11 || id == 72) {
        EXPECT_EQ(o.splats, 0);
    }
    if (id == 72) {
        EXPECT_GE(o.jumps, 10);  // every 30 frames on the ground
    }
    if (id == 15) {
        EXPECT_GE(o.bites, 2);
    }
    TearDown();
    SetUp();
    Observed again;
    EXPECT_EQ(run(again), first);
}

INSTANTIATE_TEST_SUITE_P(Ids, JumperIds, ::testing::Values(3, 11, 15, 34, 72, 73),
                         [](const auto& info) { return "id" + std::to_string(info.param); });

}  // namespace
