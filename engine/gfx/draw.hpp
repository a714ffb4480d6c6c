// The draw API in the game's terms. Coordinates are those of the current target: room pixels during the
// Draw events (through view 0), interface pixels during the Draw GUI events, surface pixels while a
// surface is the target. Colours are 24-bit with blue in the high byte.
//
// Headless runs without a screenshot draw nothing (no pixel work), but every call keeps its side effects
// on the draw state, surfaces exist and text is measured exactly as when drawn.
#pragma once
#include <cstdint>
#include <string>

#include "engine/gfx/colour.hpp"
#include "engine/gfx/font.hpp"

namespace eng {

class Instance;

// ---- draw state ----
void draw_set_colour(int c);
int draw_get_colour();
void draw_set_alpha(double a);
double draw_get_alpha();

constexpr int bm_normal = 0, bm_add = 1, bm_subtract = 3;
// bm_subtract: each channel of the picture is multiplied by one minus the drawn colour's channel.
void gpu_set_blendmode(int mode);
int gpu_get_blendmode();
// While fog is on, every sprite, surface and glyph is drawn as a flat silhouette in the fog colour.
void gpu_set_fog(bool on, int colour);

constexpr int fa_left = 0, fa_center = 1, fa_right = 2, fa_top = 0, fa_middle = 1, fa_bottom = 2;
void draw_set_font(int font);
int draw_get_font();
void draw_set_halign(int a);
void draw_set_valign(int a);
int draw_get_halign();
int draw_get_valign();
// Line breaks in drawn and measured text: normally "#" starts a new line and "\#" shows a "#"; in raw
// mode "#" shows as it stands. A real line feed always breaks.
void draw_set_text_raw(bool raw);
bool draw_get_text_raw();

// ---- sprites ----
void draw_sprite(int spr, double subimg, double x, double y);
void draw_sprite_ext(int spr, double subimg, double x, double y, double xscale, double yscale, double rot,
                     int colour, double alpha);
// A rectangle of the sprite's frame (sprite pixels), its top-left corner at (x, y); the origin is ignored.
void draw_sprite_part(int spr, double subimg, double left, double top, double w, double h, double x,
                      double y);
void draw_sprite_part_ext(int spr, double subimg, double left, double top, double w, double h, double x,
                          double y, double xscale, double yscale, int colour, double alpha);
void draw_sprite_stretched(int spr, double subimg, double x, double y, double w, double h);
void draw_sprite_stretched_ext(int spr, double subimg, double x, double y, double w, double h, int colour,
                               double alpha);
void draw_sprite_tiled(int spr, double subimg, double x, double y);
// The sprite's shape filled with one colour (hurt flashes, silhouettes, outlines).
void draw_sprite_flat(int spr, double subimg, double x, double y, double xscale, double yscale, double rot,
                      int colour, double alpha);
// The instance's own sprite with its frame, scale, angle, blend colour and alpha (the default Draw event).
void draw_self_now(const Instance& i);

// ---- shapes ----
void draw_clear(int colour);
void draw_clear_alpha(int colour, double alpha);
void draw_point(double x, double y);
void draw_point_colour(double x, double y, int colour);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2);
void draw_line_width(double x1, double y1, double x2, double y2, double w);
void draw_line_width_colour(double x1, double y1, double x2, double y2, double w, int c1, int c2);
// Corners inclusive: (0,0)-(1,1) fills four pixels.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Colours at the top-left, top-right, bottom-right and bottom-left corners.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline);
void draw_roundrect(double x1, double y1, double x2, double y2, bool outline);
void draw_roundrect_ext(double x1, double y1, double x2, double y2, double radx, double rady, bool outline);
void draw_roundrect_colour(double x1, double y1, double x2, double y2, int c1, int c2, bool outline);
void draw_circle(double x, double y, double r, bool outline);
void draw_circle_colour(double x, double y, double r, int c_centre, int c_edge, bool outline);
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline);
void draw_ellipse_colour(double x1, double y1, double x2, double y2, int c_centre, int c_edge, bool outline);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2,
                          int c3, bool outline);

// ---- text ----
void draw_text(double x, double y, const std::string& s);
// Lines `sep` apart (-1: the font's line height), wrapped at spaces to `w` pixels (-1: no wrap).
void draw_text_ext(double x, double y, const std::string& s, double sep, double w);
void draw_text_transformed(double x, double y, const std::string& s, double xscale, double yscale,
                           double angle);
void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xscale,
                               double yscale, double angle);
// Colours at the corners of the text's box (top-left, top-right, bottom-right, bottom-left).
void draw_text_colour(double x, double y, const std::string& s, int c1, int c2, int c3, int c4, double alpha);
double string_width(const std::string& s);
double string_height(const std::string& s);
double string_width_ext(const std::string& s, double sep, double w);
double string_height_ext(const std::string& s, double sep, double w);

// ---- surfaces ----
// Surface ids start at 1 and are never reused, so 0 and -1 never name a surface.
int surface_create(int w, int h);
bool surface_exists(int s);
void surface_free(int s);
int surface_get_width(int s);
int surface_get_height(int s);
// Makes the surface the target of drawing until surface_reset_target (targets nest).
bool surface_set_target(int s);
void surface_reset_target();
int surface_get_target();
void draw_surface(int s, double x, double y);
void draw_surface_ext(int s, double x, double y, double xscale, double yscale, double rot, int colour,
                      double alpha);
void draw_surface_part(int s, double left, double top, double w, double h, double x, double y);
void draw_surface_stretched(int s, double x, double y, double w, double h);
// Copies src into dest with its top-left at (x, y), replacing dest's pixels there.
void surface_copy(int dest, double x, double y, int src);
// A pixel of a surface: its colour, or colour with alpha in the high byte (0 outside or when not drawn).
int surface_getpixel(int s, int x, int y);
uint32_t surface_getpixel_ext(int s, int x, int y);
// The graphics system loses every surface (the window was re-created, the device was reset): none exists
// any more and their owners must make them again.
void surface_lose_all();
// A new world: every surface but the world's picture is freed, the ids start again after it and the
// drawing state (colour, alpha, blend, fog, font, alignment) is the launch's, as at launch.
void surfaces_restart();

// ---- the world's picture and the window ----
// The world's picture: the Draw events draw into it; it is shown under the interface layer unless its
// automatic drawing is switched off, in which case the game draws it itself (the sliding room transition).
int application_surface();
void application_surface_draw_enable(bool on);
bool application_surface_is_draw_enabled();
// Drawing size of the window: the world's picture is this size; the real window shows it scaled by whole
// multiples. Pointer and window positions are in these pixels.
int window_get_width();
int window_get_height();
void display_set_gui_size(double w, double h);
double display_get_gui_width();
double display_get_gui_height();

}  // namespace eng
