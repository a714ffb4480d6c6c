// Game types with their own behaviour switched off, for test worlds that only need them to stand there.
#pragma once
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "dungeon/transitions.hpp"
#include "player/obj_Jugador.hpp"

namespace support {

// The floor controller with its fields and none of its duties: persistent from its start as the real one,
// it neither generates a floor nor keeps the floor-wide duties, nor marks cells at room start, nor draws the
// minimap; its grid and rules stay what the test sets. A fixture whose floor does more derives from it and
// adds only that.
struct StillFloor : game::control_Dungeon {
    void create() override { persistent = true; }
    void step() override {}
    void alarmEvent(int) override {}
    void roomStart() override {}
    void drawGui() override {}
};
// The same floor controller drawing its minimap (the run timer, the floor's name and the pause input read
// there), for worlds whose pictures or pause show it.
struct StillFloorShowingMap : StillFloor {
    void drawGui() override { game::control_Dungeon::drawGui(); }
};

// The sliding room transition as it stands while a test keeps it: it neither hides the player nor changes
// the room nor takes pictures; what waits for a slide to end sees one going on.
struct StillTransition : game::fxTransition2 {
    void create() override {}
    void alarmEvent(int) override {}
    void step() override {}
    void drawGui() override {}
    void cleanUp() override {}
};

// A door as it stands while a test keeps it: solid from its start as the real one, it neither ticks nor
// squashes nor takes its set-up from the floor, and it draws nothing; its frame stays what the test sets.
struct StillDoor : game::obj_Puerta {
    void create() override { solid = true; }
    void step() override {}
    void endStep() override {}
    void draw() override {}
    void userEvent(int) override {}
};

// The hero as it stands while a test keeps it: no run set-up, upkeep, timers, end of the run, room resets,
// drawing, fire or damage events, nor keys; its fields keep their defaults until the test sets them. A
// fixture whose player does more derives from it and adds only that.
struct StillPlayer : game::obj_Jugador {
    void create() override {}
    void step() override {}
    void alarmEvent(int) override {}
    void destroy() override {}
    void roomStart() override {}
    void draw() override {}
    void userEvent(int) override {}
    void keyPressed(int) override {}
};

}  // namespace support
