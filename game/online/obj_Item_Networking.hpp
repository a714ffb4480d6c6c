// A co-op guest's copy of one of the host's homing rockets or companions. A rocket's copy stands on each
// position "rocketPosition" gives, trails smoke and bursts when "rocketDestroyed" removes it; a companion's
// copy eases toward "cthulhuPosition" and stays where it was when no message comes.
//
// Events:
//   step     easing (a third of the way; a rocket all of it), depth -y; a rocket's smoke, 1 in 4 frames
//   destroy  a rocket: snd_Bomb, the burst, the camera shake, with item 249 a fire spawner
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Item_Networking : public eng::Instance {
public:
    TOWER_OBJECT(obj_Item_Networking)

    void create() override;
    void step() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    // A rocket's copy (made by "rocketPosition"), else a companion's.
    bool rocket() const;

    std::string netid = "-1";
    double x2 = 0, y2 = 0;
};

}  // namespace game
