/*
 * Keeps text readable by drawing copies of it at small offsets in an outline or shadow colour,
 * then the text itself on top. The shorter public forms fill in a width, offset or colour and hand
 * over to the fuller ones. The order matters: the copies overlap the text's own place, and the
 * last colour set is the one the caller is left with.
 */
#include "core/text_draw.hpp"

#include "engine/core/strings.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

TextArg::TextArg(double v) : s(eng::string(v)) {}

namespace {

// Draws eight copies for each whole distance below `width`, so the outline has no gap between the
// text and its outer edge. Width 3 runs d = 0, 1, 2 and costs 24 draws; the eight at d = 0 lie
// under the final text. A width of 0 or less draws nothing.
void eight_way(double x, double y, const std::string& s, double width) {
    eng::draw_set_colour(eng::c_black);
    for (double d = 0; d < width; ++d) {
        eng::draw_text(x - d, y - d, s);
        eng::draw_text(x + d, y - d, s);
        eng::draw_text(x - d, y + d, s);
        eng::draw_text(x + d, y + d, s);
        eng::draw_text(x - d, y, s);
        eng::draw_text(x + d, y, s);
        eng::draw_text(x, y - d, s);
        eng::draw_text(x, y + d, s);
    }
}

void on_top(double x, double y, const std::string& s, int colour) {
    eng::draw_set_colour(colour);
    eng::draw_text(x, y, s);
}

}  // namespace

void draw_text_outline(double x, double y, const TextArg& text) {
    draw_text_outline_color(x, y, text, eng::c_white);
}

void draw_text_outline_color(double x, double y, const TextArg& text, int colour) {
    eight_way(x, y, text.s, 3);
    on_top(x, y, text.s, colour);
}

void draw_text_outline_width(double x, double y, const TextArg& text, double width) {
    eight_way(x, y, text.s, width);
    on_top(x, y, text.s, eng::c_white);
}

void draw_text_outline_width_sombra(double x, double y, const TextArg& text, double width) {
    draw_text_outline_width_sombra_color(x, y, text, width, eng::c_white);
}

// Both outlines come before the text, or the lower one would cover it. With width 2 the black
// copies reach from y - 2 to y + 1 around text at y - 1: one pixel above, two below.
void draw_text_outline_width_sombra_color(double x, double y, const TextArg& text, double width, int colour) {
    eight_way(x, y - 1, text.s, width);
    eight_way(x, y, text.s, width);
    on_top(x, y - 1, text.s, colour);
}

void draw_text_outline_soft(double x, double y, const TextArg& text) {
    draw_text_outline_soft_ext(x, y, text, 2, eng::c_white);
}

// `offset` is a distance, not a thickness: a larger one still gives four copies, so thin strokes
// can show gaps between copy and text.
void draw_text_outline_soft_ext(double x, double y, const TextArg& text, double offset, int colour) {
    eng::draw_set_colour(eng::c_black);
    eng::draw_text(x + offset, y, text.s);
    eng::draw_text(x - offset, y, text.s);
    eng::draw_text(x, y + offset, text.s);
    eng::draw_text(x, y - offset, text.s);
    on_top(x, y, text.s, colour);
}

void draw_text_outline_soft_ext_ext(double x, double y, const TextArg& text, double offset, int colour,
                                    double wrap_width) {
    // Measured once and used for all five draws with the same wrap width, so the lines break alike
    // and the copies stay lined up with the text.
    const double sep = eng::string_height("ABC");
    eng::draw_set_colour(eng::c_black);
    eng::draw_text_ext(x + offset, y, text.s, sep, wrap_width);
    eng::draw_text_ext(x - offset, y, text.s, sep, wrap_width);
    eng::draw_text_ext(x, y + offset, text.s, sep, wrap_width);
    eng::draw_text_ext(x, y - offset, text.s, sep, wrap_width);
    eng::draw_set_colour(colour);
    eng::draw_text_ext(x, y, text.s, sep, wrap_width);
}

void draw_text_shadow(double x, double y, const TextArg& text, double offset) {
    eng::draw_set_alpha(0.77);
    eng::draw_set_colour(eng::c_black);
    eng::draw_text(x + offset, y + offset, text.s);
    // Back to opaque before the text, which would otherwise be as see-through as its shadow.
    eng::draw_set_alpha(1);
    on_top(x, y, text.s, eng::c_white);
}

void draw_text_transformed_outline(double x, double y, const TextArg& text, double xscale, double yscale,
                                   double angle, int outline_colour, int text_colour, double passes) {
    eng::draw_set_colour(outline_colour);
    // Three passes give t = 0, 1, 2, so 12 copies; the diagonals get none. With 0 passes only the
    // text is drawn.
    for (double t = 0; t < passes; ++t) {
        eng::draw_text_transformed(x + t, y, text.s, xscale, yscale, angle);
        eng::draw_text_transformed(x - t, y, text.s, xscale, yscale, angle);
        eng::draw_text_transformed(x, y + t, text.s, xscale, yscale, angle);
        eng::draw_text_transformed(x, y - t, text.s, xscale, yscale, angle);
    }
    eng::draw_set_colour(text_colour);
    eng::draw_text_transformed(x, y, text.s, xscale, yscale, angle);
}

}  // namespace game
