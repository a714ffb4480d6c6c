// The page button of the item library and the pets shop: a left release over it shows the next page at
// once (no fade-out, no first-run lock), the mouse wheel anywhere the next (up) or the previous (down)
// page, wrapping both ways. Its creation sets the run difficulty back to "Normal"; the screen's controller
// gives it its label from the first frame on.
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Biblioteca_Nuevo_Pagina : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Biblioteca_Nuevo_Pagina)
    obj_Biblioteca_Nuevo_Pagina();
    void create() override;
    void leftReleased() override;
    void mouseWheelUp() override;
    void mouseWheelDown() override;
};

}  // namespace game
