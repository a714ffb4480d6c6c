/*
 * Turns a block's frame into one of four tones, each with a sound and a spark colour, and runs the
 * block's reaction when it sounds. A strike reads the tone, swells the block, restarts the tone's
 * sound and passes the tone to the melody controllers. Step then eases the swell away, and draw is
 * what makes it visible.
 */
#include "rooms/obj_MusicalBlock.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "rooms/control_MusicBlocks.hpp"
#include "rooms/room_props.hpp"

namespace game {

namespace {
constexpr int kToneSounds[4] = {snd::sndMusicalBlock1, snd::sndMusicalBlock2, snd::sndMusicalBlock3,
                                snd::sndMusicalBlock4};
constexpr int kToneColours[4] = {eng::c_aqua, eng::c_lime, eng::c_fuchsia, eng::c_yellow};
constexpr double kSwell = 1.25;

// Clamps rather than fails, so a tone out of range still indexes the four-entry tables: -1 gives 0
// and 7 gives 3.
int tone_slot(int tone) {
    return tone < 0 ? 0 : tone > 3 ? 3 : tone;
}
}  // namespace

int melody_tone_sound(int tone) {
    return kToneSounds[tone_slot(tone)];
}
int melody_tone_colour(int tone) {
    return kToneColours[tone_slot(tone)];
}

void obj_MusicalBlock::create() {
    sprite_index = spr::sprMusicalBlock;
    image_speed = 0;
    solid = true;
    stand_on_floor(*this);
}

int obj_MusicalBlock::tone() const {
    return tone_slot(int(std::lround(image_index)));
}

void obj_MusicalBlock::step() {
    // After a strike the scale runs 1.25, 1.2, 1.16 and so on, nearing 1 without passing it.
    xscale += (1 - xscale) / 5;
    yscale += (1 - yscale) / 5;
}

void obj_MusicalBlock::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, xscale, yscale, image_angle, image_blend,
                         image_alpha);
}

void obj_MusicalBlock::sound_out() {
    xscale = kSwell;
    yscale = kSwell;
    const int n = int(eng::irandom_range(4, 7));
    const double x0 = x, y0 = y;
    for (int k = 0; k < n; ++k) {
        const double sx = x0 + eng::random_range(-12, 12), sy = y0 + eng::random_range(-12, 0);
        fx_Sprite* spark = create_effect(*this, sx, sy, spr::sprMusicSpark, eng::random_range(0.3, 0.6));
        const double rise = eng::random_range(0.1, 0.6);
        const int tint = eng::choose({eng::c_white, melody_tone_colour(tone())});
        // Checked after the random draws, so a spark that could not be made uses up as many draws
        // as one that was.
        if (!spark) continue;
        spark->motion_set(90, rise);
        spark->image_blend = tint;
    }
}

void musical_block_strike(obj_MusicalBlock& block) {
    const int t = block.tone();
    block.sound_out();
    // Stopped first, so quick strikes on one tone restart it instead of overlapping.
    eng::audio_stop_sound(melody_tone_sound(t));
    eng::audio_play_sound(melody_tone_sound(t), 0, false);
    for (eng::Instance* c : eng::world().list(obj::control_MusicBlocks))
        static_cast<control_MusicBlocks*>(c)->enter_tone(t);
}

void obj_MusicalBlock::fields(eng::Archive& a) {
    parent_Solid::fields(a);
    a("xscale", xscale)("yscale", yscale);
}

}  // namespace game
