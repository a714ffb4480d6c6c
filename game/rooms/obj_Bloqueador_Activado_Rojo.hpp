// A red switch block at a layout cell's centre: it starts raised and solid, and switches with the blue ones
// every 120 frames.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_Bloqueador_Activado_Rojo : public parent_Solid {
public:
    TOWER_OBJECT(obj_Bloqueador_Activado_Rojo)
    void create() override;
    void fields(eng::Archive& a) override;

    double Abierto = 1;  // 1 raised, 0 sunk
    double pushed = 0;   // 1 once a shot has pushed it down for the rest of the visit
};

}  // namespace game
