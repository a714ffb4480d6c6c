// The floor-decal keeper of a room: a ring of the most recent settled marks (blood, debris, casings),
// drawn every frame under everything that stands in the room. Settled effects and draw_to_floor write into
// it; a writer that finds no keeper makes one. At quality 2 the ring is also stamped, every frame, into a
// picture of the whole room that the cell keeps in global.destructionSurface for the rest of the floor, so
// a room shows its old marks again on a later visit.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_floorDetails : public eng::Instance {
public:
    TOWER_OBJECT(control_floorDetails)

    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // Writes one mark at slot d and moves d on, wrapping to 0 once slot dMax has been written. A settled
    // decal keeps no frame and no scale (it is drawn with frame 0 at scale 1).
    void record(int sprite, double x, double y, int colour, double alpha, double angle);
    // The same with the frame and scales kept, for draw_to_floor.
    void record_ext(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                    int colour, double alpha);

    double d = 0;
    double dMax = 10;  // the highest slot: 10 + 45 x quality when the keeper is made
    std::vector<double> floorSprite, floorX, floorY, floorColor, floorAlpha, floorAngle;
    std::vector<double> floorFrame, floorXScale, floorYScale;
    double surf = -1;  // the current cell's picture; none until one exists

private:
    void draw_ring() const;
};

// The room's keeper, made at (0, 0) when the room has none.
control_floorDetails* floor_details();

// Leaves a lasting mark of the sprite on the floor of the current room, drawn with every given value under
// the room's objects, at once and without leaving an object behind.
void draw_to_floor(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                   int colour, double alpha);

// A floor start: every cell's picture is released and the grid names none (-1).
void release_floor_surfaces();

}  // namespace game
