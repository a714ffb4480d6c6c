// The pause map: while the pause menu is open it draws the whole 15 x 15 floor grid on the left of the
// interface layer, the visited rooms as tiles with their connections, icons for them and for the rooms next
// to them, every room at half strength once the floor's map is revealed, the player's position, and the
// run's seed under it. Its frame opens vertically when it appears. It has no input of its own; while it
// exists a gamepad moves the pointer between the pause buttons.
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Dungeon;

class obj_UI_Map : public eng::Instance {
public:
    TOWER_OBJECT(obj_UI_Map)

    double xScale = 1, yScale = 0;
    std::string seed_text;  // "SEED: "

    void create() override;
    void cleanUp() override;
    void endStep() override;
    void drawGui() override;
    void fields(eng::Archive& a) override;
};

// One drawing of the pause map's grid: a tile or an icon at a place, at an opacity.
struct PauseMapDrawing {
    int sprite = -1;
    double frame = 0;
    double x = 0, y = 0;
    double alpha = 1;
};
// The grid's drawings in drawing order (tiles, icons, big-room overlays, the player marker); empty in arcade
// mode. Drawings of opacity 0 are left out.
std::vector<PauseMapDrawing> pause_map_drawings(const control_Dungeon& d);
// The seed line's number: the run's first floor seed when its floors were taken in order.
double pause_map_seed();

}  // namespace game
