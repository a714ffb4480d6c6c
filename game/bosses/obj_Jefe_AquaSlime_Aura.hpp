// The Aqua Slime's aura (object 99, no parent): it follows the first Aqua Slime (so two Aqua Slimes' auras
// both sit on the older one), shown while that slime is shown, and draws the regeneration range as a cyan
// circle at half alpha, putting the drawing colour and alpha back afterwards. It goes once no Aqua Slime
// lives.
#pragma once
#include "engine/core/instance.hpp"
#include "engine/gfx/colour.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_AquaSlime_Aura : public eng::Instance {
public:
    TOWER_OBJECT(obj_Jefe_AquaSlime_Aura)
    static constexpr int kColour = eng::make_colour_rgb(0, 255, 255);
    static constexpr double kAlpha = 0.5;

    void create() override;
    void step() override;
    void draw() override;

private:
    // Onto the first Aqua Slime; false when none lives.
    bool follow();
};

}  // namespace game
