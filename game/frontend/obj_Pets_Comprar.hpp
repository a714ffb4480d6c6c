// The pets shop's level-up button, acting on the left press over it for the selected pet: a pet at level 1
// to 4 rises one level for 100 + 100 x its level coins; a locked pet, one at level 5 or a bank short of
// the price buzzes and changes nothing. Its picture and the line beside it follow the pet's level: locked
// (the defeats still needed), levels 1 to 4 (the price), level 5 (the highest level).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Pets_Comprar : public eng::Instance {
public:
    TOWER_OBJECT(obj_Pets_Comprar)
    obj_Pets_Comprar();
    void create() override;
    void leftPressed() override;
    void draw() override;
};

}  // namespace game
