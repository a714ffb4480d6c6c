// The active items in a whole run (`--run 0`): Shoot Da Whoop is taken from a treasure pedestal in the
// tower's first room, charged by clearing the floor's fight rooms with a scripted player, used with Space
// (its beam and cast pose seen in the world, and a picture of it taken) and, charged again, by a click on the
// HUD's item slot; then every active item of the catalogue is used once with Space, one after another.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_flags.hpp"
#include "loot/item_pedestal.hpp"
#include "skill_fixture.hpp"
#include "support/floor_walk.hpp"
#include "support/painted_shot.hpp"

namespace {

using namespace game;

constexpr double kBeamItem = 124;  // Shoot Da Whoop: 4 charges

class ActiveItemsRun : public skilltest::SkillRoom {
protected:
    using Cell = floorwalk::FightCell;

    // The scripted fighter: keeps 40 px from the nearest enemy and fires along the axis it is farther off on.
    eng::RawInput fight(const obj_Jugador& pl) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* e = eng::instance_nearest(pl.x, pl.y, obj::parent_Enemigo);
        if (!e) return raw;
        const double dx = e->x - pl.x, dy = e->y - pl.y;
        if (std::hypot(dx, dy) > 40) {
            if (dx > 4) raw.key_down[eng::vk::key('D')] = true;
            if (dx < -4) raw.key_down[eng::vk::key('A')] = true;
            if (dy > 4) raw.key_down[eng::vk::key('S')] = true;
            if (dy < -4) raw.key_down[eng::vk::key('W')] = true;
        }
        if (beat % 4 != 0)
            raw.key_down[std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                                     : (dy > 0 ? eng::vk::down : eng::vk::up)] = true;
        return raw;
    }

    // Clears fight rooms (refilled with their enemies) until the held item is charged.
    void charge_by_clearing_rooms() {
        std::vector<Cell> cells = floorwalk::fight_cells();
        ASSERT_FALSE(cells.empty());
        control_Dungeon* d = dungeon();
        for (int room = 0; room < 8 && !(p()->Cargas >= p()->Cargas_Max); ++room) {
            Cell& c = cells[next_cell++ % cells.size()];
            d->Dungeon_Enemigos[c.i][c.j] = c.enemies;
            global.Posicion_i = c.fi;
            global.Posicion_j = c.fj;
            goto_room(c.i, c.j);
            for (int k = 0; k < 300; ++k) {
                frame();
                if (eng::eq(global.Posicion_i, c.i) && eng::eq(global.Posicion_j, c.j) &&
                    !eng::instance_exists(obj::fxTransition2) &&
                    !eng::instance_exists(obj::fx_Transition_Room) && enemy_count() > 0)
                    break;
            }
            for (int k = 0; k < 60 * 90 && enemy_count() > 0; ++k) {
                p()->HP = p()->HP_Max;
                frame(fight(*p()));
            }
            EXPECT_EQ(enemy_count(), 0);
        }
        ASSERT_EQ(p()->Cargas, p()->Cargas_Max);
    }

    int beat = 0;
    size_t next_cell = 0;
};

TEST_F(ActiveItemsRun, TakeChargeAndUseAnActiveItemThenEveryOne) {
    global.Quality = 1;
    // The pedestal, right below the player; the player walks onto it.
    obj_Jugador* pl = p();
    dungeon()->Dungeon_Tesoro = kBeamItem;
    ItemPedestal* ped = pedestal(obj::obj_Cofre_Tesoro, pl->x, pl->y + 40, kBeamItem);
    ASSERT_NE(ped, nullptr);
    for (int k = 0; k < 240 && !eng::eq(global.Jugador_Item_Usable, kBeamItem); ++k) {
        eng::RawInput raw;
        const double dx = ped->x - p()->x, dy = ped->y - p()->y;
        if (dx > 2) raw.key_down[eng::vk::key('D')] = true;
        if (dx < -2) raw.key_down[eng::vk::key('A')] = true;
        if (dy > 2) raw.key_down[eng::vk::key('S')] = true;
        if (dy < -2) raw.key_down[eng::vk::key('W')] = true;
        frame(raw);
    }
    ASSERT_EQ(global.Jugador_Item_Usable, kBeamItem);
    EXPECT_EQ(p()->Cargas_Max, get_item(kBeamItem, ITEM_CHARGES).num());

    // Charged by the kills, used with Space: the beam sweeps and the player holds the item up.
    p()->Cargas = 0;
    charge_by_clearing_rooms();
    for (int k = 0; k < 120 && !p()->visible; ++k) frame();
    const std::string path = (dir / "active_item_beam.png").string();
    eng::RawInput down;
    down.key_down[eng::vk::space] = true;
    frame(down);
    EXPECT_EQ(p()->Show_Item_ID, kBeamItem);
    EXPECT_GT(p()->alarm[obj_Jugador::kAlarmPose], 0);
    EXPECT_EQ(p()->Cargas, 0);
    EXPECT_GE(eng::instance_number(obj::obj_Jugador_Disparo_Laser), 1);
    for (int k = 0; k < 20; ++k) frame();
    EXPECT_GE(eng::instance_number(obj::obj_Jugador_Disparo_Laser), 1);
    eng::gfx::set_raster(true);
    frame();
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    eng::gfx::set_raster(false);
    shots::expect_painted(path);
    for (int k = 0; k < 200; ++k) frame();

    // Charged again, used by a click on the HUD's item slot.
    charge_by_clearing_rooms();
    for (int k = 0; k < 120 && !p()->visible; ++k) frame();
    eng::RawInput click;
    click.pointer[0].gui_x = 32;
    click.pointer[0].gui_y = 30;
    click.pointer[0].down[0] = true;
    frame(click);
    eng::RawInput up;
    up.pointer[0].gui_x = 32;
    up.pointer[0].gui_y = 30;
    frame(up);
    EXPECT_GT(p()->alarm[obj_Jugador::kAlarmPose], 0);
    EXPECT_EQ(p()->Cargas, 0);
    EXPECT_GE(eng::instance_number(obj::obj_Jugador_Disparo_Laser), 1);
    for (int k = 0; k < 200; ++k) frame();

    // Every active item once with Space, one after another.
    std::vector<double> ids;
    for (int id : item_usable_ids()) ids.push_back(id);
    ids.push_back(505);
    for (double id : ids) {
        SCOPED_TRACE("item " + std::to_string(int(id)));
        for (int k = 0; k < 400 && (!player() || !p()->visible || eng::instance_exists(obj::fxTransition2) ||
                                    eng::instance_exists(obj::fx_Transition_Room));
             ++k)
            frame();
        ASSERT_NE(player(), nullptr);
        p()->HP = p()->HP_Max = 20;
        global.Jugador_Monedas = 30;
        global.Jugador_Item_Usable = id;
        p()->Cargas = p()->Cargas_Max = std::max(1.0, get_item(id, ITEM_CHARGES).num());
        p()->alarm[obj_Jugador::kAlarmPose] = -1;
        eng::RawInput space;
        space.key_down[eng::vk::space] = true;
        frame(space);
        ASSERT_NE(player(), nullptr);
        EXPECT_GT(p()->alarm[obj_Jugador::kAlarmPose], 0);
        for (int k = 0; k < 40; ++k) {
            if (player()) p()->HP = std::max(p()->HP, 2.0);
            frame();
        }
    }
    // Nothing that an effect made outlives its room: in a fresh room, once settled, none is left.
    for (int k = 0; k < 400 && (eng::instance_exists(obj::fxTransition2) ||
                                eng::instance_exists(obj::fx_Transition_Room));
         ++k)
        frame();
    ASSERT_NE(player(), nullptr);
    std::vector<Cell> cells = floorwalk::fight_cells();
    if (!cells.empty()) {
        global.Posicion_i = cells[0].fi;
        global.Posicion_j = cells[0].fj;
        goto_room(cells[0].i, cells[0].j);
    }
    for (int k = 0; k < 300; ++k) {
        p()->HP = std::max(p()->HP, 2.0);
        frame();
    }
    for (eng::ObjIndex kind :
         {obj::objBomb, obj::objBombExplosion, obj::objFallingRock, obj::obj_Jugador_Disparo_Fuego,
          obj::obj_Jugador_Disparo_Laser, obj::obj_Jugador_Chaos_Zone})
        EXPECT_EQ(eng::instance_number(kind), 0) << "object " << kind;
}

}  // namespace
