// The item chest: one catalogue item (or nothing) shown bobbing above it, maybe locked so that one key must
// be spent first. It is what the game makes whenever it drops a catalogue item into a room
// (create_chest_big). The player takes the item by walking into it; an active item held then stays in the
// chest in its place. Every room end records it in the room memory (kind 158, with its item and locked flag),
// full or empty.
//
// Events, as the rest of the game relies on them:
//   create       ID -1, unlocked, frame 0, hidden, its rest position and cell, a network id, the set-up
//                step one frame later (alarm 1)
//   alarmEvent   1 the set-up: frame 1 when empty; on the host of an online game "itemChestSpawn"
//   step         appearance, sparkle, pop-in, the take or unlock, hop, drift home; nothing while the
//                sliding room transition runs
//   roomEnd      the room-memory record
//   collisions   players push it 0.5 px; two chests push their rest positions apart
//   leftPressed  the item information panel of its item
//   draw         the shadow, then the chest (frame 2 while locked); drawEnd the item's icon
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "loot/chests.hpp"
#include "loot/item_showcase.hpp"
#include "objects.hpp"

namespace game {

class obj_Cofre_General : public eng::Instance, public ItemChestFields {
public:
    TOWER_OBJECT(obj_Cofre_General)

    static constexpr int kAlarmSparkle = 0, kAlarmSetUp = 1, kAlarmUnlocked = 2;
    static constexpr double kUnlockHold = 60;  // frames after an unlock before the item can be taken
    static constexpr double kTakeGap = 2;      // px between the taker's box and the chest's
    static constexpr double kFrameFull = 0, kFrameOpen = 1, kFrameLocked = 2;

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void roomEnd() override;
    void draw() override;
    void drawEnd() override;
    void leftPressed() override;
    void fields(eng::Archive& a) override;

    void onPlayer(eng::Instance& who);
    void onChest(obj_Cofre_General& other);

    // Spends one of the player's keys on a locked chest: unlocked, the item held back 60 frames; on the host
    // of an online game "itemChestOpen". False when it is not locked or there is no key.
    bool unlock();
    // Hands the item to the player: the active item it replaces stays in the chest (online the chest is left
    // empty); frame 1. In the rush room every item chest then vanishes.
    void take();

    std::string netid;
    double Posicion_i = -1, Posicion_j = -1;  // the floor cell it was made in
    double Xstart = 0, Ystart = 0;            // its rest position
    double xScale = 0.5, yScale = 0;          // the pop-in scales
    double Y = 0, vy = 0, g = 0.2;            // the hop
    double effect = 0;                        // 1 once the appearance has played outside a transition
    ItemIconBob bob;
};

}  // namespace game
