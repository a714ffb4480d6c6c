// The Dark Murkmaw (boss 101, floor type 13's king): the Final Murkmaw's fight opened by two Yellow Slimes.
#pragma once
#include "bosses/obj_Jefe_MurkmawFinal.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_DarkMurkmaw : public FinalMurkmawForm {
public:
    TOWER_OBJECT(obj_Jefe_DarkMurkmaw)

protected:
    double opening_boss(int) const override { return 7; }
};

}  // namespace game
