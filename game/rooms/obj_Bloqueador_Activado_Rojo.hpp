// A red switch block at a layout cell's centre: it starts raised and solid, and switches with the blue ones
// every 120 frames. It lies flat under what moves only while fully sunk (frame 4).
#pragma once
#include "objects.hpp"
#include "rooms/switch_block.hpp"

namespace game {

class obj_Bloqueador_Activado_Rojo : public SwitchBlock {
public:
    TOWER_OBJECT(obj_Bloqueador_Activado_Rojo)
    void create() override;

protected:
    bool lies_flat() const override;
};

}  // namespace game
