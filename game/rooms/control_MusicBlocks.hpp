// The melody controller of a puzzle room: on the cell's first visit it draws a melody of three to seven
// tones, plays it on the musical blocks and listens for the player to repeat it; on later visits it is inert.
//
// Events, as the rest of the game relies on them:
//   create   the melody (first visit only) and the open entry; the playback starts 60 frames later
//   alarm 0  the next tone of the playback: its sound once, every block of that tone sounds; 30 frames on
// The entry is open from the creation on (strikes during the playback count); a tone that leaves the entry
// no beginning of the melody clears it, the whole melody makes the big item chest and closes it ("*").
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_MusicBlocks : public eng::Instance {
public:
    TOWER_OBJECT(control_MusicBlocks)
    void create() override;
    void alarmEvent(int n) override;
    void fields(eng::Archive& a) override;

    static constexpr double kFirstTone = 60, kBetweenTones = 30;

    // A struck block's tone entered: nothing while closed.
    void enter_tone(int tone);

    std::string chain;         // the melody, tone digits
    std::string chain2 = "*";  // the player's entry so far; "*" = closed
    double pos = 1;            // 1-based position of the next tone to play
};

}  // namespace game
