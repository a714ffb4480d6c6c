// The player's special weapons in a small room: the laser and the finger's beams, the mini beam, the
// scythe, the static orb and the soul, the rockets, the fire spawner, the flying skull, the nova orb and the
// two damage areas, against enemies that stand still with known hit points, props and spikes, with
// scripted fire keys, stick values and a paused span.
#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/input/input.hpp"
#include "items/damage_areas.hpp"
#include "items/fxMiniLazer.hpp"
#include "items/objBulletOrb.hpp"
#include "items/objFleshSoul.hpp"
#include "items/obj_Jugador_Disparo_Estatico.hpp"
#include "items/obj_Jugador_Disparo_Finger.hpp"
#include "items/obj_Jugador_Disparo_Fuego.hpp"
#include "items/obj_Jugador_Disparo_Laser.hpp"
#include "items/obj_Jugador_Disparo_Scythe.hpp"
#include "items/obj_Jugador_Disparo_Skull.hpp"
#include "items/obj_Jugador_Rocket.hpp"
#include "items/weapon_art.hpp"
#include "player/player_fixture.hpp"

namespace playertest {
namespace {

using namespace game;

// Sticks whose values the test sets: no touch or pad moves them.
struct HeldFireStick : controlador_Disparo {
    void step() override {}
};
struct HeldMoveStick : controlador_Movimiento {
    void step() override {}
};

// Common ground for the weapon cases: begin() starts the run, enemy() sets a target, frames pass,
// and lost() tells the damage. With 1000 hit points a target outlives the hits, so the damage can
// be read as an exact sum.
class Weapons : public PlayerWorld {
protected:
    void register_more(eng::Registry& r) override {
        r.add<HeldFireStick>();
        r.add<HeldMoveStick>();
    }
    // A run holding `items`, one frame in so the player has read them.
    obj_Jugador* begin(std::vector<double> items = {0}) {
        // Looked up before the list is moved into start_run, after which it may be empty.
        const bool laser = std::find(items.begin(), items.end(), 122) != items.end();
        register_weapon_art();
        start_run(std::move(items));
        if (laser) p->Tipo_Municion = 47;  // what picking item 122 up sets
        p->Velocidad_H = p->Velocidad_V = 0;
        frame();
        return p;
    }
    TestEnemy* enemy(double x, double y, double hp = 1000) {
        auto* e = box<TestEnemy>(x, y);
        e->HP = e->Max_HP = hp;
        return e;
    }
    static double lost(const TestEnemy* e) { return e->Max_HP - e->HP; }
    void pause(bool on) { global.Pausado = on ? 1 : 0; }
};

// ---- Laser beam ----

TEST_F(Weapons, LaserFollowsItsOwnerThroughWallsAndHitsEveryFourFrames) {
    begin({0, 122});
    box<obj_Block>(360, 160);              // a wall on the line
    auto* far = enemy(500, 160);           // on the line beyond the wall
    auto* off = enemy(500, 120);           // beside it
    // The beam starts at x 312 and ends at 613, so this enemy at 622 stands 9 px out of reach.
    auto* beyond = enemy(312 + 310, 160);  // past the beam's 301 px
    p->fire(FireDir::Right);
    auto* beam = eng::instance_find<obj_Jugador_Disparo_Laser>(0);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->Parent, p->id);
    EXPECT_EQ(p->Laser_Direction, 0);
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmLaser], 60);
    frames(12);
    EXPECT_EQ(lost(off), 0);
    EXPECT_EQ(lost(beyond), 0);
    // Hit in frames 1, 5 and 9 (the flash of 4 set before each hit), 2 each.
    EXPECT_EQ(lost(far), 3 * 2);
    // The beam follows its owner.
    p->y = 126;
    const double before = lost(off);
    // Hits come four frames apart, so four frames are enough for one. The player was moved without
    // firing again.
    frames(4);
    EXPECT_GT(lost(off), before);
}

TEST_F(Weapons, LaserLivesTheRangeAndSixtyFramesAndHoldsThePlayersNextBeam) {
    begin({0, 122});
    p->fire(FireDir::Up);
    // The id is kept because the beam is gone by the last check, when its pointer may no longer be
    // valid.
    const double id = eng::instance_find<obj_Jugador_Disparo_Laser>(0)->id;
    p->fire(FireDir::Up);  // the beam timer runs: no second beam
    EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo_Laser>(), 1);
    frames(20);  // the range: its alarm 0 re-arms the player's beam timer
    // The shot set this timer to 60 and 20 frames have passed, so without the re-arming it would
    // read 40. The beam then has 60 frames left: it is still there after 20 + 59 = 79 and ends in
    // the 80th.
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmLaser], 60);
    frames(59);
    EXPECT_TRUE(live(id));
    frame();
    EXPECT_FALSE(live(id));
}

TEST_F(Weapons, ALaserOutlivingThePlayersBeamTimerLetsASecondBeamStart) {
    begin({0, 122});
    p->Caida_Disparo = 90;  // a range longer than the player's 60-frame beam timer
    auto* e = enemy(400, 166);
    p->fire(FireDir::Up);
    const double first = eng::instance_find<obj_Jugador_Disparo_Laser>(0)->id;
    // After 61 frames the player's timer has run out, while the beam's own alarm, set by the range
    // of 90, has not yet re-armed it. In that gap a new shot is accepted although the first beam
    // lives.
    frames(61);
    EXPECT_EQ(p->Laser_Direction, -1);
    // The owned beam now points along -1 plus its jitter: just below the right-hand direction.
    const double before = lost(e);
    frames(4);
    EXPECT_GT(lost(e), before);
    p->fire(FireDir::Left);
    EXPECT_TRUE(live(first));
    EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo_Laser>(), 2);
}

TEST_F(Weapons, WithTheLaserHeldTheNovaOrbAndTheSkullMakeBeams) {
    begin({0, 122, 325});
    p->fire(FireDir::Up);  // item 325 comes before the laser in the fire chain: an orb
    ASSERT_EQ(eng::instance_number<objBulletOrb>(), 1);
    EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo_Laser>(), 0);
    // The orb's first shot falls within these twelve frames, and with the laser as ammunition it
    // comes out as a beam.
    frames(12);
    EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo_Laser>(), 1);
    auto* e = enemy(200, 100);
    auto* k = w->create<obj_Jugador_Disparo_Skull>(100, 100);
    const double id = k->id;
    const int beams = eng::instance_number<obj_Jugador_Disparo_Laser>();
    // The limit of 200 frames lets a skull that does not end fail the next check instead of
    // hanging the test.
    for (int n = 0; n < 200 && live(id); ++n) frame();
    EXPECT_FALSE(live(id));
    EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo>(), 0);
    EXPECT_GT(eng::instance_number<obj_Jugador_Disparo_Laser>(), beams - 1) << "the skull's beam";
    EXPECT_GT(lost(e), 0) << e->x << "," << e->y;
}

TEST_F(Weapons, LaserWithoutOwnerStandsAlongItsSpawnAngle) {
    begin({0, 122});
    // The spawn angle of 270 points down the screen, at this enemy. The other one lies where a
    // beam that ignored the angle and pointed at 0 would strike.
    auto* below = enemy(292, 250);
    auto* right = enemy(420, 160);
    // The burst of a shot passes no object: a beam (the player's ammunition) with no owner.
    parent_Bullet* b = bullet_spawn(300, 160, 0, 0, 270);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->is(obj::obj_Jugador_Disparo_Laser));
    p->x = 100;
    frames(3);
    EXPECT_GT(lost(below), 0);
    EXPECT_EQ(lost(right), 0);
    frames(17);  // its alarm 0 still holds back the player's own beam
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmLaser], 60);
}

TEST_F(Weapons, BeamsSkipAFlashingEnemyAndKeepHittingWhilePaused) {
    begin({0, 122});
    auto* e = enemy(400, 160);
    e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 6;  // a standard shot's flash
    p->fire(FireDir::Right);
    // The flash of 6 keeps the beam off for five frames, and the hit comes in the sixth.
    frames(5);
    EXPECT_EQ(lost(e), 0);
    frame();
    EXPECT_GT(lost(e), 0);
    pause(true);
    const double before = lost(e);
    frames(8);
    EXPECT_GT(lost(e), before);
}

TEST_F(Weapons, BeamsBreakTheFirstPropAndWithThePickaxeTheFirstSpikes) {
    struct Case {
        const char* what;
        std::vector<double> items;
        bool spikes_broken;
    } cases[] = {{"plain", {0, 122}, false}, {"pickaxe", {0, 122, 53}, true}};
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A beam outlives its shot by many frames; one left from the case before would go on
        // breaking the new props.
        eng::with<obj_Jugador_Disparo_Laser>([](obj_Jugador_Disparo_Laser& l) { eng::instance_destroy(&l); });
        renew(c.items);
        p->Tipo_Municion = 47;
        frame();
        const double near = box<parent_Destruible>(360, 160)->id;
        const double far = box<parent_Destruible>(420, 160)->id;
        const double spikes = box<obj_Pinchos>(380, 200)->id;
        const double spikes2 = box<obj_Pinchos>(460, 200)->id;
        p->y = 208;  // the props' line is above; first the spikes' line
        p->fire(FireDir::Right);
        frame();
        EXPECT_EQ(live(spikes), !c.spikes_broken);
        EXPECT_TRUE(live(spikes2));
        // The same beam serves both lines: it follows the player up from the spikes to the props,
        // where it breaks the nearer one at 360 and leaves the one at 420.
        p->y = 168;
        frame();
        EXPECT_FALSE(live(near));
        EXPECT_TRUE(live(far));
        eng::with<parent_Destruible>([&](parent_Destruible& d) { w->destroy(&d, false); });
        eng::with<obj_Pinchos>([&](obj_Pinchos& d) { w->destroy(&d, false); });
    }
}

// ---- Finger and mini beam ----

TEST_F(Weapons, FingerAimsByTouchStickThenMoveStickThenFacing) {
    // In the stick rows the facing is 2, which alone would give 180, so an aim of 45 or 120 must
    // come from a stick. A device of -1 marks a stick that is not in use; with both at -1 the
    // facing decides.
    struct Case {
        const char* what;
        double fire_a, fire_dev, move_a, move_dev, facing;
        double aim;
    } cases[] = {
        {"fire stick touched", 45, 0, 120, 1, 2, 45}, {"fire stick by pad", 45, 99, 120, 1, 2, 45},
        {"move stick", 0, -1, 120, 1, 2, 120},        {"keyboard facing left", 0, -1, 0, -1, 2, 180},
        {"keyboard facing up", 0, -1, 0, -1, 3, 90},
    };
    begin({0, 500});
    auto* fire = controlador_Disparo::get();
    auto* move = controlador_Movimiento::get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fire->A = c.fire_a;
        fire->Device = c.fire_dev;
        move->A = c.move_a;
        move->Device = c.move_dev;
        p->image_Direction = c.facing;
        frame();
        auto* f = eng::instance_find<obj_Jugador_Disparo_Finger>(0);
        ASSERT_NE(f, nullptr);
        // Angulo2 may lie up to one degree above the aim, hence a range instead of an equality.
        EXPECT_GE(f->Angulo2, c.aim);
        EXPECT_LT(f->Angulo2, c.aim + 1);
    }
    eng::instance_destroy(fire);
    frame();
    // The facing is still 3 from the last case and would give about 90; with the fire stick gone
    // the aim is exactly 0.
    EXPECT_EQ(eng::instance_find<obj_Jugador_Disparo_Finger>(0)->Angulo2, 0);
}

TEST_F(Weapons, FingerTurnsWithInertiaAndADeadZoneAndHitsEveryTenFrames) {
    begin({0, 500});
    p->image_Direction = 1;  // facing right: aim 0
    frame();
    auto* f = eng::instance_find<obj_Jugador_Disparo_Finger>(0);
    ASSERT_NE(f, nullptr);
    f->Angulo = 3;  // within the dead zone: no turn
    frame();
    EXPECT_DOUBLE_EQ(f->Angulo, 3);
    // Aimed up from 0: the speed grows by 1 a frame, damped by 0.9.
    f->Angulo = 0;
    f->AnguloSPD = 0;
    p->image_Direction = 3;
    frame();
    // First frame: speed 0 + 1 = 1, angle 0 + 1 = 1, then the speed is damped to 0.9. Second
    // frame: speed 1.9, angle 1 + 1.9 = 2.9. Damping before the move would give 0.9 as the first
    // angle.
    EXPECT_DOUBLE_EQ(f->Angulo, 1);
    EXPECT_DOUBLE_EQ(f->AnguloSPD, 0.9);
    frame();
    EXPECT_DOUBLE_EQ(f->Angulo, 2.9);
    // On the line, an enemy is hit once every 10 frames.
    p->image_Direction = 1;
    f->Angulo = 0;
    f->AnguloSPD = 0;
    auto* e = enemy(420, 160);
    frames(25);
    // Three hits 10 frames apart fit into 25 frames, as in frames 1, 11 and 21, at 2 damage a hit.
    EXPECT_EQ(lost(e), 3 * 2);
    EXPECT_GT(e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 0);
}

TEST_F(Weapons, MiniBeamFadesOverTenFramesInFrontOfEverything) {
    begin();
    auto* m = eng::as<fxMiniLazer>(create_mini_lazer(10, 20, 110, 70));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->x1, 10);
    EXPECT_EQ(m->y2, 70);
    EXPECT_EQ(m->depth, -999);
    const double id = m->id;
    frames(9);
    EXPECT_TRUE(live(id));
    frame();
    EXPECT_FALSE(live(id));
}

// ---- Scythe ----

TEST_F(Weapons, ScytheSwingsOnceAFireKeyGivesItADirectionAndHitsEachEnemyOncePerSwing) {
    begin({0, 501});
    frame();
    auto* s = eng::instance_find<obj_Jugador_Disparo_Scythe>(0);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->attackSpeed, 19.55);
    EXPECT_DOUBLE_EQ(s->attackDelay, 9.55);
    EXPECT_EQ(s->My_Fuerza, 4);
    // A fire stick aimed at exactly 0 is no direction: no swing.
    controlador_Disparo::get()->Device = 99;
    frames(3);
    EXPECT_FALSE(s->swinging());
    EXPECT_EQ(s->Angulo, 0);
    controlador_Disparo::get()->Device = -1;
    auto* e = enemy(330, 160);
    hold(eng::vk::right);
    frame();
    // The right key gives 1 and not 0, because 0 stands for no direction and would start no swing.
    EXPECT_EQ(s->Angulo, 1);
    EXPECT_TRUE(s->swinging());
    EXPECT_DOUBLE_EQ(s->image_angle, 91);  // the sweep starts at Angulo + 90
    // With the frame above this makes 20, enough for the whole swing of 19.55. The next 12 cover
    // the pause of 9.55 and 20 more the second swing. A third would start after about 58 frames,
    // so two hits of 2 + 4 are counted.
    frames(19);
    EXPECT_EQ(lost(e), 2 + 4) << "one hit in the whole swing";
    frames(12);  // the pause after the swing clears the list; the held key swings again
    frames(20);
    EXPECT_EQ(lost(e), 2 * (2 + 4));
}

TEST_F(Weapons, ScytheKeysTurnARunningSwingAndItSwingsWhilePaused) {
    begin({0, 501});
    frame();
    auto* s = eng::instance_find<obj_Jugador_Disparo_Scythe>(0);
    pause(true);
    hold(eng::vk::up);
    frame();
    EXPECT_TRUE(s->swinging());
    EXPECT_EQ(s->Angulo, 90);
    // Up is let go before left is pressed, so the turn to 180 comes from left alone, while the
    // swing begun at 90 is still running.
    hold(eng::vk::up, false);
    hold(eng::vk::left);
    frame();
    EXPECT_EQ(s->Angulo, 180);
    auto* e = enemy(296, 160);  // left of the player
    frames(6);
    EXPECT_GT(lost(e), 0);
}

// ---- Static orb and soul ----

TEST_F(Weapons, StaticOrbIsPushedClampedAndStandsStillWhilePaused) {
    begin({0, 114});
    global.Jugador_Item_Usable = 114;
    frame();
    auto* o = eng::instance_find<obj_Jugador_Disparo_Estatico>(0);
    ASSERT_NE(o, nullptr);
    p->fire(FireDir::Right);
    EXPECT_DOUBLE_EQ(o->Velocidad_H, 0.5);
    for (int k = 0; k < 5; ++k) p->fire(FireDir::Down);
    frame();
    // Five pushes add up to 2.5 and are cut to 1. The cut comes after the damping by 0.95 that
    // turns 0.5 into 0.475; in the other order this speed would read 0.95.
    EXPECT_DOUBLE_EQ(o->Velocidad_V, 1) << "clamped to 1";
    EXPECT_NEAR(o->Velocidad_H, 0.475, 1e-9);
    pause(true);
    const double x = o->x, y = o->y, spin = o->Angulo_Rotacion;
    frames(5);
    EXPECT_EQ(o->x, x);
    EXPECT_EQ(o->y, y);
    EXPECT_EQ(o->Angulo_Rotacion, spin);
    pause(false);
    o->Velocidad_V = -1;
    o->y = 2;
    // At nearly 1 px a frame upward, three frames would carry the orb from 2 to below 0.
    frames(3);
    EXPECT_EQ(o->y, 0) << "held inside the view";
}

TEST_F(Weapons, StaticOrbHitsAgainTenFramesAfterItsLatestHit) {
    begin({0, 114});
    global.Jugador_Item_Usable = 114;
    frame();
    auto* o = eng::instance_find<obj_Jugador_Disparo_Estatico>(0);
    auto* e = enemy(o->x - 8, o->y - 8);
    frame();
    EXPECT_EQ(lost(e), 2);
    // The first hit fell one frame after the enemy was placed. Nine frames later the wait of ten
    // is not over; two more take in the second hit.
    frames(9);
    EXPECT_EQ(lost(e), 2);
    frames(2);
    EXPECT_EQ(lost(e), 4);
}

TEST_F(Weapons, StaticOrbGrowsToThreeRefillsTheChargeAndEasesBack) {
    begin({0, 114});
    global.Jugador_Item_Usable = 114;
    frame();
    auto* o = eng::instance_find<obj_Jugador_Disparo_Estatico>(0);
    p->Cargas_Max = 4;
    p->Cargas = 0;
    static_orb_expand();
    int n = 0;
    while (eng::eq(o->Expandir, 1) && n < 60) {
        frame();
        ++n;
    }
    EXPECT_EQ(o->Expandir, 0);
    // A growth step may carry the scale past 3, so the check is for at least 3.
    EXPECT_GE(o->image_xscale, 3);
    EXPECT_EQ(p->Cargas, 4);
    frames(80);
    EXPECT_NEAR(o->image_xscale, 1, 0.01);
}

TEST_F(Weapons, SoulTetherHitsWithoutKnockBackAndBreaksProps) {
    global.characterSelected = 10;
    begin();
    // Were the tether to apply this knock-back, the enemy would get a speed, so the check on vx
    // below depends on it being set.
    p->Knockback = 2;
    auto* s = w->create<objFleshSoul>(p->x, p->y);
    ASSERT_NE(s, nullptr);
    // Moved 100 px to the right of the player, so that the tether passes over the enemy at 40 and
    // the prop at 70.
    s->x = p->x + 100;
    s->y = p->y;
    auto* e = enemy(p->x + 40, p->y - 8);
    const double prop = box<parent_Destruible>(p->x + 70, p->y - 8)->id;
    frame();
    EXPECT_EQ(lost(e), 2);
    EXPECT_EQ(e->vx, 0) << "no knock-back";
    EXPECT_FALSE(live(prop));
    for (int k = 0; k < 6; ++k) p->fire(FireDir::Left);
    frame();
    EXPECT_DOUBLE_EQ(s->Velocidad_H, -1.5) << "clamped to 1.5";
}

// ---- Rockets ----

TEST_F(Weapons, RocketHitsEveryEnemyItTouchesOnceAndCostsOneRocket) {
    struct Case {
        std::vector<double> items;
        double multiplier;
    } cases[] = {{{0}, 2.5}, {{0, 252}, 5}};
    begin();
    for (const Case& c : cases) {
        renew(c.items);
        frame();
        p->Rockets = 3;
        auto* r = w->create<obj_Jugador_Rocket>(200, 160);
        EXPECT_EQ(r->damageMultiplier, c.multiplier);
        EXPECT_NE(r->netid, "-1");
        EXPECT_EQ(r->destroyable, 1);
        const double id = r->id;
        auto* a = enemy(196, 156);
        auto* b = enemy(200, 150);
        // Both enemies overlap the rocket, so this one frame hits both, for 2 * 2.5 = 5 each or 10
        // with item 252, yet the count falls by one, from 3 to 2.
        frame();
        EXPECT_FALSE(live(id));
        EXPECT_EQ(p->Rockets, 2);
        EXPECT_EQ(lost(a), 2 * c.multiplier);
        EXPECT_EQ(lost(b), 2 * c.multiplier);
        w->destroy(a, false);
        w->destroy(b, false);
    }
}

TEST_F(Weapons, RocketsLoopRoundThePlayerAndTurnToANewEnemy) {
    begin();
    auto* r = w->create<obj_Jugador_Rocket>(p->x + 40, p->y);
    double far = 0;
    for (int k = 0; k < 400; ++k) {
        frame();
        far = std::max(far, eng::point_distance(r->x, r->y, p->x, p->y));
    }
    EXPECT_LT(far, 160) << "it stays round the player";
    box<obj_Block>(r->x + 20, r->y - 8);  // walls do not stop it
    auto* e = enemy(p->x, p->y - 120);
    const double id = r->id;
    for (int k = 0; k < 400 && live(id); ++k) frame();
    EXPECT_FALSE(live(id));
    EXPECT_GT(lost(e), 0);
}

TEST_F(Weapons, PausedRocketFliesOnAlongItsHeadingWithoutHitting) {
    begin();
    auto* r = w->create<obj_Jugador_Rocket>(100, 100);
    frames(30);
    const double heading = r->direction, spd = r->speed;
    pause(true);
    // Placed 6 px ahead on the heading, in the path of the rocket. Equal direction and speed
    // before and after show that paused flight neither steers nor accelerates.
    auto* e = enemy(r->x + eng::lengthdir_x(6, heading) - 8, r->y + eng::lengthdir_y(6, heading) - 8);
    frames(10);
    EXPECT_EQ(r->direction, heading);
    EXPECT_TRUE(r->alive());
    EXPECT_EQ(lost(e), 0);
    EXPECT_GT(r->speed, 0);
    EXPECT_EQ(r->speed, spd);
}

// ---- Shot makers ----

TEST_F(Weapons, FireSpawnerBecomesAFireShotOneFrameLater) {
    struct Case {
        std::vector<double> items;
        double range;
    } cases[] = {{{0}, 20}, {{0, 276}, 60}};
    begin();
    for (const Case& c : cases) {
        renew(c.items);
        frame();
        auto* f = eng::as<obj_Jugador_Disparo_Fuego>(create_fire_shot(200, 200));
        ASSERT_NE(f, nullptr);
        f->dir = 90;
        f->vspeed = 2;
        frame();
        auto* s = eng::instance_find<obj_Jugador_Disparo>(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Fire, 1);
        // The spawner moves down at 2, but the shot takes the size of that speed and gets its
        // heading from dir: 90 is up, which gives -2 vertically and 0 sideways.
        EXPECT_NEAR(s->V_SPEED, -2, 1e-9);
        EXPECT_NEAR(s->H_SPEED, 0, 1e-9);
        EXPECT_EQ(s->Delay_Antes_De_Caer, c.range);
        EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo_Fuego>(), 0);
        w->destroy(s, false);
    }
}

TEST_F(Weapons, FlyingSkullStartsBackwardHomesAndBecomesAShot) {
    begin({0, 349});
    auto* e = enemy(312 + 100, 160);
    p->fire(FireDir::Right);
    auto* k = eng::instance_find<obj_Jugador_Disparo_Skull>(0);
    ASSERT_NE(k, nullptr);
    // A negative speed moves the skull against its own heading, so it first backs away from the
    // enemy it already has as target.
    EXPECT_EQ(k->speed, -5);
    EXPECT_EQ(k->target, e->id);
    const double id = k->id;
    bool shot = false;
    for (int n = 0; n < 200 && !shot; ++n) {
        frame();
        shot = !live(id);
    }
    EXPECT_TRUE(shot);
    frames(2);
    EXPECT_GT(lost(e), 0);
    // With no enemy left it ends.
    w->destroy(e, false);
    // Clears the cooldown left by the first shot, which could otherwise refuse the second.
    p->alarm[obj_Jugador::kAlarmCooldown] = -1;
    p->fire(FireDir::Right);
    frames(2);
    EXPECT_EQ(eng::instance_number<obj_Jugador_Disparo_Skull>(), 0);
}

TEST_F(Weapons, NovaOrbFiresEveryTenFramesTurningFortyDegreesAndItsTimersRunWhilePaused) {
    begin({0, 325});
    p->fire(FireDir::Up);
    auto* o = eng::instance_find<objBulletOrb>(0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->dir, 90);
    const double id = o->id;
    frames(21);
    // Two shots in 21 frames turn the orb by 2 * 40. A shot takes the angle before the turn is
    // added, so they leave at 0 and 40.
    EXPECT_EQ(o->rot, 80);
    std::vector<double> angles;
    eng::with<obj_Jugador_Disparo>([&](obj_Jugador_Disparo& s) { angles.push_back(s.LAngulo); });
    EXPECT_EQ(angles, (std::vector<double>{0, 40}));
    pause(true);
    const double y = o->y;
    frames(10);
    EXPECT_EQ(o->y, y);
    EXPECT_EQ(o->rot, 120) << "its shot timer is not held";
    // The pause is still on, so the orb ending within these frames shows that its lifetime is not
    // held either.
    frames(150);
    EXPECT_FALSE(live(id));
}

// ---- Damage areas ----

TEST_F(Weapons, ToxicAreaTicksThreeTimesSkippingFlashingEnemiesAndThroughThePause) {
    struct Case {
        std::vector<double> items;
        int life;
    } cases[] = {{{0}, 25}, {{0, 107}, 30}};
    begin();
    for (const Case& c : cases) {
        renew(c.items);
        frame();
        auto* near = enemy(210, 200);
        auto* flashing = enemy(190, 180);
        auto* far = enemy(260, 200);
        near->Immune = 1;  // ticks pass what shots cannot
        auto* a = w->create<objToxicArea>(200, 200);
        const double id = a->id;
        pause(true);
        // As long as the longer of the two lives, 30 frames, so that the flash covers the ticks.
        flashing->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 30;
        int n = 0;
        while (live(id) && n < 60) {
            frame();
            ++n;
        }
        // Item 107 lengthens the life from 25 to 30 frames, but the ticks stay at three of 1
        // damage each.
        EXPECT_EQ(n, c.life);
        EXPECT_EQ(lost(near), 3);
        EXPECT_EQ(lost(flashing), 0);
        EXPECT_EQ(lost(far), 0);
        // A tick that started the flash would make the area skip this enemy at its next tick.
        EXPECT_EQ(near->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], -1) << "no hurt flash";
        pause(false);
        for (auto* e : {near, flashing, far}) w->destroy(e, false);
    }
}

TEST_F(Weapons, AuraFollowsThePointerAndTicksFive) {
    begin({0, 504});
    auto* a = w->create<objCthulhuAura>(p->x, p->y);
    ASSERT_NE(a, nullptr);
    raw.pointer[0].gui_x = 100;
    raw.pointer[0].gui_y = 100;
    auto* e = enemy(92, 92);
    frames(60);
    EXPECT_NEAR(a->x, 100, 1);
    EXPECT_NEAR(a->y, 100, 1);
    // How many ticks land depends on when the aura arrives, so at least three are asked for; the
    // remainder of 0 shows that the damage came in fives.
    EXPECT_GE(lost(e), 5 * 3);
    EXPECT_EQ(std::fmod(lost(e), 5), 0);
}

}  // namespace
}  // namespace playertest
