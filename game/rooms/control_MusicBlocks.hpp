// The melody controller of a puzzle room: on the cell's first visit it draws a melody of three to seven
// tones, plays it on the musical blocks and listens for the player to repeat it; on later visits it is inert.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_MusicBlocks : public eng::Instance {
public:
    TOWER_OBJECT(control_MusicBlocks)
    void create() override;
    void fields(eng::Archive& a) override;

    std::string chain;         // the melody, tone digits
    std::string chain2 = "*";  // the player's entry so far; "*" = closed
    double pos = 1;            // 1-based position of the next tone to play
};

}  // namespace game
