/*
 * Shows short notices on screen: floating texts, screen flashes, map titles and the unlock toast.
 * Floating texts and flashes are created locally and then also sent to the other players when this
 * copy hosts an online game. Map titles and toasts stay local. The toast is drawn directly on each
 * call, while the others are instances that live on by themselves.
 */
#include "core/notices.hpp"

#include <cmath>

#include "core/fonts.hpp"
#include "core/fxRoomFlash.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Letras_Mapa.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"

namespace game {

namespace {
// Being host is not enough by itself, and a client's own notices stay on its screen.
bool echo_to_peers() {
    return network_is_online() && network_is_host();
}
}  // namespace

fx_FloatingText* floating_text(double x, double y, const std::string& text, int colour, double outline) {
    auto* t = eng::instance_create<fx_FloatingText>(x, y);
    // Without an instance nothing is sent to the peers either.
    if (!t) return nullptr;
    t->color = colour;
    t->text = text;
    t->outline = outline;
    t->depth = -900;
    if (echo_to_peers())
        pack_send_multi("floatingText", {{"x", double(t->x)},
                                         {"y", double(t->y)},
                                         {"color", colour},
                                         {"text", text},
                                         {"outline", outline}});
    return t;
}

// The alarm is set after floating_text has sent its message, so `frames` applies only to the local
// text.
void floating_text_for(double x, double y, const std::string& text, int colour, bool outline, double frames) {
    if (fx_FloatingText* t = floating_text(x, y, text, colour, outline ? 1 : 0)) t->alarm[0] = frames;
}

void flash(double frames, int colour) {
    // A flash of no length would divide by zero when drawn; it flashes for one frame instead.
    if (!(frames > 0)) frames = 1;
    // The message below does not depend on this instance, and it carries the corrected frame
    // count.
    if (auto* f = eng::instance_create<fxRoomFlash>(0, 0)) {
        f->length = frames;
        f->lengthmax = frames;
        f->color = colour;
    }
    if (echo_to_peers()) pack_send_multi("flash", {{"frames", frames}, {"color", colour}});
}

void create_map_text(double x, double y, const std::string& title, const std::string& subtitle) {
    // Clears earlier titles so that they do not overlap; done after the creation, it would destroy
    // the new one as well.
    eng::with<fx_Letras_Mapa>([](fx_Letras_Mapa& b) { eng::instance_destroy(b); });
    if (auto* b = eng::instance_create<fx_Letras_Mapa>(x, y)) {
        b->Texto = eng::string_upper(title);
        b->Sub_Texto = eng::string_upper(subtitle);
    }
}

// Meant to be called once per drawn frame. The caller owns alpha and index, which carry the fade
// and the animation from one call to the next.
void draw_unlock_toast(eng::Instance& toast, double& alpha, double& index, int portrait,
                       const std::string& text) {
    // Starting from 0, alpha becomes 0.067, then 0.129, and so on ever more slowly toward 1.
    alpha = tween_to(alpha, 1, 15);
    const eng::View& v = eng::view();
    toast.x = v.x + 40;
    toast.y = v.y + v.h - 20;
    const double x = toast.x, y = toast.y;
    eng::draw_sprite_ext(toast.sprite_index, 0, x - 6, y, 0.5, 0.5, 0, eng::c_white, alpha);
    // Each portrait frame holds for about five calls, as floor drops the fraction.
    index += 0.2;
    if (index > 3) index = 0;
    eng::draw_sprite_ext(portrait, std::floor(index), x - 6, y, 1, 1, 0, eng::c_white, alpha);

    eng::draw_set_font(game_font("font_Ranking"));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.6);
    // The text is drawn at half size, so its width is halved: 100 pixels give a box from x + 8 to
    // x + 66. The font must be set before this, because string_width measures in the current one.
    eng::draw_roundrect(x + 8, y - 9, x + 16 + eng::string_width(text) / 2, y + 7, false);
    eng::draw_set_alpha(1);
    draw_text_transformed_outline(x + 12, y - 1, text, 0.5, 0.5, 0, eng::c_black, eng::c_white, 2);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
