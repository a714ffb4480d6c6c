// A door in the middle of one side of a dungeon room. It shows whether a room lies beyond its side, locks
// the way into the treasure rooms, the shops and the boss cell, hides the way into or out of a secret room
// until the wall is blown open, stays shut while any enemy lives, and, once open, starts the move to the
// neighbouring cell when the player walks into it. Its decisions are taken on a tick of 60 frames; the
// squash of its picture and the reactions to the player and to explosions run every frame.
//
// Frames (states): 0 blank (before the set-up), 1 closed, 2 open, 3 wall segment (no room beyond, or a
// secret door not yet found), 5 secret door opened, 7 closed and unlocked (special looks only).
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

constexpr double DOOR_FRAME_BLANK = 0;
constexpr double DOOR_CLOSED = 1;
constexpr double DOOR_OPEN = 2;
constexpr double DOOR_WALL = 3;
constexpr double DOOR_SECRET_OPEN = 5;
constexpr double DOOR_CLOSED_UNLOCKED = 7;

class obj_Puerta : public parent_Solid {
public:
    TOWER_OBJECT(obj_Puerta)

    std::string Direccion;  // its side: "arriba", "abajo", "izquierda" or "derecha"
    double Activada = 0;    // 0 until the room's set-up is complete; the tick waits for it
    double islocked = -1;   // -1 undecided, 0 unlocked, 1 locked
    double secretroom = 0;  // 1 once known to lead into or out of a secret room
    double checker = 60, checker_max = 60;
    double xscale = 1, yscale = 1;  // squash, multiplied into the drawn scale
    double trapType = 0, trapActive = 0, spikes = 0, spike_dir = 1;

    static constexpr int kLockedFeedbackAlarm = 0;  // 120 frames in which the locked sounds do not repeat
    static constexpr int kTrapAlarm = 1;            // the spike trap's hold and rest

    void create() override;
    void step() override;
    void endStep() override;
    void draw() override;
    // DoorSetup: the first frame from the floor model.
    void userEvent(int n) override;
    void fields(eng::Archive& a) override;

    // Collision events, registered by object index.
    void onPlayer(eng::Instance& player);
    void onExplosion(eng::Instance& explosion);

    // Shows the door open (squash 1.3, frame 2, the opening sound): passable from the next tick.
    void open_now(bool squash = true);

private:
    void tick();
    void unlock_by_touch(double neighbour);
    void locked_feedback();
    void special_look(int look);
    void sparkle();
    void trap_tick();
};

// The door set-up a room's placed door runs right after its creation: no animation, no squash, not yet
// active, its side, then DoorSetup.
void door_setup(eng::Instance& door, const std::string& side);

// Every door of the room not showing a wall segment shuts (frame 1), with one slam sound per door. A shut
// door reopens only by its own tick, once no enemy lives.
void doors_shut_all();
// Every closed door (frame 1) shows open at once and becomes passable at its next tick (the door-opening
// active item); door_open does it to one door (a shot of "The Engineer").
void doors_open_all();
void door_open(eng::Instance& door);
// A door's side ("" for an instance that is no door of this type), and whether it leads into or out of a
// secret room (shots ring against such a door).
std::string door_side(const eng::Instance& door);
bool door_is_secret(const eng::Instance& door);

}  // namespace game
