// A musical block at a layout cell's centre: a solid block whose frame is its tone (0 to 3). When it sounds
// (struck by a shot, or played by the melody) it swells to 1.25 and eases back, and sparks rise off it.
#pragma once
#include "objects.hpp"
#include "rooms/parent_Solid.hpp"

namespace game {

class obj_MusicalBlock : public parent_Solid {
public:
    TOWER_OBJECT(obj_MusicalBlock)
    void create() override;
    // The drawing scale eases back toward 1 by a fifth of what is left each frame.
    void step() override;
    // Drawn at its drawing scale; the collision box keeps its size.
    void draw() override;
    void fields(eng::Archive& a) override;

    // The tone: its frame, 0 to 3.
    int tone() const;
    // The squash and the sparks of a sounding block (no sound: the caller plays it).
    void sound_out();

    double xscale = 1, yscale = 1;  // drawing scale: 1.25 as it sounds, easing back to 1
};

// The four tones: their sounds and the colours of their sparks.
int melody_tone_sound(int tone);
int melody_tone_colour(int tone);

// A shot's strike on a musical block: the block sounds (its tone restarted) and the tone is entered into
// every melody controller of the room whose entry is open.
void musical_block_strike(obj_MusicalBlock& block);

}  // namespace game
