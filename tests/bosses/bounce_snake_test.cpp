// The bouncing bosses (Orange and Snow Slime) and the segmented snake bosses (Big Snake, Eater Slime): the
// drift and the splits, the growth, the bounces at walls and corners, the last body with another enemy
// alive; the body's chain and trail, cuts, swallowed shots, the touch cost, the heading that turns the long
// way, the re-aim outside the view, and what a pause leaves moving.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boss_fixture.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/objJefeBigsnake.hpp"
#include "bosses/objJefeBigsnakePart.hpp"
#include "bosses/objJefeEaterslime.hpp"
#include "bosses/obj_Jefe_OrangeSlime.hpp"
#include "bosses/obj_Jefe_SnowSlime.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/save_file.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/core/mathx.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "player/player_damage_collisions.hpp"

namespace {

using namespace game;
using eng::eq;

constexpr double kOrange = 3, kBigSnake = 25, kEater = 26, kSnow = 27;

constexpr int kWallSprite = 19102;

class Bouncers : public bosstest::BossWorld {
protected:
    void SetUp() override {
        if (!eng::sprites().get(kWallSprite)) {
            eng::SpriteInfo s;
            s.index = kWallSprite;
            s.name = "test_wall24_bounce";
            s.width = s.height = 24;
            s.bbox_right = s.bbox_bottom = 23;
            eng::sprites().add(s);
        }
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe);
        // The arena alone: no floor boss, no doors, and the room shell's four walls around the inside
        // [180, 444) x [108, 228) of a normal room.
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) eng::instance_destroy(i);
        for (eng::Instance* i : eng::world().list(obj::obj_Puerta)) eng::instance_destroy(i);
        wall(156, 84, 13, 1);
        wall(156, 228, 13, 1);
        wall(156, 108, 1, 5);
        wall(444, 108, 1, 5);
        frame();
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player->x = 100;
        player->y = 300;
    }
    void wall(double x, double y, double cells_w, double cells_h) {
        eng::Instance* b = eng::instance_create(x, y, obj::obj_Block);
        b->sprite_index = kWallSprite;
        b->image_xscale = cells_w;
        b->image_yscale = cells_h;
    }
    template <class T>
    T* boss(double id, double x = 312, double y = 170) {
        spawn_boss(x, y, id);
        return static_cast<T*>(bosses().back());
    }
    // Every enemy gone, with no splits.
    void clear() {
        for (eng::Instance* i : eng::world().list(obj::parent_Enemigo)) {
            if (auto* o = dynamic_cast<BounceBoss*>(i)) o->Expansion = 0;
            eng::instance_destroy(i);
        }
        frame();
    }
    void unfreeze(parent_Jefe& b) {
        while (b.alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 0) frame();
    }
    std::vector<BounceBoss*> bodies() {
        std::vector<BounceBoss*> out;
        for (parent_Jefe* b : bosses())
            if (auto* o = dynamic_cast<BounceBoss*>(b)) out.push_back(o);
        return out;
    }
    // The segments in creation order (the order of the body, head first).
    std::vector<objJefeBigsnakePart*> segments() {
        std::vector<objJefeBigsnakePart*> out;
        for (eng::Instance* i : eng::world().list(obj::objJefeBigsnakePart))
            out.push_back(static_cast<objJefeBigsnakePart*>(i));
        return out;
    }
    parent_Bullet* shot(double x, double y) {
        auto* s = w->create<obj_Jugador_Disparo>(x, y);
        s->targetListBased = 1;
        s->destroyable = 1;
        s->Pierce = 0;
        s->damageMultiplier = 1;
        s->mergeDamage = 1;
        s->Objetivos.clear();
        return s;
    }
};

// ---- the bouncing bosses

TEST_F(Bouncers, TheFirstOrangeBodyDriftsDiagonallyAtFullSize) {
    for (int k = 0; k < 4; ++k) {
        auto* b = boss<obj_Jefe_OrangeSlime>(kOrange);
        EXPECT_EQ(b->Expansion, 5);
        EXPECT_EQ(std::abs(b->Velocidad_H), 0.9);
        EXPECT_EQ(std::abs(b->Velocidad_V), 0.9);
        EXPECT_EQ(std::abs(b->Velocidad_H_Max), 0.9);
        EXPECT_EQ(std::abs(b->Velocidad_V_Max), 0.9);
        EXPECT_EQ(double(b->image_xscale), 1);
        EXPECT_EQ(b->noExp, 0);
        EXPECT_EQ(b->HP, get_boss(kOrange, BOSS_HP).num());
        unfreeze(*b);
        const double x0 = b->x, y0 = b->y;
        frames(10);
        EXPECT_NEAR(b->x - x0, 10 * b->Velocidad_H, 1e-9);
        EXPECT_NEAR(b->y - y0, 10 * b->Velocidad_V, 1e-9);
        EXPECT_EQ(double(b->depth), -double(b->y));
        clear();
    }
}

// A body's death by its Expansion: the split's count, size, speed, freeze, health, id and noExp.
TEST_F(Bouncers, AnOrangeBodySplitsIntoTwoSmallerOnesDownToTheSmallest) {
    const struct {
        double expansion;
        size_t made;
        double size;
    } cases[] = {{5, 2, 0.9}, {3, 2, 0.7}, {1, 2, 0.5}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expansion);
        auto* b = boss<obj_Jefe_OrangeSlime>(kOrange);
        unfreeze(*b);
        b->Expansion = c.expansion;
        b->image_xscale = b->image_yscale = BounceBoss::size_of(c.expansion);
        const double hmax = b->Velocidad_H_Max, vmax = b->Velocidad_V_Max;
        enemy_create(200, 130, 0);  // another enemy, so that the last body leaves no death effects yet
        eng::instance_destroy(b);
        const std::vector<BounceBoss*> made = bodies();
        ASSERT_EQ(made.size(), c.made);
        for (BounceBoss* m : made) {
            EXPECT_EQ(m->Expansion, c.expansion - 1);
            EXPECT_NEAR(m->image_xscale, c.size, 1e-9);
            EXPECT_NEAR(m->image_yscale, c.size, 1e-9);
            EXPECT_NEAR(std::hypot(m->Velocidad_H, m->Velocidad_V), 0.9, 1e-9) << "0.9 px a frame, any way";
            // The direction comes from the dying body's maxima: cos and -sin of the angle scaled by them.
            const double c_ = m->Velocidad_H / hmax, s_ = -m->Velocidad_V / vmax;
            EXPECT_NEAR(c_ * c_ + s_ * s_, 1, 1e-9);
            EXPECT_EQ(m->alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE], 1);
            EXPECT_EQ(m->noExp, 1);
            EXPECT_EQ(m->ID, kOrange);
            EXPECT_EQ(m->HP, get_boss(kOrange, BOSS_HP).num());
            EXPECT_EQ(m->Max_HP, m->HP);
            EXPECT_FALSE(m->visible) << "hidden until the boss reveal";
        }
        frame();
        for (BounceBoss* m : made) EXPECT_TRUE(m->visible);
        clear();
    }
}

// A whole fight: 63 bodies, each a full boss death (63 kills on the pet counter, orbs from the first
// only); the floor's boss is beaten by the last body alone, and only while no other enemy lives.
TEST_F(Bouncers, AnOrangeFightIsSixtyThreeBodiesAndTheLastEndsIt) {
    for (bool other_alive : {false, true}) {
        SCOPED_TRACE(other_alive);
        floor().Dungeon_Boss = kOrange;
        const double kills = save_read_pet_kills(26);
        auto* first = boss<obj_Jefe_OrangeSlime>(kOrange);
        floor().Dungeon_Boss = kOrange;  // the boss room's: the floor's boss is this one
        unfreeze(*first);
        parent_Enemigo* bystander =
            other_alive ? static_cast<parent_Enemigo*>(enemy_create(200, 130, 0)) : nullptr;
        int died = 0, most = 0;
        size_t orbs = 0;
        while (!bodies().empty()) {
            const std::vector<BounceBoss*> now = bodies();
            most = std::max(most, int(now.size()));
            for (BounceBoss* b : now) {
                eng::instance_destroy(b);
                ++died;
                if (died == 1) orbs = eng::world().list(obj::objExperienceOrb).size();
                if (died == 3) {
                    EXPECT_EQ(eng::world().list(obj::objExperienceOrb).size(), orbs);
                }
            }
            frame();
        }
        EXPECT_GE(orbs, 10u) << "the first body's death leaves the orbs";
        EXPECT_EQ(died, 63);
        EXPECT_EQ(most, 32);
        EXPECT_EQ(save_read_pet_kills(26), kills + 63) << "one kill toward the pet for every body";
        if (other_alive) {
            EXPECT_EQ(floor().Dungeon_Boss, kOrange)
                << "another enemy outlived the last body: the boss stays";
            ASSERT_TRUE(bystander->alive());
            eng::instance_destroy(bystander);
            frame();
        } else {
            EXPECT_EQ(floor().Dungeon_Boss, -1) << "the floor's boss is beaten";
        }
        for (eng::Instance* i : eng::world().list(obj::objExperienceOrb)) eng::instance_destroy(i);
        frame();
    }
}

TEST_F(Bouncers, TheSnowSlimeGrowsWithoutLimitAndItsTouchAreaWithIt) {
    auto* b = boss<obj_Jefe_SnowSlime>(kSnow, 312, 190);
    EXPECT_NEAR(b->image_xscale, 0.1, 1e-12);
    unfreeze(*b);
    b->Velocidad_H = b->Velocidad_V = 0;  // held in the middle of the room for the count
    int active = 1;                       // the frame the freeze ends in is the first active one
    double w1 = 0;
    const struct {
        int at;
        double size;
    } marks[] = {{360, 1.0}, {760, 2.0}, {1960, 5.0}};
    for (const auto& m : marks) {
        while (active < m.at) {
            frame();
            ++active;
        }
        EXPECT_NEAR(b->image_xscale, m.size, 1e-9) << m.at;
        EXPECT_NEAR(b->image_yscale, m.size, 1e-9) << m.at;
        if (m.size == 1) w1 = b->bbox_right() - b->bbox_left();
    }
    EXPECT_NEAR((b->bbox_right() - b->bbox_left()) / w1, 5, 0.2) << "its collision box grew with it";
}

// Walls and corners of the room shell: the precise bounce of both bouncers turns only what runs into the
// wall, both at a corner met square on; the Eater's simple bounce the same.
TEST_F(Bouncers, TheBouncersTurnAtTheWallsAndCorners) {
    // The room's inside is [180, 444) x [108, 228); a body's box is its middle 32 x 24 px over its feet.
    const struct {
        const char* what;
        double x, y, h, v;
        double out_h, out_v;
        bool snow_too;  // a corner met square on needs the Orange Slime's fixed size
    } cases[] = {
        {"right wall", 426, 140, 0.9, -0.9, -0.9, -0.9, true},
        {"left wall", 198, 140, -0.9, 0.9, 0.9, 0.9, true},
        {"top wall", 260, 134, 0.9, -0.9, 0.9, 0.9, true},
        {"bottom right corner", 426, 226, 0.9, 0.9, -0.9, -0.9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (double id : {kOrange, kSnow}) {
            if (id == kSnow && !c.snow_too) continue;
            auto* b = boss<BounceBoss>(id, c.x, c.y);
            unfreeze(*b);
            b->x = c.x;
            b->y = c.y;
            b->image_xscale = b->image_yscale = 1;
            b->Velocidad_H = c.h;
            b->Velocidad_V = c.v;
            ASSERT_TRUE(
                frames_until([&] { return !eq(b->Velocidad_H, c.h) || !eq(b->Velocidad_V, c.v); }, 8));
            EXPECT_NEAR(b->Velocidad_H, c.out_h, 1e-9);
            EXPECT_NEAR(b->Velocidad_V, c.out_v, 1e-9);
            EXPECT_EQ(double(b->hspeed), 0);
            EXPECT_EQ(double(b->vspeed), 0);
            clear();
        }
    }
    auto* e = boss<objJefeEaterslime>(kEater, 400, 200);
    unfreeze(*e);
    EXPECT_EQ(e->hSpeed, 1.5);
    EXPECT_EQ(e->vSpeed, 1.5);
    ASSERT_TRUE(frames_until([&] { return e->vSpeed < 0 || e->hSpeed < 0; }, 60));
    EXPECT_EQ(e->vSpeed, -1.5) << "down and to the right, it meets the floor first";
    EXPECT_EQ(e->hSpeed, 1.5);
    EXPECT_TRUE(frames_until([&] { return e->hSpeed < 0; }, 60));
    EXPECT_EQ(e->vSpeed, -1.5);
    EXPECT_EQ(double(e->speed), 0);
}

// ---- the snake bosses

TEST_F(Bouncers, ASnakeHeadMakesItsChainedBody) {
    for (double id : {kBigSnake, kEater}) {
        SCOPED_TRACE(id);
        parent_Jefe* head = boss<parent_Jefe>(id);
        const std::vector<objJefeBigsnakePart*> body = segments();
        ASSERT_EQ(body.size(), 6u);
        double leader = head->id;
        for (size_t k = 0; k < body.size(); ++k) {
            EXPECT_EQ(body[k]->Parent, leader);
            EXPECT_EQ(body[k]->Depth, -499 + double(k));
            EXPECT_EQ(double(body[k]->image_index), k == 5 ? 1 : 0) << "the sixth shows the tail";
            EXPECT_EQ(body[k]->hitParent, id == kEater ? head->id : -1);
            EXPECT_EQ(int(body[k]->sprite_index),
                      id == kEater ? spr::sprJefeEaterslimeBody : spr::sprJefeBigsnakeBody);
            EXPECT_EQ(body[k]->HP, 1);
            EXPECT_EQ(body[k]->ID, -1);
            EXPECT_EQ(body[k]->Fuerza, 2);
            leader = body[k]->id;
        }
        EXPECT_EQ(double(head->depth), -500);
        EXPECT_EQ(double(head->image_speed), 0);
        // The boss bar sums the head alone.
        EXPECT_EQ(eng::instance_number(obj::parent_Jefe), 1);
        // The body trails: each segment ends up some 16 px behind the one in front.
        unfreeze(*head);
        frames(120);
        eng::Instance* front = head;
        for (objJefeBigsnakePart* s : segments()) {
            const double d = eng::point_distance(s->x, s->y, front->x, front->y);
            EXPECT_GT(d, 8);
            EXPECT_LT(d, 24);
            EXPECT_TRUE(s->visible);
            front = s;
        }
        // The head's death takes the whole body, one puff each, with no deaths of their own.
        const double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
        eng::instance_destroy(head);
        frames(8);
        EXPECT_TRUE(segments().empty());
        EXPECT_EQ(eng::instance_number(obj::parent_Enemigo), 0);
        EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + 1) << "only the head's death counts";
    }
}

TEST_F(Bouncers, AShotCutsABigSnakeAndTheEaterSwallowsThem) {
    auto* head = boss<objJefeBigsnake>(kBigSnake);
    unfreeze(*head);
    frames(60);
    std::vector<objJefeBigsnakePart*> body = segments();
    const double hp = head->HP;
    bullet_hit_enemy(*shot(body[2]->x, body[2]->y), *body[2]);
    EXPECT_FALSE(body[2]->alive()) << "a Big Snake segment is hit as an enemy";
    frames(6);
    EXPECT_EQ(segments().size(), 2u) << "the segments behind the cut are gone";
    EXPECT_TRUE(body[0]->alive() && body[1]->alive());
    EXPECT_EQ(head->HP, hp);
    eng::instance_destroy(head);
    frames(4);

    auto* eater = boss<objJefeEaterslime>(kEater);
    unfreeze(*eater);
    frames(30);
    body = segments();
    for (objJefeBigsnakePart* s : body) {
        const int texts = int(eng::instance_number(obj::fx_FloatingText));
        parent_Bullet* b = shot(s->x, s->y);
        bullet_hit_enemy(*b, *s);
        EXPECT_FALSE(b->alive()) << "the shot is used up";
        EXPECT_TRUE(s->alive());
        EXPECT_EQ(s->HP, 1);
        EXPECT_FALSE(s->flashing());
        EXPECT_EQ(eng::instance_number(obj::fx_FloatingText), texts);
    }
    EXPECT_EQ(eater->HP, eater->Max_HP);
    // Once the head is gone a segment is no longer shielded (for the step it still lives).
    eng::instance_destroy(eater);
    EXPECT_FALSE(snake_part_shielded(*body[5]));
}

TEST_F(Bouncers, TouchingASegmentCostsHalfAHeartUnlessInvulnerable) {
    auto* head = boss<objJefeBigsnake>(kBigSnake);
    objJefeBigsnakePart* s = segments()[3];
    player->HP = player->HP_Max = 6;
    player->alarm[obj_Jugador::kAlarmInvulnerable] = 30;
    player_damage_collisions(*player, *s);
    EXPECT_EQ(player->HP, 6) << "invulnerable: nothing";
    player->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    const double px = player->x, py = player->y;
    player_damage_collisions(*player, *s);
    EXPECT_EQ(player->HP, 5) << "one half heart";
    EXPECT_GT(player->alarm[obj_Jugador::kAlarmInvulnerable], 0);
    frame();
    EXPECT_NEAR(player->x, px, 1e-9) << "no knock-back";
    EXPECT_NEAR(player->y, py, 1e-9);
    player_damage_collisions(*player, *s);
    EXPECT_EQ(player->HP, 5) << "the invulnerability it started holds the next touch";
    // In play, standing on the tail far from the head: the collision events cost the one half heart alone,
    // not the enemies' contact damage on top.
    unfreeze(*head);
    frames(60);
    objJefeBigsnakePart* tail = segments().back();
    ASSERT_GT(eng::point_distance(tail->x, tail->y, head->x, head->y), 48);
    player->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    player->HP = 6;
    player->x = tail->x;
    player->y = tail->y;
    frame();
    EXPECT_EQ(player->HP, 5);
}

TEST_F(Bouncers, TheBigSnakeTurnsAsNumbersAndReAimsOutsideTheView) {
    auto* head = boss<objJefeBigsnake>(kBigSnake);
    const struct {
        double from, target, next;
    } cases[] = {
        {350, 10, 348.75},                                       // the long way round, back through 180
        {10, 350, 11.25},  {100, 200, 101.25}, {359, 359.5, 0},  // past 360 it starts again from 0
        {50, 50.5, 51.25},                                       // within a turn it swings to and fro
        {51.25, 50.5, 50},
    };
    for (const auto& c : cases) {
        head->Angle = c.from;
        head->steer(c.target);
        EXPECT_NEAR(head->Angle, c.next, 1e-9) << c.from << " toward " << c.target;
    }
    // In play: heading 350 with the player straight ahead at 10 degrees, it turns downward through 180.
    unfreeze(*head);
    head->x = 150;
    head->y = 100;
    player->x = 150 + 100 * eng::dcos(10);
    player->y = 100 - 100 * eng::dsin(10);
    head->Angle = 350;
    frames(40);
    EXPECT_NEAR(head->Angle, 300, 1e-6);
    EXPECT_EQ(double(head->image_angle), head->Angle);
    // Leaving view 0 sets the heading to the player at once.
    const eng::View& v = eng::view();
    head->x = v.x + v.w + 40;
    head->y = v.y + v.h / 2;
    head->Angle = 0;
    frame();
    EXPECT_NEAR(head->Angle, eng::point_direction(head->x, head->y, player->x, player->y), 2);
}

// The pause: the heads, their bodies and both bouncers go on moving, and the Snow Slime on growing.
TEST_F(Bouncers, APauseLeavesTheseBossesMoving) {
    auto* snake = boss<objJefeBigsnake>(kBigSnake, 250, 150);
    auto* eater = boss<objJefeEaterslime>(kEater, 350, 150);
    auto* orange = boss<obj_Jefe_OrangeSlime>(kOrange, 280, 190);
    auto* snow = boss<obj_Jefe_SnowSlime>(kSnow, 360, 200);
    unfreeze(*snow);
    frames(30);
    global.Pausado = 1;
    std::vector<std::pair<double, double>> before;
    std::vector<eng::Instance*> movers{snake, eater, orange, snow};
    for (objJefeBigsnakePart* s : segments()) movers.push_back(s);
    for (eng::Instance* m : movers) before.push_back({m->x, m->y});
    const double size = snow->image_xscale;
    frames(20);
    global.Pausado = 0;
    for (size_t k = 0; k < movers.size(); ++k)
        EXPECT_GT(eng::point_distance(movers[k]->x, movers[k]->y, before[k].first, before[k].second), 1) << k;
    EXPECT_NEAR(snow->image_xscale, size + 20 * 0.0025, 1e-9);
}

}  // namespace
