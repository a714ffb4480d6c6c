// A one-shot sprite effect (create_effect): it ends at its lifetime timer or at the end of one pass of
// its animation, whichever comes first, and is not drawn while the game is paused.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Sprite : public eng::Instance {
public:
    TOWER_OBJECT(fx_Sprite)

    void create() override;
    void alarmEvent(int n) override;
    void animationEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // Some creators set these; they move nothing (only the engine's own speed and direction move an effect).
    double vx = 0, vy = 0;
};

}  // namespace game
