// The Final Murkmaw (boss 98, the portal floor's king): the tower king with four phases. It opens with a
// Gigadusa and a Green Gigadusa at full strength, dashes once alone or below 750 hit points, calls Charge
// Slimes below 500 and, below 250, stops them and refills once to 500 with two Ghost Murkmaws.
#pragma once
#include "bosses/murkmaw_king.hpp"
#include "objects.hpp"

namespace game {

// The final forms' step and opening, shared by the Final and the Dark king.
class FinalMurkmawForm : public MurkmawKing {
public:
    static constexpr double kGhostMurkmaw = 20;  // boss id of the refill's pair

protected:
    void opening() override {}
    void late_opening() override;
    void advance_phases() override;
    bool crownless_in_basement() const override { return false; }
    // The two bosses of the opening.
    virtual double opening_boss(int k) const = 0;
};

class obj_Jefe_MurkmawFinal : public FinalMurkmawForm {
public:
    TOWER_OBJECT(obj_Jefe_MurkmawFinal)

protected:
    double opening_boss(int k) const override { return k == 0 ? 12 : 13; }
};

}  // namespace game
