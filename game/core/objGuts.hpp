// A gib: a chunk on a still, random sub-image that slides on with the velocity its creator gave it until
// walls stop it, and vanishes at its timer (it is never stamped).
#pragma once
#include "core/objObject.hpp"
#include "objects.hpp"

namespace game {

class objGuts : public objObject {
public:
    TOWER_OBJECT(objGuts)

    objGuts();
    void create() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    int blood_colour = 0xFFFFFF;  // handed on by the dying enemy; does not change how the gib is drawn
};

}  // namespace game
