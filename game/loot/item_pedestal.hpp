// The item pedestals: fixed stands that show one catalogue item bobbing above them and hand it over when
// the player steps onto them. Their offer lives on the floor controller (control_Dungeon), written back at
// every change, so a room entered again shows what is left. The members are in shop_pedestals.hpp (shop,
// health shop, god shop), reward_pedestals.hpp (boss reward, treasure room, mystery item, previous run's
// item, arcade and boss-rush rewards), obj_Cofre_Eleccion.hpp (the choice chest) and obj_Cofre_Pickup.hpp
// (the consumables stand, which shares the look and the labels but offers no catalogue item).
//
// Events every pedestal shares, in this order in its step:
//   1. nothing while the sliding room transition runs (the arcade and boss-rush rewards skip 1 and 2);
//   2. still hidden: it shows itself with the puff and sndChestAppears;
//   3. the sparkle while it shows frame 0;
//   4. its kind's take test (take_step).
// A tap on a pedestal holding an item opens the item information panel, except on the kinds that hide
// what they hold.
#pragma once
#include "engine/core/instance.hpp"
#include "loot/item_showcase.hpp"
#include "loot/reward_pedestal.hpp"

namespace game {

class ItemPedestal : public eng::Instance, public RewardPedestalFields {
public:
    static constexpr int kAlarmSparkle = 0, kAlarmLock = 1;
    static constexpr double kFrameFull = 0, kFrameEmpty = 1;
    static constexpr double kTakeGap = 2;  // px between the taker's box and the pedestal's

    void create() override;
    void step() override;
    void draw() override;
    void drawEnd() override;
    void leftPressed() override;
    void fields(eng::Archive& a) override;

    // The slot of the three shop kinds in the floor controller's arrays (0 to 2).
    double My_ID = 0;
    ItemIconBob bob;

protected:
    // The kind's own sprite (frame 0 with an offer, 1 empty).
    virtual int pedestal_sprite() const = 0;
    // The kind's take test and hand-over, step 4.
    virtual void take_step() = 0;
    // The label under the pedestal, drawn after its sprite.
    virtual void draw_label() {}
    // The icon above it; by default the offered item's, squashed and bobbing.
    virtual void draw_icon();
    // The arcade and boss-rush rewards neither wait for the transition nor appear.
    virtual bool skips_appearance() const { return false; }
    // The appearance's chime (the previous run's item does not stop it first).
    virtual void appear();
    // Whether a tap shows the item's information.
    virtual bool shows_info() const { return true; }

    // The standard take: ID handed over with its banner, the replaced active item (or nothing) offered in
    // its place and written to `slot`, frame 1. Answers whether a hand-over happened.
    bool standard_take(double gap, double* slot);
};

// The sparkle of a stand showing its first frame: one twinkle within 14 px, a depth unit in front of it,
// every 15, 15, 15, 20, 20 or 30 frames (its alarm `alarm_slot`).
void stand_sparkle(eng::Instance& stand, int alarm_slot);

}  // namespace game
