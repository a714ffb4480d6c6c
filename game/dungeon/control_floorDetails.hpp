// The floor-decal keeper of a room: a ring of the most recent settled marks (blood, debris, casings),
// drawn every frame under everything that stands in the room. Settled effects write into it; a writer that
// finds no keeper makes one.
//
// Stand-in: the ring, its size by quality and its drawing straight into the room. The per-cell surfaces
// that keep a room's marks for the rest of the floor belong to the dungeon's room flow.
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

    // Writes one mark at slot d and moves d on, wrapping to 0 once slot dMax has been written.
    void record(int sprite, double x, double y, int colour, double alpha, double angle);

    double d = 0;
    double dMax = 10;
    std::vector<double> floorSprite, floorX, floorY, floorColor, floorAlpha, floorAngle;
    double surf = -1;  // the current cell's surface; none in the stand-in
};

}  // namespace game
