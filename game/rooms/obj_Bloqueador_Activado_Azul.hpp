// A blue switch block at a layout cell's centre: it starts sunk and open, and switches with the red ones
// every 120 frames.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Bloqueador_Activado_Azul : public parent_Solid {
public:
    TOWER_OBJECT(obj_Bloqueador_Activado_Azul)
    void create() override;
    void fields(eng::Archive& a) override;

    double Abierto = 0;  // 1 raised, 0 sunk
    double pushed = 0;   // 1 once a shot has pushed it down for the rest of the visit
};

}  // namespace game
