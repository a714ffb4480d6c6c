// The special-heart stack's add rule, and the five heart pickups that apply it.
#include "loot/obj_SkullHeart.hpp"
#include "loot/special_hearts.hpp"
#include "loot_fixture.hpp"

namespace loottest {
namespace {

// Kinds and fills run in parallel, one entry per slot, and top is the index of the last slot. An
// empty stack still has one entry, kind -1, so a top of 0 alone does not tell an empty stack from
// a stack of one heart.
struct Stack {
    std::vector<double> kinds, fills;
    double top;
};

TEST(SpecialHearts, AddingOneHeartToTheStack) {
    struct Case {
        const char* name;
        double hp_max;
        Stack before;
        double kind;
        bool taken;
        Stack after;
    };
    // Two points of hp_max make one red heart and a fill of 2 is a full slot, 1 a half. With
    // hp_max 30 a new slot is taken on an empty stack and on a stack of one, but refused on a
    // stack of two; with 32 even the first is refused. A refused row repeats its before stack, so
    // a refusal must change nothing.
    const Case cases[] = {
        {"empty stack", 6, {{-1}, {0}, 0}, 210, true, {{210}, {2}, 0}},
        {"half top completed, the new kind starts a half slot",
         6,
         {{211}, {1}, 0},
         212,
         true,
         {{211, 212}, {2, 1}, 1}},
        {"full top: a new full slot", 6, {{213}, {2}, 0}, 214, true, {{213, 214}, {2, 2}, 1}},
        {"sixteen red hearts: no room", 32, {{-1}, {0}, 0}, 210, false, {{-1}, {0}, 0}},
        {"fifteen red hearts: the last slot fits", 30, {{-1}, {0}, 0}, 210, true, {{210}, {2}, 0}},
        {"fifteen red hearts and one slot: a seventeenth heart",
         30,
         {{210}, {2}, 0},
         211,
         true,
         {{210, 211}, {2, 2}, 1}},
        {"fifteen red hearts and two slots: refused",
         30,
         {{210, 211}, {2, 2}, 1},
         212,
         false,
         {{210, 211}, {2, 2}, 1}},
        {"no room but a half top: only that half is completed",
         30,
         {{210, 211}, {2, 1}, 1},
         212,
         true,
         {{210, 211}, {2, 2}, 1}},
        {"the last slot used up by a big hit", 6, {{-1}, {-1}, -1}, 213, true, {{213}, {2}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player st;  // standing in no world: only its stack is read
        st.HP_Extra = c.before.kinds;
        st.HP_Extra_Q = c.before.fills;
        st.HP_Extra_S = c.before.top;
        EXPECT_EQ(game::special_heart_add(st, c.hp_max, c.kind), c.taken);
        EXPECT_EQ(st.HP_Extra, c.after.kinds);
        EXPECT_EQ(st.HP_Extra_Q, c.after.fills);
        EXPECT_EQ(st.HP_Extra_S, c.after.top);
    }
}

class SpecialHeartPickups : public LootWorld {};

TEST_F(SpecialHeartPickups, EachKindGoesOnTheStackWithItsTextAndSound) {
    const double kinds[] = {210, 211, 212, 213, 214};
    const char* words[] = {"shield heart", "time heart", "skull heart", "gold heart", "recharge heart"};
    // The two arrays share their order, so k picks a kind together with the text expected for it.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(words[k]);
        fresh();
        Player* p = make_player();
        auto* hud = make<Hud>(0, 0);
        // The kind stored on the stack is also the object index of its pickup, hence the cast.
        eng::instance_create(200, 150, eng::ObjIndex(kinds[k]));
        frame(50);
        EXPECT_EQ(count(game::obj::parent_Pickup), 0);
        EXPECT_EQ(p->HP_Extra, (std::vector<double>{kinds[k]}));
        EXPECT_EQ(p->HP_Extra_Q, (std::vector<double>{2}));
        // Exactly one text may exist, so a text left from the round before would fail here; the
        // assert also guards the index below.
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0], words[k]);
        EXPECT_EQ(eng::instance_find<game::fx_FloatingText>(0)->color,
                  game::heart_kind_info(kinds[k])->colour);
        EXPECT_GT(hud->alarm[1], 0);
        EXPECT_TRUE(eng::audio_is_playing(game::heart_kind_info(kinds[k])->sound));
    }
}

TEST_F(SpecialHeartPickups, AtTheLimitAHalfTopIsCompletedAndTheHeartIsUsedUp) {
    Player* p = make_player();
    p->HP_Max = 30;
    // Fifteen red hearts and two slots leave no room, but the top slot is only half full. The
    // pickup turns fills {2, 1} into {2, 2} and its own kind is not recorded.
    p->HP_Extra = {210, 211};
    p->HP_Extra_Q = {2, 1};
    p->HP_Extra_S = 1;
    eng::instance_create(200, 150, game::obj::obj_SkullHeart);
    frame(50);
    EXPECT_EQ(count(game::obj::obj_SkullHeart), 0);
    EXPECT_EQ(p->HP_Extra, (std::vector<double>{210, 211}));
    EXPECT_EQ(p->HP_Extra_Q, (std::vector<double>{2, 2}));
}

}  // namespace
}  // namespace loottest
