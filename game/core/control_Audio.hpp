// The music director of a run. One persistent instance, made in the run's start room, decides in every
// frame which music plays: the mode's theme, the floor's own track, the boss-key room's mini-boss fight and
// the crawling Skeleton King's theme; it silences the floor track while a boss fight runs and lowers the
// music under the short jingles. It keeps no state of its own: everything follows from the mode, the floor
// type, the room, the current cell and the sounds playing. Outside the rooms of a run it removes itself.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// A floor type's two tracks (floor types outside 1..16 take those of floor type 1).
struct FloorMusic {
    int floor_track, boss_track;
};
FloorMusic floor_music(double floor_type);

// Whether a room belongs to a run (the run's start room, every room of the floors, the boss introduction,
// the arcade and boss-rush arenas).
bool is_run_room(int room);

class control_Audio : public eng::Instance {
public:
    TOWER_OBJECT(control_Audio)
    void create() override;
    void roomStart() override;
    void step() override;
};

}  // namespace game
