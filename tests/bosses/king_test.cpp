// The Murkmaw kings' fight: the openings (the tower king's and the decoy's weakened sub-boss, the final
// forms' two full bosses), the king's numbers whatever the creator named, the phases and walking speeds by
// hit points and by who else lives, the dashes of phase 1 only, the Charge Slimes without an enemy cap, the
// final forms' single refill, and the decoy's quiet death.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "boss_fixture.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/obj_Jefe_DarkMurkmaw.hpp"
#include "bosses/obj_Jefe_Murkmaw.hpp"
#include "bosses/obj_Jefe_MurkmawFinal.hpp"
#include "bosses/obj_Jefe_NotMurkmaw.hpp"
#include "core/fx_Sprite.hpp"
#include "core/objGuts.hpp"
#include "core/save_file.hpp"
#include "enemies/enemy_spawn.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/store/ini.hpp"

namespace {

using namespace game;
using eng::eq;

class King : public bosstest::BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        start_run();
        go(rm::room_Jefe_Murkmaw);
        player->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player->x = 100;
        player->y = 300;
    }
    // The king as the room builder makes it: the floor's boss id named, the type made at the room centre.
    MurkmawKing* make(eng::ObjIndex type, double named) {
        floor().Dungeon_Boss = named;
        eng::Instance* i = eng::instance_create(eng::room_width() / 2, eng::room_height() / 2, type);
        return dynamic_cast<MurkmawKing*>(i);
    }
    // Every live enemy but the king.
    std::vector<parent_Enemigo*> others(const MurkmawKing* k) {
        std::vector<parent_Enemigo*> out;
        for (parent_Enemigo* e : enemies())
            if (e != k) out.push_back(e);
        return out;
    }
    // Everything else falls, and what their deaths let out.
    void kill_others(const MurkmawKing* k) {
        while (!others(k).empty())
            for (parent_Enemigo* e : others(k)) eng::instance_destroy(e);
    }
    static double pet_kills() {
        eng::ini_forget_cache();
        return save_read_pet_kills(40);
    }
    int charge_slimes() {
        int n = 0;
        for (parent_Enemigo* e : enemies())
            n += eq(e->ID, MurkmawKing::kChargeSlime) && eq(e->IsBoss, 0) ? 1 : 0;
        return n;
    }
    // Until nothing lives: a boss may leave enemies of its own behind (the Green Gigadusa's Skull Slimes).
    void clear_room() {
        for (int n = 0; n < 10 && !enemies().empty(); ++n) {
            for (parent_Enemigo* e : enemies()) eng::instance_destroy(e);
            frame();
        }
        ASSERT_TRUE(enemies().empty());
    }
};

// The king's numbers come from its own table, whatever the creator named and in any difficulty; the opening
// differs by type, and only the tower king moves the floor's boss id (to 99).
TEST_F(King, OpeningsAndTheKingsOwnNumbers) {
    global.Modo_Dificultad = "Hard";
    struct Case {
        eng::ObjIndex type;
        double named, floor_type;
        std::multiset<double> opening;  // empty: one random sub-boss at half strength
        double id_left;
        int sprite;
    } cases[] = {
        {obj::obj_Jefe_Murkmaw, 99, 6, {}, 99, spr::spr_Jefe_Murkmaw},
        {obj::obj_Jefe_Murkmaw, 99, 11, {}, 99, spr::spr_Jefe_MurkmawNoCrown},
        {obj::obj_Jefe_NotMurkmaw, 28, 3, {}, 28, spr::spr_Jefe_NotMurkmaw},
        {obj::obj_Jefe_MurkmawFinal, 98, 12, {12, 13}, 98, spr::spr_Jefe_MurkmawFinal},
        {obj::obj_Jefe_DarkMurkmaw, 101, 13, {7, 7}, 101, spr::spr_Jefe_DarkMurkmaw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        global.Mapa_Tipo = c.floor_type;
        MurkmawKing* k = make(c.type, c.named);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->ID, 99);
        EXPECT_EQ(k->HP, 1000);
        EXPECT_EQ(k->Max_HP, 1000);
        EXPECT_EQ(k->Fuerza, get_boss(99, BOSS_DAMAGE).num());
        EXPECT_EQ(k->Sonido_Muerte, 50);
        EXPECT_EQ(k->move_speed, 0.15);
        EXPECT_EQ(k->Color_Sangre, eng::make_colour_rgb(106, 190, 48));
        EXPECT_NEAR(k->Friccion_Entre_Entidades, 0.1, 1e-9);
        EXPECT_EQ(k->sprite_index, c.sprite);
        EXPECT_EQ(k->Ghosts, c.opening.empty() ? 0 : 1);
        EXPECT_EQ(floor().Dungeon_Boss, c.id_left);
        std::vector<parent_Enemigo*> opened = others(k);
        if (c.opening.empty()) {
            ASSERT_EQ(opened.size(), 1u);
            parent_Enemigo* sub = opened.front();
            EXPECT_EQ(sub->x, 320);
            EXPECT_EQ(sub->y, 180);
            EXPECT_EQ(sub->Max_HP, get_boss(sub->ID, BOSS_HP).num() / 2);
            EXPECT_EQ(sub->HP, sub->Max_HP);
            EXPECT_NEAR(sub->Friccion_Entre_Entidades, k->Friccion_Entre_Entidades, 1e-9);
        } else {
            std::multiset<double> ids;
            for (parent_Enemigo* b : opened) {
                ids.insert(b->ID);
                EXPECT_EQ(b->x, k->x);
                EXPECT_EQ(b->HP, get_boss(b->ID, BOSS_HP).num());  // full strength
                EXPECT_NEAR(b->Friccion_Entre_Entidades, 0.4, 1e-9);
            }
            EXPECT_EQ(ids, c.opening);
        }
        clear_room();
    }
}

// The sub-boss is one of the seven slimes, each as likely; a Blue Slime of floor type 6 in Normal has 405.
TEST_F(King, TheSubBossIsOneOfTheSevenSlimes) {
    global.Modo_Dificultad = "Normal";
    global.Mapa_Tipo = 6;
    std::map<double, int> seen;
    for (int n = 0; n < 140; ++n) {
        eng::random_set_seed(n);
        MurkmawKing* k = make(obj::obj_Jefe_Murkmaw, 99);
        parent_Enemigo* sub = others(k).front();
        seen[sub->ID] += 1;
        if (eq(sub->ID, 0)) {
            EXPECT_EQ(sub->HP, 405);
        }
        go(rm::room_Jefe_Murkmaw);  // the room entered anew: no deaths, nothing left over
    }
    std::set<double> ids;
    for (auto [id, count] : seen) {
        ids.insert(id);
        EXPECT_GT(count, 6) << id;
    }
    EXPECT_EQ(ids, (std::set<double>{0, 1, 2, 4, 5, 6, 7}));
}

// One step from a given state: the phase and walking speed reached. The step runs from the first frame on,
// inside the spawn freeze.
TEST_F(King, PhasesByHitPointsAndByWhoElseLives) {
    struct Case {
        const char* name;
        eng::ObjIndex type;
        bool others_live;
        int charge_slimes;  // more enemies besides the opening
        double hp;
        double fase, speed, hp_after;
    } cases[] = {
        {"king beside its sub-boss", obj::obj_Jefe_Murkmaw, true, 0, 500, 0, 0.15, 500},
        {"king below 500", obj::obj_Jefe_Murkmaw, true, 0, 499, 1, 0.3, 499},
        {"king alone", obj::obj_Jefe_Murkmaw, false, 0, 1000, 1, 0.3, 1000},
        {"king alone but for a Charge Slime", obj::obj_Jefe_Murkmaw, false, 1, 1000, 0, 0.15, 1000},
        {"king from 0 to 2 in one step", obj::obj_Jefe_Murkmaw, true, 0, 249, 2, 0.3, 249},
        {"decoy beside its sub-boss", obj::obj_Jefe_NotMurkmaw, true, 0, 1000, 1, 0.3, 1000},
        {"decoy below 250", obj::obj_Jefe_NotMurkmaw, true, 0, 200, 2, 0.3, 200},
        {"final beside its bosses", obj::obj_Jefe_MurkmawFinal, true, 0, 750, 0, 0.15, 750},
        {"final below 750", obj::obj_Jefe_MurkmawFinal, true, 0, 749, 1, 0.3, 749},
        {"final alone", obj::obj_Jefe_MurkmawFinal, false, 0, 1000, 1, 0.3, 1000},
        {"final below 500", obj::obj_Jefe_MurkmawFinal, true, 0, 499, 2, 0.3, 499},
        {"dark from 600 to 200: the refill", obj::obj_Jefe_DarkMurkmaw, true, 0, 200, 3, 0.3, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MurkmawKing* k = make(c.type, 99);
        if (!c.others_live) kill_others(k);
        for (int n = 0; n < c.charge_slimes; ++n) enemy_create(200, 200, MurkmawKing::kChargeSlime);
        const size_t before = others(k).size();
        k->HP = c.hp;
        frame();
        EXPECT_GT(k->alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE], 0);
        EXPECT_EQ(k->Fase, c.fase);
        EXPECT_NEAR(k->move_speed, c.speed, 1e-9);
        EXPECT_EQ(k->HP, c.hp_after);
        const bool summons = eq(c.fase, 2);
        EXPECT_EQ(k->Summoner, c.fase >= 2 ? 1 : -1);
        if (summons) {
            EXPECT_EQ(k->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 60);
        }
        if (eq(c.fase, 3)) {
            EXPECT_LE(k->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 0);
            EXPECT_EQ(k->Ghosts, 0);
            int ghosts = 0;
            for (parent_Enemigo* e : others(k)) ghosts += eq(e->ID, 20) ? 1 : 0;
            EXPECT_EQ(ghosts, 2);
            EXPECT_EQ(others(k).size(), before + 2);
            // A second fall below 250 changes nothing.
            k->HP = 100;
            frame();
            EXPECT_EQ(k->HP, 100);
            EXPECT_EQ(others(k).size(), before + 2);
        } else {
            EXPECT_EQ(others(k).size(), before);
        }
        clear_room();
    }
}

// Phase 0 walks and never winds up; phase 1 winds up and dashes at 5; in phase 2 a dash under way is no
// longer counted and the king only walks, calling Charge Slimes at it however many enemies live, until the
// final forms' last phase stops them.
TEST_F(King, DashesOnlyInPhaseOneAndSummonsWithoutACap) {
    MurkmawKing* k = make(obj::obj_Jefe_Murkmaw, 99);
    k->x = 560;
    k->y = 300;
    while (k->alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 0) frame();
    k->charge_timer = 10;
    frames(120);
    EXPECT_EQ(k->Fase, 0);
    EXPECT_EQ(k->charging, 0);
    EXPECT_LT(k->charge_timer, 0);  // counted down in every phase
    EXPECT_EQ(k->image_speed, 0.2);
    EXPECT_EQ(k->image_xscale, 1);  // the player is to its left

    kill_others(k);
    frame();
    EXPECT_EQ(k->Fase, 1);
    EXPECT_EQ(k->charging, ChargerBoss::kDash);  // the timer ran out long ago: the dash follows at once
    EXPECT_NEAR(std::hypot(k->vx, k->vy), 5, 0.1);

    frames(5);
    const double left = k->charging;
    k->HP = 240;
    frame();
    EXPECT_EQ(k->Fase, 2);
    frames(3);
    EXPECT_EQ(k->charging, left);  // no longer counted
    EXPECT_NE(k->move_x, 0);       // walking under the dash's slowing speed
    k->charge_timer = 10;
    for (int n = 0; n < 12; ++n) enemy_create(150 + 10 * n, 100, 0);
    const int slimes_before = int(eng::instance_number(obj::parent_Enemigo));
    frames(60 + 90 * 3);
    EXPECT_EQ(k->charging, left);
    EXPECT_GE(charge_slimes(), 4);  // every 45 to 90 frames from 60 on
    EXPECT_GT(int(eng::instance_number(obj::parent_Enemigo)), slimes_before);
    clear_room();

    // The final forms: no summons in phase 3.
    MurkmawKing* f = make(obj::obj_Jefe_MurkmawFinal, 98);
    f->HP = 400;
    frame();
    EXPECT_EQ(f->Fase, 2);
    frames(70);
    EXPECT_GE(f->alarm[parent_Enemigo::ENEMY_ALARM_SUMMON], 0);
    f->HP = 240;
    frame();
    EXPECT_EQ(f->Fase, 3);
    const int slimes = charge_slimes();
    EXPECT_GE(slimes, 1);
    frames(300);
    EXPECT_EQ(charge_slimes(), slimes);  // the ghosts call slimes of their own kind
}

// The decoy counts for pet 40 as the king does; while anything else lives it only vanishes, and the last one
// standing plays the boss's death effects in its arena without writing anything.
TEST_F(King, TheDecoysQuietDeath) {
    auto effects = [] {
        int splash = 0;
        eng::with<fx_Sprite>(
            [&](fx_Sprite& fx) { splash += fx.sprite_index == boss_splash_sprite(BossSplash::Red) ? 1 : 0; });
        return std::pair{splash, int(eng::instance_number(obj::objGuts))};
    };
    struct Case {
        const char* name;
        bool sub_alive;
        double id_left;
        bool effects;
    } cases[] = {{"beside its sub-boss", true, 28, false}, {"alone", false, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double kills = pet_kills();
        MurkmawKing* k = make(obj::obj_Jefe_NotMurkmaw, 28);
        ASSERT_EQ(floor().Dungeon_Boss, 28);
        if (!c.sub_alive) kill_others(k);
        frames(60);  // the sub-boss's own effects are over
        const auto [splash, guts] = effects();
        k->HP = 0;
        frame();
        EXPECT_FALSE(eng::instance_exists(obj::obj_Jefe_NotMurkmaw));
        EXPECT_EQ(floor().Dungeon_Boss, c.id_left);
        const auto [splash_after, guts_after] = effects();
        EXPECT_EQ(splash_after > splash, c.effects);
        EXPECT_EQ(guts_after > guts, c.effects);
        EXPECT_EQ(pet_kills(), kills + 1);
        EXPECT_EQ(save_read_trls(), 0);  // no victory
        clear_room();
    }
}

}  // namespace
