// The villain's crown. Dark (turned so by one special item), its touch also moves the run on to the next
// floor type at once; the fade made by the same touch then vanishes with the room, and the run goes on.
#pragma once
#include "loot/trophy.hpp"
#include "objects.hpp"

namespace game {

class objMurkmawCrown : public Trophy {
public:
    TOWER_OBJECT(objMurkmawCrown)
    objMurkmawCrown();

protected:
    double banner_id() const override { return 998; }
    void on_touch() override;
};

}  // namespace game
