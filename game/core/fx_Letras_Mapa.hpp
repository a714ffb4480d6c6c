// The big two-line title banner on the interface layer (a floor's name, an item's name and description). It
// slides down from above the screen, lives 240 frames and outlives a change of room.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Letras_Mapa : public eng::Instance {
public:
    TOWER_OBJECT(fx_Letras_Mapa)

    fx_Letras_Mapa();
    void drawGui() override;
    void fields(eng::Archive& a) override;

    std::string Texto;      // title line, upper case
    std::string Sub_Texto;  // subtitle line, upper case
    double Alpha = 6;       // remaining life, falling by 0.025 per frame
};

}  // namespace game
