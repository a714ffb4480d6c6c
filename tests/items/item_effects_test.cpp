// Passive item effects: apply then remove restores the player for every item whose undo is the inverse,
// and gives the stated result for the others; items without an apply effect change nothing.
#include "items/item_effects.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "assets.hpp"
#include "engine/random/random.hpp"
#include "item_fixture.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_scripts.hpp"
#include "items/obj_LittleMe.hpp"

using namespace game;
using itemtest::TestPlayer;

namespace {

// Fixture for the effect tests. A test calls reset(), takes a state(), runs apply() or remove(),
// and compares with diff(), so one item's leftovers cannot count against the next.
class ItemEffects : public itemtest::ItemWorld {
protected:
    // Every number of the player that an effect may write, with the purse and the drawn size.
    struct State {
        // The field names come from the # operator in state(), so they are string literals and the
        // pointers stay valid for as long as a State is kept.
        std::vector<std::pair<const char*, double>> numbers;
        // friends holds only the length of the Friends list, so a change that swaps entries
        // without changing the length does not show here; the row for item 66 compares the
        // contents.
        double friends, coins, xscale, yscale;
        int minis;
    };
    State state() const {
        // This is aggregate initialisation by position: the values must stay in the order in which
        // State declares its members. The field list starts empty and is filled by the macro
        // below.
        State s{{},
                double(p->Friends.size()),
                global.Jugador_Monedas,
                double(p->image_xscale),
                double(p->image_yscale),
                eng::instance_number<obj_LittleMe>()};
#define ITEM_TAKE(field) s.numbers.emplace_back(#field, p->field);
        // A field added to ITEM_PLAYER_NUMBERS is recorded here and also put back by
        // reset_item_fields, so snapshot and reset stay in step.
        ITEM_PLAYER_NUMBERS(ITEM_TAKE)
#undef ITEM_TAKE
        return s;
    }
    // Returns an empty string when nothing changed, else one "name old -> new; " piece per changed
    // number. RandomPerkVariantsRaiseTheirOwnStat compares this text literally, so the format and
    // the field order are part of the expected results.
    static std::string diff(const State& a, const State& b) {
        std::string out;
        auto cmp = [&](const char* n, double x, double y) {
            if (eng::neq(x, y)) out += std::string(n) + " " + eng::string(x) + " -> " + eng::string(y) + "; ";
        };
        // The entries are paired by index alone. That holds because state() fills both lists from
        // the same macro, giving the same fields in the same order.
        for (size_t k = 0; k < a.numbers.size(); ++k)
            cmp(a.numbers[k].first, a.numbers[k].second, b.numbers[k].second);
        cmp("Friends", a.friends, b.friends);
        cmp("coins", a.coins, b.coins);
        cmp("xscale", a.xscale, b.xscale);
        cmp("yscale", a.yscale, b.yscale);
        cmp("minis", a.minis, b.minis);
        return out;
    }
    void SetUp() override {
        // The base set-up comes first: it registers the object types and builds the world that
        // make_player() creates the player in.
        ItemWorld::SetUp();
        p = make_player();
        reset();
    }
    // Gives the common starting point without rebuilding the world: the same player instance is
    // kept and only its values go back. The floor controller is not touched, so a cell seed set
    // before a reset still holds after it.
    void reset() {
        itemtest::reset_item_fields(*p);
        // Must follow reset_item_fields, which also writes sprWings. A known sprite here lets the
        // wing items show up as a change.
        p->sprWings = game::spr::sprWingsAngel;  // the player's own wings
        p->image_xscale = 1;
        p->image_yscale = 1;
        global.Jugador_Monedas = 30;
        // Copies made by earlier items are instances of their own, which resetting the player's
        // fields does not remove; state() would count them for the next item.
        eng::with<obj_LittleMe>([](obj_LittleMe& m) { eng::instance_destroy(m); });
    }
    // The effect runs through get_item, the same call that answers an item's name and icon. The
    // player is not passed in, so the effect has to find it in the world; NoPlayerNoEffect covers
    // the case where there is none.
    void apply(double id) {
        get_item(id, ITEM_APPLY);
    }
    void remove(double id) {
        get_item(id, ITEM_REMOVE);
    }

    // Set by SetUp() and created by the world. After the instance is destroyed, state() and
    // reset() must not be called, as both go through this pointer.
    TestPlayer* p = nullptr;
};

// Items whose apply then undo, from a fresh player, does not come back to where it started.
const std::set<int> kNotRestored = {5,   65, 66, 67,  68,  70, 280, 281, 282, 283, 284, 296, 301,  // no undo
                                    10,  20, 33, 147, 241,  // a floor in the apply is reached from the start
                                    254, 256};              // the wing sprite stays

TEST_F(ItemEffects, ApplyThenRemoveRestoresThePlayer) {
    for (int id = 0; id <= 505; ++id) {
        // The ids 351 to 499 lie between the run's items and the special ones from 500 on, and are
        // left out of each sweep.
        if (id > 350 && id < 500) continue;
        // Skipping also leaves out the check of item_has_apply_effect for these ids, so their
        // results need a test of their own.
        if (kNotRestored.count(id)) continue;
        reset();
        State start = state();
        apply(id);
        // Checks both directions: an item said to have an effect must change some recorded number
        // from the fresh state, and one said to have none must change nothing.
        EXPECT_EQ(!diff(start, state()).empty(), item_has_apply_effect(id)) << "item " << id;
        remove(id);
        EXPECT_EQ(diff(start, state()), "") << "item " << id;
    }
}

TEST_F(ItemEffects, ItemsWithoutAnApplyEffectChangeNothing) {
    for (int id = 0; id <= 505; ++id) {
        if (id > 350 && id < 500) continue;
        if (item_has_apply_effect(id)) continue;
        reset();
        State start = state();
        apply(id);
        EXPECT_EQ(diff(start, state()), "") << "item " << id;
        // The undo is run too, since losing an item without an effect must not take away something
        // that was never given.
        remove(id);
        EXPECT_EQ(diff(start, state()), "") << "item " << id;
    }
    // No active item has an effect.
    for (int id : item_usable_ids()) EXPECT_FALSE(item_has_apply_effect(id)) << id;
}

// Every passive item either has an apply effect, or is tested where its behaviour lives, or does nothing
// (64 and 99); none is two of these.
TEST(ItemEffectRouting, EveryPassiveItemIsAccountedFor) {
    const std::vector<std::vector<int>> tested_elsewhere = {
        // shots and hit resolution
        {13,  14,  21,  29,  30,  41,  42,  51,  52,  53,  62,  84,  86,  87,  91,  98,  100, 107,
         109, 115, 119, 120, 137, 148, 150, 151, 157, 159, 175, 202, 218, 226, 227, 247, 249, 252,
         260, 263, 276, 287, 288, 297, 306, 311, 319, 320, 322, 323, 328, 329, 333, 336, 503},
        // the player
        {7,   12,  28,  35,  39,  40,  46,  55,  69,  79,  85,  92,  94,  95,
         96,  103, 130, 144, 146, 156, 169, 173, 195, 240, 248, 277, 285, 295,
         298, 302, 321, 325, 330, 331, 332, 334, 340, 348, 349, 500, 501, 504},
        // enemy base and enemy death
        {61, 81, 101, 117, 152, 153, 161, 167, 174, 242, 243, 246, 308, 323, 337, 344},
        {102},  // boss base
        // pickups, chests, shops and bombs
        {34, 60, 78, 187, 194, 220, 221, 224, 225, 261, 262, 264, 271, 277, 304, 305, 312, 346, 350},
        {6, 134, 170, 172, 314, 315, 316, 317, 318, 327, 342, 345},  // floors, rooms, doors, map
        {82, 113, 133, 162, 185, 196, 272},                          // room furniture
        {123},                                                       // lighting
    };
    std::set<int> routed;
    // The set merges repeats, so an id whose behaviour lives in two places, such as 277 or 323,
    // may stand in both groups and still counts once.
    for (auto& group : tested_elsewhere) routed.insert(group.begin(), group.end());
    for (int id = 0; id <= 505; ++id) {
        if (id > 350 && id < 500) continue;
        bool passive = !item_flags(id).usable;
        bool effect = item_has_apply_effect(id), elsewhere = routed.count(id) > 0,
             idle = id == 64 || id == 99;
        // Active items belong to none of the three kinds, so listing one above by mistake fails
        // here.
        if (!passive) {
            EXPECT_FALSE(effect || elsewhere || idle) << id;
            continue;
        }
        // A sum of 0 is an item nobody has accounted for; 2 or more is one listed under several
        // kinds. A new passive item therefore needs an apply effect or an entry above.
        EXPECT_EQ(int(effect) + int(elsewhere) + int(idle), 1) << id;
    }
}

// The stated results where the undo is not the inverse, and the edge cases of the tables.
TEST_F(ItemEffects, StatedResults) {
    using Setup = std::function<void(TestPlayer&)>;
    using Check = std::function<void(TestPlayer&)>;
    // One row of the table. The steps run in the order before, apply, between, remove, check;
    // between lets a row change the player while the item is held, as play would.
    struct Case {
        const char* what;
        Setup before;
        std::vector<int> apply, remove;  // applied first, then removed
        Setup between;                   // after the applies, before the removes
        Check check;
    };
    auto none = [](TestPlayer&) {};
    // The rows start from the fresh player: health 6 of 6, damage (Fuerza) 2, rate
    // (Cadencia_Disparo) 4.5, both speeds 1.35 and 30 coins, unless before changes them.
    Case cases[] = {
        {"health up at 6/6",
         none,
         {3},
         {},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.HP, 8);
             EXPECT_EQ(q.HP_Max, 8);
         }},
        {"then lost at full",
         none,
         {3},
         {3},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.HP, 6);
             EXPECT_EQ(q.HP_Max, 6);
         }},
        {"lost at 3 of 8 never heals",
         none,
         {3},
         {3},
         [](TestPlayer& q) { q.HP = 3; },
         [](TestPlayer& q) {
             // Losing the item brings health down to the new maximum but does not subtract from
             // it: 8 of 8 became 6 of 6 in the row above, while 3 of 8 becomes 3 of 6.
             EXPECT_EQ(q.HP, 3);
             EXPECT_EQ(q.HP_Max, 6);
         }},
        {"147 at damage 2",
         none,
         {147},
         {},
         none,
         [](TestPlayer& q) {
             // The damage ends on its floor of 0.25 instead of reaching zero, so adding the full
             // amount back later overshoots the starting 2. That is why 147 is in kNotRestored.
             EXPECT_EQ(q.Fuerza, 0.25);
             EXPECT_EQ(q.HP_Max, 14);
             // 1.35 - 0.25 is not exact in binary floating point, hence the comparison that allows
             // a few units in the last place.
             EXPECT_DOUBLE_EQ(q.Velocidad_H_Max, 1.1);
         }},
        {"147 lost after the step raised damage to 1",
         none,
         {147},
         {147},
         [](TestPlayer& q) { q.Fuerza = 1; },
         [](TestPlayer& q) { EXPECT_EQ(q.Fuerza, 3); }},
        {"147 speed floor",
         [](TestPlayer& q) { q.Velocidad_H_Max = q.Velocidad_V_Max = 0.3; },
         {147},
         {},
         none,
         [](TestPlayer& q) {
             // 0.3 less the usual 0.25 would leave 0.05, so the floor of 0.25 takes over.
             EXPECT_EQ(q.Velocidad_H_Max, 0.25);
             EXPECT_EQ(q.Velocidad_V_Max, 0.25);
         }},
        {"33 at rate 4.5", none, {33}, {}, none, [](TestPlayer& q) { EXPECT_EQ(q.Cadencia_Disparo, 1); }},
        {"33 then lost", none, {33}, {33}, none, [](TestPlayer& q) { EXPECT_EQ(q.Cadencia_Disparo, 5); }},
        {"10 both ways",
         none,
         {10},
         {10},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.Fuerza, 2);
             // The damage returns to 2 but the rate ends at 9, twice the starting 4.5, so the pair
             // of calls does not cancel out.
             EXPECT_EQ(q.Cadencia_Disparo, 9);
             EXPECT_EQ(q.Bullet_Size, 1);
         }},
        {"10 undo floors damage",
         [](TestPlayer& q) { q.Fuerza = 5; },
         {10},
         {10},
         [](TestPlayer& q) { q.Fuerza = 10; },
         [](TestPlayer& q) { EXPECT_EQ(q.Fuerza, 1); }},
        {"20 at damage 2",
         none,
         {20},
         {20},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.Fuerza, 5);
             EXPECT_EQ(q.Cadencia_Disparo, 4.5);
             EXPECT_EQ(q.Caida_Disparo, 20);
         }},
        {"241 range floor",
         none,
         {241},
         {},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.Caida_Disparo, 0);
             EXPECT_EQ(q.Fuerza, 8);
         }},
        {"241 then lost",
         none,
         {241},
         {241},
         none,
         [](TestPlayer& q) {
             // The apply stopped the range at 0, and the undo adds onto that 0, giving 500
             // whatever the range was before. The damage had no limit in its way and goes 2, 8, 2.
             EXPECT_EQ(q.Caida_Disparo, 500);
             EXPECT_EQ(q.Fuerza, 2);
         }},
        {"50 undo floor",
         none,
         {50},
         {50},
         [](TestPlayer& q) { q.Fuerza = 1.5; },
         [](TestPlayer& q) { EXPECT_EQ(q.Fuerza, 1); }},
        {"1 undo has no floor",
         none,
         {1},
         {1},
         [](TestPlayer& q) { q.Fuerza = 0.5; },
         [](TestPlayer& q) { EXPECT_EQ(q.Fuerza, -0.5); }},
        {"211 undo floor",
         [](TestPlayer& q) { q.Cadencia_Disparo = 1; },
         {211},
         {211},
         [](TestPlayer& q) { q.Cadencia_Disparo = 2; },
         [](TestPlayer& q) { EXPECT_EQ(q.Cadencia_Disparo, 1); }},
        {"49 speed floor",
         [](TestPlayer& q) { q.Velocidad_H_Max = 0.6; },
         {49},
         {49},
         none,
         [](TestPlayer& q) {
             // Starting at 0.6, the horizontal speed meets the floor and comes back higher than it
             // began. The vertical speed starts at 1.35, stays clear of the floor and is restored,
             // which is why 49 can stay in the restore sweep.
             EXPECT_EQ(q.Velocidad_H_Max, 0.75);
             EXPECT_EQ(q.Velocidad_V_Max, 1.35);
         }},
        {"278 undo takes the health directly",
         none,
         {278},
         {278},
         [](TestPlayer& q) { q.HP = 3; },
         [](TestPlayer& q) {
             // Unlike item 3, this undo subtracts from the health itself without a lower limit: 3
             // - 8 = -5.
             EXPECT_EQ(q.HP, -5);
             EXPECT_EQ(q.HP_Max, 6);
         }},
        {"5 fills the health and stays",
         [](TestPlayer& q) { q.HP = 1; },
         {5},
         {5},
         none,
         [](TestPlayer& q) { EXPECT_EQ(q.HP, 6); }},
        {"2 doubles and halves",
         none,
         {2},
         {},
         none,
         [](TestPlayer& q) { EXPECT_EQ(q.Delay_Invencibilidad, 180); }},
        {"122 laser shots", none, {122}, {}, none, [](TestPlayer& q) { EXPECT_EQ(q.Tipo_Municion, 47); }},
        {"122 lost gives plain shots back",
         none,
         {122},
         {122},
         none,
         [](TestPlayer& q) { EXPECT_EQ(q.Tipo_Municion, 44); }},
        {"26 leech",
         none,
         {26},
         {},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.Bonus_HP_Leech, 10);
             EXPECT_EQ(q.Bonus_HP_Leech_Max, 10);
         }},
        {"254 fairy wings",
         none,
         {254},
         {},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.Lives, 1);
             EXPECT_EQ(q.Flying, 1);
             EXPECT_EQ(q.sprWings, game::spr::sprWingsFairy);
         }},
        {"256 lost keeps the devil wings",
         none,
         {256},
         {256},
         none,
         [](TestPlayer& q) {
             // The life and the flight are taken back, but the sprite is not returned to the angel
             // wings set by reset().
             EXPECT_EQ(q.Lives, 0);
             EXPECT_EQ(q.Flying, 0);
             EXPECT_EQ(q.sprWings, game::spr::sprWingsDevil);
         }},
        {"90 halves the size",
         none,
         {90},
         {},
         none,
         [](TestPlayer& q) {
             EXPECT_EQ(q.image_xscale, 0.5);
             EXPECT_EQ(q.image_yscale, 0.5);
         }},
        {"90 twice stops at half size; one loss gives full size",
         none,
         {90, 90},
         {90},
         none,
         [](TestPlayer& q) {
             // The size goes 1, 0.5, 0.5, then 1: the second apply is stopped at half size, so a
             // single loss is enough to return to full size.
             EXPECT_EQ(q.image_xscale, 1);
             EXPECT_EQ(q.image_yscale, 1);
         }},
        {"90 lost twice stops at 1.5",
         none,
         {90},
         {90, 90},
         none,
         [](TestPlayer& q) { EXPECT_EQ(q.image_xscale, 1.5); }},
        {"301 two level-ups",
         none,
         {301},
         {301},
         none,
         [](TestPlayer& q) {
             // The remove in this row takes nothing back: both levels and both stat points stay.
             EXPECT_EQ(q.Level, 3);
             EXPECT_EQ(q.stats, 2);
             EXPECT_EQ(q.ExperienceMax, 200);
         }},
        {"66 lost keeps its orbiting item",
         none,
         {66, 70},
         {66},
         none,
         [](TestPlayer& q) {
             // Friends and FriendsSPR are parallel lists, ids in one and icons in the other, each
             // opening with a -1 entry. They must keep the same length and order.
             EXPECT_EQ(q.Friends, (std::vector<double>{-1, 66, 70}));
             EXPECT_EQ(q.FriendsSPR, (std::vector<double>{-1, get_item(66, ITEM_ICON).num(),
                                                          get_item(70, ITEM_ICON).num()}));
         }},
        {"184 gold eye",
         none,
         {184},
         {},
         none,
         [](TestPlayer& q) { EXPECT_EQ(q.Bonus_Friend_Gold_Cthulhu, 1); }},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since the checks inside the lambdas would not
        // say which row they ran for.
        SCOPED_TRACE(c.what);
        reset();
        c.before(*p);
        for (int id : c.apply) apply(id);
        c.between(*p);
        for (int id : c.remove) remove(id);
        c.check(*p);
    }
}

TEST_F(ItemEffects, CoinsComeWithoutTheCapAndGoNoLowerThanZero) {
    // For 44 the apply gives 95 + 15 = 110, and the loss at 10 coins stops at 0 instead of -5. For
    // 236 the purse covers the loss: 20 - 8 = 12.
    struct {
        int id;
        double start, after_apply, at_loss, after_loss;
    } cases[] = {{44, 95, 110, 10, 0},
                 {236, 0, 8, 20, 12},
                 {237, 90, 102, 5, 0},
                 {238, 99, 119, 20, 0},
                 {239, 60, 110, 100, 50}};
    for (auto& c : cases) {
        // The purse is set before both steps, so no row depends on the one before it and no reset
        // is needed.
        global.Jugador_Monedas = c.start;
        apply(c.id);
        EXPECT_EQ(global.Jugador_Monedas, c.after_apply) << c.id;
        global.Jugador_Monedas = c.at_loss;
        remove(c.id);
        EXPECT_EQ(global.Jugador_Monedas, c.after_loss) << c.id;
    }
}

TEST_F(ItemEffects, MiniCopiesOnePerItem) {
    apply(280);
    apply(280);
    // The second pick-up of the same item adds no copy; a different item, 281 below, does.
    EXPECT_EQ(eng::instance_number<obj_LittleMe>(), 1);
    apply(281);
    ASSERT_EQ(eng::instance_number<obj_LittleMe>(), 2);
    auto* ghost = static_cast<obj_LittleMe*>(find_little_one(281));
    // Stops the test here, as the lines below read through the pointer.
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->x, p->x);
    EXPECT_EQ(ghost->shootRate, 70);
    EXPECT_EQ(ghost->image_alpha, 0.75);
    EXPECT_EQ(ghost->image_blend, 128 | (128 << 8) | (128 << 16));
    EXPECT_EQ(ghost->ghost_bullets, 1);
    EXPECT_EQ(ghost->pierce_bullets, 0);
    remove(281);  // the mini stays
    EXPECT_EQ(eng::instance_number<obj_LittleMe>(), 2);
    struct {
        int id;
        double rate;
        int tint;
        // A pointer to member names the flag that the row's item must switch on, so one loop can
        // check a different field for each item.
        double obj_LittleMe::*flag;
    } looks[] = {{282, 65, 0x00FF00, &obj_LittleMe::pierce_bullets},
                 {283, 45, 0x0000FF, &obj_LittleMe::lazer},
                 {284, 50, 0x800080, &obj_LittleMe::shurikens},
                 {296, 250, 0x40A0FF, &obj_LittleMe::rockets}};
    for (auto& l : looks) {
        apply(l.id);
        auto* m = static_cast<obj_LittleMe*>(find_little_one(l.id));
        ASSERT_NE(m, nullptr) << l.id;
        EXPECT_EQ(m->shootRate, l.rate) << l.id;
        EXPECT_EQ(m->image_blend, l.tint) << l.id;
        EXPECT_EQ(m->*(l.flag), 1) << l.id;
    }
}

TEST_F(ItemEffects, RandomPerkVariantsRaiseTheirOwnStat) {
    go(kTreasure);
    hold({0});
    // Find a cell seed for each variant, then check what the pick-up raises.
    for (int want = 0; want < 3; ++want) {
        double seed = 0;
        // Counts up from seed 0 until the cell gives the wanted variant; the loop ends only
        // because each of the three variants turns up for some seed.
        while (true) {
            set_cell_seed(seed);
            if (random_perk_variant() == want) break;
            ++seed;
        }
        // The cell seed found above survives this reset, so the pick-up below should choose the
        // variant just searched for.
        reset();
        State start = state();
        apply(65);
        remove(65);  // no undo
        std::string d = diff(start, state());
        // Indexed by variant, in the exact text diff() builds. The health variant raises current
        // and maximum health together, and the speed variant touches only the horizontal speed.
        const char* expect[] = {"HP 6 -> 8; HP_Max 6 -> 8; ", "Fuerza 2 -> 3; ",
                                "Velocidad_H_Max 1.35 -> 1.85; "};
        EXPECT_EQ(d, expect[want]) << "variant " << want;
    }
}

TEST_F(ItemEffects, NoPlayerNoEffect) {
    eng::instance_destroy(p);
    global.Jugador_Monedas = 3;
    // Item 44 pays into the global purse, which exists without a player, so the effect has to
    // check for the player before it writes anything.
    get_item(44, ITEM_APPLY);
    get_item(280, ITEM_APPLY);
    EXPECT_EQ(global.Jugador_Monedas, 3);
    EXPECT_EQ(eng::instance_number<obj_LittleMe>(), 0);
}

}  // namespace
