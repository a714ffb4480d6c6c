// The chargers with a state of their own in whole runs, headless from the boot. The boss rush is opened from
// the mode select (a save with it unlocked) and the Black, White, Aqua and Glow Slimes are called from the
// pedestal in their places of the rush order (the rush's next index set as a developer would) and fought
// with scripted fire, each showing its own moves; the same seed plays to the same checksum twice. The
// Shadow Slime, which the rush does not hold, is the floor boss of a seeded developer run (the floor's boss
// id set by the developer): it darkens its room and teleports.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "assets.hpp"
#include "bosses/obj_Jefe_AquaSlime_Aura.hpp"
#include "bosses/obj_Jefe_GlowSlime.hpp"
#include "bosses/parent_Jefe.hpp"
#include "core/control_Ambiental.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_BossRush.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/register_arenas.hpp"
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

constexpr double kSeed = 41;
constexpr double kMembers[] = {6, 8, 9, 10};

struct Seen {
    std::set<std::string> moves;
};

class SpecialRush : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("tower_special_rush", kSeed); }

    void remake() {
        w.reset();
        eng::set_current_world(nullptr);
        fresh_state();
        fresh_data_dir("tower_special_rush");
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
    static int smoke() {
        int n = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& fx) {
            n += fx.sprite_index == spr::sprFxSmoke || fx.sprite_index == spr::sprFxSmoke2 ? 1 : 0;
        });
        return n;
    }

    // What the bosses did between the last frame and this one.
    void look(Seen& s) {
        std::map<eng::InstanceId, std::pair<double, double>> now;
        int whites = 0;
        for (parent_Jefe* b : bosses()) {
            now[b->id] = {b->x, b->y};
            auto was = last.find(b->id);
            // A jump of more than a dash's step, with smoke left behind: a teleport.
            if (was != last.end() &&
                eng::point_distance(was->second.first, was->second.second, b->x, b->y) > 12 && smoke() >= 4)
                s.moves.insert("teleport with smoke");
            if (b->is(obj::obj_Jefe_WhiteSlime)) {
                ++whites;
                if (!known.count(b->id) && !known.empty()) s.moves.insert("a White Slime came back");
            }
            if (auto* g = dynamic_cast<obj_Jefe_GlowSlime*>(b)) {
                if (g->regenerating() && g->sprite_index == spr::spr_Jefe_GlowSlime)
                    s.moves.insert("shining window");
                if (!g->regenerating() && g->sprite_index == spr::spr_Jefe_GlowSlime_Not)
                    s.moves.insert("dimmed");
                if (g->regenerating() && glow_hp >= 0 && g->HP > glow_hp) s.moves.insert("a shot healed it");
                glow_hp = g->HP;
            }
            if (b->is(obj::obj_Jefe_AquaSlime)) {
                const obj_Jugador* p = player();
                if (p && b->distance_to_instance(*p) > 128 && aqua_hp >= 0 && b->HP > aqua_hp)
                    s.moves.insert("regenerating while the player keeps away");
                aqua_hp = b->HP;
                eng::Instance* aura = eng::instance_find(obj::obj_Jefe_AquaSlime_Aura, 0);
                if (aura && eng::point_distance(aura->x, aura->y, start_x, start_y) > 20 &&
                    eng::point_distance(aura->x, aura->y, b->xprevious, b->yprevious) < 6)
                    s.moves.insert("the aura follows");
            }
        }
        if (whites == 3) s.moves.insert("a group of three");
        if (non_bosses_of(2) > 0) s.moves.insert("Bat Jockeys or Shadow Spawns");
        if (non_bosses_of(14) > 0) s.moves.insert("Bat Jockeys or Shadow Spawns");
        for (parent_Jefe* b : bosses()) known.insert(b->id);
        last = now;
    }

    static std::set<std::string> wanted(double id) {
        switch (int(id)) {
            case 6:
                return {"teleport with smoke", "Bat Jockeys or Shadow Spawns"};
            case 8:
                return {"a group of three", "a White Slime came back"};
            case 9:
                return {"regenerating while the player keeps away", "the aura follows"};
            case 10:
                return {"dimmed", "shining window", "a shot healed it"};
        }
        return {};
    }

    // The player's scripted fire: 40 pixels beside the nearest enemy, the fire key toward it, released every
    // fourth frame.
    // `hold_on_glow`: no fire while the nearest is a shining Glow Slime (whose window heals more than a
    // shot takes).
    void fire_at_nearest(int beat, bool hold_on_glow = true) {
        eng::RawInput in;
        if (eng::Instance* e = eng::instance_nearest(320, 180, obj::parent_Enemigo)) {
            const bool from_left = e->x > 320;
            stand(e->x + (from_left ? -40 : 40), e->y - 6);
            auto* glow = dynamic_cast<obj_Jefe_GlowSlime*>(e);
            const bool hold = hold_on_glow && glow && glow->regenerating();
            if (beat % 4 != 0 && !hold) in.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
        }
        step(in);
    }

    // One call of the member from the pedestal, watched from a corner, then fought until nothing lives.
    void fight(control_BossRush& rush, double id, Seen& s) {
        size_t index = 0;
        while (index < rush.boss_list.size() && !eq(rush.boss_list[index], id)) ++index;
        EXPECT_LT(index, rush.boss_list.size());
        rush.current_boss = double(index);
        for (int n = 0; bosses().empty() && n < 200; ++n) {
            stand(kArenaPedestalX, kArenaPedestalY);
            step();
        }
        ASSERT_FALSE(bosses().empty());
        EXPECT_EQ(bosses().front()->ID, id);
        last.clear();
        known.clear();
        glow_hp = aqua_hp = -1;
        start_x = bosses().front()->x;
        start_y = bosses().front()->y;
        const std::set<std::string> want = wanted(id);
        auto all_seen = [&] {
            for (const std::string& m : want)
                if (!s.moves.count(m)) return false;
            return true;
        };
        // Watched from a corner (the Aqua Slime hurt first, so that its healing shows), then fought: for the
        // Aqua Slime, a few shots and back to the corner, until its moves have been seen.
        int beat = 0;
        for (int k = 0; k < 60 * 40 && !all_seen(); ++k) {
            const bool harass = id == 9 && (k / 120) % 2 == 0;
            const bool hurt_glow = id == 10;
            if (harass || hurt_glow)
                fire_at_nearest(++beat, false);
            else {
                stand(180, 110);
                step();
            }
            look(s);
        }
        while (!eng::world().list(obj::parent_Enemigo).empty() && beat < 60 * 240) {
            fire_at_nearest(++beat);
            look(s);
        }
        EXPECT_TRUE(eng::world().list(obj::parent_Enemigo).empty()) << "still fighting";
        for (int k = 0; k < 30; ++k) step();  // the reward after the fight
    }

    uint64_t play(std::map<double, Seen>& seen) {
        eng::DateTime start;
        start.month = 12;
        start.day = 27;
        eng::clock_set_virtual_start(start);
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
            Seen& s = seen[id];
            // The White Slime may fall without coming back: called again until a return was seen.
            for (int call = 0; call < 8; ++call) {
                fight(*rush, id, s);
                if (id != 8 || s.moves.count("a White Slime came back")) break;
            }
            for (const std::string& m : wanted(id)) EXPECT_TRUE(s.moves.count(m)) << m;
        }
        return w->checksum();
    }

    std::map<eng::InstanceId, std::pair<double, double>> last;
    std::set<eng::InstanceId> known;
    double glow_hp = -1, aqua_hp = -1, start_x = 0, start_y = 0;
};

TEST_F(SpecialRush, EachFightsWithItsOwnMovesAndTheSeedReplays) {
    std::map<double, Seen> first, second;
    const uint64_t a = play(first);
    remake();
    const uint64_t b = play(second);
    EXPECT_NE(a, 0u);
    EXPECT_EQ(a, b);
}

// A seeded developer run whose first floor's boss is the Shadow Slime: in its room the darkness closes in,
// it teleports with its smoke, and the scripted player beats it; the darkness stays after it.
class ShadowFloor : public wholegame::WholeGame {
protected:
    void SetUp() override {
        game::LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = true;
        opt.developer_character = 0;
        make_game("tower_shadow_floor", 7, opt);
        eng::DateTime today;
        today.month = 12;
        today.day = 27;
        eng::clock_set_virtual_start(today);
        w->start(rm::room_Logo);
        for (int k = 0; k < 600 && eng::room() != rm::room_Inicial; ++k) frame();
    }
    void step(eng::RawInput in = {}) {
        if (obj_Jugador* p = player()) {
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            p->HP = p->HP_Max;
        }
        frame(in);
    }
};

TEST_F(ShadowFloor, TheShadowSlimeDarkensItsRoomAndTeleports) {
    ASSERT_EQ(eng::room(), rm::room_Inicial);
    control_Dungeon* d = dungeon();
    ASSERT_NE(d, nullptr);
    d->Dungeon_Boss = 11;  // the developer's choice of the floor's boss
    int bi = -1, bj = -1, fi = -1, fj = -1;
    for (int i = 0; i < kDungeonSize && bi < 0; ++i)
        for (int j = 0; j < kDungeonSize && bi < 0; ++j) {
            if (!eq(d->Dungeon[i][j], CELL_BOSS)) continue;
            for (auto [di, dj] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
                if (in_grid(i + di, j + dj) && !eq(d->Dungeon[i + di][j + dj], CELL_EMPTY) && bi < 0) {
                    bi = i, bj = j, fi = i + di, fj = j + dj;
                }
        }
    ASSERT_GE(bi, 0) << "the floor has a boss cell";
    global.Posicion_i = fi;
    global.Posicion_j = fj;
    goto_room(bi, bj);
    parent_Jefe* boss = nullptr;
    for (int k = 0; k < 900 && !boss; ++k) {
        step();
        if (eng::room() == rm::room_Jefe && !bosses().empty()) boss = bosses().front();
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->object_index, obj::obj_Jefe_ShadowSlime);
    const eng::InstanceId boss_id = boss->id;
    auto* ambient = eng::instance_find<control_Ambiental>();
    ASSERT_NE(ambient, nullptr);
    for (int k = 0; k < 3; ++k) step();
    EXPECT_EQ(ambient->Alpha, 0.95);

    // Watched from aside: it teleports every 200 frames, leaving smoke.
    int teleports = 0;
    double bx = boss->x, by = boss->y;
    for (int k = 0; k < 450; ++k) {
        obj_Jugador* p = player();
        p->x = p->xprevious = 200;
        p->y = p->yprevious = 120;
        step();
        if (!eng::instance_exists(boss_id)) break;
        int puffs = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& fx) {
            puffs += fx.sprite_index == spr::sprFxSmoke || fx.sprite_index == spr::sprFxSmoke2 ? 1 : 0;
        });
        if (eng::point_distance(bx, by, boss->x, boss->y) > 12 && puffs >= 4) ++teleports;
        bx = boss->x;
        by = boss->y;
    }
    EXPECT_GE(teleports, 2);
    EXPECT_GT(ambient->Alpha2, 0.8);  // the drawn darkness has closed in

    // Beaten by scripted fire; the darkness outlives it.
    for (int beat = 1; !eng::world().list(obj::parent_Enemigo).empty() && beat < 60 * 240; ++beat) {
        eng::RawInput in;
        if (eng::Instance* e = eng::instance_nearest(320, 180, obj::parent_Enemigo)) {
            const bool from_left = e->x > 320;
            obj_Jugador* p = player();
            p->x = p->xprevious = e->x + (from_left ? -40 : 40);
            p->y = p->yprevious = e->y - 6;
            if (beat % 4 != 0) in.key_down[from_left ? eng::vk::right : eng::vk::left] = true;
        }
        step(in);
    }
    EXPECT_FALSE(eng::instance_exists(boss_id));
    for (int k = 0; k < 60; ++k) step();
    EXPECT_EQ(ambient->Alpha, 0.95);
}

}  // namespace
