// A blue switch block at a layout cell's centre: it starts sunk and open, and switches with the red ones
// every 120 frames. It lies flat under what moves from the moment it starts to sink.
#pragma once
#include "objects.hpp"
#include "rooms/switch_block.hpp"

namespace game {

class obj_Bloqueador_Activado_Azul : public SwitchBlock {
public:
    TOWER_OBJECT(obj_Bloqueador_Activado_Azul)
    void create() override;

protected:
    bool lies_flat() const override;
};

}  // namespace game
