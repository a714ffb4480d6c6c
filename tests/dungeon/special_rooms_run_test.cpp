// Headless runs of the whole game through the special rooms: from the boot, seeded developer runs whose first
// floors together hold every fixture and mimic room. The runs move between cells by the doors' own move
// (goto_room) and walk with the movement keys; each visits its rooms and checks what they did.
#include <cmath>
#include <functional>
#include <utility>

#include "bosses/parent_Jefe.hpp"
#include "core/control_Chatbox.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/special_fixtures.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/input/input.hpp"
#include "loot/mimic_chests.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/obj_Cofre_Eleccion.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/obj_Salud.hpp"
#include "player/inventory.hpp"
#include "special_rooms_fixture.hpp"

namespace {

using namespace game;

// One run: the seed fixes the floor and `cells` must name special cells found on it, since
// travel() fails for a code the floor does not have. Order matters because all visits of a run
// share one game: the repeat marker replaces the floor, so its cell can only come last.
struct Visit {
    double seed;
    std::vector<int> cells;  // the special cells the run visits, in order
};

class SpecialRoomsRun : public specialrooms::SpecialRooms, public ::testing::WithParamInterface<Visit> {
protected:
    // Plays one frame with the movement keys that lead toward (tx, ty). Each axis has a dead zone
    // of 1 either way, so a gap of 0.5 presses nothing and the player does not jitter around the
    // target; gaps on both axes press two keys. The invulnerability alarm is renewed here because
    // this path calls frame() itself instead of idle().
    void walk_toward(double tx, double ty) {
        eng::RawInput raw;
        obj_Jugador* p = player();
        p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        const double dx = tx - p->x, dy = ty - p->y;
        if (dx > 1) raw.key_down[eng::vk::key('D')] = true;
        if (dx < -1) raw.key_down[eng::vk::key('A')] = true;
        if (dy > 1) raw.key_down[eng::vk::key('S')] = true;
        if (dy < -1) raw.key_down[eng::vk::key('W')] = true;
        frame(raw);
    }
    // Tests `done` before each step, so a condition that already holds costs no frame, and once
    // more after the last step, so success on the final frame still counts. False means that
    // `frames` ran out.
    bool walk_until(double tx, double ty, const std::function<bool()>& done, int frames = 400) {
        for (int k = 0; k < frames; ++k) {
            if (done()) return true;
            walk_toward(tx, ty);
        }
        return done();
    }
    // Scans the floor grid by i, then j, and gives the first cell holding `code`; {-1, -1} means
    // none, which travel() detects by the negative i.
    std::pair<int, int> cell_of(double code) {
        control_Dungeon* d = dungeon();
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j)
                if (eng::eq(d->cell(i, j), code)) return {i, j};
        return {-1, -1};
    }
    // The doors' move into the cell of `code`; the player then stands in the middle of the room.
    bool travel(double code) {
        auto [i, j] = cell_of(code);
        if (i < 0) return false;
        const int room = room_for_cell(code);
        goto_room(i, j);
        // Waits for both the room change and the end of the transition object, for at most 300
        // frames. Running out is not reported here; the room comparison at the end of travel()
        // turns a failed move into false.
        for (int k = 0; k < 300 && (eng::room() != room || eng::instance_exists(obj::fx_Transition_Room));
             ++k)
            idle(1);
        idle(3);
        // Sets the previous position along with the current one, at (312, 198), 30 below the
        // middle point.
        put_player(kMiddleX, kMiddleY + 30);
        return eng::room() == room;
    }
    static constexpr double kMiddleX = 312, kMiddleY = 168;

    // Leaves for the start cell and comes back, so that the second entry counts as a later visit.
    // Fewer hearts than before are accepted; only a higher count fails.
    void heart_room() {
        ASSERT_TRUE(travel(CELL_HEART));
        const int first = eng::instance_number(obj::obj_Salud);
        EXPECT_GT(first, 0);
        ASSERT_TRUE(travel(CELL_START));
        ASSERT_TRUE(travel(CELL_HEART));
        EXPECT_LE(eng::instance_number(obj::obj_Salud), first) << "hearts added on a later visit";
    }
    void choice_room() {
        ASSERT_TRUE(travel(CELL_SPECIAL_12));
        ASSERT_EQ(eng::instance_number(obj::obj_Cofre_Eleccion), 3);
        obj_Cofre_Eleccion* c = eng::instance_find<obj_Cofre_Eleccion>();
        // The position is copied because the chest is destroyed during the walk, after which `c`
        // must not be read. The other walks below do the same.
        const double cx = c->x, cy = c->y;
        EXPECT_TRUE(walk_until(cx, cy, [] { return !eng::instance_exists(obj::obj_Cofre_Eleccion); }));
        EXPECT_EQ(dungeon()->Especial_Usada, 1);
        ASSERT_TRUE(travel(CELL_START));
        ASSERT_TRUE(travel(CELL_SPECIAL_12));
        EXPECT_EQ(eng::instance_number(obj::obj_Cofre_Eleccion), 0);
    }
    void rush_room() {
        ASSERT_TRUE(travel(CELL_SPECIAL_30));
        ASSERT_EQ(eng::instance_number(obj::obj_Cofre_General), 4);
        obj_Cofre_General* c = eng::instance_find<obj_Cofre_General>();
        const double cx = c->x, cy = c->y;
        player()->alarm[obj_Jugador::kAlarmPose] = -1;
        EXPECT_TRUE(walk_until(cx, cy, [] { return !eng::instance_exists(obj::obj_Cofre_General); }));
        // The boss timer starts once the chests are gone, so the wait is its full length plus five
        // frames of margin.
        idle(int(control_RushRoom::kBossFrames) + 5);
        EXPECT_EQ(eng::instance_number(obj::parent_Jefe), control_RushRoom::kBosses);
        // HP is zeroed again on every frame, so enemies that appear while others are dying are
        // caught too. The loop ends when none is left or after 600 frames.
        for (int k = 0; k < 600 && eng::instance_exists(obj::parent_Enemigo); ++k) {
            eng::with<parent_Enemigo>([](parent_Enemigo& e) { e.HP = 0; });
            idle(1);
        }
        idle(65);  // the doors tick once a second
        EXPECT_FALSE(eng::instance_exists(obj::parent_Enemigo));
        EXPECT_FALSE(eng::instance_exists(obj::control_RushRoom));
        EXPECT_EQ(eng::instance_number(obj::obj_Cofre_General), 0);
        // The doors follow their ordinary rule again: those not locked open.
        int open = 0, shut_unlocked = 0;
        // Each comparison adds 0 or 1. A closed door that is locked enters neither count, so the
        // checks demand at least one open door and no closed door without a lock.
        eng::with<obj_Puerta>([&](obj_Puerta& d) {
            open += eng::eq(d.image_index, DOOR_OPEN);
            shut_unlocked += eng::eq(d.image_index, DOOR_CLOSED) && eng::eq(d.islocked, 0);
        });
        EXPECT_GT(open, 0);
        EXPECT_EQ(shut_unlocked, 0);
    }
    void repeat_marker() {
        ASSERT_TRUE(travel(CELL_SPECIAL_26));
        auto* m = eng::instance_find<objRepeatRoom>();
        ASSERT_NE(m, nullptr);
        const double type = global.Mapa_Tipo, seed = global.UNIQUE_MAP_SEED, mx = m->x, my = m->y;
        // Arrival in the first room is the sign that the marker worked: it makes a new floor,
        // expected to keep the type and raise the seed by one.
        EXPECT_TRUE(walk_until(mx, my, [] { return eng::room() == rm::room_Inicial; }));
        EXPECT_EQ(global.Mapa_Tipo, type);
        EXPECT_EQ(global.UNIQUE_MAP_SEED, seed + 1);
    }
    void build_changer() {
        for (double id : {3.0, 4.0}) player_get_item(id);
        // A copy of the list, not the pointer, since the changer alters the held items and the
        // comparison needs the old ones.
        const std::vector<double> before = *held_items();
        ASSERT_TRUE(travel(CELL_SPECIAL_25));
        auto* m = eng::instance_find<objBuildChanger>();
        ASSERT_NE(m, nullptr);
        const double mx = m->x, my = m->y;
        EXPECT_TRUE(walk_until(mx, my, [] { return !eng::instance_exists(obj::objBuildChanger); }));
        EXPECT_NE(*held_items(), before);
        ASSERT_TRUE(travel(CELL_START));
        ASSERT_TRUE(travel(CELL_SPECIAL_25));
        EXPECT_FALSE(eng::instance_exists(obj::objBuildChanger));
    }
    void piggy_bank() {
        global.Jugador_Monedas = 3;
        ASSERT_TRUE(travel(CELL_SPECIAL_10));
        auto* b = eng::instance_find<objPiggyBank>();
        ASSERT_NE(b, nullptr);
        const double bx = b->x, by = b->y;
        EXPECT_TRUE(walk_until(
            bx, by, [] { return global.Jugador_Monedas == 0; }, 300));
        EXPECT_EQ(stored("MG"), 3);
        // Steps off the bank before the shot, as contact deposits coins and could put the
        // withdrawn one straight back. With 3 coins banked and an empty purse, one shot should
        // leave 2 banked and 1 in the purse.
        put_player(kMiddleX, kMiddleY + 40);
        idle(1);
        eng::instance_create(bx, by, obj::obj_Jugador_Disparo);
        idle(1);
        EXPECT_EQ(global.Jugador_Monedas, 1);
        EXPECT_EQ(stored("MG"), 2);
    }
    // Feeds the mimic of `kind` by walking into it and waits for its payout.
    MimicChest* feed(eng::ObjIndex kind) {
        // The cast gives null both when no such instance exists and when it is not a MimicChest;
        // the caller asserts on that.
        MimicChest* m = dynamic_cast<MimicChest*>(eng::instance_find(kind, 0));
        if (!m) return nullptr;
        const double mx = m->x, my = m->y;
        player()->alarm[obj_Jugador::kAlarmPose] = -1;
        // The result is ignored: if the mimic never starts eating, the caller's checks on coins or
        // keys fail instead.
        walk_until(
            mx, my, [m] { return m->eating(); }, 300);
        for (int k = 0; k < 60 && m->eating(); ++k) idle(1);
        // Moves the player away so that lasting contact does not feed the mimic again.
        put_player(kMiddleX, kMiddleY + 40);
        idle(1);
        return m;
    }
    void mimic(int cell, eng::ObjIndex kind) {
        ASSERT_TRUE(travel(cell));
        global.Jugador_Monedas = 95;
        player()->keys = 5;
        for (double id : {3.0, 4.0}) player_get_item(id);
        idle(130);
        // Read after the pick-ups and the wait, so that only the feeding shows in the difference.
        // From 95, the sell mimic should give 105, and the mimics of the last branch 94.
        const double coins = global.Jugador_Monedas;
        ASSERT_NE(feed(kind), nullptr) << cell;
        if (kind == obj::obj_Cofre_SellMimic) {
            EXPECT_EQ(global.Jugador_Monedas, coins + 10);
        } else if (kind == obj::obj_Cofre_KeyMimic) {
            // One of the five keys is eaten and the floor's counter should stand at 2; an
            // explosion on the mimic must then uncover the lair entrance.
            EXPECT_EQ(player()->keys, 4);
            EXPECT_EQ(dungeon()->KeyMimic_Value, 2);
            MimicChest* m = dynamic_cast<MimicChest*>(eng::instance_find(kind, 0));
            put_player(kMiddleX, kMiddleY + 40);
            eng::instance_create(m->x, m->y, obj::objBombExplosion);
            idle(2);
            EXPECT_TRUE(eng::instance_exists(obj::objSkeletonLairEntrance));
        } else {
            EXPECT_EQ(global.Jugador_Monedas, coins - 1);
        }
    }
    void tip_room() {
        ASSERT_TRUE(travel(CELL_SPECIAL_27));
        control_Chatbox* box = eng::instance_find<control_Chatbox>();
        ASSERT_NE(box, nullptr);
        // The text is copied because the chatbox is looked up afresh after leaving and returning.
        // The tip must match, as it is seeded from the map and the cell.
        const std::string tip = box->text_to;
        ASSERT_TRUE(travel(CELL_START));
        ASSERT_TRUE(travel(CELL_SPECIAL_27));
        box = eng::instance_find<control_Chatbox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text_to, tip) << "the cell shows one tip";
    }
};

// Boots once per parameter and visits the cells in order, so coins, items and keys carry over from
// one room to the next.
TEST_P(SpecialRoomsRun, VisitsItsRooms) {
    boot("tower_special_rooms_run", GetParam().seed);
    for (int cell : GetParam().cells) {
        SCOPED_TRACE(cell);
        switch (cell) {
            case CELL_HEART:
                heart_room();
                break;
            case CELL_SPECIAL_12:
                choice_room();
                break;
            case CELL_SPECIAL_30:
                rush_room();
                break;
            case CELL_SPECIAL_26:
                repeat_marker();
                break;
            case CELL_SPECIAL_25:
                build_changer();
                break;
            case CELL_SPECIAL_10:
                piggy_bank();
                break;
            case CELL_TREASURE_REFUND:
                ASSERT_TRUE(travel(CELL_TREASURE_REFUND));
                EXPECT_EQ(eng::instance_number(obj::obj_Mimic), 1) << "the treasure that bites";
                break;
            case CELL_SPECIAL_27:
                tip_room();
                break;
            case CELL_MIMIC:
                mimic(cell, obj::obj_Cofre_Mimic);
                break;
            case CELL_SPECIAL_16:
                mimic(cell, obj::obj_Cofre_SellMimic);
                break;
            case CELL_SPECIAL_14:
                mimic(cell, obj::obj_Cofre_KeyMimic);
                break;
            case CELL_SPECIAL_23:
                mimic(cell, obj::obj_Cofre_ExpMimic);
                break;
            default:
                break;
        }
        // A failed ASSERT inside a helper returns only from that helper; without this check the
        // loop would go on to the next room from a broken state.
        if (HasFatalFailure()) return;
    }
}

// Six runs that together reach each of the twelve cases of the switch once. A change to floor
// generation can move these cells to other seeds, and travel() then fails.
INSTANTIATE_TEST_SUITE_P(
    Seeds, SpecialRoomsRun,
    ::testing::Values(Visit{39, {CELL_HEART, CELL_SPECIAL_30, CELL_SPECIAL_26}},
                      Visit{31, {CELL_SPECIAL_12, CELL_SPECIAL_16}}, Visit{34, {CELL_SPECIAL_10, CELL_MIMIC}},
                      Visit{17, {CELL_SPECIAL_25}},
                      Visit{14, {CELL_SPECIAL_27, CELL_SPECIAL_23, CELL_TREASURE_REFUND}},
                      Visit{10, {CELL_SPECIAL_14}}));

}  // namespace
