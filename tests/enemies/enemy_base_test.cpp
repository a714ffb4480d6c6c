#include "enemy_fixture.hpp"
#include "engine/gfx/colour.hpp"

namespace {

using namespace game;
using enemytest::EnemyWorld;

class EnemyBase : public EnemyWorld {};

// A pause holds the summon, bleed, poison and hurt-flash timers where they stood; the frozen timer runs on.
TEST_F(EnemyBase, APauseHoldsTheTimersButTheFreeze) {
    make_player();
    parent_Enemigo* e = enemy(5);  // a Medusa: a summon timer
    e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 30;
    e->alarm[parent_Enemigo::ENEMY_ALARM_BLEED] = 50;
    e->alarm[parent_Enemigo::ENEMY_ALARM_POISON] = 55;
    e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN] = 100;
    const auto before = e->alarm;
    global.Pausado = 1;
    frames(40);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(e->alarm[size_t(k)], before[size_t(k)]) << "timer " << k;
    EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], 60);
    global.Pausado = 0;
    frame();
    EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 29);
}

TEST_F(EnemyBase, DiesAtTheBeginStepAfterItsHealthRunsOut) {
    make_player();
    parent_Enemigo* e = enemy(0);
    e->HP = 0;
    EXPECT_TRUE(e->alive());
    frame();
    EXPECT_FALSE(e->alive());
    EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, 1);
}

// Leaving view 0 is a death with its rewards in an ordinary room; the big room and the arenas keep them.
TEST_F(EnemyBase, EnemiesThatLeaveTheViewDieOutsideTheRoomsThatKeepThem) {
    for (int room : {rm::room_Normal, rm::room_Bigger, rm::room_Arcade, rm::room_BossRush}) {
        SCOPED_TRACE(room);
        go(room);
        make_player();
        w->view = eng::View{100, 50, 320, 180, true};
        parent_Enemigo* inside = enemy(0, 200, 100);
        parent_Enemigo* out = enemy(0, 100, 100);  // on the left edge
        double kills = global.DEBUG_ENEMIGOS_DERROTADOS;
        frame();
        EXPECT_TRUE(inside->alive());
        bool keeps = room == rm::room_Bigger || room == rm::room_Arcade;
        EXPECT_EQ(out->alive(), keeps);
        EXPECT_EQ(global.DEBUG_ENEMIGOS_DERROTADOS, kills + (keeps ? 0 : 1));
        eng::with(obj::parent_Enemigo, [&](eng::Instance& i) { w->destroy(&i, false); });
        eng::with(obj::obj_Jugador, [&](eng::Instance& i) { w->destroy(&i, false); });
    }
}

TEST_F(EnemyBase, BleedAndPoisonTickOncePerSecond) {
    parent_Enemigo* e = enemy(0);
    e->HP = e->Max_HP = 10;
    e->Sangrando = 3;
    e->alarm[parent_Enemigo::ENEMY_ALARM_BLEED] = 60;
    e->image_blend = 255;
    frames(59);
    EXPECT_DOUBLE_EQ(e->HP, 10);
    frame();
    EXPECT_DOUBLE_EQ(e->HP, 9);
    EXPECT_EQ(e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 4);
    frames(120);
    EXPECT_DOUBLE_EQ(e->HP, 7);
    EXPECT_EQ(e->Sangrando, 0);
    EXPECT_EQ(e->image_blend, eng::c_white);
    frames(120);
    EXPECT_DOUBLE_EQ(e->HP, 7);
}

// With item 81 touching enemies bite each other, then wait for their flash before the next bite.
TEST_F(EnemyBase, UnfriendlyEnemiesHurtEachOtherOncePerFlash) {
    make_player(500, 300);
    hold({81});
    parent_Enemigo* a = enemy(0, 200, 160);
    parent_Enemigo* b = enemy(0, 204, 160);
    a->HP = b->HP = 10;
    std::vector<double> hp;
    for (int k = 0; k < 5; ++k) {
        a->x = 200;
        b->x = 204;
        frame();
        hp.push_back(a->HP);
        EXPECT_DOUBLE_EQ(b->HP, a->HP);
    }
    EXPECT_EQ(hp, (std::vector<double>{9.5, 9.5, 9.5, 9.5, 9}));
}

TEST_F(EnemyBase, TheSadMaskHurtsEachEnemyOnceNearThePlayer) {
    make_player(200, 160);
    hold({61});
    parent_Enemigo* near = enemy(0, 230, 160);
    parent_Enemigo* far = enemy(0, 500, 300);
    near->HP = far->HP = 5;
    frames(3);
    EXPECT_DOUBLE_EQ(near->HP, 4);
    EXPECT_EQ(near->Sad_Hit, 1);
    EXPECT_DOUBLE_EQ(far->HP, 5);
}

// The orbiting friends: slot k at k x Friends_R / n degrees, so a single friend turns 2 degrees per frame,
// and every enemy it passes within 10 pixels loses half a point (then flashes).
TEST_F(EnemyBase, OrbitingFriendsBiteWhatTheyPass) {
    parent_Enemigo* owner = enemy(0, 200, 160);
    owner->visible = true;
    owner->Friends = {-1, 66};
    parent_Enemigo* victim = enemy(0, 220, 160);  // 20 pixels right: where the friend starts
    victim->HP = 10;
    w->view = eng::View{0, 0, 640, 360, true};
    frame();
    EXPECT_DOUBLE_EQ(owner->Friends_R, 4);
    EXPECT_DOUBLE_EQ(victim->HP, 9.5);
    frames(3);
    EXPECT_DOUBLE_EQ(victim->HP, 9.5);  // still flashing
}

}  // namespace
