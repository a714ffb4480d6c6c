// Game types with their own behaviour switched off, for test worlds that only need them to stand there.
#pragma once
#include "dungeon/transitions.hpp"

namespace support {

// The sliding room transition as it stands while a test keeps it: it neither hides the player nor changes
// the room nor takes pictures; what waits for a slide to end sees one going on.
struct StillTransition : game::fxTransition2 {
    void create() override {}
    void alarmEvent(int) override {}
    void step() override {}
    void drawGui() override {}
    void cleanUp() override {}
};

}  // namespace support
