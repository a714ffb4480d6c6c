// The special weapons in a whole run, as the program's developer run starts it (`--run 0`): the fight rooms
// of the first floor are entered again and again, refilled with their enemies, each time with one more
// weapon given at the room's entry, and a scripted player clears each room with it: the laser, the finger,
// the scythe, the aura, the static orb, the soul, rockets, the flying skull, the nova orb and toxic bullets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/control_Room.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"
#include "items/objFleshSoul.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/floor_walk.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

constexpr int kFramesPerRoom = 60 * 90;

enum class Weapon { Laser, Finger, Scythe, Aura, StaticOrb, Soul, Rockets, Skull, Nova, Toxic };

struct WeaponCase {
    Weapon weapon;
    const char* name;
    double item;           // the item given at the room's entry (-1 none)
    eng::ObjIndex object;  // what must be seen in the room while it is fought
};

const WeaponCase kWeapons[] = {
    {Weapon::Laser, "laser", 122, obj::obj_Jugador_Disparo_Laser},
    {Weapon::Finger, "finger", 500, obj::obj_Jugador_Disparo_Finger},
    {Weapon::Scythe, "scythe", 501, obj::obj_Jugador_Disparo_Scythe},
    {Weapon::Aura, "aura", 504, obj::objCthulhuAura},
    {Weapon::StaticOrb, "static orb", 114, obj::obj_Jugador_Disparo_Estatico},
    {Weapon::Soul, "soul", -1, obj::objFleshSoul},
    {Weapon::Rockets, "rockets", -1, obj::obj_Jugador_Rocket},
    {Weapon::Skull, "flying skull", 349, obj::obj_Jugador_Disparo_Skull},
    {Weapon::Nova, "nova orb", 325, obj::objBulletOrb},
    {Weapon::Toxic, "toxic bullets", 297, obj::objToxicArea},
};

game::LaunchOptions developer_run() {
    game::LaunchOptions opt;
    opt.headless = true;
    opt.developer_run = true;
    opt.developer_character = 0;
    return opt;
}

class WeaponsRun : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_weapons_run", 7, developer_run()); }

    static int axis_key(double dx, double dy) {
        return std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                           : (dy > 0 ? eng::vk::down : eng::vk::up);
    }

    // The scripted player for one weapon: it walks to a standoff from the nearest enemy and fires along the
    // axis the enemy is farther off on; the orb and the soul are pushed toward it, the aura's pointer put
    // on it.
    eng::RawInput script(const obj_Jugador& p, Weapon weapon) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo);
        if (!e) return raw;
        double dx = e->x - p.x, dy = e->y - p.y;
        const double standoff = weapon == Weapon::Scythe ? 14 : 40;
        if (std::hypot(dx, dy) > standoff) {
            if (dx > 4) raw.key_down[eng::vk::key('D')] = true;
            if (dx < -4) raw.key_down[eng::vk::key('A')] = true;
            if (dy > 4) raw.key_down[eng::vk::key('S')] = true;
            if (dy < -4) raw.key_down[eng::vk::key('W')] = true;
        }
        eng::Instance* pushed = nullptr;
        if (weapon == Weapon::StaticOrb) pushed = eng::instance_find(obj::obj_Jugador_Disparo_Estatico, 0);
        if (weapon == Weapon::Soul) pushed = eng::instance_find(obj::objFleshSoul, 0);
        if (pushed) {
            // Aim the pushes from the weapon at the enemy, on both axes in turn.
            double ox = e->x - pushed->x, oy = e->y - pushed->y;
            int key = beat % 2 == 0 ? (ox > 0 ? eng::vk::right : eng::vk::left)
                                    : (oy > 0 ? eng::vk::down : eng::vk::up);
            if (beat % 4 < 2) raw.key_down[key] = true;
            return raw;
        }
        if (weapon == Weapon::Aura) {
            const eng::View& v = eng::view();
            raw.pointer[0].gui_x = (e->x - v.x) * 640 / v.w;
            raw.pointer[0].gui_y = (e->y - v.y) * 360 / v.h;
        }
        if (beat % 4 != 0) raw.key_down[axis_key(dx, dy)] = true;
        return raw;
    }

    std::vector<parent_Enemigo*> living() {
        std::vector<parent_Enemigo*> out;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) { out.push_back(&e); });
        return out;
    }

    int beat = 0;
};

TEST_F(WeaponsRun, EachWeaponClearsAFightRoom) {
    w->start(rm::room_Logo);
    for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    control_Dungeon* d = dungeon();
    ASSERT_NE(d, nullptr);
    // The fight cells next to a cell the run can enter them from, with their enemy lists.
    std::vector<floorwalk::FightCell> cells = floorwalk::fight_cells();
    ASSERT_GE(cells.size(), 3u);

    size_t next = 0;
    for (const WeaponCase& c : kWeapons) {
        SCOPED_TRACE(c.name);
        obj_Jugador* p = player();
        ASSERT_NE(p, nullptr);
        // The weapon, given before the room is entered.
        if (c.item >= 0) player_get_item(c.item);
        if (c.weapon == Weapon::Soul) global.characterSelected = 10;
        if (c.weapon == Weapon::Rockets) p->Rockets = 4;
        bool cleared = false;
        for (size_t tries = 0; tries < cells.size() && !cleared; ++tries) {
            floorwalk::FightCell& cell = cells[next++ % cells.size()];
            d->Dungeon_Enemigos[cell.i][cell.j] = cell.enemies;
            global.Posicion_i = cell.fi;
            global.Posicion_j = cell.fj;
            goto_room(cell.i, cell.j);
            for (int k = 0; k < 300; ++k) {
                frame();
                bool arrived = eng::eq(global.Posicion_i, cell.i) && eng::eq(global.Posicion_j, cell.j);
                if (arrived && !eng::instance_exists(obj::fxTransition2) &&
                    !eng::instance_exists(obj::fx_Transition_Room) && !living().empty())
                    break;
            }
            if (living().empty()) continue;
            bool seen = false;
            int frames = 0;
            for (; frames < kFramesPerRoom && !living().empty(); ++frames) {
                p = player();
                p->HP = p->HP_Max;
                seen = seen || eng::instance_exists(c.object);
                frame(script(*p, c.weapon));
            }
            EXPECT_TRUE(seen) << "no " << c.name << " in the room";
            EXPECT_TRUE(living().empty()) << living().size() << " enemies left after " << frames << " frames";
            cleared = true;
        }
        EXPECT_TRUE(cleared);
        // The weapon goes again once the room is clear.
        p = player();
        if (c.item >= 0) player_lose_item(c.item);
        if (c.item == 114) global.Jugador_Item_Usable = -1;
        if (c.weapon == Weapon::Soul) global.characterSelected = 0;
        if (c.weapon == Weapon::Rockets) p->Rockets = 0;
        for (int k = 0; k < 10; ++k) frame();
    }
}

}  // namespace
