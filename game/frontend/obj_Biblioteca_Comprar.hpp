// The item library's purchase button, acting on the left press over it for the selected item: a
// discovered item goes into the starting closet for 100 coins, an undiscovered one is unlocked for 50;
// without the coins it buzzes and nothing changes. Beside it, on a dark panel, what the purchase does and
// its price (red when the bank is short of it, else green).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

constexpr double kClosetPrice = 100, kUnlockPrice = 50;

class obj_Biblioteca_Comprar : public eng::Instance {
public:
    TOWER_OBJECT(obj_Biblioteca_Comprar)
    obj_Biblioteca_Comprar();
    void create() override;
    void leftPressed() override;
    void mouseEnter() override { image_index = 1; }
    void mouseLeave() override { image_index = 0; }
    void draw() override;
};

}  // namespace game
