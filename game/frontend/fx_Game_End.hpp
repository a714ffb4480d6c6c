// The end-of-run fade: every run ends by making one. At once the input sticks and every enemy go; the view
// then stays clear for 200 drawn frames and goes black over 100 more. On the frame it is fully black it
// destroys itself, and its destruction does the end-of-run work: the list of held items for the game-over
// screen, the item carried into the next run, the removal of the run's lasting instances, the fate of the
// continue snapshot and the next room (an ending after a trophy, else the game-over screen).
//
// It belongs to the room it was made in: a room change before it is black removes it without that work
// (the dark crown's next floor and the sweeps of the pause menu rely on this).
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Game_End : public eng::Instance {
public:
    TOWER_OBJECT(fx_Game_End)

    double Alpha = -2;      // the fade's clock and opacity
    double Aumento = 0.01;  // added every drawn frame

    void create() override;
    void draw() override;
    void destroy() override;
    void fields(eng::Archive& a) override;
};

// The room after the fade: the ending of a trophy's floor type, or the game-over screen.
int run_end_next_room(double crown_taken, double floor_type);
// "-1|" followed by every held id above 0, each followed by "|".
std::string held_items_text(const std::vector<double>& held);

}  // namespace game
