// The front end's own sprites: the 17 sprites of every character, the pets' icons and walking sprites, the
// menu buttons and the title logo, and the pictures of the select screens that the sprite table names
// (the challenge card and its completed stamp, the six progress icons, Continue's plate). All are painted
// by our code at start-up.
//
// Numbers: the front end's block of sprite numbers; the characters from 5510 (17 per character, in the
// order of the poses), the menu pictures from 5750, the pets from 5770.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/image.hpp"

namespace eng::art {
class Painter;
enum class Ramp : uint8_t;
}  // namespace eng::art

namespace game {

constexpr int kCharacterSpriteFirst = 5510;
constexpr int kMenuSpriteFirst = 5750;
constexpr int kPetSpriteFirst = 5770;
constexpr int kFrontendSpriteLast = 5999;

struct FrontendSprite {
    enum class Kind {
        Character,
        Pet,
        Button,
        Logo,
        Continue,
        ChallengeIcon,
        ChallengeComplete,
        ProgressIcons
    };
    std::string name;
    int index = -1;
    int frames = 1, w = 16, h = 16;
    double xorig = 8, yorig = 8;
    int bbox_left = 0, bbox_top = 0, bbox_right = 15, bbox_bottom = 15;
    double speed = 1;
    Kind kind = Kind::Button;
    int id = 0;    // character or pet id, or the button's symbol
    int pose = 0;  // character pose, pet direction (0 down, 1 right, 2 up, 3 left, 4 icon)
};

// Every sprite this module paints, by index.
const std::vector<FrontendSprite>& frontend_sprites();
// The sprite bank entries with their geometry only (no pixels): enough for every rule and test.
void register_frontend_sprite_geometry();
// The entries with their painted frames.
void register_frontend_sprites();
// One painted frame.
eng::Image paint_frontend_frame(const FrontendSprite& s, int frame);

// The painting helpers the front end's other pictures share: text in the bold bitmap design (one design
// pixel per image pixel times `scale`, the pen's top at y), its width, and a one-pixel ink outline around
// everything painted.
void art_ink_text(eng::Image& img, int x, int y, const std::string& text, int scale, uint32_t colour);
int art_text_width(const std::string& text, int scale);
void art_outline(eng::Image& img, uint32_t ink);
// A menu button of 24 x 22, shared by every screen's buttons: its plate on `p`, a rounded block with a
// darker base, the highlighted frame standing a pixel higher (answers that lift, for the symbol painted
// over it); then, on the resolved highlighted frame, the light rim `rim` in place of its outline.
int art_button_plate(eng::art::Painter& p, eng::art::Ramp plate, bool highlight);
void art_button_rim(eng::Image& out, uint32_t rim);

}  // namespace game
