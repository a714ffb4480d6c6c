#include <set>

#include "core/objEntity.hpp"
#include "enemies/arcade_rounds.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemy_fixture.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;

class EnemySpawn : public EnemyWorld {};

TEST_F(EnemySpawn, SpawnGrowsInFromAQuarterAndLoadsTheKind) {
    make_player();
    parent_Enemigo* e = spawn(200, 150, 12.0);
    ASSERT_NE(e, nullptr);
    auto* s = eng::as<obj_Skeleton>(e);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ID, 12);
    EXPECT_DOUBLE_EQ(s->xscale, 0.25);
    EXPECT_DOUBLE_EQ(s->HP, get_enemy(12, ENEMY_HP));
    EXPECT_DOUBLE_EQ(s->Friccion_Entre_Entidades, 0.4);
    EXPECT_EQ(s->sprite_index, int(get_enemy(12, ENEMY_SPRITE_DOWN)));
    EXPECT_FALSE(s->visible);  // hidden until its reveal
    frames(10);
    EXPECT_LT(s->xscale, 1);
    frame();
    EXPECT_DOUBLE_EQ(s->xscale, 1);  // 11 frames of 0.07
    EXPECT_TRUE(s->visible);

    // Inline creation stands at full size at once; an id given as text makes the same enemy.
    parent_Enemigo* full = enemy_create(100, 100, 18);
    ASSERT_NE(full, nullptr);
    EXPECT_DOUBLE_EQ(full->xscale, 1);
    parent_Enemigo* text = spawn(120, 100, std::string_view("12"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ID, 12);
    EXPECT_DOUBLE_EQ(text->Max_HP, s->Max_HP);
}

TEST_F(EnemySpawn, UnknownIdsMakeNothing) {
    EXPECT_EQ(spawn(100, 100, 80.0), nullptr);
    EXPECT_EQ(spawn(100, 100, std::string_view("bat")), nullptr);
    EXPECT_EQ(enemy_create(100, 100, -1), nullptr);
    EXPECT_EQ(count(obj::parent_Enemigo), 0);
}

// A kind whose own type is not in the world walks as the walker with its own numbers and look, while its AI
// still names its own type. The world here holds the base and the walker alone.
class EnemySpawnWalkerOnly : public EnemyWorld {
protected:
    void register_enemies() override {
        reg.add<parent_Enemigo, objEntity>();
        reg.add<obj_Skeleton, parent_Enemigo>();
    }
};

TEST_F(EnemySpawnWalkerOnly, KindsWithoutTheirTypeWalkAsTheWalker) {
    make_player();
    parent_Enemigo* e = spawn(200, 150, 21.0);  // Mother Slime, an obj_Slime
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->object_index, obj::obj_Skeleton);
    EXPECT_EQ(e->sprite_index, int(get_enemy(21, ENEMY_SPRITE)));
    EXPECT_DOUBLE_EQ(e->Max_HP, get_enemy(21, ENEMY_HP));
    frame();
    EXPECT_EQ(e->AI, obj::obj_Slime);
}

TEST_F(EnemySpawn, ChampionsTakeTheirKindsMultipliersAndAreHealed) {
    global.Modo_Challenge = 0;  // every enemy becomes a champion
    std::set<int> seen;
    for (int k = 0; k < 60; ++k) {
        parent_Enemigo* e = enemy(0);
        ASSERT_NE(e, nullptr);
        const double hp = e->Max_HP, str = e->Fuerza;
        e->HP = 1;
        mob_become_champion(*e);
        EXPECT_DOUBLE_EQ(e->champion_xscale, 1.15);
        EXPECT_DOUBLE_EQ(e->HP, e->Max_HP);
        double hp_x = 2, str_x = 1;
        switch (e->champion_color) {
            case ChampionColor::Red:
                hp_x = 4;
                break;
            case ChampionColor::Yellow:
            case ChampionColor::Orange:
            case ChampionColor::Fuchsia:
                str_x = 2;
                break;
            case ChampionColor::Green:
            case ChampionColor::Blue:
                break;
            default:
                ADD_FAILURE() << "not a champion colour: " << e->champion_color;
        }
        EXPECT_DOUBLE_EQ(e->Max_HP, hp * hp_x);
        EXPECT_DOUBLE_EQ(e->Fuerza, str * str_x);
        seen.insert(e->champion_color);
        eng::instance_destroy(e);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(EnemySpawn, ChampionChanceFollowsTheFloor) {
    global.Mapa_Tipo = 1;  // 6 %
    int champions = 0;
    for (int k = 0; k < 2000; ++k) {
        parent_Enemigo* e = enemy(0);
        mob_become_champion(*e);
        champions += e->champion_xscale > 1 ? 1 : 0;
        w->destroy(e, false);
    }
    EXPECT_NEAR(champions / 2000.0, 0.06, 0.015);
}

TEST_F(EnemySpawn, PriestslimeTest) {
    EXPECT_FALSE(priestslime_exists());
    parent_Enemigo* p = enemy(54);
    EXPECT_TRUE(priestslime_exists());
    eng::instance_destroy(p);
    EXPECT_FALSE(priestslime_exists());
}

TEST(ArcadeRounds, RoundsDrawFromTheirLists) {
    eng::random_set_seed(7);
    auto share = [](double round, double id) {
        int hits = 0;
        for (int k = 0; k < 3000; ++k) hits += eng::eq(get_arcade_enemy(round), id) ? 1 : 0;
        return hits / 3000.0;
    };
    EXPECT_NEAR(share(1, 10), 2.0 / 3, 0.03);
    EXPECT_NEAR(share(1, 8), 1.0 / 3, 0.03);
    EXPECT_NEAR(share(36, 22), 2.0 / 6, 0.03);
    EXPECT_EQ(get_arcade_enemy(0), 10);
    EXPECT_EQ(get_arcade_enemy(-3), 10);
    for (double r : {501.0, 900.0}) EXPECT_EQ(get_arcade_enemy(r), 599);
    // Rounds 39 to 500 go on with round 38's list: every spawn is a kind of the catalogue.
    for (double r : {38.0, 39.0, 40.0, 250.0, 500.0})
        for (int k = 0; k < 50; ++k) {
            double id = get_arcade_enemy(r);
            EXPECT_TRUE(eng::eq(id, 25) || eng::eq(id, 49) || eng::eq(id, 66) || eng::eq(id, 71))
                << r << ": " << id;
        }
    // Every entry of every round names a kind of the catalogue.
    for (int r = 0; r <= 500; ++r)
        for (int k = 0; k < 20; ++k) EXPECT_TRUE(enemy_kind_known(get_arcade_enemy(r))) << r;
}

}  // namespace
