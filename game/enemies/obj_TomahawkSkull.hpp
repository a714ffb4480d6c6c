// The skull a Tomahawk or a Hardmahawk throws: it flies out along `Direction`, slows, turns and flies back
// to its thrower, which catches it. It dies with its thrower and stands still while the game is paused.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_TomahawkSkull : public eng::Instance {
public:
    TOWER_OBJECT(obj_TomahawkSkull)

    void create() override;
    void step() override;
    // The host tells the guests it is gone.
    void destroy() override;
    void fields(eng::Archive& a) override;

    double parent = eng::noone;
    double Velocidad = 0, Direction = 0;
    double Fuerza = 2;  // what a touch costs a local co-op companion: the main player's fixed cost
    std::string netid;
};

}  // namespace game
