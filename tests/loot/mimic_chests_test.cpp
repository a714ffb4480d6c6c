// The mimic chests in the whole game, made in the start room of a seeded first floor (where only the coin
// mimic stays, and only while item 187 is held) or in the mimic room: waking, the price and its lockouts,
// the key price doubling for the floor, the payout chances as seeded counts, the sell mimic's trade and the
// key mimic blown into the lair entrance.
#include "loot/mimic_chests.hpp"

#include <cmath>

#include "dungeon/special_rooms_fixture.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/inventory.hpp"

namespace {

using namespace game;
using specialrooms::SpecialRooms;

class Mimics : public SpecialRooms {
protected:
    void SetUp() override { boot("tower_mimics"); }
    // Out of the start room, into the mimic room of this floor's grid (no transition: the room itself).
    void to_mimic_room() {
        eng::room_goto(rm::room_Mimic);
        idle(2);
        eng::with(obj::obj_Cofre_Mimic, [](eng::Instance& m) { eng::instance_destroy(&m); });
        idle(1);
    }
    template <class T>
    T* mimic_at_player() {
        obj_Jugador* p = player();
        return eng::instance_create<T>(p->x, p->y);
    }
    // Frames until the eating animation has paid out.
    static int eat_frames() { return int(std::ceil(MimicChest::kEatFrames / MimicChest::kAwakeSpeed)) + 2; }
    // Feeds a mimic standing on the player once and lets it chew to the end (the frame of the payout).
    void feed_once(MimicChest& m) {
        player()->alarm[obj_Jugador::kAlarmPose] = -1;
        m.alarm[MimicChest::kAlarmFed] = -1;
        m.sprite_index = m.waiting_sprite();
        m.image_speed = MimicChest::kAwakeSpeed;
        idle(1);
        for (int k = 0; k < eat_frames() && m.eating(); ++k) idle(1);
    }
};

TEST_F(Mimics, StartRoomKeepsOnlyTheCoinMimicWithItem187) {
    const eng::ObjIndex kinds[] = {obj::obj_Cofre_Mimic, obj::obj_Cofre_ExpMimic, obj::obj_Cofre_KeyMimic,
                                   obj::obj_Cofre_SellMimic};
    for (bool lucky : {false, true}) {
        if (lucky) player_get_item(187);
        for (eng::ObjIndex o : kinds) {
            eng::with(o, [](eng::Instance& m) { eng::instance_destroy(&m); });
            eng::instance_create(300, 150, o);
            EXPECT_EQ(eng::instance_number(o), lucky && o == obj::obj_Cofre_Mimic ? 1 : 0)
                << o << " " << lucky;
        }
    }
}

TEST_F(Mimics, WakesFeedsOnceAndWaitsForTheLockouts) {
    to_mimic_room();
    obj_Jugador* p = player();
    auto* m = eng::instance_create<obj_Cofre_Mimic>(p->x + 60, p->y);
    EXPECT_EQ(m->image_index, MimicChest::kStartFrame);
    idle(1);
    EXPECT_EQ(m->sprite_index, m->idle_sprite());
    m->x = p->x + 20;
    idle(1);
    EXPECT_EQ(m->sprite_index, m->waiting_sprite());
    m->x = p->x + 60;
    idle(1);
    EXPECT_EQ(m->sprite_index, m->idle_sprite());
    // No coin: no feed. One coin: it eats, then neither a second coin nor standing still feeds it again
    // until the animation has ended and 25 frames have run.
    global.Jugador_Monedas = 0;
    m->x = p->x;
    m->y = p->y;
    p->alarm[obj_Jugador::kAlarmPose] = -1;
    idle(3);
    EXPECT_EQ(m->sprite_index, m->waiting_sprite());
    global.Jugador_Monedas = 5;
    idle(1);
    EXPECT_TRUE(m->eating());
    EXPECT_EQ(global.Jugador_Monedas, 4);
    int chewed = 1;
    for (; chewed < 60 && m->eating(); ++chewed) {
        EXPECT_EQ(global.Jugador_Monedas, 4) << "fed while eating";
        idle(1);
    }
    EXPECT_EQ(chewed, int(std::ceil(MimicChest::kEatFrames / MimicChest::kAwakeSpeed)));
    // Fed again at once (the 25 frames are over), unless the payout's get-item pose holds it back.
    const bool item = p->alarm[obj_Jugador::kAlarmPose] > 0;
    idle(1);
    EXPECT_EQ(global.Jugador_Monedas, item ? 4 : 3);
    const eng::SpriteInfo* eat = eng::sprites().get(m->eating_sprite());
    ASSERT_NE(eat, nullptr);
    EXPECT_EQ(eat->frames, MimicChest::kEatFrames);
}

TEST_F(Mimics, KeyPriceDoublesForTheWholeFloor) {
    to_mimic_room();
    obj_Jugador* p = player();
    auto* a = mimic_at_player<obj_Cofre_KeyMimic>();
    auto* b = mimic_at_player<obj_Cofre_KeyMimic>();
    p->keys = 15;
    struct Step {
        obj_Cofre_KeyMimic* m;
        double keys_after, price_after;
        bool paid;
    };
    const Step steps[] = {
        {a, 14, 2, true}, {b, 12, 4, true}, {a, 8, 8, true}, {b, 0, 16, true}, {a, 0, 16, false}};
    for (const Step& s : steps) {
        const double usable = global.Jugador_Item_Usable;
        const std::vector<double> held = *held_items();
        a->x = s.m == a ? p->x : p->x + 100;
        b->x = s.m == b ? p->x : p->x + 100;
        feed_once(*s.m);
        EXPECT_EQ(p->keys, s.keys_after);
        EXPECT_EQ(dungeon()->KeyMimic_Value, s.price_after);
        // Always an item when paid, none otherwise.
        EXPECT_EQ(*held_items() != held || global.Jugador_Item_Usable != usable, s.paid) << s.keys_after;
    }
}

TEST_F(Mimics, PayoutChancesOverManyFeeds) {
    to_mimic_room();
    obj_Jugador* p = player();
    struct Case {
        bool exp, lucky;
        double lo, hi;
    };
    const Case cases[] = {
        {false, false, 12, 28}, {true, false, 42, 58}, {false, true, 32, 48}, {true, true, 62, 78}};
    for (const Case& c : cases) {
        if (c.lucky && !player_has_item(194)) {
            player_get_item(194);
            p->refresh_item_cache();
        }
        MimicChest* m = c.exp ? static_cast<MimicChest*>(mimic_at_player<obj_Cofre_ExpMimic>())
                              : mimic_at_player<obj_Cofre_Mimic>();
        int wins = 0;
        const int feeds = 200;
        for (int k = 0; k < feeds; ++k) {
            global.Jugador_Monedas = 50;
            eng::with(obj::objExperienceOrb, [](eng::Instance& o) { eng::instance_destroy(&o); });
            feed_once(*m);
            if (c.exp) {
                const int orbs = eng::instance_number(obj::objExperienceOrb);
                if (orbs > 0) {
                    ++wins;
                    EXPECT_TRUE(orbs >= 15 && orbs <= 30) << orbs;
                }
            } else if (p->alarm[obj_Jugador::kAlarmPose] > 0) {
                ++wins;  // the item's get-item pose
            }
        }
        const double pct = 100.0 * wins / feeds;
        EXPECT_TRUE(pct >= c.lo && pct <= c.hi) << pct << " exp " << c.exp << " lucky " << c.lucky;
        eng::instance_destroy(m);
    }
}

TEST_F(Mimics, SellMimicPaysTenPastNinetyNineOrNothing) {
    to_mimic_room();
    for (double id : {3.0, 4.0}) player_get_item(id);
    auto count = [] {
        int n = 0;
        for (double v : *held_items()) n += v > 0;
        return n;
    };
    auto* m = mimic_at_player<obj_Cofre_SellMimic>();
    global.Jugador_Monedas = 95;
    const int before = count();
    feed_once(*m);
    EXPECT_EQ(global.Jugador_Monedas, 105);
    EXPECT_EQ(count(), before - 1);
    // With nothing held it eats and pays nothing.
    for (double& v : *held_items()) v = 0;
    global.Jugador_Item_Usable = -1;
    feed_once(*m);
    EXPECT_EQ(global.Jugador_Monedas, 105);
}

TEST_F(Mimics, BombBlastTurnsTheKeyMimicIntoTheLairEntranceOutsideTheArenas) {
    for (int room : {int(rm::room_Mimic), int(rm::room_Arcade)}) {
        eng::room_goto(room);
        idle(2);
        auto* m = eng::instance_create<obj_Cofre_KeyMimic>(260, 140);
        eng::instance_create(260, 140, obj::objBombExplosion);
        idle(1);
        const bool arena = room == rm::room_Arcade;
        EXPECT_EQ(m->alive(), arena) << room;
        EXPECT_EQ(eng::instance_exists(obj::objSkeletonLairEntrance), !arena) << room;
    }
}

}  // namespace
