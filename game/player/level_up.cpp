/*
 * Turns a level gained into a status point and lets the player spend it on one of three cards.
 * player_level_up adds the point to the player's stats and makes the chooser if none stands; the
 * chooser creates the cards and gives each its kind. Each card places itself from the view every
 * step, and mouse and gamepad both end in pick, which spends the point. When the last point is
 * gone, pick marks all cards as leaving, and their alarm later removes them and the chooser.
 */
#include "player/level_up.hpp"

#include <cmath>

#include "assets.hpp"
#include "core/create_if_known.hpp"
#include "core/effects.hpp"
#include "core/fx_FloatingText.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/notices.hpp"
#include "core/text_draw.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/font.hpp"
#include "engine/store/archive.hpp"
#include "player/gamepad.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_hit.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

constexpr double ITEM_LEVEL_UP_FRENZY = 295;
constexpr double kLastLevel = 99, kEndlessRequirement = 99999999;
constexpr double kCardSpacing = 40, kCardsAboveBottom = 40;
constexpr double kLeaveFrames = 90;
constexpr int kPadSlots = 12;

// The subtitles are consecutive language entries in stat order: 5005 damage, 5006 health, 5007
// rate.
int card_subtitle(int stat) {
    return 5005 + stat;
}

// The buttons mirror the cards' places on screen: left card, left button; middle card, lower
// button; right card, right button.
double card_button(int stat) {
    switch (stat) {
        case objLevelUpStat::kStatDamage:
            return global.GP_SHOOT_LEFT;
        case objLevelUpStat::kStatHealth:
            return global.GP_SHOOT_DOWN;
        default:
            return global.GP_SHOOT_RIGHT;
    }
}

// The font is generated on first use and found by name afterwards, so calling this on every draw
// does not build it again.
int chat_font() {
    int f = eng::fonts().find("fontChat2");
    return f >= 0 ? f : eng::font_add_generated("fontChat2", eng::FontDesignId::Plain, 1);
}

bool any_pad_connected() {
    for (int s = 0; s < kPadSlots; ++s)
        if (eng::gamepad_is_connected(s)) return true;
    return false;
}

// Stopping first makes the sound begin anew instead of overlapping a copy still playing.
void restart(int sound) {
    eng::audio_stop_sound(sound);
    eng::audio_play_sound(sound, 0, false);
}

}  // namespace

const char* level_up_title(int stat) {
    switch (stat) {
        case objLevelUpStat::kStatDamage:
            return "DMG+";
        case objLevelUpStat::kStatHealth:
            return "HP+";
        default:
            return "RATE+";
    }
}

void player_level_up() {
    // 1. A guest's level follows the host's.
    if (network_is_online() && !network_is_host()) return;
    obj_Jugador* ip = player();
    if (!ip) return;
    // Both references name the same player, one as a plain instance and one with the player's own
    // fields.
    eng::Instance& body = *ip;
    obj_Jugador& f = *ip;
    // 2.
    if (!eng::audio_is_playing(snd::sndLevelUp)) eng::audio_play_sound(snd::sndLevelUp, 0, false);
    // 3. Points beyond the requirement are lost.
    f.Level += 1;
    f.Experience = 0;
    f.ExperienceMax += 50;
    // This must follow the addition of 50, which would otherwise raise the final figure. Going
    // from level 1 to 2 just turns 100 into 150.
    if (eng::eq(f.Level, kLastLevel)) f.ExperienceMax = kEndlessRequirement;
    // 4.
    create_effect(body, body.x, body.y, spr::sprFxSmoke, 0.4);
    // pick_text_y later recognises this line by its text, so both must use the same language
    // entry.
    floating_text_for(body.x, body.y, lang(6505), objLevelUpStat::kTextColour, true, 60);
    // 5. While a chooser stands (shown or leaving) the point waits for it.
    if (eng::instance_number(obj::control_LevelUp) == 0) {
        const eng::View& v = eng::view();
        create_if_known(v.x + v.w / 2, v.y + v.h + 10, obj::control_LevelUp);
    }
    // 6.
    f.stats += 1;
    // 7. The rainbow frenzy, with the invulnerability as long.
    if (player_has_item(ITEM_LEVEL_UP_FRENZY)) {
        if (auto* p = dynamic_cast<obj_Jugador*>(&body)) p->Bonus_Odd_Mushroom = kFrenzyFrames;
        body.alarm[obj_Jugador::kAlarmInvulnerable] = kFrenzyFrames;
        restart(snd::snd_Odd_Mushroom);
    }
}

double pick_text_y(const eng::Instance& p) {
    // 12 px above the player; while the level-up's own line still rises there, 12 px above that line, so
    // the two stay apart.
    double y = p.y - 12;
    const std::string& level_up = lang(6505);
    eng::world().with<fx_FloatingText>([&](fx_FloatingText& t) {
        if (t.text == level_up && eng::eq(t.destroy, 0) && std::abs(t.x - p.x) < 24 && t.y - 12 < y)
            y = t.y - 12;
    });
    return y;
}

void control_LevelUp::create() {
    struct Start {
        int stat;
        double dx, dy;
    };
    // These offsets do not show while the cards are up, since step moves them to their places.
    // They matter through xstart and ystart, where a leaving card is drawn: the damage card's is
    // 215 px right of the chooser, counting set_stat's 15.
    for (Start s : {Start{objLevelUpStat::kStatDamage, 200, 0}, Start{objLevelUpStat::kStatHealth, 0, 100},
                    Start{objLevelUpStat::kStatRate, -200, 0}}) {
        auto* c = eng::world().create<objLevelUpStat>(x + s.dx, y + s.dy);
        c->set_stat(s.stat);
    }
}

void objLevelUpStat::create() {
    image_angle = eng::random(360);
    alpha = 0;
    image_alpha = 0;
    depth = -1000;
    sprite_index = spr::sprLevelUpStat;
    // The frame picks the card's kind, so it must not animate.
    image_speed = 0;
    stat_text = lang(6510);
    // Read once at creation, so a pad connected later can pick but brings up no hints on these
    // cards.
    devices = any_pad_connected() ? 1 : 0;
}

void objLevelUpStat::set_stat(int kind) {
    stat = kind;
    image_index = kind;
    x = x + 15;
    y = y + 15;
    // The start point has to be stored again, because leaving cards return to it and not to the
    // point of creation.
    xstart = x;
    ystart = y;
}

void objLevelUpStat::place(double& px, double& py) const {
    const eng::View& v = eng::view();
    // Stats 0, 1 and 2 stand 40 px left of the view's middle, on it and 40 px right of it.
    px = v.x + v.w / 2 + (stat - 1) * kCardSpacing;
    py = v.y + v.h - kCardsAboveBottom;
}

void objLevelUpStat::step() {
    // The target is worked out anew each step because the view may move.
    place(x_to, y_to);
    if (!leaving()) {
        x = x_to;
        y = y_to;
        image_angle = tween_to(image_angle, 0, 10);
        alpha = tween_to(alpha, 1, 10);
        image_xscale = tween_to(image_xscale, 1, 5);
        image_yscale = tween_to(image_yscale, 1, 5);
    } else {
        x = xstart;
        y = ystart;
        image_xscale = tween_to(image_xscale, 0, 20);
        image_yscale = tween_to(image_yscale, 0, 20);
        alpha = tween_to(alpha, 0, 10);
    }
    image_alpha = alpha;
    double sx = x + eng::random_range(-5, 5), sy = y + eng::random_range(-5, 5);
    if (eng::Instance* s = create_effect(*this, sx, sy, spr::sprDoorSparkle, 0.3)) {
        s->hspeed = eng::random_range(-0.5, 0.5);
        s->vspeed = eng::random_range(-0.5, 0.5);
        s->depth = depth - 1;
    }
    // Looking at the pads last lets the squashed scale that pick sets stay untouched by this
    // step's easing.
    check_gamepads();
}

void objLevelUpStat::check_gamepads() {
    const double action = global.GP_ACTION, button = card_button(int(stat));
    if (!is_binding(action) || !is_binding(button)) return;
    // Several pads may pick in one step, but once the last point is spent pick refuses the rest.
    // The alive test ends the loop if the card is destroyed meanwhile.
    for (int s = 0; s < kPadSlots && alive(); ++s) {
        if (!eng::gamepad_is_connected(s)) continue;
        if (eng::gamepad_button_check(s, int(action)) && eng::gamepad_button_check_pressed(s, int(button)))
            pick();
    }
}

void objLevelUpStat::leftPressed() {
    pick();
}

bool objLevelUpStat::pick() {
    obj_Jugador* p = player();
    // Leaving cards stay for a while after the last point, and this keeps them from being picked
    // again.
    if (leaving() || !p) return false;
    const int kind = int(stat);
    create_map_text(eng::room_width() / 2, -10, lang(5004), lang(card_subtitle(kind)));
    switch (kind) {
        case kStatDamage:
            p->Fuerza += 1;
            break;
        case kStatHealth:
            // The current health rises with the maximum, so 3 of 6 becomes 5 of 8.
            p->HP_Max += 2;
            p->HP += 2;
            break;
        default:
            p->Cadencia_Disparo += 1;
            break;
    }
    p->stats -= 1;
    create_effect(*p, p->x, p->y, spr::sprFxSmoke, 0.4);
    floating_text_for(p->x, pick_text_y(*p), lang(card_subtitle(kind)), kTextColour, true, 60);
    for (int s : {snd::snd_Heal, snd::sndPickup, snd::sndPickupGet}) eng::audio_play_sound(s, 0, false);
    // Wide and flat for a moment; step eases both scales back to 1, or to 0 if the card is
    // leaving.
    image_xscale = 1.5;
    image_yscale = 0.25;
    // With points left the cards stay for another pick. On the last one all three leave together,
    // not just the one chosen.
    if (p->stats <= 0)
        eng::world().with<objLevelUpStat>([](objLevelUpStat& c) {
            c.alarm[0] = kLeaveFrames;
            c.destroy = 1;
        });
    return true;
}

void objLevelUpStat::alarmEvent(int n) {
    if (n != 0) return;
    // The chooser stands until this moment, so a level gained during the 90-step leave makes no
    // second one. The first card's alarm removes it, and the others then find none.
    eng::with(obj::control_LevelUp, [](eng::Instance& c) { eng::instance_destroy(c); });
    eng::instance_destroy(this);
}

void objLevelUpStat::draw() {
    // A 2-second breath: wider while flatter; the title and the hints bob on the same period.
    const double breath = wave(-0.05, 0.05, 2, 0), bob = wave(-2, 2, 2, 0);
    eng::draw_sprite_ext(sprite_index, int(stat), x, y, image_xscale * (1 + breath),
                         image_yscale * (1 - breath), image_angle, 0xFFFFFF, alpha);
    eng::draw_set_font(chat_font());
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_alpha(alpha);
    draw_text_outline_soft(x, y - 22 + bob, std::string(level_up_title(int(stat))));
    eng::draw_set_alpha(1);
    obj_Jugador* p = player();
    // Only the middle card writes the points left, so the count appears once for the row.
    if (eng::eq(stat, kStatHealth) && p) {
        eng::draw_set_valign(eng::fa_top);
        draw_text_outline_soft(x, y + 18, eng::string(p->stats) + " " + stat_text);
        eng::draw_set_valign(eng::fa_middle);
    }
    if (eng::truthy(devices)) {
        eng::draw_set_alpha(alpha);
        if (eng::eq(stat, kStatHealth)) draw_text_outline_soft(x, y - 50 + bob, std::string(kLevelUpHint));
        eng::draw_sprite_ext(spr::sprControllerButtonsUI, int(stat), x, y - 32 + bob, 1, 1, 0, 0xFFFFFF,
                             alpha);
        eng::draw_set_alpha(1);
    }
    // The drawing state is shared, so alignment goes back to left and top for whatever is drawn
    // next.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

void objLevelUpStat::fields(eng::Archive& a) {
    // The base instance's fields go first, then the card's own, including the leaving mark and the
    // current opacity.
    eng::Instance::fields(a);
    a("stat", stat)("x_to", x_to)("y_to", y_to)("destroy", destroy)("alpha", alpha)("stat_text", stat_text);
    a("devices", devices);
}

}  // namespace game
