#include "enemies/enemy_death.hpp"

#include <string>

#include "core/save_file.hpp"
#include "dungeon/cells.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemy_fixture.hpp"
#include "engine/gfx/colour.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;
using enemytest::TestPlayer;

// The pickups a kill can drop, by type.
const eng::ObjIndex kLoot[] = {obj::obj_RedGem,     obj::obj_GreenGem,  obj::obj_BlueGem,
                               obj::obj_Moneda,     obj::obj_Salud,     obj::obj_ShieldHeart,
                               obj::obj_SkullHeart, obj::obj_TimeHeart, obj::obj_BatteryHeart,
                               obj::obj_Key,        obj::obj_PickupBomb};

class EnemyDeath : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        p = make_player(500, 300);
    }
    // One enemy of a kind killed where it stands.
    parent_Enemigo* kill(double id, std::function<void(parent_Enemigo&)> set = {}) {
        parent_Enemigo* e = enemy(id);
        if (set) set(*e);
        e->HP = 0;
        eng::instance_destroy(e);
        return e;
    }
    int loot() const {
        int n = made(obj::objCofreMini);
        for (eng::ObjIndex t : kLoot) n += made(t);
        return n;
    }
    TestPlayer* p = nullptr;
};

// The eleventh kill of a kind unlocks its pet; the counter goes on counting; a kind without a pet counts
// nothing.
TEST_F(EnemyDeath, KillCountersUnlockPetsOnTheEleventhKill) {
    for (int k = 0; k < 10; ++k) kill(0);  // the Skeleton unlocks pet 1
    EXPECT_EQ(save_read_pet_kills(1), 10);
    EXPECT_EQ(unlock_string_entry(save_read_pets_unlocked(), 1), 0);
    parent_Enemigo* eleventh = kill(0);
    EXPECT_EQ(eleventh->petAdded, 1);
    EXPECT_EQ(save_read_pet_kills(1), 11);
    EXPECT_EQ(unlock_string_entry(save_read_pets_unlocked(), 1), 1);
    EXPECT_EQ(unlock_string_entry(global.Pets_Desbloqueados, 1), 1);
    kill(0);
    EXPECT_EQ(save_read_pet_kills(1), 12);
    kill(8);  // no pet
    eng::ini_open(kSaveFile);
    EXPECT_EQ(eng::ini_read_real("S", "PUNC-1", -7), -7);
    eng::ini_close();
}

TEST_F(EnemyDeath, WithoutAPlayerOnlyTheKillCounterRuns) {
    w->destroy(p, false);
    kill(0);
    EXPECT_EQ(save_read_pet_kills(1), 1);
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, 0);
    EXPECT_EQ(made(obj::objExperienceOrb), 0);
}

TEST_F(EnemyDeath, ExperienceFollowsTheHealthLeft) {
    struct Case {
        const char* what;
        double id, hp;
        double noExp, no_drops;
        int orbs;
    } cases[] = {
        {"killed", 0, 0, 0, 0, 2},
        {"removed with 35 left", 0, 35, 0, 0, 3},
        {"removed with 5 left", 0, 5, 0, 0, 2},
        {"no experience", 0, 0, 1, 0, 0},
        {"no drops", 0, 0, 0, 1, 0},
        {"a smaller Minilode", 50, 0, 0, 0, 0},
        {"the smallest Minilode", 51, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int before = made(obj::objExperienceOrb);
        parent_Enemigo* e = enemy(c.id);
        e->HP = c.hp;
        e->noExp = c.noExp;
        e->no_drops = c.no_drops;
        eng::instance_destroy(e);
        EXPECT_EQ(made(obj::objExperienceOrb) - before, c.orbs);
    }
}

// Without items or pets: some loot on 12 % of kills, the floor's extra key once, extra bombs twice.
TEST_F(EnemyDeath, LootChancesOfOrdinaryKills) {
    const int n = 4000;
    for (int k = 0; k < n; ++k) kill(8);  // a kind without a pet: no save-file write per kill
    EXPECT_EQ(floor->keyDropped, 1);
    EXPECT_EQ(floor->bombDropped, 2);
    EXPECT_NEAR((loot() - 3) / double(n), 0.12, 0.015);
}

TEST_F(EnemyDeath, BonusMarkedEnemiesAlwaysPayThreeTimes) {
    const int n = 50;
    for (int k = 0; k < n; ++k) kill(1, [](parent_Enemigo& e) { e.bonus_marked = 1; });
    // Three payments of one kind every time, and the extra key and bombs, reached on every kill, are out.
    EXPECT_GE(loot(), 3 * n);
    EXPECT_LE(loot(), 3 * n + 3);
    EXPECT_EQ(floor->keyDropped, 1);
    EXPECT_EQ(floor->bombDropped, 2);
}

// With item 160 a kill still charges and counts but drops nothing, and the Mob Doctor never pays; in the
// boss cell nothing drops but the Mob Doctor still does.
TEST_F(EnemyDeath, TheHardWayAndTheBossCell) {
    global.Jugador_Item_Usable = 10;
    p->Cargas = 0;
    p->Cargas_Max = 10;
    hold({160, 152});
    p->Bonus_Mob_Doctor_Q = 10;
    for (int k = 0; k < 20; ++k) kill(1, [](parent_Enemigo& e) { e.bonus_marked = 1; });
    EXPECT_EQ(p->Cargas, 10);
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, 20);
    EXPECT_EQ(made(obj::objExperienceOrb), 0);
    EXPECT_EQ(loot(), 0);
    EXPECT_EQ(save_read_pet_kills(0), 20);

    hold({152});
    floor->Dungeon[0][0] = CELL_BOSS;
    global.Posicion_i = global.Posicion_j = 0;
    p->Bonus_Mob_Doctor_Q = 0;
    for (int k = 0; k < 10; ++k) kill(1, [](parent_Enemigo& e) { e.bonus_marked = 1; });
    EXPECT_EQ(made(obj::objExperienceOrb), 0);
    EXPECT_EQ(loot() - made(obj::obj_Salud), 0);
    // The doctor's counter rose by one a kill and paid a heart whenever its roll came up.
    EXPECT_GE(made(obj::obj_Salud), 1);
    EXPECT_LT(p->Bonus_Mob_Doctor_Q, 10);
}

TEST_F(EnemyDeath, ItemsAndPetsOfTheKill) {
    global.Jugador_Item_Usable = 10;
    p->Cargas = 0;
    p->Cargas_Max = 99;
    p->HP = 2;
    p->HP_Max = 6;
    p->Bonus_HP_Leech = p->Bonus_HP_Leech_Max = 10;
    hold({242, 161, 101, 246});
    for (int k = 0; k < 10; ++k) kill(1);
    EXPECT_EQ(p->Cargas, 30);  // three charges a kill
    EXPECT_EQ(p->Fuerza_Temporal, 10);
    EXPECT_EQ(p->Rockets, 7);  // one a kill, seven at most
    EXPECT_EQ(p->HP, 3);       // the bat wing heals on every tenth kill
    EXPECT_EQ(p->Bonus_HP_Leech, 10);
}

// A blue champion leaves an ordinary copy of itself; a green one a lit bomb; an orange one three rockets.
TEST_F(EnemyDeath, ChampionsLeaveTheirGifts) {
    parent_Enemigo* blue = kill(12, [](parent_Enemigo& e) {
        e.champion_color = ChampionColor::Blue;
        e.champion_xscale = e.champion_yscale = 1.15;
    });
    std::vector<parent_Enemigo*> left = enemies();
    ASSERT_EQ(left.size(), 1u);
    parent_Enemigo* copy = left[0];
    EXPECT_EQ(copy->ID, 12);
    EXPECT_EQ(copy->champion_color, eng::c_white);
    EXPECT_DOUBLE_EQ(copy->xscale, 1);
    EXPECT_DOUBLE_EQ(copy->x, blue->x);
    EXPECT_DOUBLE_EQ(copy->Max_HP, get_enemy(12, ENEMY_HP));
    copy->HP = 0;
    eng::instance_destroy(copy);
    EXPECT_EQ(enemies().size(), 0u);

    kill(0, [](parent_Enemigo& e) { e.champion_color = ChampionColor::Green; });
    EXPECT_EQ(made(obj::objBomb), 1);
    kill(0, [](parent_Enemigo& e) { e.champion_color = ChampionColor::Orange; });
    EXPECT_EQ(p->Rockets, 3);
}

TEST_F(EnemyDeath, LeavingTheRoomIsNoDeath) {
    enemy(0);
    go(rm::room_Bigger);
    EXPECT_EQ(enemies().size(), 0u);
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, 0);
}

// The dying enemy takes its first whole entry out of the cell's pending list.
TEST_F(EnemyDeath, TheCellListLosesTheFirstEntryOfTheId) {
    global.Posicion_i = 3;
    global.Posicion_j = 4;
    floor->Dungeon_Enemigos[3][4] = "112|5|12|12|";
    kill(12);
    EXPECT_EQ(floor->Dungeon_Enemigos[3][4], "112|5|12|");
    floor->Dungeon_Enemigos[3][4] = "12|2|";
    kill(2);
    EXPECT_EQ(floor->Dungeon_Enemigos[3][4], "12|");
    kill(30);
    EXPECT_EQ(floor->Dungeon_Enemigos[3][4], "12|");
}

TEST_F(EnemyDeath, TheGuestsReplayOfADeath) {
    parent_Enemigo* at = enemy(1);
    global.Quality = 0;
    int effects = count(obj::fx_Sprite);
    EXPECT_EQ(enemy_perform_death_fx(1, *at), 0);
    EXPECT_EQ(count(obj::fx_Sprite), effects);
    global.Quality = 1;
    EXPECT_EQ(enemy_perform_death_fx(1, *at), 1);
    EXPECT_GT(count(obj::fx_Sprite), effects);
    EXPECT_GE(count(obj::objGuts), 6);
    // A boss proxy's replay reads the boss catalogue (every boss has the one boss death sound).
    EXPECT_EQ(enemy_perform_death_fx(99, *at, true), 1);
}

}  // namespace
