// The chargers with a state of their own: the teleport of the Black and Shadow Slimes (free spots away from
// the player, the smoke, the Black Slime's summons under the cap, its every-second firing), the Shadow
// Slime's darkness, the White Slime's group of three and its replacements, the Glow Slime's windows and a
// hit during one, the Aqua Slime's regeneration and its aura, and their timers through the pause and with
// no player.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "boss_fixture.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/boss_teleport.hpp"
#include "bosses/charger.hpp"
#include "bosses/obj_Jefe_AquaSlime.hpp"
#include "bosses/obj_Jefe_AquaSlime_Aura.hpp"
#include "bosses/obj_Jefe_GlowSlime.hpp"
#include "bosses/obj_Jefe_RealBlackSlime.hpp"
#include "bosses/obj_Jefe_ShadowSlime.hpp"
#include "bosses/obj_Jefe_WhiteSlime.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/control_Ambiental.hpp"
#include "core/fx_Sprite.hpp"
#include "enemies/enemy_spawn.hpp"
#include "items/bullet_hit_enemy.hpp"
#include "items/obj_Jugador_Disparo.hpp"
#include "loot/objExperienceOrb.hpp"
#include "rooms/obj_Bloqueador.hpp"

namespace {

using namespace game;
using eng::eq;

class Specials : public bosstest::BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player->x = 300;
        player->y = 160;
        frames(2);  // the room's own spawn step is over
        ensure_sound(snd::sndUseItem, false);
    }
    template <class T = ChargerBoss>
    T* boss(double id, double x = 460, double y = 200) {
        spawn_boss(x, y, id);
        return dynamic_cast<T*>(bosses().back());
    }
    static int enemies() { return eng::instance_number(obj::parent_Enemigo); }
    // Enemies of one id, bosses apart, and whether each leaves nothing behind.
    static int of_id(double id, bool* all_without_drops = nullptr) {
        int n = 0;
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
            if (eq(e.IsBoss, 1) || !eq(e.ID, id)) return;
            ++n;
            if (all_without_drops && !eq(e.no_drops, 1)) *all_without_drops = false;
        });
        return n;
    }
    static int smoke_near(double x, double y) {
        int n = 0;
        eng::with<fx_Sprite>([&](fx_Sprite& fx) {
            const bool smoke = fx.sprite_index == spr::sprFxSmoke || fx.sprite_index == spr::sprFxSmoke2;
            n += smoke && std::abs(fx.x - x) <= 8 && std::abs(fx.y - y) <= 8 ? 1 : 0;
        });
        return n;
    }
    static void clear_effects() {
        eng::with<fx_Sprite>([](fx_Sprite& fx) { eng::instance_destroy(&fx); });
    }
    // Everything but the bosses gone, without their deaths.
    void clear_summons() {
        eng::with<parent_Enemigo>([&](parent_Enemigo& e) {
            if (!eq(e.IsBoss, 1)) w->destroy(&e, false);
        });
    }
    void fill_to(int n) {
        while (enemies() < n)
            if (parent_Enemigo* e = enemy_create(320, 150 + enemies() * 4, 18))
                e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 1e9;
    }
    void no_player() {
        w->destroy(player, false);
        player = nullptr;
        frame();
    }
};

// Both teleports land on a free spot of the room's floor more than 36 px from the player and keep the
// velocity; smoke marks the old place. The Black Slime teleports on every second firing (the first
// included), the Shadow Slime on every one.
TEST_F(Specials, TeleportsLandFreeAndAwayFromThePlayer) {
    // A wall of blocks across the upper floor, clear of the boss's start: no teleport may end in it.
    for (double bx = 168; bx <= 432; bx += 16) eng::instance_create(bx, 110, obj::obj_Bloqueador);
    const struct {
        const char* name;
        double id;
        std::vector<bool> teleports;  // at each firing
    } cases[] = {
        {"Black Slime", 6, {true, false, true, false, true}},
        {"Shadow Slime", 11, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChargerBoss* b = boss(c.id, 300, 200);
        EXPECT_EQ(b->alarm[4], 200);
        frame();  // its appearance, with its own smoke
        for (int round = 0; round < 40; ++round) {
            const size_t firing = size_t(round) % c.teleports.size();
            if (firing == 0 && c.id == 6) dynamic_cast<obj_Jefe_RealBlackSlime*>(b)->teleport_toggle = 1;
            clear_effects();
            clear_summons();
            player->x = 200 + round * 5;  // away from the doors
            player->y = 150 + (round % 4) * 15;
            b->x = b->xprevious = 300;
            b->y = b->yprevious = 200;
            b->alarm[4] = 1;
            b->charging = 0;
            b->vx = 1.5;
            b->vy = -0.5;
            global.Pausado = 1;  // the movement base stands still: only the teleport moves it
            frame();
            global.Pausado = 0;
            EXPECT_EQ(b->alarm[4], 200);
            const bool moved = !eq(b->x, 300) || !eq(b->y, 200);
            EXPECT_EQ(moved, c.teleports[firing]) << "firing " << firing;
            if (!moved) continue;
            // A summon left at the old place that the new spot still overlaps pushes the boss half a pixel
            // in the same frame.
            const double push = c.id == 6 ? 0.5 : 0;
            EXPECT_GE(b->x, kTeleportLeft - push);
            EXPECT_LE(b->x, kTeleportRight + push);
            EXPECT_GE(b->y, kTeleportTop - push);
            EXPECT_LE(b->y, kTeleportBottom + push);
            EXPECT_GT(eng::point_distance(b->x, b->y, player->x, player->y), kTeleportClearance - push);
            EXPECT_TRUE(b->place_free(b->x, b->y));
            EXPECT_FALSE(b->place_meeting(b->x, b->y, obj::parent_Solid));
            EXPECT_EQ(b->vx, 1.5);
            EXPECT_EQ(b->vy, -0.5);
            EXPECT_EQ(smoke_near(300, 200), 4);
        }
        clear_summons();
        eng::instance_destroy(b);
    }
}

// No spot in 999 tries (the floor filled with blocks) or no player: no teleport and no summons, but the
// timer re-arms and the Black Slime's toggle flips.
TEST_F(Specials, NoFreeSpotOrNoPlayerMeansNoTeleport) {
    auto* black = boss<obj_Jefe_RealBlackSlime>(6, 300, 200);
    ChargerBoss* shadow = boss(11, 400, 200);
    for (double bx = 160; bx <= 440; bx += 16)
        for (double by = 88; by <= 224; by += 16) eng::instance_create(bx, by, obj::obj_Bloqueador);
    for (bool player_there : {true, false}) {
        SCOPED_TRACE(player_there);
        if (!player_there) {
            eng::with<obj_Bloqueador>([](obj_Bloqueador& b) { eng::instance_destroy(&b); });
            no_player();
        }
        black->teleport_toggle = 1;
        black->alarm[4] = shadow->alarm[4] = 1;
        const int before = enemies();
        global.Pausado = 1;
        frame();
        global.Pausado = 0;
        EXPECT_EQ(black->x, 300);
        EXPECT_EQ(shadow->x, 400);
        EXPECT_EQ(enemies(), before);
        EXPECT_EQ(black->teleport_toggle, 0);
        EXPECT_EQ(black->alarm[4], 200);
        EXPECT_EQ(shadow->alarm[4], 200);
    }
}

// Each Black Slime firing plays sndUseItem; a teleport below 10 enemies leaves 5 to 8 Bat Jockeys or 2 to 3
// Shadow Spawns without drops at the old place, and at 10 or more it leaves none but still teleports.
TEST_F(Specials, BlackSlimeSummonsUnderTheCap) {
    auto* b = boss<obj_Jefe_RealBlackSlime>(6, 300, 200);
    std::map<double, std::set<int>> groups;
    for (int round = 0; round < 40; ++round) {
        clear_summons();
        b->teleport_toggle = 1;
        b->alarm[4] = 1;
        b->x = 300;
        b->y = 200;
        frame();
        bool without_drops = true;
        const int bats = of_id(2, &without_drops), spawns = of_id(14, &without_drops);
        EXPECT_TRUE(without_drops);
        EXPECT_TRUE(bats == 0 || spawns == 0);
        groups[bats ? 2 : 14].insert(bats ? bats : spawns);
        eng::with<parent_Enemigo>([](parent_Enemigo& e) {
            if (!eq(e.IsBoss, 1)) {
                EXPECT_LE(eng::point_distance(e.x, e.y, 300, 200), 4);  // made there, moved for one frame
            }
        });
    }
    EXPECT_EQ(groups[2], (std::set<int>{5, 6, 7, 8}));
    EXPECT_EQ(groups[14], (std::set<int>{2, 3}));

    const struct {
        int fill;  // enemies before the firing, the boss included
        bool summons;
    } cases[] = {{9, true}, {10, false}, {12, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        clear_summons();
        fill_to(c.fill);
        b->teleport_toggle = 1;
        b->alarm[4] = 1;
        b->x = 300;
        b->y = 200;
        eng::audio_stop_sound(snd::sndUseItem);
        frame();
        EXPECT_FALSE(eq(b->x, 300) && eq(b->y, 200));
        EXPECT_EQ(enemies() > c.fill, c.summons);
        EXPECT_TRUE(eng::audio_is_playing(snd::sndUseItem));
    }
    // The firing between two teleports plays it too.
    eng::audio_stop_sound(snd::sndUseItem);
    b->alarm[4] = 1;
    frame();
    EXPECT_TRUE(eng::audio_is_playing(snd::sndUseItem));
}

// The Shadow Slime darkens the room's ambient layer two frames after its creation, and the darkness stays
// after its death; a room without the layer stays as it is.
TEST_F(Specials, ShadowSlimeDarkensItsRoomForGood) {
    ChargerBoss* lone = boss(11);  // no ambient layer in this room: nothing to darken, nothing breaks
    frames(3);
    eng::instance_destroy(lone);
    auto* ambient = eng::instance_create<control_Ambiental>(0, 0);
    ChargerBoss* b = boss(11);
    frame();
    EXPECT_EQ(ambient->Alpha, 0);
    frame();
    EXPECT_EQ(ambient->Alpha, obj_Jefe_ShadowSlime::kDarkness);
    EXPECT_EQ(of_id(2) + of_id(14), 0);  // its teleports bring nothing
    eng::instance_destroy(b);
    frames(60);
    EXPECT_EQ(ambient->Alpha, obj_Jefe_ShadowSlime::kDarkness);
}

// The White Slime comes as three, each with the catalogue's numbers for boss 8 and the stronger push; a
// death either leaves the group smaller or brings one that tops it up to three again, also at the last
// death (the dying one no longer counts).
TEST_F(Specials, WhiteSlimeGroupAndItsReplacements) {
    floor().Dungeon_Boss = 3;
    boss(8, 300, 200);
    std::vector<parent_Jefe*> group = bosses();
    ASSERT_EQ(group.size(), 3u);
    for (parent_Jefe* b : group) {
        EXPECT_EQ(b->object_index, obj::obj_Jefe_WhiteSlime);
        EXPECT_EQ(b->ID, 8);
        EXPECT_EQ(b->HP, get_boss(8, BOSS_HP).num());
        EXPECT_EQ(b->Friccion_Entre_Entidades, 0.65);
        EXPECT_LE(std::abs(b->x - 300), 10);
        EXPECT_LE(std::abs(b->y - 200), 10);
    }
    EXPECT_EQ(floor().Dungeon_Boss, 3);

    // From `alive` White Slimes, one dies: the counts that may follow.
    const struct {
        int alive;
        std::set<size_t> after;
    } cases[] = {{3, {2, 3}}, {2, {1, 3}}, {1, {0, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alive);
        std::map<size_t, int> seen;
        for (int round = 0; round < 80; ++round) {
            floor().Dungeon_Boss = 8;  // the last death in the boss room cleared it
            // A plain creation makes the group of three, then it is cut down to `alive`.
            if (bosses().size() < size_t(c.alive)) eng::instance_create(300, 200, obj::obj_Jefe_WhiteSlime);
            while (bosses().size() > size_t(c.alive)) w->destroy(bosses().back(), false);
            ASSERT_EQ(bosses().size(), size_t(c.alive));
            eng::instance_destroy(bosses().front());
            ++seen[bosses().size()];
            EXPECT_TRUE(c.after.count(bosses().size())) << bosses().size();
            for (parent_Jefe* b : bosses()) EXPECT_EQ(b->ID, 8);
            clear_summons();
            eng::with<objExperienceOrb>([&](objExperienceOrb& o) { w->destroy(&o, false); });
            clear_effects();
        }
        // A quarter of the deaths bring one back.
        EXPECT_GT(seen[3], 5);
        EXPECT_GT(seen[size_t(c.alive - 1)], 40);
    }
}

// The Glow Slime's windows: dimmed for 300 frames, shining and healed by hits for the next 300, and so on;
// a weak shot in a window leaves it with more health, unless the player has the Glow Slime pet.
TEST_F(Specials, GlowSlimeWindowsAndAHitDuringOne) {
    auto* g = boss<obj_Jefe_GlowSlime>(10, 460, 300);
    const struct {
        int frame;
        double regenerating;
    } windows[] = {{1, 0}, {299, 0}, {300, 1}, {599, 1}, {600, 0}, {900, 1}};
    int at = 0;
    for (const auto& c : windows) {
        frames(c.frame - at);
        at = c.frame;
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(g->Regenerando, c.regenerating);
        EXPECT_EQ(g->sprite_index,
                  eq(c.regenerating, 1) ? spr::spr_Jefe_GlowSlime : spr::spr_Jefe_GlowSlime_Not);
    }
    ASSERT_TRUE(g->regenerating());

    auto shot = [&] {
        auto* s = w->create<obj_Jugador_Disparo>(g->x, g->y);
        s->targetListBased = 1;
        s->destroyable = 1;
        s->Pierce = 0;
        s->damageMultiplier = 1;
        s->Objetivos.clear();
        return s;
    };
    const struct {
        const char* name;
        bool window, pet;
        int change;  // sign of the health change of one weak hit
    } hits[] = {
        {"in a window", true, false, +1}, {"with the pet", true, true, -1}, {"outside", false, false, -1}};
    for (const auto& c : hits) {
        SCOPED_TRACE(c.name);
        g->Regenerando = c.window ? 1 : 0;
        player->Pet_Bonus_Boss_GlowSlime = c.pet ? 1 : 0;
        player->Fuerza = 1;
        g->HP = g->Max_HP / 2;
        const double before = g->HP;
        bullet_hit_enemy(*shot(), *g);
        EXPECT_EQ(g->HP > before ? 1 : -1, c.change) << g->HP - before;
        if (c.change > 0) {
            EXPECT_LT(g->HP, before + g->Max_HP * 0.025);
        }
    }
    // The heal stops at the maximum.
    player->Pet_Bonus_Boss_GlowSlime = 0;
    g->Regenerando = 1;
    g->HP = g->Max_HP;
    bullet_hit_enemy(*shot(), *g);
    EXPECT_LE(g->HP, g->Max_HP);
}

// The Aqua Slime regains 1 HP a frame while the player's box is more than 128 px from its own, with no
// wait for its spawn freeze, and never with the Aqua Slime pet; two Aqua Slimes each test their own gap
// while both auras sit on the first, and the auras go with the last Aqua Slime.
TEST_F(Specials, AquaSlimeRegeneratesAwayFromThePlayer) {
    auto* a = boss<obj_Jefe_AquaSlime>(9, 460, 300);
    a->move_speed = 0;  // it stands where it was made
    a->charge_timer = 1e9;
    ASSERT_EQ(eng::instance_number(obj::obj_Jefe_AquaSlime_Aura), 1);
    const struct {
        const char* name;
        double px, py;
        bool pet;
        double gained;  // over 30 frames from half health
    } cases[] = {
        {"far", 100, 100, false, 30},
        {"far, with the pet", 100, 100, true, 0},
        {"near", 400, 300, false, 0},
        {"centres 140 px apart, boxes nearer", 320, 300, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->x = c.px;
        player->y = c.py;
        player->Pet_Bonus_Boss_AquaSlime = c.pet ? 1 : 0;
        a->HP = a->Max_HP / 2;
        frames(30);
        EXPECT_EQ(a->HP - a->Max_HP / 2, c.gained);
    }
    // Left alone it comes back to full at 60 HP per second, with sparkles, and stops there.
    player->x = 100;
    player->y = 100;
    a->HP = a->Max_HP - 120;
    clear_effects();
    frames(60);
    EXPECT_EQ(a->HP, a->Max_HP - 60);
    int sparkles = 0;
    eng::with<fx_Sprite>([&](fx_Sprite& fx) {
        if (fx.sprite_index != spr::sprEnemySparkle) return;
        ++sparkles;
        EXPECT_LE(std::abs(fx.x - a->x), 14);
        EXPECT_LT(fx.depth, a->depth);  // just in front of it
    });
    EXPECT_GT(sparkles, 0);
    frames(90);
    EXPECT_EQ(a->HP, a->Max_HP);

    // A second Aqua Slime near the player: it does not heal while the far one does; both auras on the first.
    auto* b = boss<obj_Jefe_AquaSlime>(9, 130, 120);
    a->HP = b->HP = 100;
    frames(2);
    EXPECT_EQ(a->HP, 102);
    EXPECT_EQ(b->HP, 100);
    EXPECT_EQ(eng::instance_number(obj::obj_Jefe_AquaSlime_Aura), 2);
    eng::with<obj_Jefe_AquaSlime_Aura>([&](obj_Jefe_AquaSlime_Aura& aura) {
        EXPECT_EQ(aura.x, a->x);
        EXPECT_EQ(aura.y, a->y);
    });
    eng::instance_destroy(a);
    frame();
    eng::with<obj_Jefe_AquaSlime_Aura>([&](obj_Jefe_AquaSlime_Aura& aura) { EXPECT_NEAR(aura.x, b->x, 1); });
    eng::instance_destroy(b);
    frame();
    EXPECT_EQ(eng::instance_number(obj::obj_Jefe_AquaSlime_Aura), 0);
}

// Through a paused stretch their timers and their own work go on (the Black Slime's teleport, the Glow
// window, the darkness, the Aqua regeneration); only the movement base stands still. With no player the
// Aqua Slime does not heal.
TEST_F(Specials, APausedStretchKeepsTheirTimersGoing) {
    auto* ambient = eng::instance_create<control_Ambiental>(0, 0);
    player->x = 100;
    player->y = 100;
    global.Pausado = 1;
    auto* black = boss<obj_Jefe_RealBlackSlime>(6, 300, 200);
    auto* glow = boss<obj_Jefe_GlowSlime>(10, 460, 300);
    auto* aqua = boss<obj_Jefe_AquaSlime>(9, 460, 120);
    boss(11, 200, 250);
    aqua->HP = 10;
    glow->vx = 2;
    const double glow_x = glow->x;
    frames(300);
    EXPECT_EQ(glow->x, glow_x);  // not moved
    EXPECT_FALSE(eq(black->x, 300) && eq(black->y, 200));
    EXPECT_TRUE(glow->regenerating());
    EXPECT_EQ(ambient->Alpha, obj_Jefe_ShadowSlime::kDarkness);
    EXPECT_EQ(aqua->HP, std::min(310.0, aqua->Max_HP));
    global.Pausado = 0;

    no_player();
    aqua->HP = 10;
    frames(10);
    EXPECT_EQ(aqua->HP, 10);
}

}  // namespace
