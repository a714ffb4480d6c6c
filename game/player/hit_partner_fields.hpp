// Fields the player's damage rule reads on types of other folders (the planet slime's moon, a co-op guest's
// copy of a host enemy, obj_Enemigo_Networking), under their owners' names. Each owning type
// takes this struct as a base beside eng::Instance (the damage rule finds it with a type test) and uses the
// fields it has.
#pragma once
#include <string>

namespace game {

struct HitPartnerFields {
    double AI = -1;     // obj_Enemigo_Networking: the host enemy's behaviour type
    std::string netid;  // objJefePlanetSlimeMoon, obj_Enemigo_Networking
    virtual ~HitPartnerFields() = default;
};

}  // namespace game
