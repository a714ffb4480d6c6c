// The companions in a whole run: the developer's seeded run (`--run 0`) with a pet equipped; at a fight
// room's entry the player is given the six minis' items and the five eyes' items, and in the room two clones,
// a stone clone, a decoy, a totem and a chaos zone are made at the player. A scripted player clears the room
// while the enemies turn to the decoy and back and the eyes ram and shoot; then it walks on, and only what
// the player makes again follows it. A screenshot of the fight is taken along the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "enemies/enemy_type.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "game.hpp"
#include "items/objPlayerClone.hpp"
#include "items/obj_Dummy.hpp"
#include "items/obj_Jugador_Chaos_Zone.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "items/obj_Jugador_Totem_Vortex.hpp"
#include "items/parent_Jugador_Friend.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/painted_shot.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;

constexpr double kPet = 3;
constexpr int kShotFrame = 40;  // the picture, with everything still near the player
const double kMiniItems[] = {280, 281, 282, 283, 284, 296};
const double kEyeItems[] = {126, 127, 128, 129, 184};
const eng::ObjIndex kEyes[] = {obj::obj_Jugador_Friend_Mini_Cthulhu, obj::obj_Jugador_Friend_Blue_Cthulhu,
                               obj::obj_Jugador_Friend_Green_Cthulhu, obj::obj_Jugador_Friend_Yellow_Cthulhu,
                               obj::obj_Jugador_Friend_Gold_Cthulhu};

class CompanionsRun : public wholegame::WholeGame {
protected:
    void SetUp() override {
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;  // the run of `--run 0`: character 0, straight into the first floor
        opt.developer_character = 0;
        make_game("tower_companions_run", 4242, opt);
    }

    // A fresh run with the pet equipped, the player at the door of its first fight cell with the items
    // given; then the room is entered. Answers false when the floor has no such cell.
    bool enter() {
        w->start(rm::room_Logo);
        for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
        if (eng::room() != rm::room_Inicial) return false;
        global.Quality = 1;
        global.Jugador_Pet = kPet;
        control_Dungeon* d = dungeon();
        obj_Jugador* p = player();
        if (!d || !p) return false;
        for (int i = 0; i < kDungeonSize && ci < 0; ++i)
            for (int j = 0; j < kDungeonSize; ++j)
                if (eng::eq(d->Dungeon[i][j], CELL_NORMAL) && !d->Dungeon_Enemigos[i][j].empty()) {
                    ci = i;
                    cj = j;
                    break;
                }
        if (ci < 0) return false;
        // A crowd, so that the fight outlasts the decoy.
        d->Dungeon_Enemigos[ci][cj] = "1|2|5|9|1|2|5|9|1|2|5|9|";
        for (double item : kMiniItems) player_get_item(item);
        for (double item : kEyeItems) player_get_item(item);
        p->alarm[obj_Jugador::kAlarmPose] = -1;
        p->Show_Item_ID = -1;
        p->refresh_item_cache();
        global.Posicion_i = ci;
        global.Posicion_j = cj;
        p->x = 320;
        p->y = 180;
        eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[ci][cj]);
        eng::room_goto(room_for_cell(CELL_NORMAL));
        w->settle();
        for (int k = 0; k < 3; ++k) frame();
        return !enemies().empty();
    }

    // The scripted player: into line with the nearest enemy, then fire along that axis, a new press every
    // fourth frame; it backs off from an enemy too close.
    eng::RawInput aim(const eng::Instance& p) {
        eng::RawInput raw;
        ++beat;
        eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo);
        if (!e) return raw;
        double dx = e->x - p.x, dy = e->y - p.y;
        const bool across = std::abs(dx) > std::abs(dy);
        if (std::hypot(dx, dy) < 24) {
            raw.key_down[eng::vk::key(dx > 0 ? 'A' : 'D')] = true;
            raw.key_down[eng::vk::key(dy > 0 ? 'W' : 'S')] = true;
        } else {
            const double side = across ? dy : dx, along = across ? dx : dy;
            if (std::abs(side) > 3)
                raw.key_down[eng::vk::key(across ? (side > 0 ? 'S' : 'W') : (side > 0 ? 'D' : 'A'))] = true;
            if (std::abs(along) > 70)
                raw.key_down[eng::vk::key(across ? (along > 0 ? 'D' : 'A') : (along > 0 ? 'S' : 'W'))] = true;
        }
        int key = across ? (dx > 0 ? eng::vk::right : eng::vk::left) : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[key] = true;
        return raw;
    }

    // Ordinary enemies (not bosses) that go after the decoy, and those that go after the player.
    int targeting(double what) {
        int n = 0;
        for (parent_Enemigo* e : enemies())
            if (auto* t = dynamic_cast<EnemyType*>(e)) n += eng::eq(t->Objetivo, what);
        return n;
    }

    int ci = -1, cj = -1;
    int beat = 0;
};

TEST_F(CompanionsRun, TheWholeTroopFightsARoomAndOnlyTheRemadeFollow) {
    eng::gfx::install(*w);
    ASSERT_TRUE(enter());
    obj_Jugador* p = player();
    ASSERT_NE(p, nullptr);
    // The pet, the six minis and the five eyes came with the room; the active items' things are made now.
    make_clone(p->x, p->y, true);
    make_clone(p->x, p->y, false);
    make_clone(p->x - 40, p->y + 30, false, true);
    ASSERT_NE(make_decoy(p->x + 30, p->y - 40), nullptr);
    ASSERT_NE(make_totem(p->x - 30, p->y - 30), nullptr);
    ASSERT_NE(make_chaos_zone(p->x, p->y), nullptr);
    frame();
    EXPECT_EQ(eng::instance_number(obj::objPet), 1);
    EXPECT_EQ(eng::instance_number(obj::objPlayerClone), 3);
    EXPECT_EQ(eng::instance_number(obj::obj_LittleMe), 6);
    for (eng::ObjIndex t : kEyes) EXPECT_EQ(eng::instance_number(t), 1) << t;
    const int chasers = int(enemies().size());
    EXPECT_GT(targeting(obj::obj_Dummy), 0);
    EXPECT_EQ(targeting(obj::obj_Dummy), chasers);

    // The fight: a picture once everything is out, the decoy's end, rams and shots of the eyes.
    bool decoy_ended = false, rammed = false, eye_shot = false, zone_bonus = false;
    int frames = 0;
    for (; frames < 60 * 120 && !enemies().empty(); ++frames) {
        p = player();
        ASSERT_NE(p, nullptr);
        p->HP = p->HP_Max;
        if (frames == kShotFrame) eng::gfx::set_raster(true);
        frame(aim(*p));
        if (frames == kShotFrame) {
            const std::string path = (dir / "companions_room.png").string();
            ASSERT_TRUE(eng::gfx::save_screenshot(path));
            eng::gfx::set_raster(false);
            shots::expect_painted(path);
        }
        if (!decoy_ended && !eng::instance_exists(obj::obj_Dummy)) {
            decoy_ended = true;
            EXPECT_GE(frames, 248);
            frame(aim(*p));
            ++frames;
            if (!enemies().empty()) {
                EXPECT_EQ(targeting(obj::obj_Dummy), 0);
                EXPECT_GT(targeting(obj::obj_Jugador), 0);
            }
        }
        eng::with<parent_Jugador_Friend>([&](parent_Jugador_Friend& f) {
            if (f.kind().ram_damage > 0 && eng::eq(f.alarm[parent_Jugador_Friend::kAlarmAttack], 30))
                rammed = true;
        });
        eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) {
            eye_shot = eye_shot || s.sprite_index == spr::sprCthulhuBlueShot ||
                       s.sprite_index == spr::sprCthulhuGreenSpray;
            zone_bonus = zone_bonus || eng::eq(s.My_Fuerza, 1);
        });
    }
    EXPECT_TRUE(enemies().empty()) << enemies().size() << " enemies left after " << frames << " frames";
    EXPECT_TRUE(decoy_ended);
    EXPECT_TRUE(rammed);
    EXPECT_TRUE(eye_shot);
    EXPECT_TRUE(zone_bonus);
    EXPECT_GT(eng::instance_number(obj::obj_Jugador_Totem_Vortex), 0);

    // On into a neighbouring room: the room-bound things stay behind; the pet, the held items' minis and
    // the flagged eyes are made again.
    for (int k = 0; k < 120; ++k) frame();
    control_Dungeon* d = dungeon();
    int ni = -1, nj = -1;
    for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        if (in_grid(ci + di, cj + dj) && (eng::eq(d->Dungeon[ci + di][cj + dj], CELL_NORMAL) ||
                                          eng::eq(d->Dungeon[ci + di][cj + dj], CELL_START))) {
            ni = ci + di;
            nj = cj + dj;
            break;
        }
    ASSERT_GE(ni, 0);
    goto_room(ni, nj);
    for (int k = 0; k < 200; ++k) frame();
    EXPECT_TRUE(eng::eq(global.Posicion_i, ni) && eng::eq(global.Posicion_j, nj));
    for (eng::ObjIndex gone :
         {obj::objPlayerClone, obj::obj_Dummy, obj::obj_Jugador_Totem_Vortex, obj::obj_Jugador_Chaos_Zone})
        EXPECT_EQ(eng::instance_number(gone), 0) << gone;
    EXPECT_EQ(eng::instance_number(obj::objPet), 1);
    EXPECT_EQ(eng::instance_number(obj::obj_LittleMe), 6);
    for (eng::ObjIndex t : kEyes) EXPECT_EQ(eng::instance_number(t), 1) << t;
}

}  // namespace
