// The player's companions in a small room with the player, the two sticks and enemies that stand still: the
// pet follower, the clones and the minis under scripted fire, the decoy, the chaos zone and the totem, and
// the five Cthulhu friends, each with a paused span where the rules differ.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

#include "assets.hpp"
#include "core/fx_Sprite.hpp"
#include "core/fx_Sprite_Persistent.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/pet_catalogue.hpp"
#include "items/companion_art.hpp"
#include "items/item_scripts.hpp"
#include "items/objFleshSoul.hpp"
#include "items/objPet.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Dummy.hpp"
#include "items/obj_Jugador_Chaos_Zone.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/obj_Jugador_Rocket.hpp"
#include "items/obj_Jugador_Totem_Vortex.hpp"
#include "items/obj_LittleMe.hpp"
#include "items/parent_Jugador_Friend.hpp"
#include "player/player_fixture.hpp"
#include "player/player_hit.hpp"

namespace playertest {
namespace {

using namespace game;

// An enemy that dies as enemies do (its death runs the on-kill items).
struct DyingEnemy : TestEnemy {
    TOWER_OBJECT(obj_Skeleton)
    void destroy() override { parent_Enemigo::destroy(); }
};
// A coin that only lies there.
struct TestCoin : eng::Instance {
    TOWER_OBJECT(obj_Moneda)
};

class Companions : public PlayerWorld {
protected:
    void register_more(eng::Registry& r) override {
        r.add<TestCoin>();
        r.add<DyingEnemy, TestEnemy>();
        r.add<support::StillTransition>();
    }
    obj_Jugador* begin(std::vector<double> items = {0}) {
        register_companion_art();
        start_run(std::move(items));
        p->Velocidad_H = p->Velocidad_V = 0;
        frame();
        return p;
    }
    TestEnemy* enemy(double x, double y, double hp = 1000) {
        auto* e = box<TestEnemy>(x, y);
        e->HP = e->Max_HP = hp;
        return e;
    }
    // The shots that exist, by id.
    std::set<double> shot_ids() {
        std::set<double> ids;
        eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) { ids.insert(s.id); });
        return ids;
    }
    // The shots made since `before`.
    std::vector<obj_Jugador_Disparo*> new_shots(const std::set<double>& before) {
        std::vector<obj_Jugador_Disparo*> out;
        eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) {
            if (!before.count(s.id)) out.push_back(&s);
        });
        return out;
    }
    int effects(int sprite) {
        int n = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& f) { n += f.sprite_index == sprite; });
        return n;
    }
    void pause(bool on) { global.Pausado = on ? 1 : 0; }
    template <class T>
    T* make(double x, double y) {
        return dynamic_cast<T*>(create_companion(x, y, T::kIndex));
    }
};

// ---- Pet follower ----

TEST(PetSprite, EveryBoundIsInclusiveAndALaterTestWins) {
    PetWalkSprites pet;
    pet.sprUp = 1;
    pet.sprDown = 2;
    pet.sprLeft = 3;
    pet.sprRight = 4;
    const struct {
        double d, want;
    } cases[] = {{0, 4},   {30, 4},  {45, 1},  {90, 1},  {135, 3}, {180, 3},
                 {225, 2}, {270, 2}, {315, 2}, {316, 4}, {359, 4}};
    for (const auto& c : cases) EXPECT_EQ(pet_sprite_for(pet, c.d), c.want) << c.d;
}

TEST_F(Companions, PetIsMadeAtEachRoomStartWalksAfterThePlayerAndHidesWhereItMust) {
    begin();
    // No pet equipped: no follower.
    go(rm::room_Normal);
    EXPECT_EQ(eng::instance_number(obj::objPet), 0);
    // Pet 38 is drawn at half size; it comes in the next room.
    global.Jugador_Pet = 38;
    go(rm::room_Normal);
    ASSERT_EQ(eng::instance_number(obj::objPet), 1);
    auto* pet = eng::instance_find<objPet>(0);
    EXPECT_DOUBLE_EQ(pet->image_xscale, 0.5);
    EXPECT_DOUBLE_EQ(pet->image_speed, 0.25);
    EXPECT_EQ(pet->sprUp, get_pet(38, PET_SPRITE_UP).num());
    // 50 px to the player's left: 2 px a frame toward it, walking right; also while paused.
    pause(true);
    pet->x = p->x - 50;
    pet->y = p->y;
    frame();
    EXPECT_NEAR(pet->x, p->x - 48, 1e-9);
    EXPECT_EQ(pet->sprite_index, int(pet->sprRight));
    pause(false);
    // Within 4 px of the player's box it stands and keeps its sprite.
    pet->x = p->x;
    pet->y = p->y - 2;
    pet->d = 90;
    pet->sprite_index = int(pet->sprLeft);
    frame();
    EXPECT_EQ(pet->y, p->y - 2);
    EXPECT_EQ(pet->sprite_index, int(pet->sprUp));  // the kept direction, 90
    // The pause menu's setting, every step; the boss introduction hides it anyway.
    global.PetVisible = 0;
    frame();
    EXPECT_FALSE(pet->visible);
    global.PetVisible = 1;
    frame();
    EXPECT_TRUE(pet->visible);
    go(rm::room_Transicion_Jefe);
    frame();
    ASSERT_EQ(eng::instance_number(obj::objPet), 1);
    EXPECT_FALSE(eng::instance_find<objPet>(0)->visible);
}

TEST_F(Companions, EveryPetHasItsFourWalkingSprites) {
    begin();
    for (int id = 0; id < count_pets(); ++id)
        for (int f : {PET_SPRITE_UP, PET_SPRITE_DOWN, PET_SPRITE_LEFT, PET_SPRITE_RIGHT}) {
            const eng::SpriteInfo* s = eng::sprites().get(int(get_pet(id, f).num()));
            ASSERT_NE(s, nullptr) << "pet " << id << " field " << f;
            EXPECT_GT(s->width, 0) << "pet " << id << " field " << f;
        }
}

// ---- Clones ----

TEST_F(Companions, ClonesFireOnlyOnceOrderedFromTheirPlacesAtThePlainRate) {
    begin();
    make_clone(p->x, p->y, true);
    make_clone(p->x, p->y, false);
    objPlayerClone* rock = make_clone(100, 100, false, true);
    // A new clone does not fire when its first timer runs out.
    frames(70);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(rock->x, 100);
    // The player fires right with a temporary bonus: the clones' timer takes the plain rate only.
    p->temp_Cadencia_Disparo = 10;
    std::set<double> before = shot_ids();
    p->fire(FireDir::Right);
    before = shot_ids();  // the player's own shot
    eng::with<objPlayerClone>([&](objPlayerClone& c) {
        EXPECT_NEAR(c.alarm[objPlayerClone::kAlarmFire], 60 / 4.5, 1e-9);
        EXPECT_EQ(c.shootDirection, "right");
    });
    frames(13);
    EXPECT_TRUE(new_shots(before).empty());
    if (p->spr_Disparando_Caminando_Derecha >= 0)
        eng::with<objPlayerClone>([&](objPlayerClone& c) {
            EXPECT_EQ(c.sprite_index, int(p->spr_Disparando_Caminando_Derecha));
            EXPECT_EQ(c.image_alpha, 0.5);
        });
    frame();  // 13.33 runs out in the 14th frame
    std::multiset<double> from;
    for (obj_Jugador_Disparo* s : new_shots(before)) {
        from.insert(s->xstart);
        EXPECT_GT(s->H_SPEED, 0);
        EXPECT_EQ(s->V_SPEED, 0);
    }
    EXPECT_EQ(from, (std::multiset<double>{100, p->x - 24, p->x + 24}));
    EXPECT_EQ(rock->x, 100);
}

TEST_F(Companions, ACloneLivesSixHundredFramesThroughAPauseAndGoesWithThePlayer) {
    begin();
    const double id = make_clone(p->x, p->y, true)->id;
    pause(true);
    frames(300);
    pause(false);
    frames(299);
    ASSERT_TRUE(live(id));
    const int puffs = effects(spr::sprFxSmoke2);
    frame();
    EXPECT_FALSE(live(id));
    EXPECT_EQ(effects(spr::sprFxSmoke2) - puffs, 6);
    // Without the player a clone does not outlive the next step.
    const double other = make_clone(p->x, p->y, false)->id;
    w->destroy(p, false);
    frame();
    EXPECT_FALSE(live(other));
}

// ---- Minis ----

TEST_F(Companions, EachMiniHasItsRateLookAndShot) {
    begin();
    const struct {
        double item, rate, alpha;
        int tint;
        double ghost, pierce, shot_alpha;
        int shot_blend, shot_sprite;
    } minis[] = {
        {280, 40, 1, eng::c_white, 0, 0, 1, -1, -1},
        {281, 70, 0.75, eng::make_colour_rgb(128, 128, 128), 1, 0, 0.5, -1, -1},
        {282, 65, 1, eng::make_colour_rgb(0, 255, 0), 0, 2, 1, eng::make_colour_rgb(0, 255, 0), -1},
        {283, 45, 1, eng::make_colour_rgb(255, 0, 0), 0, 0, 1, eng::make_colour_rgb(255, 0, 0), -1},
        {284, 50, 1, eng::make_colour_rgb(128, 0, 128), 0, 0, 1, -1, spr::sprBulletShuriken},
        {296, 250, 1, eng::make_colour_rgb(255, 160, 64), 0, 0, 1, -1, -1},
    };
    for (const auto& m : minis) {
        SCOPED_TRACE(m.item);
        auto* mini = static_cast<obj_LittleMe*>(make_little_one(m.item, p->x, p->y));
        ASSERT_NE(mini, nullptr);
        EXPECT_EQ(mini->shootRate, m.rate);
        EXPECT_EQ(mini->image_alpha, m.alpha);
        EXPECT_EQ(mini->image_blend, m.tint);
        EXPECT_EQ(mini->image_xscale, 0.75);
        // The Little Rocketman needs a rocket present to fire a shot.
        if (eng::eq(m.item, 296)) eng::instance_create<obj_Jugador_Rocket>(p->x, p->y);
        std::set<double> before = shot_ids();
        mini->shootDirection = "up";
        mini->alarm[obj_LittleMe::kAlarmOrder] = 1;
        frame();
        auto made = new_shots(before);
        ASSERT_EQ(made.size(), 1u);
        obj_Jugador_Disparo* s = made[0];
        EXPECT_EQ(s->GhostBullet, m.ghost);
        EXPECT_EQ(s->Pierce, m.pierce);
        EXPECT_EQ(s->image_alpha, m.shot_alpha);
        if (m.shot_blend >= 0) {
            EXPECT_EQ(s->image_blend, m.shot_blend);
        }
        if (m.shot_sprite >= 0) {
            EXPECT_EQ(s->sprite_index, m.shot_sprite);
        }
        EXPECT_LT(s->V_SPEED, 0);
        EXPECT_EQ(mini->alarm[obj_LittleMe::kAlarmCooldown], m.rate);
        eng::instance_destroy(mini);
        eng::with<obj_Jugador_Rocket>([](obj_Jugador_Rocket& r) { eng::instance_destroy(&r); });
        frame();
    }
    // With no rocket the Little Rocketman adds one instead of a shot.
    auto* rocketman = static_cast<obj_LittleMe*>(make_little_one(296, p->x, p->y));
    const double rockets = p->Rockets;
    std::set<double> before = shot_ids();
    rocketman->alarm[obj_LittleMe::kAlarmOrder] = 1;
    frame();
    EXPECT_TRUE(new_shots(before).empty());
    EXPECT_EQ(p->Rockets, rockets + 1);
    EXPECT_EQ(eng::instance_number(obj::obj_Jugador_Rocket), 1);
}

TEST_F(Companions, AMiniFiresAtMostOncePerCooldownWhateverThePlayersRate) {
    begin();
    player_get_item(283);  // the Little Lazer: its shots are red
    p->alarm[obj_Jugador::kAlarmPose] = -1;
    ASSERT_NE(find_little_one(283), nullptr);
    p->Cadencia_Disparo = 30;
    std::set<double> seen;
    std::vector<int> fired_at;
    hold(eng::vk::right);
    for (int k = 0; k < 200; ++k) {
        frame();
        eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) {
            if (s.image_blend == eng::make_colour_rgb(255, 0, 0) && seen.insert(s.id).second)
                fired_at.push_back(k);
        });
    }
    ASSERT_GE(fired_at.size(), 3u);
    for (size_t k = 1; k < fired_at.size(); ++k) EXPECT_GE(fired_at[k] - fired_at[k - 1], 45);
}

TEST_F(Companions, SixMinisCloseInToEightPixelsApiece) {
    begin();
    for (double item : {280, 281, 282, 283, 284, 296}) make_little_one(item, p->x + 120, p->y + 80);
    frames(400);
    int k = 0;
    eng::with<obj_LittleMe>([&](obj_LittleMe& m) {
        EXPECT_EQ(m.pos, k);
        const double gap = m.distance_to_instance(*p);
        // Inside its reach it eases to a stop, coasting less than 10 px on.
        EXPECT_LE(gap, 8 + 8 * k) << k;
        EXPECT_GT(gap, 8 + 8 * k - 10) << k;
        ++k;
    });
    EXPECT_EQ(k, 6);
}

// ---- Decoy, chaos zone, totem ----

TEST_F(Companions, ADecoyLastsTwoHundredFiftyUnpausedFrames) {
    begin();
    obj_Dummy* decoy = make_decoy(200, 100);
    ASSERT_NE(decoy, nullptr);
    const double id = decoy->id;
    frames(100);
    pause(true);
    frames(300);
    pause(false);
    frames(149);
    ASSERT_TRUE(live(id));
    EXPECT_EQ(decoy->image_index, 0);
    const int puffs = effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2);
    frame();
    EXPECT_FALSE(live(id));
    EXPECT_EQ(effects(spr::sprFxSmoke) + effects(spr::sprFxSmoke2) - puffs, 4);
}

TEST_F(Companions, TheChaosZoneSetsTheFlatBonusToOneWithinItsReach) {
    begin({0, 148});  // item 148 gives every shot HP / 4 more
    p->HP = 6;
    make_chaos_zone(p->x + 100, p->y);
    const struct {
        double dx;
        double want;
    } cases[] = {{60, 1}, {100, 1}, {-60, 1.5}};  // the shot is made 10 px right of the player
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        p->x = 312 + c.dx;
        std::set<double> before = shot_ids();
        p->alarm[obj_Jugador::kAlarmCooldown] = -1;
        p->fire(FireDir::Left);
        auto made = new_shots(before);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->My_Fuerza, c.want);
    }
    // The static orb and the soul read it at each step.
    p->x = 312;
    auto* orb = eng::instance_create<obj_Jugador_Disparo_Estatico>(p->x + 100, p->y);
    auto* soul = eng::instance_create<objFleshSoul>(p->x + 140, p->y + 20);
    frame();
    EXPECT_EQ(orb->My_Fuerza, 1);
    EXPECT_EQ(soul->My_Fuerza, 1);
    // The drawing alpha is set back.
    eng::instance_find<obj_Jugador_Chaos_Zone>(0)->draw();
    EXPECT_EQ(eng::draw_get_alpha(), 1);
}

TEST_F(Companions, ATotemFiresFourShotsASecondThroughAPauseAndFallsSilentWithoutThePlayer) {
    begin();
    make_totem(100, 100);
    std::set<double> made;
    std::set<int> angles;
    auto run = [&](int n) {
        for (int k = 0; k < n; ++k) {
            frame();
            eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) {
                if (made.insert(s.id).second)
                    angles.insert(int(eng::point_direction(0, 0, s.H_SPEED, -s.V_SPEED)));
            });
        }
    };
    pause(true);
    run(60);
    pause(false);
    EXPECT_EQ(made.size(), 4u);
    run(60);
    EXPECT_EQ(made.size(), 8u);
    EXPECT_GT(angles.size(), 4u);  // random directions
    // A totem that found no player fires no more, even once a player is back.
    w->destroy(p, false);
    run(30);
    make_player();
    const size_t before = made.size();
    run(60);
    EXPECT_EQ(made.size(), before);
}

// ---- Cthulhu friends ----

TEST_F(Companions, FriendsGatherAtThePlayerWithoutEnemiesAndOnlyOnTheHost) {
    begin();
    std::set<std::string> ids;
    for (eng::ObjIndex t : {obj::obj_Jugador_Friend_Mini_Cthulhu, obj::obj_Jugador_Friend_Blue_Cthulhu,
                            obj::obj_Jugador_Friend_Green_Cthulhu, obj::obj_Jugador_Friend_Yellow_Cthulhu,
                            obj::obj_Jugador_Friend_Gold_Cthulhu}) {
        auto* f = dynamic_cast<parent_Jugador_Friend*>(create_companion(p->x + 100, p->y - 60, t));
        ASSERT_NE(f, nullptr);
        ids.insert(f->netid);
    }
    EXPECT_EQ(ids.size(), 5u);
    frames(400);
    eng::with<parent_Jugador_Friend>([&](parent_Jugador_Friend& f) {
        EXPECT_EQ(f.Objetivo, p->id);
        EXPECT_LT(eng::point_distance(f.x, f.y, p->x, p->y), 40) << f.object_index;
        EXPECT_LE(std::abs(f.Velocidad_H), f.Velocidad_Max);
    });
    EXPECT_EQ(shots(), 0);  // the shooters never fire at the player
    // On an online guest a friend does not survive its creation.
    global.NETWORKING = 1;
    global.NETWORK_HOST = 0;
    EXPECT_EQ(create_companion(p->x, p->y, obj::obj_Jugador_Friend_Blue_Cthulhu), nullptr);
    EXPECT_EQ(eng::instance_number(obj::obj_Jugador_Friend_Blue_Cthulhu), 1);
    global.NETWORKING = 0;
}

TEST_F(Companions, RammersHitWhatTheyTouchOnTheGround) {
    begin();
    const struct {
        eng::ObjIndex type;
        double altura, lost;
        bool bounce;
    } cases[] = {
        {obj::obj_Jugador_Friend_Mini_Cthulhu, 0, 1, false},
        {obj::obj_Jugador_Friend_Yellow_Cthulhu, 0, 2, true},
        {obj::obj_Jugador_Friend_Gold_Cthulhu, 2, 2, true},
        {obj::obj_Jugador_Friend_Mini_Cthulhu, 3, 0, false},  // in the air
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TestEnemy* e = enemy(400, 100);
        e->Altura = c.altura;
        e->Color_Sangre = eng::make_colour_rgb(0, 200, 0);
        auto* f = dynamic_cast<parent_Jugador_Friend*>(create_companion(e->x + 8, e->y + 8, c.type));
        ASSERT_NE(f, nullptr);
        f->Velocidad_H = 0.3;
        f->Velocidad_V = -0.2;
        int splats = 0;
        frame();
        eng::with<fx_Sprite_Persistent>([&](fx_Sprite_Persistent& s) {
            splats += s.sprite_index == spr::sprBlood && s.image_blend == e->Color_Sangre;
        });
        EXPECT_EQ(e->Max_HP - e->HP, c.lost);
        if (c.lost > 0) {
            EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 4);
            EXPECT_EQ(f->alarm[parent_Jugador_Friend::kAlarmAttack], 30);
            EXPECT_EQ(splats, 3);
            // Within the contact pause it does not hit again.
            frames(20);
            EXPECT_EQ(e->Max_HP - e->HP, c.lost);
        } else {
            EXPECT_LE(f->alarm[parent_Jugador_Friend::kAlarmAttack], 0);
            EXPECT_EQ(splats, 0);
        }
        if (c.bounce) {
            EXPECT_LT(f->Velocidad_H, 0);
            EXPECT_GT(f->Velocidad_V, 0);
        }
        eng::with<fx_Sprite_Persistent>([](fx_Sprite_Persistent& s) { eng::instance_destroy(&s); });
        eng::instance_destroy(f);
        eng::instance_destroy(e);
        frame();
    }
    // A hit that leaves no health removes the enemy at once.
    TestEnemy* weak = enemy(400, 100, 2);
    const double weak_id = weak->id;
    create_companion(weak->x + 8, weak->y + 8, obj::obj_Jugador_Friend_Yellow_Cthulhu);
    frame();
    EXPECT_FALSE(live(weak_id));
}

TEST_F(Companions, ShootersFireAtTheirEnemyOutsideAPauseWithBothSticks) {
    begin();
    enemy(500, 168);
    auto* blue = make<obj_Jugador_Friend_Blue_Cthulhu>(300, 168);
    auto* green = make<obj_Jugador_Friend_Green_Cthulhu>(300, 120);
    ASSERT_TRUE(blue && green);
    int blue_shots = 0, green_shots = 0;
    auto count = [&](int n) {
        for (int k = 0; k < n; ++k) {
            std::set<double> before = shot_ids();
            frame();
            for (obj_Jugador_Disparo* s : new_shots(before)) {
                if (s->sprite_index == spr::sprCthulhuBlueShot) {
                    ++blue_shots;
                    EXPECT_NEAR(std::hypot(s->H_SPEED, s->V_SPEED), 6, 0.05);
                }
                if (s->sprite_index == spr::sprCthulhuGreenSpray) ++green_shots;
            }
        }
    };
    count(120);
    EXPECT_EQ(blue_shots, 2);
    EXPECT_EQ(green_shots, 12);
    // Paused, they still steer but hold their fire; so without the fire stick.
    pause(true);
    const double bx = blue->x, gx = green->x;
    blue_shots = green_shots = 0;
    count(60);
    pause(false);
    EXPECT_EQ(blue_shots + green_shots, 0);
    EXPECT_NE(blue->x, bx);
    EXPECT_NE(green->x, gx);
    eng::with(obj::controlador_Disparo, [](eng::Instance& s) { eng::instance_destroy(&s); });
    count(60);
    EXPECT_EQ(blue_shots + green_shots, 0);
}

TEST_F(Companions, TheGoldenEyeFollowsThePlayerDropsACoinEverySixHundredFramesAndHoldsStillDuringASlide) {
    begin();
    auto* gold = make<obj_Jugador_Friend_Gold_Cthulhu>(p->x + 60, p->y);
    ASSERT_NE(gold, nullptr);
    enemy(p->x + 90, p->y);  // nearer than the player: the golden eye takes the player all the same
    pause(true);
    frame();
    EXPECT_EQ(gold->Objetivo, p->id);
    frames(598);
    EXPECT_EQ(eng::instance_number(obj::obj_Moneda), 0);
    frame();
    EXPECT_EQ(eng::instance_number(obj::obj_Moneda), 1);
    pause(false);
    // While a sliding transition runs a friend does nothing at all.
    auto* slide = w->create<support::StillTransition>(0, 0);
    const double gx = gold->x, gy = gold->y;
    frames(30);
    EXPECT_EQ(gold->x, gx);
    EXPECT_EQ(gold->y, gy);
    w->destroy(slide, false);
    frames(30);
    EXPECT_NE(gold->x, gx);
}

TEST_F(Companions, TheHurtRulesMakeTheRealCompanions) {
    begin({0, 146});  // Call Of Cthulhu
    auto hurt_once = [&] {
        p->HP = p->HP_Max;
        p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        scr_jugador_common_hurt(*p, 1, nullptr);
    };
    hurt_once();
    for (eng::ObjIndex t : {obj::obj_Jugador_Friend_Mini_Cthulhu, obj::obj_Jugador_Friend_Blue_Cthulhu,
                            obj::obj_Jugador_Friend_Green_Cthulhu, obj::obj_Jugador_Friend_Yellow_Cthulhu})
        EXPECT_EQ(eng::instance_number(t), 1) << t;
    hurt_once();  // all four exist: none more
    EXPECT_EQ(eng::instance_number(obj::parent_Jugador_Friend), 4);
    // Pet 49: two clones, one on each side, when none exists.
    p->myPet = 49;
    for (int k = 0; k < 200 && clone_count() == 0; ++k) hurt_once();
    ASSERT_EQ(clone_count(), 2);
    std::set<double> sides;
    eng::with<objPlayerClone>([&](objPlayerClone& c) { sides.insert(c.right); });
    EXPECT_EQ(sides, (std::set<double>{0, 1}));
    // Pet 93: a decoy now and then.
    p->myPet = 93;
    for (int k = 0; k < 200 && !eng::instance_exists(obj::obj_Dummy); ++k) hurt_once();
    EXPECT_TRUE(eng::instance_exists(obj::obj_Dummy));
}

TEST_F(Companions, ReinforcementsAndTheTailMakeTheirCompanionsInOrder) {
    // Item 340: while the player fires, a clone at its right, then one at its left, never a third.
    begin({0, 340});
    p->refresh_item_cache();
    std::vector<double> sides;  // the clones' sides, in the order they came
    std::set<double> seen;
    for (int k = 0; k < 3000; ++k) {
        p->alarm[obj_Jugador::kAlarmCooldown] = -1;
        p->fire(FireDir::Up);
        eng::with<objPlayerClone>([&](objPlayerClone& c) {
            if (seen.insert(c.id).second) sides.push_back(c.right);
        });
        if (k % 50 == 0) frame();
    }
    EXPECT_EQ(sides, (std::vector<double>{1, 0}));
    // Item 344: now and then an enemy's death makes the first missing eye of red, blue, green, yellow.
    held() = {0, 344};
    const eng::ObjIndex order[] = {obj::obj_Jugador_Friend_Mini_Cthulhu, obj::obj_Jugador_Friend_Blue_Cthulhu,
                                   obj::obj_Jugador_Friend_Green_Cthulhu,
                                   obj::obj_Jugador_Friend_Yellow_Cthulhu};
    std::vector<eng::ObjIndex> made;
    for (int k = 0; k < 400 && made.size() < 4; ++k) {
        auto* e = box<DyingEnemy>(500, 300);
        e->HP = e->Max_HP = 1;
        e->hurt(1, parent_Enemigo::HurtFlash::None, 0, -1, true);
        for (eng::ObjIndex t : order)
            if (eng::instance_exists(t) && std::find(made.begin(), made.end(), t) == made.end())
                made.push_back(t);
    }
    EXPECT_EQ(made, std::vector<eng::ObjIndex>(std::begin(order), std::end(order)));
}

}  // namespace
}  // namespace playertest
