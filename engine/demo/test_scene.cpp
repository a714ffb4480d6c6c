/*
 * Builds a one-room test scene and defines the three object types that live in it. Registration
 * comes first and installation second: installing loads sprites, fonts and sounds into file-level
 * handles, then describes a room whose placements give each instance its sprite. When the room is
 * entered, the placed instances are created, and the room's creation code then lays the floor and
 * stops the pieces meant to stand still. From then on the instances run on their own events, and
 * the controller draws shapes in the room and text and swatches on the interface layer.
 */
#include "engine/demo/test_scene.hpp"

#include <cmath>
#include <string>

#include "engine/art/art.hpp"
#include "engine/art/showcase.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/gfx/tiles.hpp"

namespace eng::demo {

namespace {

constexpr int kFirstSprite = 9000;
// These stay -1 until install_scene fills them. The controller tests the sound handles before
// playing, so installation has to come before the room is entered.
int g_title_font = -1, g_small_font = -1;
int g_blip = -1, g_coin = -1, g_music = -1;

int spr(const char* name) {
    return sprites().find(name);
}

// A figure walking back and forth across the room.
class scene_Walker : public Instance {
public:
    // The scene also uses these indices as bare numbers: with(1, ...) means walkers and
    // instance_create(..., 2) makes a slime. Change them together.
    static constexpr ObjIndex kIndex = 1;
    static constexpr const char* kName = "scene_Walker";
    // Runs for the still pieces too, since they share this type; the room's creation code sets
    // their speed back to zero.
    void create() override { hspeed = 0.6; }
    void step() override {
        // Built-in motion runs after Step, so a walker may pass the edge by a fraction first: at
        // 300.4 it turns here and the same frame's motion brings it to 299.8.
        if (x > 300 || x < 20) hspeed = -double(hspeed);
        image_xscale = hspeed < 0 ? -1 : 1;
        // Larger depths are drawn first, so an instance lower in the room covers one above it: y
        // 78 gives -78 and is drawn after y 60 at -60.
        depth = -y;
    }
};

// A slime bouncing in place; draws its shadow, then itself, flashing white now and then.
class scene_Slime : public Instance {
public:
    static constexpr ObjIndex kIndex = 2;
    static constexpr const char* kName = "scene_Slime";
    double t = 0;
    void step() override {
        t += 1;
        depth = -y;
    }
    void draw() override {
        // The shadow has to be drawn before the slime, or it would cover its feet.
        int sh = spr("demo_fx_shadow");
        draw_sprite(sh, 0, x, y + 7);
        draw_self_now(*this);
        // Flashes for the frames where t modulo 90 is 0 to 5, six in each 90; the white copy lies
        // over the normal sprite at 0.8 alpha.
        if (int(t) % 90 < 6) draw_sprite_flat(sprite_index, image_index, x, y, 1, 1, 0, c_white, 0.8);
    }
};

// The scene's controller: the interface layer's text, shapes and swatches, the particles and sounds.
class scene_Controller : public Instance {
public:
    static constexpr ObjIndex kIndex = 3;
    static constexpr const char* kName = "scene_Controller";
    int ps = -1, flame = -1, em = -1, frames = 0;

    void create() override {
        ps = part_system_create();
        part_system_depth(ps, 50);
        flame = part_type_create();
        part_type_shape(flame, pt_shape_square);
        part_type_size(flame, 0.1, 0.25, -0.01, 0.01);
        part_type_colour3(flame, make_colour_rgb(240, 12, 0), make_colour_rgb(255, 128, 0), c_white);
        part_type_speed(flame, 1, 1, 0, 0);
        part_type_direction(flame, 90, 90, 0, 0);
        part_type_orientation(flame, 0, 0, 0, 0, true);
        part_type_blend(flame, true);
        part_type_life(flame, 60, 60);
        em = part_emitter_create(ps);
        part_emitter_region(ps, em, 240, 300, 140, 160, ps_shape_rectangle, ps_distr_gaussian);
        part_emitter_stream(ps, em, flame, 2);
        if (g_music >= 0) audio_play_sound(g_music, 1, true);
    }
    // Create makes a new particle system with every controller, so it is released here before the
    // room is left.
    void roomEnd() override { part_system_destroy(ps); }
    // A click (mouse or a touch point) drops a slime where it points; Space stops or starts the walkers.
    void globalLeftPressed() override {
        Instance* i = instance_create(device_mouse_x(0), device_mouse_y(0), 2);
        // The type itself sets no sprite, so a slime made by a click gets one here. Creation can
        // answer null, hence the test.
        if (i) i->sprite_index = sprites().find("demo_slime_green");
    }
    void keyPressed(int vk) override {
        if (vk != vk::space) return;
        with(1, [](Instance& i) {
            // Height separates the two groups of this type: still pieces are placed at y 22 or 26,
            // walkers at 60 and below, so Space never sets the still ones moving.
            if (i.y >= 40) i.hspeed = std::fabs(double(i.hspeed)) > 0 ? 0.0 : 0.6;
        });
    }
    void step() override {
        ++frames;
        // The blip plays on frames 1, 61, 121 and the coin on 75, 225, 375; with these offsets the
        // two never start on the same frame.
        if (frames % 60 == 1 && g_blip >= 0) audio_play_sound(g_blip, 0, false);
        if (frames % 150 == 75 && g_coin >= 0) audio_play_sound(g_coin, 0, false);
    }
    void draw() override {
        // world-space shapes: a pulsing ring and lines in the room
        draw_set_colour(make_colour_rgb(90, 200, 255));
        draw_set_alpha(0.6);
        // The radius swings between 7 and 13, one full pulse taking about 126 frames (20 times two
        // pi).
        draw_circle(40, 40, 10 + 3 * std::sin(frames / 20.0), true);
        draw_set_alpha(1);
        draw_line_width(10, 170, 120, 150, 3);
        gpu_set_blendmode(bm_add);
        draw_circle_colour(160, 60, 22, make_colour_rgb(120, 60, 10), c_black, false);
        // Blend mode, alpha and colour are shared drawing state, so each change is undone before
        // other drawing can inherit it.
        gpu_set_blendmode(bm_normal);
        // subtractive: a cyan-ish darkening that leaves the red channel (destination x (1 - source))
        gpu_set_blendmode(bm_subtract);
        draw_set_colour(make_colour_rgb(0, 120, 120));
        draw_rectangle(200, 100, 230, 120, false);
        gpu_set_blendmode(bm_normal);
        draw_set_colour(c_white);
    }
    void drawGui() override {
        draw_set_colour(c_black);
        draw_set_alpha(0.6);
        draw_rectangle(4, 36, 236, 132, false);
        draw_set_alpha(1);
        draw_set_font(g_title_font);
        draw_set_halign(fa_center);
        draw_set_colour(c_black);
        // The black copy one pixel right and down is the title's shadow, so it has to come before
        // the coloured one.
        draw_text(321, 11, "THE TEST SCENE");
        draw_set_colour(make_colour_rgb(255, 220, 90));
        draw_text(320, 10, "THE TEST SCENE");
        draw_set_halign(fa_left);
        draw_set_font(g_small_font);
        draw_set_colour(c_white);
        draw_text(8, 40,
                  "Sprites, text, shapes, particles and sound.#Line two after a break; \\# shows a hash.");
        draw_text(8, 64, "Latin-1: ñ á é í ó ú ü Ä ¦ € ¿¡ ç ß");
        draw_set_colour(make_colour_rgb(160, 255, 160));
        draw_text_ext(8, 84, "This line wraps at one hundred and sixty pixels, at spaces only.", -1, 160);
        draw_set_text_raw(true);
        draw_text(8, 120, "Raw mode keeps # as it stands.");
        // Raw mode would also apply to later text, where a hash is meant to break the line.
        draw_set_text_raw(false);
        draw_text_transformed(600, 200, "turned", 2, 2, 90);
        // swatches: flat, gradient, rounded, triangle, subtractive
        draw_set_colour(kSwatchColour);
        // Rectangles include both end pixels, so one is taken off: x runs from 8 to 47, which is
        // exactly 40 pixels.
        draw_rectangle(kSwatchX, kSwatchY, kSwatchX + kSwatchW - 1, kSwatchY + kSwatchH - 1, false);
        draw_rectangle_colour(56, 300, 120, 323, c_red, c_red, c_blue, c_blue, false);
        draw_set_colour(make_colour_rgb(60, 180, 90));
        draw_roundrect_ext(128, 300, 190, 323, 12, 12, false);
        draw_triangle_colour(200, 323, 230, 300, 260, 323, c_yellow, c_fuchsia, c_aqua, false);
        draw_set_colour(c_white);
        draw_text(560, 340, "frame " + std::to_string(frames));
    }
};

}  // namespace

void register_scene_types(Registry& reg) {
    reg.add<scene_Walker>();
    reg.add<scene_Slime>();
    reg.add<scene_Controller>();
    reg.finalize();
}

int install_scene(World& w) {
    // The sprite bank outlives one installation, so the first id tells whether the art has been
    // added already.
    if (!sprites().get(kFirstSprite)) art::add_showcase_sprites(kFirstSprite);
    g_title_font = font_add_generated("fnt_scene_title", FontDesignId::Bold, 2);
    g_small_font = font_add_generated("fnt_scene_small", FontDesignId::Plain, 1);
    g_blip = audio::add_sfx("snd_scene_blip", -1, audio::SfxKind::Blip, 3);
    g_coin = audio::add_sfx("snd_scene_coin", -1, audio::SfxKind::Coin, 5);
    audio::MusicStyle ms;
    ms.mood = audio::Mood::Dungeon;
    ms.seed = 11;
    ms.bars = 4;
    g_music = audio::add_music("BGM_scene", -1, ms);
    audio_group_set_gain(audio::kGroupMusic, 0.6, 0);

    RoomDef room;
    room.name = "room_TestScene";
    // A room already known by this name keeps its index; otherwise the scene takes index 0.
    room.index = int(w.room_by_name("room_TestScene") >= 0 ? w.room_by_name("room_TestScene") : 0);
    room.background_colour = kBackground;
    auto place = [&](ObjIndex obj, double x, double y, const char* sprite) {
        Placement p;
        p.obj = obj;
        p.x = x;
        p.y = y;
        std::string s = sprite ? sprite : "";
        // The name is captured as a string of its own because this code runs later, when the room
        // is entered. A null sprite name leaves the instance's sprite and speed untouched.
        p.code = [s](Instance& i) {
            if (!s.empty()) {
                i.sprite_index = sprites().find(s);
                if (auto* info = sprites().get(i.sprite_index)) i.image_speed = info->speed;
            }
        };
        room.instances.push_back(p);
    };
    place(scene_Controller::kIndex, 0, 0, nullptr);
    const char* walkers[] = {"demo_hero_right", "demo_knight", "demo_skeleton_sword", "demo_wolf",
                             "demo_mage"};
    for (int k = 0; k < 5; ++k) place(scene_Walker::kIndex, 30 + k * 55, 60 + k * 18, walkers[k]);
    const char* slimes[] = {"demo_slime_green", "demo_slime_red_horned", "demo_slime_spiky",
                            "demo_slime_king"};
    for (int k = 0; k < 4; ++k) place(scene_Slime::kIndex, 60 + k * 60, 150, slimes[k]);
    const char* still[] = {"demo_chest",       "demo_pot",    "demo_torch",  "demo_pickup_heart",
                           "demo_pickup_coin", "demo_item_0", "demo_item_1", "demo_bat",
                           "demo_ghost",       "demo_door"};
    // The still pieces stay above y 40, the limit that both the creation code and the Space key
    // test.
    for (int k = 0; k < 10; ++k) place(scene_Walker::kIndex, 140 + k * 18, 22 + (k % 2) * 4, still[k]);
    room.creation_code = [] {
        int floor = sprites().find("demo_floor_tiles");
        // 14 by 8 tiles of 24 pixels cover 336 by 192. The source column shifts by one per row and
        // the source row alternates, so the pattern varies; depth 1000 puts the floor behind the
        // instances.
        for (int ty = 0; ty < 8; ++ty)
            for (int tx = 0; tx < 14; ++tx)
                tile_add(floor, 24 * ((tx + ty) % 4), 24 * (ty % 2), 24, 24, tx * 24, ty * 24, 1000);
        // the still showcase pieces stand where they were placed
        with(1, [](Instance& i) {
            if (i.y < 40) i.hspeed = 0, i.persistent = false;
        });
    };
    // Copied out first, because the room is moved from on the next line.
    int index = room.index;
    w.add_room(std::move(room));
    return index;
}

}  // namespace eng::demo
