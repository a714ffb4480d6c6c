// The outlined and shadowed text routines that keep texts readable over any background. Each draws in the
// caller's drawing space with the caller's font and alignment (none changes them), converts "#" into a
// line break for every copy, and leaves the drawing colour at its text colour. The outline copies are plain
// repeated text draws: no cached picture.
#pragma once
#include <string>

namespace game {

// A text argument: a text, or a number drawn as its decimal form.
struct TextArg {
    std::string s;
    TextArg(std::string t) : s(std::move(t)) {}
    TextArg(const char* t) : s(t) {}
    TextArg(double v);
};

// Eight-direction outline of width 3 (2 visible pixels), text in white.
void draw_text_outline(double x, double y, const TextArg& text);
void draw_text_outline_color(double x, double y, const TextArg& text, int colour);
// Eight-direction outline at every distance 0 .. width - 1 (width 1 shows no outline), text in white.
void draw_text_outline_width(double x, double y, const TextArg& text, double width);
// The outline of `width` around the text raised by one pixel and around the unraised position: a drop
// shadow of one pixel under an outlined text that stands at (x, y - 1).
void draw_text_outline_width_sombra(double x, double y, const TextArg& text, double width);
void draw_text_outline_width_sombra_color(double x, double y, const TextArg& text, double width, int colour);
// Four black copies two pixels right, left, down and up; text in white.
void draw_text_outline_soft(double x, double y, const TextArg& text);
void draw_text_outline_soft_ext(double x, double y, const TextArg& text, double offset, int colour);
// As draw_text_outline_soft_ext, every copy wrapped at `wrap_width` with lines as far apart as "ABC" is
// high in the current font.
void draw_text_outline_soft_ext_ext(double x, double y, const TextArg& text, double offset, int colour,
                                    double wrap_width);
// One black copy at (x + offset, y + offset) at alpha 0.77, then the text in white at alpha 1; the drawing
// alpha is left at 1 whatever the caller had set.
void draw_text_shadow(double x, double y, const TextArg& text, double offset);
// For t = 0 .. passes - 1, four copies in the outline colour t pixels right, left, down and up (offsets not
// scaled), each scaled and turned like the text, then the text in its colour.
void draw_text_transformed_outline(double x, double y, const TextArg& text, double xscale, double yscale,
                                   double angle, int outline_colour, int text_colour, double passes = 3);

}  // namespace game
