// The speech box: a small black box with a white frame that types its text one character at a time, with a
// blip for each. Three command characters, each the last of one text, act when the typing reaches the
// character before them: "~" calls four slime bosses and shuts the doors, "Ä" starts floor type 14 again and
// "¦" moves on to floor type 16. "#" is no line break here: lines break only where the wrap puts them.
//
// The typing step is alarm 0, first due 60 frames after creation. While a sliding room transition runs the
// box draws nothing and its timer is held; the pause does not stop it. Nothing closes a box: it stays, done,
// until its room is left.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Chatbox : public eng::Instance {
public:
    TOWER_OBJECT(control_Chatbox)
    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    std::string text_to;  // the full text; a command character becomes a blank when it is typed
    std::string text;     // the characters typed so far; the box is done when it equals text_to
    double pos = 1;       // position (from 1) in text_to of the next character to type
    double started = 0;   // 1 from the first typing step on
    double text_speed = 3;
    double width = 0, height = 0;  // the inner area now
    double xx = 0, yy = 0;         // its top-left corner, worked out again every frame
    double width_to = 6, height_to = 6;
    double width_max = 200;  // wrap width of the text
    double margin = 4;
    double border_width = 1;
    double expand_speed = 2;  // divisor of the size easing once started (10 before)

    // The first pos characters of text_to with every command character shown as a blank, wrapped at
    // width_max in the box's font; nothing before the first step.
    std::string shown_text() const;

private:
    void perform(char32_t command);
};

// Opens a box centred at (x, y) with that text; answers it.
control_Chatbox* create_textbox(double x, double y, const std::string& text);
// One of the 19 tips (texts 4300 to 4318), chosen with the game's generator; it does not seed it.
std::string get_random_tip();

}  // namespace game
