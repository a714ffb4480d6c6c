// The room set-up object that stands in every room of a floor that has doors. When the player arrives in
// a cell it makes the room what the cell asks for: it reseeds the generator so the room comes out the
// same on every visit, works out which sides of the cell have neighbours, picks and builds a layout of
// that door shape (in the fight rooms), creates the floor's boss in the boss cell and replays the room
// memory of the cell. One frame later (its alarm 0, before the room's Step events) it fills the room: the
// cell's enemies at spawn markers away from the player (chests instead in the secret cell, one boss
// instead on the Portal floor), the cell's enemy list emptied so no cell fills twice, and the doors
// switched on. It is the only thing that switches a room's doors on.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Room : public eng::Instance {
public:
    TOWER_OBJECT(control_Room)

    double Room_ID = -1;    // the layout built in this room; -1 none
    double type = 16;       // the cell's door shape, DOORS_U .. DOORS_UDL, 16 without any neighbour
    double spawn_done = 0;  // 1 once the spawn step has run

    static constexpr int kSpawnStep = 0;  // the alarm of the spawn step

    void create() override;
    void alarmEvent(int n) override;
    void step() override;
    void fields(eng::Archive& a) override;

private:
    void choose_layout();
    void floor_boss();
    void inside_mimic_boss_cell();
    void spawn_step();
    void arrival_rules();
    void fill_room(std::vector<eng::Instance*>& spawners);
};

// The door shape of the current cell from which of its four neighbours hold a room: DOORS_U .. DOORS_UDL,
// or 16 when none does.
double room_door_mask();

}  // namespace game
