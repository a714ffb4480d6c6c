// The caption of the boss introduction: the character's name, " VS " and the boss's name.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class transicion_Letras : public eng::Instance {
public:
    TOWER_OBJECT(transicion_Letras)
    static constexpr double kCaptionY = 60;

    // In white, centred on (room width / 2, 60), read anew every frame it is drawn.
    void draw() override;

    // The text: the character's name (current language), " VS ", the boss's English name.
    static std::string caption();
};

}  // namespace game
