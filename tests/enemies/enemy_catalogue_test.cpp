#include "enemies/enemy_catalogue.hpp"

#include <cmath>
#include <string>

#include "enemies/enemy_sprites.hpp"
#include "enemy_fixture.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;

struct TestCompanion : eng::Instance {
    TOWER_OBJECT(obj_LocalPlayer)
};

class EnemyCatalogue : public EnemyWorld {
protected:
    void SetUp() override {
        reg.add<TestCompanion>();
        EnemyWorld::SetUp();
    }
    void companions(int n) {
        for (int k = 0; k < n; ++k) w->create<TestCompanion>(0, 0);
    }
};

// Hit points and contact damage follow the difficulty, the floor's enemy level, the companions and, in the
// arcade arena, the round.
TEST_F(EnemyCatalogue, HitPointsAndDamageScaleToTheRun) {
    struct Case {
        double id, floor;
        const char* difficulty;
        int companions;
        bool arcade;
        double round;
        double hp, damage;
    };
    const Case cases[] = {
        {0, 1, "Normal", 0, false, 0, 3, 1},   // Skeleton, floor type 1
        {0, 6, "Normal", 0, false, 0, 15, 2},  // floor type 6: level 5
        {0, 6, "Hard", 1, false, 0, 90, 4},    // 6 x 3 x 2 x 2.5
        {0, 1, "Hard", 0, false, 0, 6, 2},
        {0, 1, "Insane", 0, false, 0, 15, 5},
        {0, 3, "Normal", 0, false, 0, 6, 2},  // level 2: damage held at 2
        {0, 3, "Insane", 0, false, 0, 30, 10},
        {0, 1, "Normal", 2, false, 0, 15, 1},    // each companion adds 2
        {30, 1, "Normal", 0, false, 0, 0.5, 1},  // not rounded
        {10, 1, "Normal", 0, false, 0, 6, 1},    // damage 0 still yields the ratio
        {10, 1, "Hard", 0, false, 0, 12, 2},
        {57, 16, "Normal", 0, false, 0, 24, 2},  // damage 2, level 6
        {0, 2, "Normal", 0, true, 22, 3, 3},     // arcade: round factor 1 up to 22, damage x floor(22 / 7)
        {0, 2, "Normal", 0, true, 23, 4.5, 3},   // then 0.5 more per round
        {0, 2, "Normal", 0, true, 13, 3, 1},
        {0, 2, "Normal", 0, true, 14, 3, 2},
        {0, 2, "Normal", 0, true, 20, 3, 2},
        {0, 2, "Normal", 0, true, 30, 15, 4},  // round 30: hit points x5, damage x4
        {0, 2, "Normal", 2, true, 1, 6, 1},    // any number of companions counts once there
    };
    control_Dungeon* d = floor;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.id)) + " floor " + std::to_string(int(c.floor)) + " " +
                     c.difficulty + " round " + std::to_string(int(c.round)));
        global.Mapa_Tipo = c.floor;
        global.Modo_Dificultad = c.difficulty;
        d->Ronda = c.round;
        go(c.arcade ? rm::room_Arcade : rm::room_Normal);
        eng::with(obj::obj_LocalPlayer, [](eng::Instance& i) { eng::instance_destroy(i); });
        companions(c.companions);
        EXPECT_DOUBLE_EQ(get_enemy(c.id, ENEMY_HP), c.hp);
        EXPECT_DOUBLE_EQ(get_enemy(c.id, ENEMY_DAMAGE), c.damage);
    }
}

TEST_F(EnemyCatalogue, ConstantFieldsOfTheKinds) {
    for (int id = 0; id < kEnemyKinds; ++id) {
        SCOPED_TRACE(id);
        double ai = get_enemy(id, ENEMY_AI);
        EXPECT_GE(ai, obj::obj_Skeleton);
        EXPECT_LE(ai, obj::obj_Mimic);
        EXPECT_EQ(get_enemy(id, ENEMY_COUNT), 12);
        // A kind that turns has four walking sprites and no body sprite; every other kind the reverse.
        bool turns = get_enemy(id, ENEMY_SPRITE_DOWN) >= 0;
        EXPECT_EQ(turns, enemy_spr::four_way(id));
        EXPECT_EQ(get_enemy(id, ENEMY_SPRITE) >= 0, !turns);
        EXPECT_GE(get_enemy(id, ENEMY_DEATH_SOUND), 0);
    }
    EXPECT_EQ(get_enemy(21, ENEMY_AI), obj::obj_Slime);
    EXPECT_EQ(get_enemy(5, ENEMY_SUMMONER), 6);
    EXPECT_EQ(get_enemy(5, ENEMY_SUMMON_TIME), 150);
    EXPECT_DOUBLE_EQ(get_enemy(5, ENEMY_FRICTION), 0.2);
    EXPECT_EQ(get_enemy(1, ENEMY_SUMMONER), -1);
    EXPECT_DOUBLE_EQ(get_enemy(1, ENEMY_FRICTION), 0.25);
    EXPECT_EQ(get_enemy(60, ENEMY_TELEPORT), 40000);
    EXPECT_EQ(get_enemy(44, ENEMY_IMMUNE), 1);
    EXPECT_EQ(get_enemy(39, ENEMY_ACTION_TIME), -1);
    EXPECT_EQ(get_enemy(40, ENEMY_ACTION_COLOR), 4235519);
    EXPECT_EQ(get_enemy(1, ENEMY_ACTION_COLOR), 16777215);
    EXPECT_EQ(get_enemy(13, ENEMY_PET), 12);
    EXPECT_EQ(get_enemy(8, ENEMY_PET), -1);
    EXPECT_EQ(get_enemy(14, ENEMY_BLOOD_COLOUR), eng::make_colour_rgb(20, 20, 20));
    // Ids outside the table: no pet, nothing to create, but the basic-enemy count holds for any id.
    EXPECT_EQ(get_enemy(74, ENEMY_PET), -1);
    EXPECT_EQ(get_enemy(-1, ENEMY_AI), -1);
    EXPECT_EQ(get_enemy(-1, ENEMY_COUNT), 12);
    EXPECT_EQ(get_enemy(2.5, ENEMY_AI), -1);
}

TEST_F(EnemyCatalogue, IdsAsTextAndDrawnFields) {
    EXPECT_EQ(get_enemy("12", ENEMY_AI), get_enemy(12, ENEMY_AI));
    EXPECT_DOUBLE_EQ(get_enemy("12", ENEMY_HP), get_enemy(12, ENEMY_HP));
    EXPECT_EQ(get_enemy("twelve", ENEMY_PET), -1);
    EXPECT_EQ(get_enemy("", ENEMY_AI), -1);
    // The ghost rival's speed and the multi-sound kinds are drawn at every call.
    bool differs = false;
    double first = get_enemy(65, ENEMY_SPEED);
    for (int k = 0; k < 20; ++k) {
        double v = get_enemy(65, ENEMY_SPEED);
        EXPECT_GE(v, 0.5);
        EXPECT_LT(v, 0.7);
        differs = differs || !eng::eq(v, first);
    }
    EXPECT_TRUE(differs);
    for (int id : {0, 23, 28, 35, 49, 65}) {
        SCOPED_TRACE(id);
        bool several = false;
        double s0 = get_enemy(id, ENEMY_DEATH_SOUND);
        for (int k = 0; k < 30; ++k) several = several || !eng::eq(get_enemy(id, ENEMY_DEATH_SOUND), s0);
        EXPECT_TRUE(several);
    }
}

}  // namespace

namespace {

// Every kind has a look of its own: a body that fills a fair part of its sprite, and no two kinds alike.
TEST(EnemyLooks, EveryKindHasADistinctLook) {
    std::vector<eng::Image> looks;
    for (int id = 0; id < game::kEnemyKinds; ++id) {
        looks.push_back(game::enemy_spr::paint_enemy_look(id));
        int opaque = 0;
        for (uint32_t c : looks.back().px) opaque += (c >> 24) > 0 ? 1 : 0;
        EXPECT_GT(opaque, int(looks.back().px.size() / 5)) << id;
    }
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            if (looks[a].w != looks[b].w) continue;
            int differ = 0;
            for (size_t k = 0; k < looks[a].px.size(); ++k)
                differ += looks[a].px[k] != looks[b].px[k] ? 1 : 0;
            EXPECT_GE(differ, 12) << a << " and " << b;
        }
}

}  // namespace
