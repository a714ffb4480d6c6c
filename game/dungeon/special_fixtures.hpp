// The fixtures of the special rooms, placed in their rooms (fixed_rooms.cpp) and never made by code: the
// heart-room and choice-room controllers, the build changer and the repeat-floor marker (first visit of
// their cell only), the piggy bank between the run purse and the saved coin bank "MG", the start room's
// closet that keeps one active item in "A" from run to run, the tip sign, and the rush room's controller
// (four item chests, then three rush bosses behind shut doors).
#pragma once
#include "engine/core/instance.hpp"
#include "engine/core/registry.hpp"
#include "loot/item_showcase.hpp"
#include "objects.hpp"

namespace game {

// Whether the player's cell of the floor grid is marked visited (0 during the first visit's creation).
bool current_cell_visited();

class sala_Heal_Control : public eng::Instance {
public:
    TOWER_OBJECT(sala_Heal_Control)
    static constexpr int kHearts = 10;
    static constexpr double kMinX = 228, kMaxX = 396, kMinY = 132, kMaxY = 204;
    void create() override;
    void draw() override {}
};

class sala_Eleccion_Control : public eng::Instance {
public:
    TOWER_OBJECT(sala_Eleccion_Control)
    void create() override;
    void draw() override {}
};

// The build changer and the repeat-floor marker share their creation (smoke, removed in a visited cell)
// and are touched by the player through their own collision event.
class OneVisitFixture : public eng::Instance {
public:
    void create() override;
    void onPlayer();

protected:
    virtual void touched() = 0;
    virtual int fixture_sprite() const = 0;
};

class objBuildChanger : public OneVisitFixture {
public:
    TOWER_OBJECT(objBuildChanger)

protected:
    void touched() override;
    int fixture_sprite() const override;
};

class objRepeatRoom : public OneVisitFixture {
public:
    TOWER_OBJECT(objRepeatRoom)

protected:
    void touched() override;
    int fixture_sprite() const override;
};

class objPiggyBank : public eng::Instance {
public:
    TOWER_OBJECT(objPiggyBank)
    static constexpr int kAlarmDeposit = 0, kAlarmFlash = 1;
    static constexpr double kDepositFrames = 60, kFlashFrames = 15, kSquash = 1.5, kSquashBack = 0.07;
    void create() override;
    void step() override;
    void endStep() override;
    void draw() override;
    void fields(eng::Archive& a) override;
    // The player overlapping it this frame; a standard shot touching it.
    void onPlayer();
    void onShot(eng::Instance& shot);

    double xs = 1, ys = 1;  // the squash
};

class obj_Armario : public eng::Instance {
public:
    TOWER_OBJECT(obj_Armario)
    static constexpr int kAlarmSparkle = 0;
    static constexpr double kReach = 10, kTakeLockout = 60;
    void create() override;
    void step() override;
    void drawEnd() override;
    void fields(eng::Archive& a) override;

    double ID = -1;
    ItemIconBob bob;
};

class objTipster : public eng::Instance {
public:
    TOWER_OBJECT(objTipster)
    void create() override;
};

class control_RushRoom : public eng::Instance {
public:
    TOWER_OBJECT(control_RushRoom)
    static constexpr int kAlarmBosses = 0, kBosses = 3;
    static constexpr double kBossFrames = 120, kChestGap = 24;
    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override {}
    void fields(eng::Archive& a) override;

    double spawned = 0, boss_can_spawn = 0;
};

// The fixtures' object types, their collision events and their pictures.
void register_fixture_objects(eng::Registry& reg);
void register_fixture_sprites();

}  // namespace game
