// The cutscene machinery every cutscene room shares: the room's timer and the two-tap skip
// (`objCutsceneGeneral`), the closing fade that leads on to the next room (`objCutsceneTransition`, made by
// `change_cutscene`), the opening fade at the room's start (`objCutsceneIntro`) and the music levels under
// both fades. The scenes themselves are in cutscene_scenes.hpp.
//
// Thresholds on summed steps follow the engine's one real-comparison rule: a value "reaches" a mark when it
// is past it or `eng::eq` to it, and "exceeds" a mark when it is past it and not `eng::eq` to it. So the
// closing fade (+0.01 a frame) changes the room on its 121st drawn frame, the opening fade (-0.1) is gone
// on its 10th, and a scene clock (+0.0035) reaches 1 on its 286th frame.
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// The room's timer in frames (500 for a room the cutscene table does not name).
int cutscene_timer(int room);
// Where a skip leads: the game-over screen from the five ending rooms, the title from every other.
int cutscene_skip_room(int room);
bool cutscene_is_ending(int room);
// The two threshold tests of the scenes (see above).
bool reaches(double value, double mark);
bool exceeds(double value, double mark);

class objCutsceneGeneral : public eng::Instance {
public:
    TOWER_OBJECT(objCutsceneGeneral)
    static constexpr int kSkipWindow = 180;

    // Alarm 0: the room's timer; alarm 1: the skip window (open while above 0).
    bool window_open() const { return alarm[1] > 0; }

    void create() override;
    void beginStep() override;
    void alarmEvent(int n) override;
    void step() override;
    void globalLeftReleased() override;
    void drawGui() override;
    void fields(eng::Archive& a) override;

private:
    void tap();
    double tapped = 0;  // 1 once this frame had a tap: one tap a frame, whatever its source
};

class objCutsceneTransition : public eng::Instance {
public:
    TOWER_OBJECT(objCutsceneTransition)
    double alpha = 0;
    double alphamax = 1.2;
    double spd = 0.01;
    double to = 1;  // 1 the next room, 0 the previous one

    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

class objCutsceneIntro : public eng::Instance {
public:
    TOWER_OBJECT(objCutsceneIntro)
    double alpha = 1;
    double spd = 0.1;

    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// Starts the closing fade: one objCutsceneTransition at the room's origin with its `to`; answers it.
objCutsceneTransition* change_cutscene(double to);

}  // namespace game
