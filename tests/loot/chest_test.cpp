// The loot chests: the context pools and the loot tables as seeded counts over many draws, the small chest's
// appearance, seal, touch rules, pushes, opening, vanishing and room-memory record, and the item chest's
// set-up, lock, take, swap, pose wait, rest positions, record and the rush room's clearing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/fx_Sprite.hpp"
#include "items/item_catalogue.hpp"
#include "loot/chest_loot.hpp"
#include "loot/chests.hpp"
#include "loot/objCofreMini.hpp"
#include "loot/objExperienceOrb.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/parent_Pickup.hpp"
#include "loot_fixture.hpp"
#include "player/inventory.hpp"

namespace {

using game::global;
using game::obj_Cofre_General;
using game::objCofreMini;
namespace obj = game::obj;
using loottest::LootWorld;
using loottest::Player;

class Chests : public LootWorld {
protected:
    void SetUp() override {
        LootWorld::SetUp();
        add_room(game::rm::room_Rush, "room_Rush");
        global.Posicion_i = 4;
        global.Posicion_j = 6;
    }
    void online(bool host) {
        global.NETWORKING = 1;
        global.NETWORK_HOST = host ? 1 : 0;
    }
    objCofreMini* small(double x, double y, const char* kind = "mini") {
        return static_cast<objCofreMini*>(game::create_chest(x, y, kind));
    }
    obj_Cofre_General* item_chest(double x, double y, double item, double locked = 0) {
        auto* c = static_cast<obj_Cofre_General*>(game::create_chest_big(x, y, item));
        game::set_item_chest(*c, item, locked);
        return c;
    }
    // The headers sent so far.
    std::vector<std::string> headers() const {
        std::vector<std::string> out;
        for (const auto& m : sent) out.push_back(m.first);
        return out;
    }
    // The instances of each pickup type (and orbs) that `roll` makes, removed again without their events.
    std::map<eng::ObjIndex, int> spill(void (*roll)(eng::Instance&), eng::Instance& at) {
        roll(at);
        std::map<eng::ObjIndex, int> made;
        std::vector<eng::Instance*> gone;
        for (eng::ObjIndex t : {obj::parent_Pickup, obj::objExperienceOrb})
            for (eng::Instance* i : w->list(t)) {
                ++made[i->object_index];
                gone.push_back(i);
            }
        for (eng::Instance* i : gone) w->destroy(i, false);
        return made;
    }
    // The first active and passive items of the catalogue past the placeholder ids.
    static double first_item(bool active) {
        for (double id = 2; id < 351; ++id)
            if (eng::truthy(game::get_item(id, game::ITEM_USABLE).num()) == active) return id;
        return -1;
    }
};

TEST_F(Chests, ContextPoolsDrawOnceFromTheirOwnKinds) {
    struct Case {
        const char* context;
        std::vector<std::string> kinds;  // each equally likely
    } cases[] = {
        {"enemy", {"mini", "blue", "bombs", "keys"}},
        {"room", {"gold", "blue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        std::map<std::string, int> seen;
        const int n = 4000;
        for (int k = 0; k < n; ++k) ++seen[game::chest_pools(c.context)];
        EXPECT_EQ(seen.size(), c.kinds.size());
        for (const std::string& kind : c.kinds)
            EXPECT_NEAR(seen[kind], double(n) / double(c.kinds.size()), n * 0.04) << kind;
        // One draw each: the generator stands where one choose would leave it.
        eng::random_set_seed(99);
        game::chest_pools(c.context);
        const double after_pool = eng::random(1);
        eng::random_set_seed(99);
        eng::random(1);
        EXPECT_EQ(after_pool, eng::random(1));
    }
    // A context that does not exist: a plain chest, no draw.
    eng::random_set_seed(5);
    EXPECT_EQ(game::chest_pools("shop"), "mini");
    const double next = eng::random(1);
    eng::random_set_seed(5);
    EXPECT_EQ(next, eng::random(1));
}

TEST_F(Chests, EveryKindIsItsOwnChildOfTheSmallChest) {
    const std::pair<const char*, eng::ObjIndex> kinds[] = {
        {"mini", obj::objCofreMini},     {"blue", obj::objCofreMiniBlue},
        {"gold", obj::objCofreMiniGold}, {"experience", obj::objCofreMiniExperience},
        {"keys", obj::objCofreMiniKeys}, {"bombs", obj::objCofreMiniBombs},
    };
    const char* pools[] = {"chp_mini", "chp_blue", "chp_gold", "chp_experience", "chp_keys", "chp_bombs"};
    int k = 0;
    for (const auto& [key, type] : kinds) {
        EXPECT_EQ(game::get_chest_pool(key), type);
        objCofreMini* c = small(100 + 30 * k, 100, key);
        ASSERT_NE(c, nullptr) << key;
        EXPECT_EQ(c->object_index, type);
        EXPECT_TRUE(c->is(obj::objCofreMini));
        EXPECT_EQ(c->Pool, pools[k]);
        ++k;
    }
    EXPECT_EQ(game::get_chest_pool("silver"), -1);
    EXPECT_EQ(game::create_chest(10, 10, "silver"), nullptr);
    EXPECT_EQ(count(obj::objCofreMini), 6);
}

TEST_F(Chests, LootTablesRollTheirOutcomesAtTheirOdds) {
    make_player(600, 340);  // orbs need a player to fly to
    objCofreMini* at = small(300, 200);
    const int n = 3200;
    auto key_of = [](const std::map<eng::ObjIndex, int>& m) {
        std::string s;
        for (const auto& [t, c] : m)  // a full heart's turning into a half heart is the heart's own rule
            if (t != obj::obj_HalfHeart) s += std::to_string(t) + "x" + std::to_string(c) + " ";
        return s;
    };
    struct Case {
        const char* name;
        void (*roll)(eng::Instance&);
        std::vector<std::pair<std::map<eng::ObjIndex, int>, double>> outcomes;  // what is made, odds
    } cases[] = {
        {"chp_mini",
         game::chp_mini,
         {{{{obj::obj_Salud, 2}}, 3.0 / 16},
          {{{obj::obj_Key, 1}}, 2.5 / 16},
          {{{obj::obj_PickupBomb, 1}}, 2.5 / 16},
          {{{obj::obj_Moneda, 2}}, 3.0 / 16},
          {{{obj::obj_Moneda, 5}}, 1.0 / 16},
          {{{obj::obj_TimeHeart, 1}}, 1.0 / 16},
          {{{obj::obj_SkullHeart, 1}}, 1.0 / 16},
          {{{obj::obj_ShieldHeart, 1}}, 1.0 / 16},
          {{{obj::obj_GoldHeart, 1}}, 1.0 / 16}}},
        {"chp_gold", game::chp_gold, {{{{obj::obj_GoldHeart, 1}}, 0.5}, {{{obj::obj_GoldHeart, 2}}, 0.5}}},
        {"chp_keys", game::chp_keys, {{{{obj::obj_Key, 1}}, 2.0 / 3}, {{{obj::obj_Key, 2}}, 1.0 / 3}}},
        {"chp_bombs",
         game::chp_bombs,
         {{{{obj::obj_PickupBomb, 1}}, 2.0 / 3}, {{{obj::obj_PickupBomb, 2}}, 1.0 / 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, int> seen;
        for (int k = 0; k < n; ++k) ++seen[key_of(spill(c.roll, *at))];
        double listed = 0;
        for (const auto& [made, odds] : c.outcomes) {
            EXPECT_NEAR(seen[key_of(made)], n * odds, n * 0.03) << key_of(made);
            listed += seen[key_of(made)];
        }
        EXPECT_EQ(listed, n) << "an outcome outside the table";
    }
    // The blue chest: one special heart of five kinds (2/11 each), or two of the first three kinds (1/11).
    std::map<eng::ObjIndex, int> singles;
    int pairs = 0;
    for (int k = 0; k < n * 2; ++k) {
        auto made = spill(game::chp_blue, *at);
        int total = 0;
        for (const auto& [t, c] : made) total += c;
        ASSERT_TRUE(total == 1 || total == 2);
        if (total == 2) {
            ++pairs;
            EXPECT_EQ(made.count(obj::obj_GoldHeart) + made.count(obj::obj_BatteryHeart), 0u);
        } else {
            ++singles[made.begin()->first];
        }
    }
    EXPECT_NEAR(pairs, 2 * n / 11.0, n * 0.04);
    for (eng::ObjIndex t : {obj::obj_TimeHeart, obj::obj_SkullHeart, obj::obj_ShieldHeart, obj::obj_GoldHeart,
                            obj::obj_BatteryHeart})
        EXPECT_NEAR(singles[t], 2 * n * 2 / 11.0, n * 0.05) << t;
    // The experience chest: 6 to 10 orbs worth 5 each.
    std::map<int, int> counts;
    for (int k = 0; k < 1000; ++k) {
        game::chp_experience(*at);
        int orbs = 0;
        std::vector<eng::Instance*> made = w->list(obj::objExperienceOrb);
        for (eng::Instance* i : made) {
            EXPECT_EQ(static_cast<game::objExperienceOrb*>(i)->value, 5);
            ++orbs;
            w->destroy(i, false);
        }
        ++counts[orbs];
    }
    EXPECT_EQ(counts.size(), 5u);
    for (int orbs = 6; orbs <= 10; ++orbs) EXPECT_NEAR(counts[orbs], 200, 50) << orbs;
}

TEST_F(Chests, SmallChestWaitsOutTheTransitionThenPopsUpSealedAndOpensOnceToATouch) {
    Player* p = make_player(500, 300);
    eng::Instance* slide = make<loottest::Transition>(0, 0);
    objCofreMini* c = small(200, 150, "keys");
    EXPECT_FALSE(c->visible);
    EXPECT_EQ(c->image_index, 0);
    EXPECT_EQ(c->alarm[objCofreMini::kAlarmSeal], 45);
    frame(10);  // the slide: nothing moves, nothing shows
    EXPECT_FALSE(c->visible);
    EXPECT_EQ(c->yScale, 0);
    EXPECT_EQ(c->xScale, 0.5);
    w->destroy(slide, false);
    frame();
    EXPECT_TRUE(c->visible);
    EXPECT_DOUBLE_EQ(c->xScale, 0.52);
    EXPECT_DOUBLE_EQ(c->yScale, 0.025);
    EXPECT_EQ(c->vy, -3);  // the pop
    EXPECT_EQ(c->effect, 1);
    EXPECT_EQ(w->list(obj::fx_Sprite).size(), 1u);  // the puff
    // The player leans on it from the left through the rest of the seal: it stays shut, then opens once.
    int opened_at = -1;
    for (int k = 0; k < 60; ++k) {
        p->x = c->x - 6;
        p->y = c->y;
        frame();
        if (opened_at < 0 && eng::eq(c->image_index, 1)) opened_at = k;
    }
    EXPECT_EQ(opened_at, 33);  // 45 frames from creation (11 ran before the leaning)
    EXPECT_GE(count(obj::obj_Key), 1);
    EXPECT_LE(count(obj::obj_Key), 2);
    const int keys = count(obj::obj_Key);
    EXPECT_GT(c->x, 200);  // pushed right by the leaning
    frame(30);
    EXPECT_EQ(count(obj::obj_Key), keys);  // further touches only push it
    // 120 frames after it opened it vanishes in a burst and smoke.
    frame(120 - 60 + opened_at - 30);
    EXPECT_TRUE(c->alive());
    frame();
    EXPECT_FALSE(c->alive());
}

TEST_F(Chests, TouchRulesDependOnTheRoleAndWhoTouches) {
    struct Case {
        const char* name;
        int role;  // 0 offline, 1 host, 2 guest
        bool companion;
        bool opens;
        std::vector<std::string> messages;  // after the creation's
    } cases[] = {
        {"offline, the player", 0, false, true, {}},
        {"offline, a local companion", 0, true, true, {}},
        {"host, the player", 1, false, true, {"chestOpened"}},
        {"host, a local companion", 1, true, true, {}},
        {"guest, the player", 2, false, false, {}},
        {"guest, a local companion", 2, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.role > 0) online(c.role == 1);
        make_player(500, 300);
        objCofreMini* chest = small(200, 150, "bombs");
        const double x0 = chest->x;
        if (c.role == 1) {
            ASSERT_EQ(headers(), std::vector<std::string>{"chestSpawn"});
            EXPECT_EQ(sent[0].second[3].second.num(), obj::objCofreMiniBombs);
            sent.clear();
        } else {
            EXPECT_TRUE(sent.empty());
        }
        frame(46);
        eng::Instance* toucher = c.companion
                                     ? static_cast<eng::Instance*>(make<loottest::Companion>(190, 150))
                                     : static_cast<eng::Instance*>(game::player());
        toucher->x = 190;
        toucher->y = 150;
        frame();
        EXPECT_EQ(eng::eq(chest->image_index, 1), c.opens);
        EXPECT_EQ(count(obj::obj_PickupBomb) > 0, c.opens);
        std::vector<std::string> after;
        for (const std::string& h : headers())
            if (h != "pickupSpawn") after.push_back(h);
        EXPECT_EQ(after, c.messages);
        EXPECT_EQ(chest->x > x0, c.opens || c.role != 2) << "pushed away where the touch counts";
    }
}

TEST_F(Chests, PushesKeepOutOfWallsAndPickupsStepAwayFromTheChest) {
    Player* p = make_player(500, 300);
    objCofreMini* c = small(200, 150);
    make<loottest::Wall>(200 + 16, 150);  // right beside it
    frame();                              // still sealed throughout: the touches only push
    const double cx = c->x;
    for (int k = 0; k < 4; ++k) {
        p->x = c->x - 8;
        p->y = c->y + 8;  // pushing right and up
        frame();
    }
    EXPECT_LT(c->x - cx, 0.8);  // the wall holds it on that axis (free, it would go 1.4 px)
    EXPECT_LT(c->y, 150 - 1);   // the other axis moves
    // A pickup lying against the chest steps 0.8 px away from it each frame.
    p->x = 500;
    p->y = 300;
    eng::Instance* coin = eng::instance_create(c->x - 6, c->y, obj::obj_Moneda);
    const double before = coin->x;
    frame();
    EXPECT_NEAR(coin->x, before - 0.8, 0.01);
}

TEST_F(Chests, OnlyAClosedSmallChestIsRemembered) {
    Player* p = make_player(500, 300);
    small(100, 100, "gold");
    objCofreMini* opened = small(300, 100, "blue");
    frame(46);
    p->x = opened->x;
    p->y = opened->y;
    frame();
    ASSERT_EQ(opened->image_index, 1);
    p->x = 500;
    p->y = 300;
    const double before = global.Dungeon_Room_Items_Cantidad;
    go(kOtherRoom);
    // One chest record among those of the spilled pickups.
    std::vector<size_t> chests;
    for (size_t r = size_t(before); r < size_t(global.Dungeon_Room_Items_Cantidad); ++r)
        if (global.Dungeon_Room_Items_ID[r] >= 138 && global.Dungeon_Room_Items_ID[r] <= 143)
            chests.push_back(r);
    ASSERT_EQ(chests.size(), 1u);
    const size_t k = chests[0];
    EXPECT_EQ(global.Dungeon_Room_Items_ID[k], obj::objCofreMiniGold);
    EXPECT_EQ(global.Dungeon_Room_Items_i[k], 4);
    EXPECT_EQ(global.Dungeon_Room_Items_j[k], 6);
    EXPECT_NEAR(global.Dungeon_Room_Items_x[k], 100, 1);
    // Back in the cell: the closed one comes back sealed and hidden, the opened one does not.
    go(kRoom);
    game::room_memory_restore();
    EXPECT_EQ(count(obj::objCofreMini), 1);
    w->with<game::parent_Pickup>([&](game::parent_Pickup& i) { w->destroy(&i, false); });
    auto* back = static_cast<objCofreMini*>(eng::instance_find(obj::objCofreMiniGold, 0));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->visible);
    EXPECT_EQ(back->alarm[objCofreMini::kAlarmSeal], 45);
    EXPECT_EQ(global.Dungeon_Room_Items_ID[k], game::ROOM_ITEM_SPENT);
}

TEST_F(Chests, ItemChestSetsItselfUpAFrameLater) {
    online(true);
    obj_Cofre_General* locked = item_chest(100, 100, 7, 1);
    obj_Cofre_General* empty = item_chest(200, 100, -1);
    obj_Cofre_General* full = item_chest(300, 100, 8);
    EXPECT_EQ(locked->image_index, 0);
    EXPECT_TRUE(headers().empty());
    frame();
    EXPECT_EQ(locked->image_index, 0);
    EXPECT_EQ(empty->image_index, 1);
    ASSERT_EQ(headers(), (std::vector<std::string>{"itemChestSpawn", "itemChestSpawn", "itemChestSpawn"}));
    const game::MessageFields& f = sent[0].second;
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[3].first, "id");
    EXPECT_EQ(f[3].second.num(), 7);
    EXPECT_EQ(f[4].first, "locked");
    EXPECT_EQ(f[4].second.num(), 1);
    // A locked chest shows no icon: its bob stands still while the full one's turns.
    frame(10);
    EXPECT_EQ(locked->bob.Squish, 0);
    EXPECT_GT(full->bob.Squish, 0);
}

TEST_F(Chests, ALockedChestTakesOneKeyAndHoldsItsItemSixtyFrames) {
    Player* p = make_player(500, 300);
    hold({});
    const double item = first_item(false);
    obj_Cofre_General* c = item_chest(200, 150, item, 1);
    frame(2);
    p->keys = 0;
    auto lean = [&] {
        p->x = c->x - 12;
        p->y = c->y;
        frame();
    };
    for (int k = 0; k < 5; ++k) lean();
    EXPECT_EQ(c->locked, 1);  // no key: nothing
    EXPECT_EQ(c->ID, item);
    p->keys = 2;
    lean();
    EXPECT_EQ(c->locked, 0);
    EXPECT_EQ(p->keys, 1);
    int taken_after = 0;
    while (eng::eq(c->ID, item) && taken_after < 100) {
        lean();
        ++taken_after;
    }
    EXPECT_EQ(taken_after, 60);
    EXPECT_EQ(p->keys, 1);
    EXPECT_TRUE(game::player_has_item(item));
    EXPECT_EQ(c->ID, -1);
    EXPECT_EQ(c->image_index, 1);
}

TEST_F(Chests, TakingSwapsTheHeldActiveItemAfterThePose) {
    Player* p = make_player(500, 300);
    hold({});
    const double held = first_item(true);
    double offered = -1;
    for (double id = held + 1; id < 351 && offered < 0; ++id)
        if (eng::truthy(game::get_item(id, game::ITEM_USABLE).num())) offered = id;
    ASSERT_GT(offered, 0);
    global.Jugador_Item_Usable = held;
    obj_Cofre_General* c = item_chest(200, 150, offered);
    frame(2);
    p->x = c->x - 12;
    p->y = c->y;
    frame();
    EXPECT_EQ(global.Jugador_Item_Usable, offered);
    EXPECT_EQ(c->ID, held);  // the previous active item stays in the chest
    EXPECT_EQ(c->image_index, 1);
    // The pose runs: leaning on it takes nothing until it ends, then swaps back.
    int waited = 0;
    while (eng::eq(c->ID, held) && waited < 200) {
        p->x = c->x - 12;
        p->y = c->y;
        frame();
        ++waited;
    }
    EXPECT_GE(waited, 118);
    EXPECT_LE(waited, 121);
    EXPECT_EQ(global.Jugador_Item_Usable, held);
    EXPECT_EQ(c->ID, offered);

    // Online the chest is always left empty.
    fresh();
    online(true);
    p = make_player(500, 300);
    hold({});
    global.Jugador_Item_Usable = held;
    c = item_chest(200, 150, offered);
    frame(2);
    p->x = c->x - 12;
    p->y = c->y;
    frame();
    EXPECT_EQ(global.Jugador_Item_Usable, offered);
    EXPECT_EQ(c->ID, -1);
}

TEST_F(Chests, ItemChestsAreRememberedFullOrEmptyWithTheirLock) {
    make_player(500, 300);
    item_chest(100, 100, 12, 1);
    item_chest(300, 100, -1);
    frame(3);
    const double before = global.Dungeon_Room_Items_Cantidad;
    go(kOtherRoom);
    ASSERT_EQ(global.Dungeon_Room_Items_Cantidad, before + 2);
    const size_t k = size_t(before);
    EXPECT_EQ(global.Dungeon_Room_Items_ID[k], 158);
    EXPECT_EQ(global.Dungeon_Room_Items_extra[k], 12);
    EXPECT_EQ(global.Dungeon_Room_Items_extra2[k], 1);
    EXPECT_EQ(global.Dungeon_Room_Items_extra[k + 1], -1);
    EXPECT_EQ(global.Dungeon_Room_Items_extra2[k + 1], 0);
    go(kRoom);
    game::room_memory_restore();
    frame();
    std::vector<eng::Instance*> back = w->list(obj::obj_Cofre_General);
    ASSERT_EQ(back.size(), 2u);
    auto* full = static_cast<obj_Cofre_General*>(back[0]);
    auto* empty = static_cast<obj_Cofre_General*>(back[1]);
    EXPECT_EQ(full->ID, 12);
    EXPECT_EQ(full->locked, 1);
    EXPECT_EQ(empty->ID, -1);
    EXPECT_EQ(empty->image_index, 1);  // back open and empty
}

TEST_F(Chests, TwoChestsOnOneSpotDriftApartUntilTheyNoLongerTouch) {
    make_player(500, 300);
    obj_Cofre_General* a = item_chest(200, 150, 5);
    obj_Cofre_General* b = item_chest(200, 150, 6);
    frame();
    EXPECT_DOUBLE_EQ(a->Xstart, 199.5);
    EXPECT_DOUBLE_EQ(b->Xstart, 200.5);
    frame(600);
    EXPECT_FALSE(a->place_meeting(a->x, a->y, b->id));
    const double gap = b->Xstart - a->Xstart;
    frame(30);
    EXPECT_EQ(b->Xstart - a->Xstart, gap);  // apart: they stop
    EXPECT_NEAR(a->Ystart, 150, 1e-9);
}

TEST_F(Chests, InTheRushRoomOneTakeClearsEveryItemChest) {
    go(game::rm::room_Rush);
    Player* p = make_player(500, 300);
    obj_Cofre_General* c = item_chest(200, 150, first_item(false));
    item_chest(248, 150, 9);
    item_chest(200, 198, 10);
    frame(2);
    p->x = c->x - 12;
    p->y = c->y;
    const size_t effects = w->list(obj::fx_Sprite).size();
    frame();
    EXPECT_EQ(count(obj::obj_Cofre_General), 0);
    EXPECT_GE(w->list(obj::fx_Sprite).size(), effects + 15);  // each leaves its puff and four smoke puffs
}

}  // namespace
