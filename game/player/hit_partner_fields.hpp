// Fields of the hazards and proxies other issues build that the player's damage rule reads, under their
// owners' names. Each owning type takes this struct over as a base beside eng::Instance (the damage links
// find it with a type test) and uses the fields it has.
#pragma once
#include <string>

namespace game {

struct HitPartnerFields {
    double z = 0;       // objGiantSlimeBall: the ball's height above the floor
    double AI = -1;     // obj_Enemigo_Networking: the host enemy's behaviour type
    std::string netid;  // objJefePlanetSlimeMoon, obj_Enemigo_Networking
    virtual ~HitPartnerFields() = default;
};

}  // namespace game
