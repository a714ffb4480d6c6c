// What a dead Fly Eye leaves: an eye that opens for one play of its animation, then closes into four
// lasers fixed where it lay, pointing right, up, left and down.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class objEnemigoLazerInvoke : public eng::Instance {
public:
    TOWER_OBJECT(objEnemigoLazerInvoke)

    void create() override;
    void animationEnd() override;
    void fields(eng::Archive& a) override;

    std::string netid;
};

}  // namespace game
