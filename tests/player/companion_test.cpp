// The local co-op companion headless, with virtual pads: the join with one and two pads, the leave hold,
// the aim and item 139, bombs from the player's stock, the flying move, the hurts it passes to the player
// (the invulnerability window, items 277 and 285), paralysis under the pause, the blink, an unplugged pad.
#include "damage_fixture.hpp"
#include "frontend/character_catalogue.hpp"
#include "player/gamepad.hpp"
#include "player/obj_LocalPlayer.hpp"
#include "player_fixture.hpp"

namespace {

using game::FireDir;
using game::obj_LocalPlayer;
namespace gp = eng::gp;

// The time-stop burst as a plain box.
struct TestClockStop : eng::Instance {
    TOWER_OBJECT(obj_Enemy_ClockStop)
};

// The pad state in raw persists between frames: press(), aim() and move() only write to it, and
// the companion sees the change at the next frame(). A button or stick therefore stays held until
// the test releases it.
class Companion : public playertest::PlayerWorld {
protected:
    void register_more(eng::Registry& r) override { r.add<TestClockStop>(); }
    // Set by join() and not cleared when the companion is removed, so tests that expect a removal
    // count mates() and don't read this pointer.
    obj_LocalPlayer* mate = nullptr;
    // A run, pad 0 connected for the player and pad 1 driving a companion at (x, y).
    void join(double x = 200, double y = 100) {
        raw.pad[0].connected = raw.pad[1].connected = true;
        eng::input().begin_frame(raw);
        game::ensure_gamepad_controller();
        start_run();
        mate = w->create<obj_LocalPlayer>(x, y);
        mate->mask_index = kBox16;
        // The join hold is skipped: the companion is told its pad and the pad is marked as
        // assigned. Both are set because a release undoes both, which the leave test checks.
        mate->controlledBy = 1;
        game::gp_assign(1);
    }
    void press(int code, bool down = true) { raw.pad[1].down[code - gp::kFirstButton] = down; }
    // A negative v is up: (0, -1) fires with facing 3.
    void aim(double h, double v) {
        raw.pad[1].axis[gp::axisrh - gp::kFirstAxis] = h;
        raw.pad[1].axis[gp::axisrv - gp::kFirstAxis] = v;
    }
    void move(double h, double v) {
        raw.pad[1].axis[gp::axislh - gp::kFirstAxis] = h;
        raw.pad[1].axis[gp::axislv - gp::kFirstAxis] = v;
    }
    int mates() { return eng::instance_number(game::obj::obj_LocalPlayer); }
};

TEST_F(Companion, SetUpTakesTheCharactersSpritesAndNothingOfItsRules) {
    game::global.characterSelected = 3;
    join();
    const double hp = p->HP, bombs = p->bombs, keys = p->keys;
    EXPECT_EQ(mate->spr_Parado_Abajo, game::character_look(3).spr_Parado_Abajo);
    EXPECT_EQ(mate->sprite_index, int(mate->spr_Parado_Abajo));
    EXPECT_TRUE(mate->persistent);
    EXPECT_EQ(mate->sprWings, game::spr::sprWingsAngel);
    EXPECT_EQ(p->HP, hp);
    EXPECT_EQ(p->bombs, bombs);
    EXPECT_EQ(p->keys, keys);
}

TEST_F(Companion, LeaveHoldReleasesAfter240FramesAndABreakRestartsTheCount) {
    join();
    press(int(game::global.GP_PAUSE));
    frames(239);
    press(int(game::global.GP_PAUSE), false);
    frame();
    EXPECT_EQ(mate->despawn, 0);
    // The 239 frames held before the break must not count. If they did, the pad would be lost at
    // the start of this hold instead of at its frame 241.
    press(int(game::global.GP_PAUSE));
    frames(240);
    EXPECT_EQ(mate->controlledBy, 1) << "exactly 240 frames keep the pad";
    frame();
    EXPECT_EQ(mate->controlledBy, -1);
    EXPECT_FALSE(game::gp_check_assigned(1));
    EXPECT_EQ(mates(), 1);
    frame();
    EXPECT_EQ(mates(), 0) << "removed at the next frame";
}

TEST_F(Companion, AimByQuadrantBoundsFireNothingAndDrunkenFuryTurnsTheShot) {
    struct Case {
        const char* name;
        double h, v;
        bool drunk;
        int shots;
        double facing;  // the direction fired
    };
    // Sine and cosine of 45 degrees, which puts the stick exactly on the bound between two
    // quadrants, where no direction wins.
    const double d = 0.70710678;
    const Case cases[] = {
        {"up", 0, -1, false, 1, 3},
        {"left", -1, 0, false, 1, 2},
        {"45 degrees", d, -d, false, 0, 0},
        {"135 degrees", -d, -d, false, 0, 0},
        {"225 degrees", -d, d, false, 0, 0},
        {"315 degrees", d, d, false, 0, 0},
        {"drunk: down fires up", 0, 1, true, 1, 3},
        {"drunk: left fires right", -1, 0, true, 1, 1},
    };
    join();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 0 holds a 0, so the item goes in after it. The list is changed directly, so the
        // item cache has to be refreshed before the rule can see 139.
        held() = c.drunk ? std::vector<double>{0, 139} : std::vector<double>{0};
        p->refresh_item_cache();
        // Each case starts with no cooldown, facing or shots from the one before. A running alarm
        // 0 would hold back the shot, and an old shot would be counted as a new one.
        mate->alarm[0] = -1;
        mate->image_Direction = 0;
        mate->bulletShootAnimation = 0;
        eng::with(game::obj::obj_Jugador_Disparo, [](eng::Instance& s) { eng::instance_destroy(s); });
        frame();
        aim(c.h, c.v);
        frame();
        aim(0, 0);
        EXPECT_EQ(shots(), c.shots);
        // The bound cases give a facing of 0 only as a filler, for it is compared only when a shot
        // is expected.
        if (c.shots) {
            EXPECT_EQ(mate->image_Direction, c.facing);
            EXPECT_EQ(mate->bulletShootAnimation, 1);
        }
    }
}

TEST_F(Companion, ShotsUseThePlayersTypeSpeedAndTheHandSideFlipsAtEachCooldownEnd) {
    join();
    p->Tipo_Municion = game::obj::obj_Jugador_Disparo_Laser;
    p->Velocidad_Disparo = 4;
    aim(0, -1);
    frame();
    aim(0, 0);
    auto* shot = eng::instance_find<game::obj_Jugador_Disparo>(0);
    ASSERT_NE(shot, nullptr) << "the laser type is fired as the standard shot";
    EXPECT_EQ(shot->V_SPEED, -4);
    EXPECT_EQ(shot->x, mate->x + 3) << "hand side -1";
    EXPECT_GT(mate->alarm[0], 0);
    // The stick is back at the centre, so just one shot is fired and one cooldown ends within
    // these 20 frames, taking the hand side from -1 to 1.
    frames(20);
    EXPECT_EQ(mate->Disparo_Move, 1);
}

TEST_F(Companion, BombsComeFromThePlayersStock) {
    join();
    p->bombs = 1;
    press(int(game::global.GP_BOMB));
    frame();
    // The button is let go for a frame so that the second press is a new one. With the stock at 0
    // it must leave 0, not -1.
    press(int(game::global.GP_BOMB), false);
    frame();
    EXPECT_EQ(p->bombs, 0);
    press(int(game::global.GP_BOMB));
    frame();
    EXPECT_EQ(p->bombs, 0) << "none left: nothing";
    EXPECT_TRUE(net.sent.empty()) << "no co-op message";
}

TEST_F(Companion, FliesOverWaterAndBlocksButWallsStopIt) {
    join(100, 100);
    box<game::obj_Agua>(118, 100);
    box<game::obj_Bloqueador>(140, 100);
    game::obj_Block* wall = box<game::obj_Block>(200, 100);
    move(1, 0);
    frames(60);
    EXPECT_GT(mate->x, 170) << "over the water and the blocker";
    // The wall is at 200, so the companion may come no further than 184, where two boxes 16 wide
    // touch.
    EXPECT_LE(mate->x, wall->x - 16) << "stopped at the wall";
    // Flying over must not be done by leaving the water's own solid flag off, since other movers
    // share it.
    eng::with(game::obj::obj_Agua, [](eng::Instance& i) { EXPECT_TRUE(i.solid); });
    EXPECT_EQ(mate->image_Direction, 1);
    // Something lower in the room gets a smaller depth and is drawn in front: at y 100 the depth
    // is -108.
    EXPECT_EQ(mate->depth, -(mate->y + 8));
}

TEST_F(Companion, AnUnpluggedPadKeepsItsLastMoveUntilTheRecount) {
    join(100, 100);
    move(1, 0);
    frame();
    raw.pad[1].connected = false;
    const double x0 = mate->x;
    frames(20);
    EXPECT_GT(mate->x, x0) << "still moving right";
    frames(300);
    EXPECT_EQ(mates(), 0) << "released by the recount";
}

TEST_F(Companion, PausedItNeitherMovesNorCountsAndStandsAtThePlayerAfterARoomChange) {
    join(100, 100);
    game::global.Pausado = 1;
    move(1, 0);
    press(int(game::global.GP_PAUSE));
    frames(5);
    EXPECT_EQ(mate->x, 100);
    EXPECT_EQ(mate->despawn, 0);
    game::global.Pausado = 0;
    release_all();
    // The pads are marked as connected again after the release, so that the companion isn't
    // dropped as unplugged during the room change.
    raw.pad[0].connected = raw.pad[1].connected = true;
    go(game::rm::room_Normal);
    ASSERT_EQ(mates(), 1);
    EXPECT_EQ(mate->x, p->x);
    EXPECT_EQ(mate->y, p->y);
}

TEST_F(Companion, TimeStopParalysesItAlsoDuringAPause) {
    join(100, 100);
    game::global.Pausado = 1;
    auto* burst = box<TestClockStop>(100, 100);
    frame();
    EXPECT_EQ(mate->paralisis, 90);
    // The burst goes before the count is checked, because touching it again would renew the
    // paralysis. From 90, two unpaused frames leave 88, and one with pet 60 takes 2 more, leaving
    // 86.
    w->destroy(burst, false);
    game::global.Pausado = 0;
    move(1, 0);
    frames(2);
    EXPECT_EQ(mate->paralisis, 88);
    EXPECT_EQ(mate->x, 100) << "no move while paralysed";
    p->myPet = 60;
    frame();
    EXPECT_EQ(mate->paralisis, 86) << "twice as fast with pet 60";
}

TEST_F(Companion, BlinksInTheSameFramesAsThePlayer) {
    join(100, 100);
    p->alarm[game::obj_Jugador::kAlarmInvulnerable] = 60;
    int differ = 0, blinks = 0;
    double last = p->image_alpha;
    for (int k = 0; k < 60; ++k) {
        frame();
        differ += mate->image_alpha != p->image_alpha || mate->visible != p->visible;
        // Counts the changes of the player's alpha. Without it the test would also pass if neither
        // of the two blinked.
        blinks += p->image_alpha != last;
        last = p->image_alpha;
    }
    EXPECT_GT(blinks, 2);
    EXPECT_EQ(differ, 0);
}

// The hurts it passes to the player, with the real player's collisions and the enemy types.
class CompanionHurts : public damagetest::DamageWorld {
protected:
    obj_LocalPlayer* mate = nullptr;
    void SetUp() override {
        DamageWorld::SetUp();
        reset_player();
        mate = box<obj_LocalPlayer>(200, 100);
        // Not -1, the value of a released companion, which is removed at the next frame.
        mate->controlledBy = -2;  // no pad: it stands still
    }
};

TEST_F(CompanionHurts, TouchesCostThePlayerTwoPointsOutsideItsWindow) {
    struct Case {
        const char* name;
        eng::ObjIndex kind;
        std::vector<double> items;
        bool window;
        double lost;
    };
    const Case cases[] = {
        {"an enemy", damagetest::TestMob::kIndex, {}, false, 2},
        {"an enemy inside the window", damagetest::TestMob::kIndex, {}, true, 0},
        {"a blast", game::obj::objBombExplosion, {}, false, 2},
        {"a blast, one-frame bomb", game::obj::objBombExplosion, {277}, false, 0},
        {"a blast, heavy helmet", game::obj::objBombExplosion, {285}, false, 0},
        {"an enemy, heavy helmet", damagetest::TestMob::kIndex, {285}, false, 2},
        {"floor spikes do nothing", game::obj::obj_Pinchos_Suelo, {}, false, 0},
        {"spikes do nothing", game::obj::obj_Pinchos, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts health back to 6 and ends the window opened by the previous case's hit, which would
        // otherwise hide this one. It also keeps the player at (312, 168), far from the companion
        // at (200, 100), so that a loss can only come through the companion.
        reset_player();
        hold(c.items);
        p->refresh_item_cache();
        if (c.window) p->alarm[game::obj_Jugador::kAlarmInvulnerable] = 30;
        eng::Instance* h = w->create(mate->x, mate->y, c.kind);
        h->mask_index = h->sprite_index = kBox16;
        // With a Damage of 1, a loss of 0 shows that the companion ignores floor spikes, not that
        // these had no damage to give.
        if (auto* s = dynamic_cast<game::obj_Pinchos_Suelo*>(h)) s->Damage = 1;
        w->frame();
        // A touch that counts leaves 4 of the 6 points, so the loss is 2.
        EXPECT_EQ(6 - p->HP, c.lost);
        w->destroy(h, false);
        w->frame();
    }
}

}  // namespace
