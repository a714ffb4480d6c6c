/*
 * Keeps the room's tiles and backgrounds in one process-wide state and draws them through
 * callbacks registered with the world's layers. Adding a background, or the first tile at a depth,
 * registers a world layer whose callback holds just the id or depth and looks the entry up again
 * when it runs. forget_stale drops entries whose world layer has gone, so the maps follow the
 * world without being told of a room change. tiles_install ties the state to one world and adds
 * the hook that saves and restores tile layers.
 */
#include "engine/gfx/tiles.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx_state.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/store/archive.hpp"

namespace eng {

void Tile::fields(Archive& a) {
    a("id", id)("sprite", sprite)("left", left)("top", top)("w", w)("h", h)("x", x)("y", y)("xscale", xscale)(
        "yscale", yscale)("blend", blend)("alpha", alpha);
}

namespace {

struct TileLayer {
    int layer_id = 0;  // the world's layer
    int blend = 0xFFFFFF;
    std::vector<Tile> tiles;
};

struct Background {
    int layer_id = 0;
    int sprite = -1;
    bool htiled = false, vtiled = false;
    double hspeed = 0, vspeed = 0, alpha = 1, x = 0, y = 0;
    int blend = 0xFFFFFF;
};

// Tile layers are keyed by exact depth, so 100 and 100.5 are two layers. Backgrounds are keyed by
// id, so several may share one depth.
struct Tiles {
    World* world = nullptr;
    std::map<double, TileLayer> layers;
    std::map<int, Background> backgrounds;
    int next_tile = 1, next_bg = 1;
};

Tiles& T() {
    static Tiles t;
    return t;
}

// Multiplies channel by channel on a 0 to 255 scale: 255 leaves the other channel as it is, 128
// with 128 gives about 64, and 0 gives 0.
int mul_colour(int a, int b) {
    return make_colour_rgb(colour_get_red(a) * colour_get_red(b) / 255,
                           colour_get_green(a) * colour_get_green(b) / 255,
                           colour_get_blue(a) * colour_get_blue(b) / 255);
}

// The world the layers belong to: the installed one while it is the current world. When another world has
// become current (the installed one may be gone), its layers are forgotten and the current world serves.
World* tiles_world() {
    auto& t = T();
    if (t.world && current_world() && t.world != current_world()) {
        t.world = nullptr;
        t.layers.clear();
        t.backgrounds.clear();
    }
    // With no world installed the current one serves; the answer can be null, so callers test it.
    return t.world ? t.world : current_world();
}

// Layers die with the room: a layer whose world layer is gone is stale.
void forget_stale() {
    auto& t = T();
    World* w = tiles_world();
    // Without a world there is nothing to judge staleness by, so the entries are kept.
    if (!w) return;
    // erase answers the following iterator, so each pass moves on by exactly one entry whether it
    // is kept or dropped.
    for (auto it = t.layers.begin(); it != t.layers.end();)
        it = w->layer(it->second.layer_id) ? std::next(it) : t.layers.erase(it);
    for (auto it = t.backgrounds.begin(); it != t.backgrounds.end();)
        it = w->layer(it->second.layer_id) ? std::next(it) : t.backgrounds.erase(it);
}

void draw_layer(double depth) {
    auto& t = T();
    auto it = t.layers.find(depth);
    if (it == t.layers.end() || !gfx::raster()) return;
    const int tint = it->second.blend;
    for (const Tile& tl : it->second.tiles) {
        // A white tint changes nothing, so the multiplication is skipped and the tile's own blend
        // goes through untouched.
        int col = tint == 0xFFFFFF ? tl.blend : mul_colour(tl.blend, tint);
        draw_sprite_part_ext(tl.sprite, 0, tl.left, tl.top, tl.w, tl.h, tl.x, tl.y, tl.xscale, tl.yscale, col,
                             tl.alpha);
    }
}

void draw_background(int id) {
    auto& t = T();
    auto it = t.backgrounds.find(id);
    if (it == t.backgrounds.end()) return;
    Background& b = it->second;
    // The position moves before the test for a raster, so scrolling goes on in frames where
    // nothing can be drawn.
    b.x += b.hspeed;
    b.y += b.vspeed;
    if (!gfx::raster()) return;
    const SpriteInfo* s = sprites().get(b.sprite);
    // The size is both the divisor and the loop step below; at zero the loops would not end.
    if (!s || s->width <= 0 || s->height <= 0) return;
    const auto& st = gfx::state();
    double vx0 = st.view_x, vy0 = st.view_y, vx1 = st.view_x + st.view_w, vy1 = st.view_y + st.view_h;
    double w = s->width, h = s->height;
    // On a tiled axis, steps by whole sprite widths to the last copy that starts at or before the
    // view's edge. With x 130, view edge 100 and width 64, ceil(30 / 64) is 1 and the start is 66;
    // the next copy, at 130, is already inside.
    double sx = b.htiled ? b.x - std::ceil((b.x - vx0) / w) * w : b.x;
    double sy = b.vtiled ? b.y - std::ceil((b.y - vy0) / h) * h : b.y;
    // An axis that is not tiled gets the limit start + 1, which gives a single pass. Adding the
    // sprite's origin makes xx, yy the top-left corner of each copy.
    for (double yy = sy; yy < (b.vtiled ? vy1 : sy + 1); yy += h)
        for (double xx = sx; xx < (b.htiled ? vx1 : sx + 1); xx += w)
            draw_sprite_ext(b.sprite, 0, xx + s->xorig, yy + s->yorig, 1, 1, 0, b.blend, b.alpha);
}

// Finds the layer of a depth or makes it. Stale entries go first; otherwise a layer left from an
// earlier room at the same depth would be answered, with a world layer that no longer draws it.
TileLayer& layer_at(double depth) {
    auto& t = T();
    forget_stale();
    auto it = t.layers.find(depth);
    if (it != t.layers.end()) return it->second;
    TileLayer l;
    World* w = tiles_world();
    if (w) l.layer_id = w->add_layer(depth, [depth] { draw_layer(depth); });
    return t.layers.emplace(depth, std::move(l)).first->second;
}

}  // namespace

int tile_add(int sprite, double left, double top, double w, double h, double x, double y, double depth,
             double xscale, double yscale, int blend, double alpha) {
    // Tested before the layer is made, so a refused tile leaves no empty layer behind and uses up
    // no id.
    if (!sprites().get(sprite)) {
        log("tile_add: sprite {} does not exist; no tile", sprite);
        return -1;
    }
    TileLayer& l = layer_at(depth);
    Tile tl;
    tl.id = T().next_tile++;
    tl.sprite = sprite;
    tl.left = left;
    tl.top = top;
    tl.w = w;
    tl.h = h;
    tl.x = x;
    tl.y = y;
    tl.xscale = xscale;
    tl.yscale = yscale;
    tl.blend = blend;
    tl.alpha = alpha;
    l.tiles.push_back(tl);
    return tl.id;
}

// Stops at the first match and answers whether there was one. A layer that loses its last tile
// stays, and tile_layer_exists still answers true for it.
bool tile_delete(int id) {
    forget_stale();
    for (auto& kv : T().layers) {
        auto& v = kv.second.tiles;
        auto it = std::find_if(v.begin(), v.end(), [id](const Tile& t) { return t.id == id; });
        if (it != v.end()) {
            v.erase(it);
            return true;
        }
    }
    return false;
}

// The mask keeps the low 24 bits, so -1 becomes 0xFFFFFF, which draw_layer takes as no tint. A
// depth without a layer is ignored and nothing is remembered for it.
void tile_layer_set_blend(double depth, int colour) {
    forget_stale();
    auto it = T().layers.find(depth);
    if (it != T().layers.end()) it->second.blend = colour & 0xFFFFFF;
}

// Reaches the layers that exist now; one made later starts untinted.
void tile_layers_set_blend_all(int colour) {
    forget_stale();
    for (auto& kv : T().layers) kv.second.blend = colour & 0xFFFFFF;
}

void tile_layer_delete(double depth) {
    auto& t = T();
    forget_stale();
    auto it = t.layers.find(depth);
    if (it == t.layers.end()) return;
    World* w = tiles_world();
    // The world's layer goes first, while the entry still holds its id.
    if (w) w->remove_layer(it->second.layer_id);
    t.layers.erase(it);
}

bool tile_layer_exists(double depth) {
    forget_stale();
    return T().layers.count(depth) != 0;
}

// Answers a copy, so changing the result does not change the layer.
std::vector<Tile> tile_layer_tiles(double depth) {
    forget_stale();
    auto it = T().layers.find(depth);
    return it == T().layers.end() ? std::vector<Tile>{} : it->second.tiles;
}

int background_layer_add(double depth, int sprite, bool htiled, bool vtiled, double hspeed, double vspeed,
                         double alpha, int blend, double x, double y) {
    auto& t = T();
    forget_stale();
    World* w = tiles_world();
    if (!w) return -1;
    // The id is taken before the world layer is added because the draw callback captures it.
    int id = t.next_bg++;
    Background b;
    b.sprite = sprite;
    b.htiled = htiled;
    b.vtiled = vtiled;
    b.hspeed = hspeed;
    b.vspeed = vspeed;
    b.alpha = alpha;
    b.blend = blend;
    b.x = x;
    b.y = y;
    b.layer_id = w->add_layer(depth, [id] { draw_background(id); });
    t.backgrounds[id] = b;
    return id;
}

void background_layer_remove(int id) {
    auto& t = T();
    World* w = tiles_world();
    auto it = t.backgrounds.find(id);
    if (it == t.backgrounds.end()) return;
    if (w) w->remove_layer(it->second.layer_id);
    t.backgrounds.erase(it);
}

bool background_layer_exists(int id) {
    forget_stale();
    return T().backgrounds.count(id) != 0;
}

// This also forgets the installed world, so tiles_world falls back to the current one until
// tiles_install is called again.
void tiles_restart() {
    T() = Tiles{};
}

namespace gfx {

void tiles_install(World& w) {
    auto& t = T();
    t.world = &w;
    t.layers.clear();
    t.backgrounds.clear();
    w.add_archive_hook("tile_layers", [&w](Archive& a) {
        auto& tt = T();
        forget_stale();
        // Depth, tint and tiles, without the world's layer id: that id means something only in the
        // live world, and layer_at obtains a new one on loading.
        std::vector<std::pair<double, std::pair<int, std::vector<Tile>>>> flat;
        if (!a.loading())
            for (auto& kv : tt.layers) flat.push_back({kv.first, {kv.second.blend, kv.second.tiles}});
        a("layers", flat);
        // Read into a local, so a failed load leaves the live counter alone.
        int next = tt.next_tile;
        a("next_tile", next);
        if (a.loading() && !a.failed()) {
            // The old world layers are removed before the loaded ones are made, or two callbacks
            // at one depth would draw the same tiles twice.
            for (auto& kv : tt.layers) w.remove_layer(kv.second.layer_id);
            tt.layers.clear();
            for (auto& e : flat) {
                TileLayer& l = layer_at(e.first);
                l.blend = e.second.first;
                l.tiles = e.second.second;
            }
            // The counter never goes back: at 40 with 25 saved it stays 40, so ids already handed
            // out are not given to new tiles.
            tt.next_tile = std::max(tt.next_tile, next);
        }
    });
}

}  // namespace gfx
}  // namespace eng
