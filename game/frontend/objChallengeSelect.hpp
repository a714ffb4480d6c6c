// A challenge card of the challenge select, made by its carousel: the open card, or the completed card with
// its stamp; in front it shows its number (#01 to #20) above it and, once completed, "COMPLETE!" below.
#pragma once
#include "frontend/select_card.hpp"
#include "objects.hpp"

namespace game {

class objChallengeSelect : public SelectCard {
public:
    TOWER_OBJECT(objChallengeSelect)
    void alarmEvent(int n) override;

protected:
    void draw_card(double dx, double dy, double scale) override;
};

// "#" and the challenge's number counted from 1, on two digits.
std::string challenge_number_label(double id);

}  // namespace game
