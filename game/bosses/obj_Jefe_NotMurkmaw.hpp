// The decoy Not Murkmaw (boss 28, a tower boss of the floor pool): it looks and fights like the king with a
// sub-boss of its own, dashing from its first step. Its death records nothing: while anything else lives
// it only vanishes; the last one standing plays the boss's death effects with its own splash.
#pragma once
#include "bosses/murkmaw_king.hpp"
#include "objects.hpp"

namespace game {

class obj_Jefe_NotMurkmaw : public MurkmawKing {
public:
    TOWER_OBJECT(obj_Jefe_NotMurkmaw)

    void destroy() override;

protected:
    // The king's opening, with the floor's boss id put back as it was found.
    void opening() override;
    void advance_phases() override;
};

}  // namespace game
