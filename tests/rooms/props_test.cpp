// Breakable props: what a break records, drops and shows, the grace after their creation, the pot monster,
// the pot's own break and the item effects of pots.
#include <cmath>
#include <optional>
#include <string>

#include "core/objFloorDetail.hpp"
#include "dungeon/room_memory.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/random/random.hpp"
#include "furniture_fixture.hpp"
#include "rooms/breakables.hpp"
#include "rooms/obj_Rocas.hpp"
#include "rooms/obj_Skeletons.hpp"
#include "rooms/obj_Vasija.hpp"

namespace {

using namespace furnituretest;
using game::global;
namespace obj = game::obj;
namespace spr = game::spr;
namespace snd = game::snd;

// Tests keep a prop's id rather than its pointer, since a prop may be gone after a frame or a
// break, and look it up again when they need it.
class Props : public FurnitureWorld {
protected:
    // A prop of `type` made at a cell's corner (a pot moves itself to the centre); answers its id.
    double prop(eng::ObjIndex type, double x = 180, double y = 108) {
        return eng::instance_create(x, y, type)->id;
    }
    void destroy(double id) { eng::instance_destroy(w->find(id)); }
    void clear(eng::ObjIndex type) {
        eng::with(type, [](eng::Instance& i) { eng::instance_destroy(i); });
    }
    // The records lie in parallel arrays, one per property, filled up to this count. The count
    // read before a break is therefore the index at which the new record will be found.
    size_t records() const { return size_t(global.Dungeon_Room_Items_Cantidad); }
    int debris() const { return count(obj::objFloorDetail); }
};

struct BreakCase {
    const char* name;
    eng::ObjIndex type;
    double kind;
    // The place expected in the record, which for the pot differs from where it stands when it
    // breaks.
    double record_x, record_y;  // the prop is made at (180, 108)
    int sound;
};

TEST_F(Props, ABreakRecordsTheKindTheCellAndThePlaceTheLayoutGaveAndScattersDebris) {
    const BreakCase cases[] = {
        {"rocks", obj::obj_Rocas, 179, 180, 108, snd::sndRockDestroy},
        {"bones", obj::obj_Skeletons, 180, 180, 108, snd::sndBonesDestroy},
        {"pot", obj::obj_Vasija, 181, 180, 108, snd::snd_Vasija_01},
    };
    make_player();
    // Row and column get different values, so a record that swapped them would fail.
    global.Posicion_i = 3;
    global.Posicion_j = 9;
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        eng::audio_stop_all();
        const double id = prop(c.type);
        if (c.type == obj::obj_Vasija) {
            EXPECT_EQ(double(w->find(id)->x), 192);  // the pot stands at the centre
        }
        // 21 frames outlast the longest grace here, the pot's 20, so one wait serves all three
        // props.
        frames(21);
        clear(obj::objFloorDetail);
        const size_t before = records();
        const int debris_before = debris();
        destroy(id);
        ASSERT_EQ(records(), before + 1);
        EXPECT_EQ(global.Dungeon_Room_Items_ID[before], c.kind);
        EXPECT_EQ(global.Dungeon_Room_Items_i[before], 3);
        EXPECT_EQ(global.Dungeon_Room_Items_j[before], 9);
        // The pot has moved to (192, 120), yet its record keeps the corner (180, 108). On re-entry
        // pots are made at their corners again, and the record has to match that place.
        EXPECT_EQ(global.Dungeon_Room_Items_x[before], c.record_x);
        EXPECT_EQ(global.Dungeon_Room_Items_y[before], c.record_y);
        if (c.type == obj::obj_Vasija) {
            // Either of the two pot sounds; the pot breaks into shards only through PotBreak.
            EXPECT_TRUE(eng::audio_is_playing(snd::snd_Vasija_01) ||
                        eng::audio_is_playing(snd::snd_Vasija_02));
        } else {
            EXPECT_TRUE(eng::audio_is_playing(c.sound));
            EXPECT_GE(debris() - debris_before, 8);
            EXPECT_LE(debris() - debris_before, 12);
        }
    }
}

// The record does not depend on the grace, but it does need a player: rocks broken after 2 frames
// are recorded silently, after 3 frames they also sound and scatter debris, and without a player
// even 30 frames give no record.
TEST_F(Props, WithinTheGraceOrWithoutAPlayerABreakDoesNothingButTheRecord) {
    struct Case {
        const char* name;
        bool player;
        int age;  // frames lived before the break
        bool recorded, shows;
    };
    const Case cases[] = {
        {"rocks in their grace", true, 2, true, false},
        {"rocks after it", true, 3, true, true},
        {"without a player", false, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::audio_stop_all();
        // The player of an earlier case has to be removed, or the case without one would still
        // find it.
        clear(obj::parent_Jugador);
        if (c.player) make_player();
        const double id = prop(obj::obj_Rocas);
        frames(c.age);
        clear(obj::objFloorDetail);
        const size_t before = records();
        const int debris_before = debris();
        destroy(id);
        EXPECT_EQ(records(), before + (c.recorded ? 1 : 0));
        EXPECT_EQ(debris() > debris_before, c.shows);
        EXPECT_EQ(eng::audio_is_playing(snd::sndRockDestroy), c.shows);
    }
    // A pot's grace is 20 frames: broken in the 20th nothing drops, no sound, no spider, however the draws
    // go.
    make_player();
    for (int seed = 1; seed <= 60; ++seed) {
        const double id = prop(obj::obj_Vasija);
        // 19 frames is the last age inside the pot's grace; the tests that want drops wait 20.
        // Sixty seeds make it unlikely that a missing grace goes unnoticed through lucky draws.
        frames(19);
        eng::random_set_seed(seed);
        destroy(id);
    }
    EXPECT_EQ(made_total(), 0);
    EXPECT_EQ(count(obj::parent_Enemigo), 0);
    EXPECT_FALSE(eng::audio_is_playing(snd::snd_Vasija_01) || eng::audio_is_playing(snd::snd_Vasija_02));
}

// The rocks' draws in the order their destruction makes them: the drop kind (one of 0, 0, 1, 2), the drop
// roll (below 8), else the chest roll (2 or less); a heart is 3 in 4 a plain one.
std::optional<eng::ObjIndex> rocks_first_drop(double seed) {
    eng::Random r(seed);
    // The kind is drawn first even when nothing drops. It uses up a number of the sequence, so
    // moving it below the roll would shift each later draw and the predictions would no longer
    // fit.
    const double kind = r.choose({0.0, 0.0, 1.0, 2.0});
    if (r.random(100) < 8) {
        if (kind == 0) return obj::obj_Moneda;
        if (kind == 2) return r.choose({obj::obj_Key, obj::obj_PickupBomb});
        if (r.irandom(3) < 3) return obj::obj_Salud;
        return r.choose({obj::obj_ShieldHeart, obj::obj_SkullHeart, obj::obj_TimeHeart});
    }
    // This roll is made only after the first has failed, so about 0.92 * 2, or 1.8 in 100 rocks,
    // leave a chest.
    if (r.random(100) <= 2) return obj::obj_Cofre_General;
    return std::nullopt;
}

TEST_F(Props, RocksDropInTheOrderOfTheirDrawsAndNeverInTheBossCell) {
    make_player();
    int drops = 0, chests = 0;
    for (int seed = 1; seed <= 250; ++seed) {
        const double id = prop(obj::obj_Rocas);
        // Three frames take the rocks past their grace. The seed is set after them and right
        // before the break, so that nothing else draws from the sequence in between.
        frames(3);
        clear_drops();
        eng::random_set_seed(seed);
        destroy(id);
        const std::optional<eng::ObjIndex> expected = rocks_first_drop(seed);
        // `this->` is needed because the local counter `drops` hides the fixture's method.
        const std::vector<eng::Instance*> made = this->drops();
        const std::vector<eng::Instance*> chest_list = w->list(obj::obj_Cofre_General);
        if (!expected) {
            EXPECT_TRUE(made.empty() && chest_list.empty()) << seed;
        } else if (*expected == obj::obj_Cofre_General) {
            ASSERT_EQ(chest_list.size(), 1u) << seed;
            EXPECT_TRUE(made.empty()) << seed;
            EXPECT_EQ(chest_list[0]->xstart, 180);
            ++chests;
        } else {
            ASSERT_EQ(made.size(), 1u) << seed;
            EXPECT_TRUE(chest_list.empty()) << seed;
            EXPECT_EQ(made[0]->object_index, *expected) << seed;
            EXPECT_EQ(made[0]->xstart, 180);
            ++drops;
        }
        frames(1);
    }
    // At 8 in 100, 250 seeds give about 20 drops, and at 1.8 in 100 about 4 chests. These bounds
    // make sure that the comparison above has met both outcomes and not just empty breaks.
    EXPECT_GT(drops, 10);
    EXPECT_GT(chests, 0);
    // The boss cell: the same rolls drop nothing, but the debris still flies.
    floor->Dungeon[7][7] = 3;
    clear_drops();
    for (int seed = 1; seed <= 100; ++seed) {
        const double id = prop(obj::obj_Skeletons);
        frames(3);
        // With the old debris gone, the count after the break belongs to this prop alone, which
        // shows that the break ran in full although it dropped nothing.
        clear(obj::objFloorDetail);
        eng::random_set_seed(seed);
        destroy(id);
        EXPECT_GE(debris(), 8);
    }
    EXPECT_EQ(made_total(), 0);
    EXPECT_EQ(count(obj::obj_Cofre_General), 0);
}

TEST_F(Props, ABrokenPotStaysBrokenOnReEntryAndDropsNothingThen) {
    make_player();
    const double first = prop(obj::obj_Vasija, 204, 132);
    const double other = prop(obj::obj_Vasija, 228, 132);
    // The pots must outlive their grace here, so that the first break is an ordinary one that may
    // drop things; what it dropped is cleared before the re-entry.
    frames(25);
    destroy(first);
    ASSERT_EQ(records(), 1u);
    // The room is left (no destruction runs) and built again: the same two pots at their cells, and the
    // room memory replayed.
    w->destroy(w->find(other), false);
    clear_drops();
    eng::audio_stop_all();
    // The new pot has to stand at the recorded corner before the memory is replayed, because that
    // is how its record finds it. No frame passes until then, so the pot breaks within its grace
    // and neither drops nor sounds.
    const double again = prop(obj::obj_Vasija, 204, 132);
    const double other_again = prop(obj::obj_Vasija, 228, 132);
    const int debris_before = debris();
    for (int seed = 1; seed <= 3; ++seed) {  // a record per visit; none of them drops or sounds
        eng::random_set_seed(seed);
        game::room_memory_restore();
    }
    EXPECT_FALSE(alive(again));
    EXPECT_TRUE(alive(other_again));
    EXPECT_EQ(made_total(), 0);
    EXPECT_EQ(count(obj::parent_Enemigo), 0);
    EXPECT_EQ(debris(), debris_before);
    EXPECT_FALSE(eng::audio_is_playing(snd::snd_Vasija_01) || eng::audio_is_playing(snd::snd_Vasija_02));
}

TEST_F(Props, APotMonsterWakesOnlyOnTheBasementFloorsNearAndInSightOfThePlayer) {
    struct Case {
        const char* name;
        double floor_type;
        double player_x;    // the pot stands at (192, 120), the player on its row (-1: none)
        bool wall_between;  // a solid piece on the line at x = 216
        bool wakes;
    };
    // The distance is measured between the boxes: 7 px for the pot's half width and 5 px for the
    // player's come off the distance of the centres. A player at x = 252 leaves 60 - 12 = 48 px
    // and does not wake it, at 251 it is 47 px and does. Behind the wall the gap is 46 px, near
    // enough, so the wall alone keeps the monster asleep.
    const Case cases[] = {
        {"near on the basement", 7, 230, false, true},
        {"on floor type 6", 6, 230, false, false},
        {"48 px between the boxes", 7, 192 + 7 + 48 + 5, false, false},
        {"47 px between them", 7, 192 + 7 + 47 + 5, false, true},
        {"behind a wall", 7, 250, true, false},
        {"without a player", 7, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(obj::parent_Jugador);
        clear(TestWall::kIndex);
        global.Mapa_Tipo = c.floor_type;
        if (c.player_x >= 0) make_player(c.player_x, 120);
        if (c.wall_between) make<TestWall>(216, 110);
        auto* pot = make<game::obj_Vasija>(180, 108);
        // The flag is set by hand, so that each case has a monster pot and the outcome depends on
        // floor, distance and sight alone.
        pot->potMonster = 1;
        const double id = pot->id;
        frame();
        // Waking takes one frame and shows as a change of sprite. The pot is still there at this
        // point; the monster itself comes when the animation has run out.
        EXPECT_EQ(w->find(id)->sprite_index == spr::sprPotMonsterAppears, c.wakes);
        destroy(id);
    }
}

TEST_F(Props, AWokenPotMonsterComesOutAtFullSizeAndItsPotIsRecordedWithoutASpider) {
    global.Mapa_Tipo = 8;
    make_player(220, 120);
    auto* pot = make<game::obj_Vasija>(180, 108);
    pot->potMonster = 1;
    const double id = pot->id;
    frames(40);  // woken, then its animation runs out
    ASSERT_FALSE(alive(id));
    ASSERT_EQ(count(obj::parent_Enemigo), 1);
    auto* monster = eng::as<game::parent_Enemigo>(eng::instance_find(obj::parent_Enemigo, 0));
    EXPECT_EQ(monster->ID, 28);
    EXPECT_EQ(monster->xstart, 192);
    // The sign of the scale is the side the monster faces, which may be either, so just the size
    // is compared.
    EXPECT_EQ(std::abs(double(monster->image_xscale)), 1);
    // The pot that gives way to its monster is recorded like a broken one, so it will not be whole
    // again on the next visit.
    EXPECT_EQ(records(), 1u);
    EXPECT_EQ(global.Dungeon_Room_Items_ID[0], 181);
    // A monster pot broken before it wakes on a basement floor lets out no spider either, whatever the draws.
    global.Mapa_Tipo = 1;
    // After 20 frames the grace is over and cannot be what holds the spiders back. The count stays
    // at 1, the monster that woke in the first half.
    for (int seed = 1; seed <= 60; ++seed) {
        auto* sleeper = make<game::obj_Vasija>(300, 200);
        sleeper->potMonster = 1;
        const double sid = sleeper->id;
        frames(20);
        eng::random_set_seed(seed);
        destroy(sid);
    }
    EXPECT_EQ(count(obj::parent_Enemigo), 1);
}

TEST_F(Props, PotsLetOutSpidersUnlessTheArachnophobiaOrThePetBonusSparesThePlayer) {
    struct Case {
        const char* name;
        bool arachnophobia, pet_bonus;
        bool spiders;
    };
    const Case cases[] = {
        {"plain", false, false, true},
        {"item 185", true, false, false},
        {"pet bonus", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear(obj::parent_Enemigo);
        clear(obj::parent_Jugador);
        TestPlayer* p = make_player(500, 300);
        p->Pet_Bonus_Spider = c.pet_bonus ? 1 : 0;
        // hold gets the whole list of items for the case, with an empty one for the others, so
        // that item 185 is tested apart from the pet bonus.
        hold(c.arachnophobia ? std::vector<double>{185} : std::vector<double>{});
        for (int seed = 1; seed <= 80; ++seed) {
            auto* pot = make<game::obj_Vasija>(180, 108);
            // A pot with a monster lets out no spider, so the flag is cleared to leave the spider
            // draw open.
            pot->potMonster = 0;
            const double id = pot->id;
            frames(20);
            eng::random_set_seed(seed);
            destroy(id);
        }
        const int spiders = count(obj::parent_Enemigo);
        // A spider is a matter of chance for each pot, so the 80 seeds are judged together: at
        // least one where they are allowed, none at all where the player is spared.
        EXPECT_EQ(spiders > 0, c.spiders);
        if (spiders > 0) {
            EXPECT_EQ(eng::as<game::parent_Enemigo>(eng::instance_find(obj::parent_Enemigo, 0))->ID, 13);
        }
    }
}

TEST_F(Props, PotsChargeTheActiveItemDropBombsAndRocketsWithTheirItemsOnlyAfterTheGrace) {
    TestPlayer* p = make_player(500, 300);
    p->Cargas = 2;
    // One charge below the maximum, so the first pot that charges fills the item and the others
    // must leave it at 3 instead of counting on.
    p->Cargas_Max = 3;
    hold({113, 196});
    int bombs = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        const double id = prop(obj::obj_Vasija);
        frames(20);
        eng::random_set_seed(seed);
        destroy(id);
        // made counts the bombs of the loop so far, so the value is replaced and not added up.
        bombs = made(obj::objBomb);
    }
    EXPECT_EQ(p->Cargas, 3);  // charged once, then full
    EXPECT_GT(bombs, 3);      // about one pot in four
    EXPECT_LT(bombs, 20);
    clear_drops();
    // From 0 a single charge would show, where a full item would hide it.
    p->Cargas = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        const double id = prop(obj::obj_Vasija);
        // Five frames are well within the pot's grace of 20, so the same items and seeds now have
        // to give nothing.
        frames(5);
        eng::random_set_seed(seed);
        destroy(id);
    }
    EXPECT_EQ(p->Cargas, 0);
    EXPECT_EQ(made(obj::objBomb), 0);
}

// The healing does not depend on the quality: 3 HP become 5 at quality 0 as well, while the
// effect, the stains and the shards are left out there. The visible part in turn does not need a
// player.
TEST_F(Props, PotBreakHealsWithItem82AndLeavesStainsAndShardsUnlessTheQualityIsLow) {
    struct Case {
        const char* name;
        bool player;
        double quality;
        double hp_after;  // from 3 of 6
        int effects, stains, shards;
    };
    const Case cases[] = {
        {"quality 1", true, 1, 5, 1, 3, 8},
        {"quality 0", true, 0, 5, 0, 0, 0},
        {"no player", false, 2, 3, 1, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are totals and not differences, so the effects and debris of the case
        // before must be gone.
        for (eng::ObjIndex t :
             {obj::parent_Jugador, obj::fx_Sprite, obj::fx_Sprite_Persistent, obj::objFloorDetail})
            clear(t);
        global.Quality = c.quality;
        TestPlayer* p = c.player ? make_player(500, 300) : nullptr;
        if (p) {
            p->HP = 3;
            p->HP_Max = 6;
        }
        hold({82});
        auto* pot = make<game::obj_Vasija>(180, 108);
        // The event is called directly on the new pot, without destroying it, so no frames have to
        // pass first.
        pot->event_user(game::kPotBreakEvent);
        if (p) {
            EXPECT_EQ(p->HP, c.hp_after);
        }
        EXPECT_EQ(count(obj::fx_Sprite), c.effects);
        EXPECT_EQ(count(obj::fx_Sprite_Persistent), c.stains);
        int shards = 0;
        eng::with(obj::objFloorDetail, [&](eng::Instance& d) {
            // Shards share their object with other debris, so they are told apart by the sprite
            // and by the 360 frames set on their alarm.
            shards += d.sprite_index == spr::sprPotPiece && d.alarm[10] == 360 ? 1 : 0;
        });
        EXPECT_EQ(shards, c.shards);
        if (c.stains > 0) {
            eng::Instance* stain = eng::instance_find(obj::fx_Sprite_Persistent, 0);
            EXPECT_EQ(stain->sprite_index, spr::sprBlood);
            EXPECT_EQ(stain->image_blend, 0);
            // A tolerance of 4.01 around 4 accepts distances from 0 to about 8, so the stain may
            // lie up to 8 px to either side of the pot's centre.
            EXPECT_NEAR(std::abs(stain->x - 192), 4, 4.01);
            EXPECT_GE(double(stain->image_xscale), 0.8);
        }
    }
}

}  // namespace
