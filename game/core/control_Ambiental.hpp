// The ambient layer of a tower room: faint glowing motes drifting through it, a slowly shifting violet
// wash over the later floors Sigma and Portal at the best quality, and the darkness mask that leaves only a
// lit window of 96 x 96 pixels around the player. The darkness is normally off: it closes in near a shadow
// enemy and in the Shadow Slime's room (which sets Alpha), item 132 holds it shut, item 123 and the Shadow
// Slime pet hold it open.
//
// Made with each room of the floor grid and gone with it, so the darkness starts off in every room. Its
// creation reseeds the game's generator with the room's own seed and discards one draw.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"

namespace game {

class control_Ambiental : public eng::Instance {
public:
    TOWER_OBJECT(control_Ambiental)
    void create() override;
    void alarmEvent(int n) override;
    void roomEnd() override;
    void cleanUp() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double Alpha = 0;   // resting opacity of the darkness mask
    double Alpha2 = 0;  // its opacity now, eased toward its target each frame
    double dir = 0;     // phase of the colour wash in degrees
    int Bcolor1 = eng::make_colour_rgb(205, 0, 216);
    // The room-sized surface of the motes at quality 2, the particle system, its mote type and emitter
    // (bound to the running program: a restored room starts without motes).
    int surf = -1;
    int ps = -1, mote = -1, emitter = -1;

private:
    void free_resources();
};

}  // namespace game
