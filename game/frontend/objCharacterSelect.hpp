// A character card of the character select: the character's portrait, animated while it is in front, a
// black silhouette while the character is locked. The card of character 9 is taken away while character 9
// is locked. In front it makes its character the selection and fills the info panel's six progress flags.
#pragma once
#include "frontend/select_card.hpp"
#include "objects.hpp"

namespace game {

class objCharacterSelect : public SelectCard {
public:
    TOWER_OBJECT(objCharacterSelect)
    void alarmEvent(int n) override;

protected:
    void on_selected() override;
    void draw_card(double dx, double dy, double scale) override;
};

}  // namespace game
