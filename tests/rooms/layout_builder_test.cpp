// The layout builder: what each cell character makes, where, in which order and with which set-up; the
// grids of the two fight rooms; the first-visit chests; and the draws the placed objects make.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/random/random.hpp"
#include "loot/chests.hpp"
#include "rooms/control_MusicBlocks.hpp"
#include "rooms/do_room_layout.hpp"
#include "rooms/objSkullFlame.hpp"
#include "rooms/obj_Bloqueador.hpp"
#include "rooms/obj_Bloqueador_Laser.hpp"
#include "rooms/obj_Rocas.hpp"
#include "rooms/obj_Vasija.hpp"
#include "rooms_fixture.hpp"

namespace {

using game::global;
namespace obj = game::obj;

// A small library of our own layouts for the cases the game's library does not hold.
const game::RoomLayout kTestLayouts[] = {
    // Every character of the alphabet, and a few outside it, in one normal room.
    {"pr_Sala_1",
     1,
     true,
     {1, 1, 1, 1, 11, 35},
     5,
     {"123456789ab", "cdefghijklm", "noqrstuvwxy", "ABCDEFGHIJK", "LMN0pP#zZ! "}},
    // Chests in the top-right cell, a bomb flower in row 1, column 9.
    {"pr_Sala_2", 2, true, {1, 1, 1, 1, 11, 35}, 5, {"0000000000w", "000000000y0", "0", "0", "0"}},
    {"pr_Sala_3", 3, true, {1, 1, 1, 1, 11, 35}, 5, {"0000000000x", "0", "0", "0", "0"}},
    // The draws, in row order: rocks (a frame), block (its monster), laser (a facing), skull (a facing),
    // pot (its monster), bones (a frame).
    {"pr_Sala_4", 4, true, {1, 1, 1, 1, 11, 35}, 5, {"u2k", "q4v", "0", "0", "0"}},
    // A melody before a block: on later visits the melody draws nothing and the block draws first.
    {"pr_Sala_5", 5, true, {1, 1, 1, 1, 11, 35}, 5, {"J2", "0", "0", "0", "0"}},
};
const game::LayoutLibrary& test_library() {
    static const game::LayoutLibrary lib(kTestLayouts);
    return lib;
}

class LayoutBuilder : public roomstest::RoomsWorld {
protected:
    // Enters `room` on the first visit of the current cell (the floor controller marks it at Room Start; the
    // builder runs before that in play, so the flag is put back to 0 here).
    void enter(int room, bool visited = false) {
        if (!dungeon) dungeon = make_dungeon();
        if (!eng::world().first(obj::obj_Jugador)) make_player(20, 20);
        // A fight cell of the floor (the floor starts in its start cell, whose label the layout's name yields
        // to).
        for (int i = 0; i < game::kDungeonSize; ++i)
            for (int j = 0; j < game::kDungeonSize; ++j)
                if (dungeon->Dungeon[i][j] == game::CELL_NORMAL) global.Posicion_i = i, global.Posicion_j = j;
        w->room_goto(room);
        w->settle();
        cell_visited(visited);
    }
    void cell_visited(bool v) {
        dungeon->Dungeon_Visitado[int(global.Posicion_i)][int(global.Posicion_j)] = v ? 1 : 0;
    }
    // The instances a build made, in creation order (the room's shell and the test's own left out).
    std::vector<eng::Instance*> build(double id, const game::LayoutLibrary& lib = test_library()) {
        double last = 0;
        for (eng::Instance* i : w->all_in_order()) last = std::max(last, double(i->id));
        game::do_room_layout(id, lib);
        std::vector<eng::Instance*> made;
        for (eng::Instance* i : w->all_in_order())
            if (i->alive() && i->id > last) made.push_back(i);
        std::sort(made.begin(), made.end(), [](eng::Instance* a, eng::Instance* b) { return a->id < b->id; });
        return made;
    }
    // The chest types are not in the game yet: small ones of our own at the indices of the gold, the blue and
    // the item chest.
    struct TestGoldChest : eng::Instance {
        TOWER_OBJECT(objCofreMiniGold)
    };
    struct TestBlueChest : eng::Instance {
        TOWER_OBJECT(objCofreMiniBlue)
    };
    struct TestItemChest : eng::Instance, game::ItemChestFields {
        TOWER_OBJECT(obj_Cofre_General)
    };
    void add_types(eng::Registry& r) override {
        r.add<TestGoldChest>();
        r.add<TestBlueChest>();
        r.add<TestItemChest>();
    }
    std::vector<eng::Instance*> small_chests() const {
        std::vector<eng::Instance*> c = all(obj::objCofreMiniGold);
        for (eng::Instance* i : all(obj::objCofreMiniBlue)) c.push_back(i);
        return c;
    }
    eng::Instance* at(eng::ObjIndex type, double x, double y) {
        for (eng::Instance* i : all(type))
            if (eng::eq(i->x, x) && eng::eq(i->y, y)) return i;
        return nullptr;
    }
    game::control_Dungeon* dungeon = nullptr;
};

// What a character makes: the type and where it stands once made, relative to its cell's corner, and a
// check of its set-up.
struct Made {
    eng::ObjIndex type;
    double dx, dy;
    std::function<void(eng::Instance&)> check = nullptr;
};
auto frame_is(double f) {
    return [f](eng::Instance& i) { EXPECT_EQ(i.image_index, f); };
}
auto angle_is(double a) {
    return [a](eng::Instance& i) { EXPECT_EQ(double(i.image_angle), a); };
}
auto skull_is(double dir, int sprite) {
    return [dir, sprite](eng::Instance& i) {
        EXPECT_EQ(eng::as<game::objSkullFlame>(&i)->dir, dir);
        EXPECT_EQ(int(i.sprite_index), sprite);
    };
}

// The small chest of a chest cell: gold or blue.
constexpr eng::ObjIndex kSmallChest = -2;
void holds_an_item(eng::Instance& i) {
    auto* chest = dynamic_cast<game::ItemChestFields*>(&i);
    ASSERT_NE(chest, nullptr);
    EXPECT_GE(chest->ID, 0);
}

std::vector<Made> made_by(char c) {
    switch (c) {
        case '1':
            return {{obj::obj_Enemigo_Spawner, 0, 0}};
        case '2':
            return {{obj::obj_Bloqueador, 0, 0}};
        case '3':
            return {{obj::obj_Antorcha, 0, 0}};
        case '4':
            return {{obj::obj_Vasija, 12, 12}};
        case '5':
            return {{obj::obj_Agua, 0, 0}};
        case '6':
            return {{obj::obj_Void, 0, 0}};
        case '7':
        case '8':
        case '9':
            return {{obj::obj_Pinchos, 0, 0, frame_is(c - '7')}};
        case 'a':
            return {{obj::obj_Pinchos, 0, 0, frame_is(3)}};
        case 'b':
            return {{obj::obj_Hielo, 0, 0}};
        case 'c':
            return {{obj::obj_Rebotador, 0, 0}};
        case 'd':
        case 'e':
        case 'f':
        case 'g':
            return {{obj::obj_Hielo, 0, 0}, {obj::obj_Pinchos, 0, 0, frame_is(c - 'd')}};
        case 'h':
            return {{obj::obj_Hielo, 0, 0}, {obj::obj_Rebotador, 0, 0}};
        case 'j':
            return {{obj::obj_Hielo, 0, 0}, {obj::obj_Enemigo_Spawner, 0, 0}};
        case 'k':
            return {{obj::obj_Bloqueador_Laser, 0, 0}};
        case 'l':
            return {{obj::obj_Bloqueador_Activado_Rojo, 12, 12}};
        case 'm':
            return {{obj::obj_Bloqueador_Activado_Azul, 12, 12}};
        case 'n':
            return {{obj::obj_Pinchos_Suelo, 12, 12}};
        case 'o':
            return {{obj::objSpikeBlock, 12, 12}};
        case 'q':
            return {{obj::objSkullFlame, 0, 0, skull_is(0, game::spr::sprSkullFlameDown)}};
        case 'r':
            return {{obj::objSkullFlame, 0, 0, skull_is(3, game::spr::sprSkullFlameUp)}};
        case 's':
            return {{obj::objSkullFlame, 0, 0, skull_is(2, game::spr::sprSkullFlameLeft)}};
        case 't':
            return {{obj::objSkullFlame, 0, 0, skull_is(1, game::spr::sprSkullFlameRight)}};
        case 'u':
            return {{obj::obj_Rocas, 0, 0}};
        case 'v':
            return {{obj::obj_Skeletons, 0, 0}};
        case 'w':  // on the first visit, a small chest of the kind the room's draw gives
            return {{kSmallChest, 12, 14}};
        case 'x':  // on the first visit, the item chest with an item of the treasure pool
            return {{obj::obj_Cofre_General, 12, 11, holds_an_item}};
        case 'y':
            return {{obj::objBombFlower, 12, 18}};
        case 'A':
            return {{obj::obj_ConveyorBelt, 12, 12, angle_is(0)}};
        case 'B':
            return {{obj::obj_ConveyorBelt, 12, 12, angle_is(90)}};
        case 'C':
            return {{obj::obj_ConveyorBelt, 12, 12, angle_is(180)}};
        case 'D':
            return {{obj::obj_ConveyorBelt, 12, 12, angle_is(270)}};
        case 'E':
            return {{obj::obj_Bloqueador, 0, 0}, {obj::obj_BallBlock, 12, 12}};
        case 'F':
        case 'G':
        case 'H':
        case 'I':
            return {{obj::obj_MusicalBlock, 12, 12, frame_is(c - 'F')}};
        case 'J':
            return {{obj::control_MusicBlocks, 0, 0}};
        case 'K':
        case 'L':
        case 'M':
        case 'N':
            return {{obj::objWarpBlock, 12, 12, frame_is(c - 'K')}};
        default:
            return {};  // "0", the attractor (gone at once), and the rest
    }
}

TEST_F(LayoutBuilder, EveryCharacterMakesItsObjectsAtItsPointInRowOrder) {
    enter(game::rm::room_Normal);
    const game::RoomLayout& l = kTestLayouts[0];
    std::vector<eng::Instance*> made = build(1);
    size_t k = 0;
    for (int j = 0; j < l.row_count; ++j) {
        const std::string row = l.rows[j];
        for (size_t i = 0; i < row.size(); ++i) {
            const double cx = 180 + 24.0 * double(i), cy = 108 + 24.0 * j;
            for (const Made& m : made_by(row[i])) {
                SCOPED_TRACE(std::string("cell ") + row[i]);
                ASSERT_LT(k, made.size());
                eng::Instance& got = *made[k++];
                if (m.type == kSmallChest)
                    EXPECT_TRUE(got.object_index == obj::objCofreMiniGold ||
                                got.object_index == obj::objCofreMiniBlue)
                        << got.object_index;
                else
                    EXPECT_EQ(got.object_index, m.type);
                EXPECT_EQ(double(got.x), cx + m.dx);
                EXPECT_EQ(double(got.y), cy + m.dy);
                if (m.check) m.check(got);
            }
        }
    }
    EXPECT_EQ(k, made.size());
    EXPECT_EQ(eng::instance_number(obj::obj_Atractor), 0);
    // The layout label follows the built layout.
    EXPECT_EQ(global.DEBUG_NOMBRE_SALA, "pr_Sala_1");
}

TEST_F(LayoutBuilder, GameLayoutsInTheNormalAndTheBigRoom) {
    enter(game::rm::room_Normal);
    build(1, game::layout_library());
    EXPECT_TRUE(at(obj::obj_Antorcha, 180, 108));
    EXPECT_TRUE(at(obj::obj_Rocas, 228, 180));
    EXPECT_TRUE(at(obj::obj_Vasija, 240, 144));  // made at (228, 132), moved itself to the centre

    enter(game::rm::room_Bigger);
    build(176, game::layout_library());
    int markers = 0;
    for (double x = 204; x <= 396; x += 24) markers += at(obj::obj_Enemigo_Spawner, x, 108) ? 1 : 0;
    EXPECT_EQ(markers, 9);
    EXPECT_FALSE(at(obj::obj_Enemigo_Spawner, 180, 108));
    EXPECT_FALSE(at(obj::obj_Enemigo_Spawner, 420, 108));
    for (auto [x, y] : {std::pair{156, 84}, {444, 84}, {156, 228}, {444, 228}})
        EXPECT_TRUE(at(obj::obj_Antorcha, x, y));
}

TEST_F(LayoutBuilder, TheGridIsTheRoomsNotTheLayouts) {
    // A normal layout in the big room starts at the big grid's corner; rows 5 and 6 place nothing.
    enter(game::rm::room_Bigger);
    std::vector<eng::Instance*> made = build(1, game::layout_library());
    EXPECT_TRUE(at(obj::obj_Antorcha, 156, 84));
    for (eng::Instance* i : made) EXPECT_LT(double(i->y), 84 + 24 * 5) << i->object_index;
    // A big layout in a normal room lays all 13 columns of its first 5 rows from (180, 108).
    enter(game::rm::room_Normal);
    made = build(176, game::layout_library());
    EXPECT_TRUE(at(obj::obj_Antorcha, 180 + 24 * 12, 108));    // x 468, outside the normal grid
    EXPECT_TRUE(at(obj::obj_Bloqueador, 180 + 24 * 11, 108));  // x 444
    for (eng::Instance* i : made) EXPECT_LT(double(i->y), 108 + 24 * 5) << i->object_index;
}

TEST_F(LayoutBuilder, ChestsOnlyOnTheFirstVisit) {
    enter(game::rm::room_Normal);
    build(2);
    build(3);
    const std::vector<eng::Instance*> small = small_chests();
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0]->x, 432);
    EXPECT_EQ(small[0]->y, 122);
    const std::vector<eng::Instance*> big = all(obj::obj_Cofre_General);
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0]->x, 432);
    EXPECT_EQ(big[0]->y, 119);
    EXPECT_TRUE(at(obj::objBombFlower, 408, 150));

    enter(game::rm::room_Normal, true);
    const size_t before = small_chests().size() + all(obj::obj_Cofre_General).size();
    build(2);
    build(3);
    EXPECT_EQ(small_chests().size() + all(obj::obj_Cofre_General).size(), before);
    EXPECT_TRUE(at(obj::objBombFlower, 408, 150));  // everything else is built again
}

TEST_F(LayoutBuilder, PlacedObjectsDrawInRowOrderFromTheSeed) {
    enter(game::rm::room_Normal);
    eng::random_set_seed(4242);
    std::vector<eng::Instance*> made = build(4);
    ASSERT_EQ(made.size(), 6u);
    // The same draws made by hand in the same order.
    eng::Random r(4242);
    const double rock_frame = r.irandom(eng::sprite_get_number(game::spr::sprRocas) - 1);
    const double block_monster = r.random(100) < 5 ? 1 : 0;
    const double laser = std::initializer_list<double>{0, 90, 180, 270}.begin()[int(r.irandom(3))];
    r.irandom(3);  // the skull's own facing, which the cell's replaces
    const double pot_monster = r.random(100) < 5 ? 1 : 0;
    const double bones_frame = r.irandom(eng::sprite_get_number(game::spr::sprSkeletons) - 1);
    EXPECT_EQ(made[0]->image_index, rock_frame);
    EXPECT_EQ(eng::as<game::obj_Bloqueador>(made[1])->Spawnable, block_monster);
    EXPECT_EQ(eng::as<game::obj_Bloqueador_Laser>(made[2])->Direccion, laser);
    EXPECT_EQ(eng::as<game::obj_Vasija>(made[4])->potMonster, pot_monster);
    EXPECT_EQ(made[5]->image_index, bones_frame);
    // Nothing else drew: the generator stands where the hand-made sequence does.
    EXPECT_EQ(eng::rng().next_u64(), r.next_u64());

    // The same seed builds the same room again.
    eng::random_set_seed(4242);
    std::vector<eng::Instance*> again = build(4);
    for (size_t k = 0; k < made.size(); ++k) EXPECT_EQ(again[k]->image_index, made[k]->image_index);
    EXPECT_EQ(eng::as<game::obj_Bloqueador_Laser>(again[2])->Direccion, laser);
}

TEST_F(LayoutBuilder, TheMelodyDrawsOnlyOnTheFirstVisit) {
    enter(game::rm::room_Normal);
    eng::random_set_seed(77);
    std::vector<eng::Instance*> first = build(5);
    auto* melody = eng::as<game::control_MusicBlocks>(first[0]);
    EXPECT_GE(melody->chain.size(), 3u);
    EXPECT_LE(melody->chain.size(), 7u);
    EXPECT_EQ(melody->chain.find_first_not_of("0123"), std::string::npos);
    EXPECT_EQ(melody->chain2, "");
    EXPECT_EQ(melody->alarm[0], 60);

    // On a later visit the controller is inert and the block after it takes the melody's first draw.
    cell_visited(true);
    eng::random_set_seed(77);
    std::vector<eng::Instance*> later = build(5);
    auto* inert = eng::as<game::control_MusicBlocks>(later[0]);
    EXPECT_EQ(inert->chain, "");
    EXPECT_EQ(inert->chain2, "*");
    EXPECT_LE(inert->alarm[0], 0);
    eng::Random r(77);
    EXPECT_EQ(eng::as<game::obj_Bloqueador>(later[1])->Spawnable, r.random(100) < 5 ? 1 : 0);
}

TEST_F(LayoutBuilder, PetBonusesSpareTheMonstersAfterTheirDraws) {
    enter(game::rm::room_Normal);
    auto* player = dynamic_cast<game::obj_Jugador*>(w->first(obj::obj_Jugador));
    player->Pet_Bonus_BlockMonster = 1;
    player->Pet_Bonus_PotMonster = 1;
    // Seeds whose first draw hides a monster in the block, and in the pot.
    auto seed_with_first_below_5 = [] {
        for (double s = 1;; ++s) {
            eng::Random r(s);
            if (r.random(100) < 5) return s;
        }
    };
    const double s = seed_with_first_below_5();
    const game::RoomLayout spared[] = {
        {"pr_Sala_1", 1, true, {1, 1, 1, 1, 11, 35}, 5, {"2", "0", "0", "0", "0"}},
        {"pr_Sala_2", 2, true, {1, 1, 1, 1, 11, 35}, 5, {"4", "0", "0", "0", "0"}}};
    game::LayoutLibrary lib(spared);
    eng::random_set_seed(s);
    EXPECT_EQ(eng::as<game::obj_Bloqueador>(build(1, lib)[0])->Spawnable, 0);
    eng::random_set_seed(s);
    EXPECT_EQ(eng::as<game::obj_Vasija>(build(2, lib)[0])->potMonster, 0);
    player->Pet_Bonus_BlockMonster = 0;
    eng::random_set_seed(s);
    EXPECT_EQ(eng::as<game::obj_Bloqueador>(build(1, lib)[0])->Spawnable, 1);
}

TEST_F(LayoutBuilder, RocksAndPotsKeepTheCellAndTheGraceTheRoomMemoryUses) {
    enter(game::rm::room_Normal);
    global.Posicion_i = 4;
    global.Posicion_j = 9;
    build(1, game::layout_library());
    auto* rocks = eng::as<game::obj_Rocas>(at(obj::obj_Rocas, 228, 180));
    auto* pot = eng::as<game::obj_Vasija>(at(obj::obj_Vasija, 240, 144));
    ASSERT_TRUE(rocks && pot);
    EXPECT_EQ(rocks->Posicion_i, global.Posicion_i);
    EXPECT_EQ(rocks->Posicion_j, global.Posicion_j);
    EXPECT_EQ(rocks->alarm[0], 3);
    EXPECT_EQ(pot->Posicion_i, global.Posicion_i);
    EXPECT_EQ(pot->alarm[0], 20);
    EXPECT_EQ(pot->depth, -144);
}

TEST_F(LayoutBuilder, AnIdWithoutALayoutBuildsNothing) {
    enter(game::rm::room_Normal);
    EXPECT_TRUE(build(12345).empty());
    EXPECT_EQ(global.DEBUG_NOMBRE_SALA, "pr_Sala_12345");
}

}  // namespace
