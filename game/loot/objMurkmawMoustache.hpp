// The villain's moustache. Taken in a daily run, it also pays the daily reward: 200 coins into the bank,
// once per day of the month.
#pragma once
#include "loot/trophy.hpp"
#include "objects.hpp"

namespace game {

class objMurkmawMoustache : public Trophy {
public:
    TOWER_OBJECT(objMurkmawMoustache)
    objMurkmawMoustache();

protected:
    double banner_id() const override { return 999; }
    void on_taken() override;
};

}  // namespace game
