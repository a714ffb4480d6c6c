// The basement trapdoor of the first start room: it opens only after the tower's ruler has been beaten
// seven times in Normal mode, and only during the first stay in the first floor's start room. Taken, it
// skips the tower floors and leads to the first basement floor.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador;

class obj_Puerta_Subterraneo : public eng::Instance {
public:
    TOWER_OBJECT(obj_Puerta_Subterraneo)
    // Frames: 0 open, 1 to 7 closed (the wins still needed), 8 out of use here; frame 10 is drawn under
    // every state.
    static constexpr double kOpen = 0, kOutOfUse = 8, kUnderlay = 10;

    // The frame from the save file's win counter and the room, fixed; solid unless open.
    void create() override;
    // Once the fade-out of a touch is over: floor type 7.
    void step() override;
    // Leaving the start room in any way ends the trapdoor's use for the run.
    void roomEnd() override;
    void draw() override;
    void fields(eng::Archive& a) override;
    void onPlayer(obj_Jugador& player);

    double Warp = 0;

    // The frame a win count gives: 0 wins frame 7 ... 6 wins frame 1, more than 6 open.
    static double frame_for_wins(double wins);
};

}  // namespace game
