// The charger family in a whole boss rush, headless from the boot: the rush is opened from the mode select
// (a save with it unlocked), each member is called from the pedestal (the rush's next index set as a
// developer would) and watched until its own moves have all been seen, then beaten by the player's
// scripted fire together with everything it brought. The same seed plays to the same checksum twice.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "assets.hpp"
#include "bosses/boss_sprites.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/control_floorDetails.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/clock.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "support/whole_game.hpp"

namespace {

using namespace game;
using eng::eq;

constexpr double kSeed = 31;
constexpr double kMembers[] = {2, 4, 5, 7, 12, 13, 16, 20, 29, 31};

// What was seen of each member's own moves.
struct Seen {
    std::set<std::string> moves;
};

class ChargerRush : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_charger_rush", kSeed); }

    // A fresh game over the same object table, for a second play of the same seed.
    void remake() {
        w.reset();
        eng::set_current_world(nullptr);
        fresh_state();
        fresh_data_dir("tower_charger_rush");
        eng::clock_use_virtual(true);
        eng::set_launch_seed(kSeed);
        make_world();
        game::install(*w, {});
    }
    void unlocked_save() {
        const std::string text = "[S]\nN=\"HERO\"\n[BRU]\nA=\"1\"\nB=\"1\"\n";
        ASSERT_TRUE(eng::write_file_atomic((dir / "save.ini").string(), text.data(), text.size()));
        eng::ini_forget_cache();
    }
    void step(eng::RawInput in = {}) {
        if (obj_Jugador* p = player()) {
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            p->HP = p->HP_Max;
        }
        frame(in);
    }
    void click(double gx, double gy) {
        eng::RawInput in;
        in.pointer[0].gui_x = gx;
        in.pointer[0].gui_y = gy;
        step(in);
        in.pointer[0].down[0] = true;
        step(in);
        in.pointer[0].down[0] = false;
        step(in);
        for (int k = 0; k < 60; ++k) step();
    }
    void stand(double x, double y) {
        obj_Jugador* p = player();
        p->x = p->xprevious = x;
        p->y = p->yprevious = y;
    }
    static int non_bosses_of(double id) {
        int n = 0;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) { n += !eq(e.IsBoss, 1) && eq(e.ID, id) ? 1 : 0; });
        return n;
    }
    static int blood_stamps() {
        control_floorDetails* d = eng::instance_find<control_floorDetails>();
        if (!d) return 0;
        int n = 0;
        for (size_t k = 0; k < d->floorSprite.size(); ++k)
            n += eq(d->floorSprite[k], spr::sprBlood) && !eq(d->floorXScale[k], 1) ? 1 : 0;
        return n;
    }

    // The member's own moves seen in this frame.
    void look(double id, Seen& s) {
        eng::with<obj_Jefe_Fuego>([&](obj_Jefe_Fuego& f) {
            const bool wall_row = eq(std::fmod(f.ystart - 108, 24), 0) && f.ystart >= 108 && f.ystart <= 204;
            if ((eq(f.xstart, 164) || eq(f.xstart, 460)) && wall_row && !eq(f.Velocidad_Direction, 0))
                s.moves.insert("fire wall");
            else if (eq(f.Velocidad_Direction, 2) && id == 29)
                s.moves.insert("curving fireball");
            else if (eq(f.Velocidad_Direction, 2))
                s.moves.insert("turning ring");
            else if (eq(f.Velocidad_Direction, 0))
                s.moves.insert("fire ring");
        });
        eng::with<fx_Sprite>([&](fx_Sprite& fx) {
            if (fx.sprite_index == spr::sprFireWallWarning) s.moves.insert("wall warning");
        });
        eng::with<obj_MageSkeleton_Fireball>([&](obj_MageSkeleton_Fireball& b) {
            if (eq(b.follow, 1) && b.sprite_index == spr::sprSkeletonMageProjectile) s.moves.insert("bolt");
        });
        if (eng::instance_number(obj::objGiantSlimeBall) >= 30) s.moves.insert("30 slime balls");
        if (blood_stamps() > stamps_before) s.moves.insert("blood");
        const std::pair<double, const char*> kinds[] = {
            {10, "Snakes"}, {5, "Medusas"}, {12, "Skull Slimes"}, {25, "Chain Slimes"}, {53, "Bouncyslimes"}};
        for (const auto& [kind, name] : kinds)
            if (non_bosses_of(kind) > 0) s.moves.insert(name);
        int basic = 0;
        eng::with<parent_Enemigo>(
            [&](parent_Enemigo& e) { basic += !eq(e.IsBoss, 1) && e.ID <= 12 ? 1 : 0; });
        if (id == 4 && basic > 0) s.moves.insert("basic enemies");
        for (parent_Jefe* b : bosses())
            if (eq(b->ID, 1) && id == 16) s.moves.insert("a Gray Slime");
    }

    // The moves each member must show, besides dying.
    static std::set<std::string> wanted(double id) {
        switch (int(id)) {
            case 2:
                return {"30 slime balls", "blood"};
            case 4:
                return {"basic enemies"};
            case 5:
                return {"fire ring", "turning ring", "wall warning", "fire wall"};
            case 7:
                return {"Snakes"};
            case 12:
                return {"Medusas"};
            case 13:
                return {"Medusas"};
            case 16:
                return {"a Gray Slime"};
            case 20:
                return {"Bouncyslimes"};
            case 29:
                return {"curving fireball"};
            case 31:
                return {"bolt"};
        }
        return {};
    }

    // The player's scripted fire: 40 pixels beside the nearest enemy, the fire key toward it, released every
    // fourth frame.
    void fire_at_nearest(int beat) {
        eng::RawInput in;
        if (eng::Instance* e = eng::instance_nearest(320, 180, obj::parent_Enemigo)) {
            const bool from_left = e->x > 320;
            stand(e->x + (from_left ? -40 : 40), e->y - 6);
            if (beat % 4 != 0) in.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
        }
        step(in);
    }

    // The whole play: boot, the rush from the mode select, each member called, watched and beaten. Answers
    // the checksum at the end.
    uint64_t play(std::map<double, Seen>& seen) {
        eng::DateTime start;
        start.month = 12;
        start.day = 27;
        eng::clock_set_virtual_start(start);  // each play from the same moment
        // The drawing surfaces are the process's: each play numbers its own from 1, as a new process would.
        eng::gfx::state().surfaces.clear();
        eng::gfx::state().next_surface = 1;
        unlocked_save();
        w->start(rm::room_Logo);
        for (int k = 0; k < 380; ++k) step();
        click(320, 180);  // two taps skip the intro to the title
        click(320, 180);
        for (int k = 0; k < 80; ++k) step();
        click(368, 185);  // the title's Play
        click(464, 204);  // Boss Rush
        click(585, 300);  // the character select's Play
        for (int k = 0; k < 120 && eng::room() != rm::room_BossRush; ++k) step();
        EXPECT_EQ(eng::room(), rm::room_BossRush);
        auto* rush = eng::instance_find<control_BossRush>();
        if (!rush) return 0;
        for (double id : kMembers) {
            SCOPED_TRACE(id);
            // The developer's shortcut: the rush's next boss is this member.
            size_t index = 0;
            while (index < rush->boss_list.size() && !eq(rush->boss_list[index], id)) ++index;
            EXPECT_LT(index, rush->boss_list.size());
            rush->current_boss = double(index);
            int n = 0;
            while (bosses().empty() && n++ < 200) {
                stand(kArenaPedestalX, kArenaPedestalY);
                step();
            }
            EXPECT_FALSE(bosses().empty());
            if (bosses().empty()) continue;
            EXPECT_EQ(bosses().front()->ID, id);
            stamps_before = blood_stamps();
            // Watched from a corner until its moves have been seen.
            Seen& s = seen[id];
            const std::set<std::string> want = wanted(id);
            auto all_seen = [&] {
                for (const std::string& m : want)
                    if (!s.moves.count(m)) return false;
                return true;
            };
            const bool dies_into_them = id == 13;
            for (int k = 0; k < 60 * 60 && !all_seen(); ++k) {
                stand(180, 110);
                step();
                look(id, s);
                if (dies_into_them && s.moves.count("Medusas")) break;
            }
            // Beaten by scripted fire with everything it brought.
            int beat = 0;
            while (!eng::world().list(obj::parent_Enemigo).empty() && beat < 60 * 240) {
                fire_at_nearest(++beat);
                look(id, s);
            }
            EXPECT_TRUE(eng::world().list(obj::parent_Enemigo).empty()) << "still fighting";
            if (dies_into_them) {
                EXPECT_TRUE(s.moves.count("Skull Slimes"));
            }
            for (const std::string& m : want) EXPECT_TRUE(s.moves.count(m)) << m;
            for (int k = 0; k < 30; ++k) step();  // the reward after the fight
        }
        EXPECT_GE(global.DEBUG_ENEMIGOS_DERROTADOS, 10);
        return w->checksum();
    }

    int stamps_before = 0;
};

TEST_F(ChargerRush, EveryMemberFightsWithItsOwnMovesAndTheSeedReplays) {
    std::map<double, Seen> first, second;
    const uint64_t a = play(first);
    remake();
    const uint64_t b = play(second);
    EXPECT_NE(a, 0u);
    EXPECT_EQ(a, b);
}

}  // namespace
