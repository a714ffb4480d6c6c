/*
 * Runs the mimic chests, which wake when a player comes near, take a payment and may give
 * something back. The shared step moves a chest between its idle, waiting and eating sprites, and
 * the current sprite is the state that the other events test. Payment is taken in step, but the
 * outcome comes only when the eating animation ends. Each kind supplies its own sprites and
 * outcome, and some replace the target, price or label. The last part registers the object types
 * and paints their frames.
 */
#include "loot/mimic_chests.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fonts.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/net.hpp"
#include "core/text_draw.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/random/random.hpp"
#include "items/item_pools.hpp"
#include "loot/item_pedestal.hpp"
#include "loot/item_showcase.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
// Holding item 194 makes mimic_success use the lucky chance; holding 187 lets the coin mimic stay
// in room_Inicial.
constexpr double kLuckItem = 194, kStartRoomItem = 187;
}

bool mimic_success(double chance, double lucky_chance) {
    const double c = player_has_item(kLuckItem) ? lucky_chance : chance;
    // Chances are percentages: with 30, a draw from 0 up to 30 succeeds, and 100 cannot fail.
    return eng::random(100) <= c;
}

void MimicChest::create() {
    sprite_index = idle_sprite();
    image_speed = 0;
    image_index = kStartFrame;
    depth = -y;
    // In room_Inicial every kind removes itself on creation, apart from the coin mimic when item
    // 187 is held.
    if (eng::room() == rm::room_Inicial && !(is(obj::obj_Cofre_Mimic) && player_has_item(kStartRoomItem)))
        eng::instance_destroy(this);
}

eng::Instance* MimicChest::target() const {
    return player();
}

bool MimicChest::can_pay() const {
    // The default price is one coin, and pay takes exactly that amount; a kind that changes one
    // must change the other to match.
    return global.Jugador_Monedas >= 1;
}

void MimicChest::pay() {
    global.Jugador_Monedas -= 1;
    eng::audio_play_sound(snd::snd_Moneda, 0, false);
}

void MimicChest::give_item() {
    // Online, only the host draws from the pool; the other machines leave here without giving an
    // item.
    if (network_is_online() && !network_is_host()) return;
    const double item = get_random_item_from_pool(eng::room() == rm::room_Arcade ? "arcade" : "all");
    player_get_item(item, 1);
}

// The order matters: the sparkle needs no player, so it comes before the early return, and waking
// comes before feeding so that a feeding in the same step has the last word on the sprite.
void MimicChest::step() {
    // 1. The sparkle, while frame 0 shows.
    if (std::floor(image_index) == 0 && alarm[kAlarmSparkle] <= 0) {
        const double sx = x + eng::random_range(-14, 14), sy = y + eng::random_range(-14, 14);
        // The effect can be null, hence the test. A lower depth draws in front, so the twinkle
        // lies over the chest.
        if (fx_Sprite* s = create_effect(*this, sx, sy, spr::sprChestSparkle, eng::random_range(0.1, 0.3)))
            s->depth = depth - 1;
        alarm[kAlarmSparkle] = eng::choose({15, 15, 15, 20, 20, 30});
    }
    eng::Instance* t = target();
    if (!t) return;
    // One distance drives both waking and feeding. Neither waking test matches the eating sprite,
    // so walking away does not interrupt a meal.
    const double gap = distance_to_instance(*t);
    // 2. Waking and falling asleep again.
    if (sprite_index == idle_sprite() && gap < kWakeGap) {
        sprite_index = waiting_sprite();
        image_speed = kAwakeSpeed;
        // The frame is reset with the sprite, or the new animation would start at whatever frame
        // the old one had reached.
        image_index = 0;
    } else if (sprite_index == waiting_sprite() && gap >= kWakeGap) {
        sprite_index = idle_sprite();
        image_speed = kIdleSpeed;
        image_index = 0;
    }
    // 3. Feeding.
    obj_Jugador* p = player();
    // The distance is the target's, but the pose is the local player's. The fed timer and the
    // eating test both have to clear before another payment, otherwise standing still would charge
    // on every step. The price is checked last, once everything else allows a feeding.
    if (gap < kFeedGap && p && p->alarm[obj_Jugador::kAlarmPose] <= 0 && alarm[kAlarmFed] <= 0 && !eating() &&
        can_pay()) {
        pay();
        eng::audio_play_sound(snd::sndMimicEating, 0, false);
        alarm[kAlarmFed] = kFedFrames;
        // This sprite is what makes animationEnd call outcome later; nothing else remembers that a
        // payment was made.
        sprite_index = eating_sprite();
        image_index = 0;
    }
}

void MimicChest::animationEnd() {
    if (sprite_index == waiting_sprite()) {
        // The animation goes on from kWaitLoop instead of from the start, so any opening frames
        // before it are not replayed on each round.
        image_index = kWaitLoop;
    } else if (sprite_index == idle_sprite()) {
        // The sleeping animation repeats from its own loop frame in the same way.
        image_index = kIdleLoop;
    } else if (eating() && eng::instance_exists(obj::obj_Jugador)) {
        // Without an obj_Jugador this branch is skipped and the chest stays in its eating sprite,
        // so the paid outcome waits for a later animation end.
        outcome();
        // An outcome may destroy the chest, and its fields must not be touched after that.
        if (!alive()) return;
        // It returns to waiting even if the player has left; the next step then puts it to sleep
        // if the gap is at least kWakeGap.
        sprite_index = waiting_sprite();
        image_index = kStartFrame;
    }
}

void MimicChest::drawEnd() {
    if (eng::instance_exists(obj::obj_Jugador)) draw_label();
}

// ---- coin mimic ----

MimicChest::Sprites obj_Cofre_Mimic::sprites() const {
    return {{spr::spr_Cofre_Mimic_Reposo, spr::spr_Cofre_Mimic_Esperando, spr::spr_Cofre_Mimic_Comiendo}};
}

eng::Instance* obj_Cofre_Mimic::target() const {
    // Online this is the nearest player object, so another player's approach also wakes the chest.
    // The key mimic does the same.
    return item_taker(*this);
}

void obj_Cofre_Mimic::outcome() {
    // A failed roll gives nothing, and the coin stays spent.
    if (mimic_success(kChance, kLuckyChance)) give_item();
}

namespace {

// A price: the number right-aligned and centred at (nx, ny), red when short, and its icon at (ix + the
// number's width, iy).
void draw_price(double nx, double ny, double value, bool short_of, int icon, double ix, double iy) {
    eng::draw_set_font(game_font("font_Gold"));
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_valign(eng::fa_middle);
    // The cast drops the decimals: std::to_string on a double 2 would give "2.000000" and push the
    // icon far to the right.
    const std::string text = std::to_string(int(value));
    draw_text_outline_soft_ext(nx, ny, TextArg(value), 1, short_of ? eng::c_red : eng::c_white);
    // The width is measured in the current font, so font_Gold must already be set.
    const double w = eng::string_width(text);
    // Alignment and colour are put back so that later drawing does not inherit the right alignment
    // used here.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_sprite_ext(icon, 0, ix + w, iy, 1, 1, 0, eng::c_white, 1);
}

}  // namespace

void obj_Cofre_Mimic::draw_label() {
    draw_price(x - 4, y + 17, 1, global.Jugador_Monedas < 1, spr::spr_UI_nGold, x - 1, y + 19);
}

// ---- experience mimic ----

MimicChest::Sprites obj_Cofre_ExpMimic::sprites() const {
    return {{spr::spr_Cofre_ExpMimic_Reposo, spr::spr_Cofre_ExpMimic_Esperando,
             spr::spr_Cofre_ExpMimic_Comiendo}};
}

void obj_Cofre_ExpMimic::outcome() {
    if (!mimic_success(kChance, kLuckyChance)) return;
    // Both bounds can come up. Each orb is then worth 1 or 2, so 5 orbs give between 5 and 10
    // experience.
    const int n = int(eng::irandom_range(kMinOrbs, kMaxOrbs));
    for (int k = 0; k < n; ++k)
        if (auto* orb = eng::instance_create<objExperienceOrb>(x, y)) orb->value = eng::choose({1.0, 2.0});
}

// ---- key mimic ----

MimicChest::Sprites obj_Cofre_KeyMimic::sprites() const {
    return {{spr::spr_Cofre_KeyMimic_Reposo, spr::spr_Cofre_KeyMimic_Esperando,
             spr::spr_Cofre_KeyMimic_Comiendo}};
}

eng::Instance* obj_Cofre_KeyMimic::target() const {
    return item_taker(*this);
}

bool obj_Cofre_KeyMimic::can_pay() const {
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    // The price lives on the floor controller, so key mimics under the same controller share it.
    // Without a controller or a player nothing can be paid.
    return d && p && p->keys >= d->KeyMimic_Value;
}

void obj_Cofre_KeyMimic::pay() {
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    if (!d || !p) return;
    // The keys are taken before the price doubles. With 5 keys and a price of 2, 3 keys remain and
    // the next feeding costs 4; the other order would charge 4 at once.
    p->keys -= d->KeyMimic_Value;
    d->KeyMimic_Value *= 2;
    eng::audio_play_sound(snd::sndKeyDrop, 0, false);
}

void obj_Cofre_KeyMimic::outcome() {
    // There is no roll here: the rising price takes the place of a chance.
    give_item();
}

void obj_Cofre_KeyMimic::draw_label() {
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    if (!d || !p) return;
    // The comparison is the reverse of can_pay, so the number is red exactly when the keys do not
    // suffice.
    draw_price(x - 2, y + 18, d->KeyMimic_Value, p->keys < d->KeyMimic_Value, spr::spr_UI_Key, x - 1, y + 18);
}

void obj_Cofre_KeyMimic::onExplosion() {
    // Several blasts can touch the chest before it is gone; this test keeps a second one from
    // creating another entrance.
    if (!alive()) return;
    const int r = eng::room();
    // In the arcade and the boss rush a blast leaves the chest as it is.
    if (r == rm::room_Arcade || r == rm::room_BossRush) return;
    for (int k = 0; k < 10; ++k) {
        fx_Sprite* s = create_effect(*this, x + eng::random_range(-4, 4), y + eng::random_range(-4, 4),
                                     eng::choose({double(spr::sprFxSmoke), double(spr::sprFxSmoke2)}),
                                     eng::random_range(0.2, 0.4));
        if (s) {
            // Direction 90 is straight up, so the smoke rises slowly at differing speeds.
            s->direction = 90;
            s->speed = eng::random_range(0.1, 0.4);
        }
    }
    // The entrance takes the chest's own position, read before the chest is destroyed.
    eng::instance_create(x, y, obj::objSkeletonLairEntrance);
    eng::instance_destroy(this);
}

// ---- sell mimic ----

MimicChest::Sprites obj_Cofre_SellMimic::sprites() const {
    return {{spr::spr_Cofre_SellMimic_Reposo, spr::spr_Cofre_SellMimic_Esperando,
             spr::spr_Cofre_SellMimic_Comiendo}};
}

void obj_Cofre_SellMimic::outcome() {
    // The item is removed by the test itself, so coins are paid only when one was really lost;
    // with nothing to lose, only the error sound plays.
    if (player_lose_item_random()) {
        global.Jugador_Monedas += kPay;  // not held to 99
        eng::audio_play_sound(snd::sndGoldHeart, 0, false);
    } else {
        eng::audio_play_sound(snd::snd_Error, 0, false);
    }
}

void obj_Cofre_SellMimic::draw_label() {
    eng::draw_set_font(game_font("font_Gold"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    draw_text_outline_soft_ext(x, y + 28, TextArg(lang(6506)), 1, eng::c_white);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_sprite_ext(spr::spr_UI_nGold, 0, x, y + 16, 1, 1, 0, eng::c_white, 1);
}

// ---- registry and pictures ----

void register_mimic_objects(eng::Registry& reg) {
    reg.add<obj_Cofre_Mimic>();
    reg.add<obj_Cofre_ExpMimic>();
    reg.add<obj_Cofre_SellMimic>();
    eng::ObjectType& key = reg.add<obj_Cofre_KeyMimic>();
    // Only the key mimic's type gets this handler, which is why the cast to obj_Cofre_KeyMimic
    // holds.
    key.own_collisions.push_back({obj::objBombExplosion, [](eng::Instance& a, eng::Instance&) {
                                      static_cast<obj_Cofre_KeyMimic&>(a).onExplosion();
                                  }});
}

namespace {

using eng::art::Painter;
using eng::art::Ramp;

constexpr int kW = 22, kH = 20;

// A chest 22 x 20 whose lid opens by `open` pixels, showing teeth and a tongue, and two eyes once awake.
void paint_mimic(Painter& p, Ramp wood, Ramp trim, double open, bool eyes, double breathe) {
    // Whole pixels only: an opening of 0.8 leaves the lid at row 8, 1.6 lifts it to row 7 and 5
    // lifts it to row 3.
    const int lid_y = 8 - int(open) - int(breathe);
    p.rect(2, 10, 19, 18, wood);
    p.rect(2, 10, 19, 11, trim, false, 2);
    p.rect(9, 12, 12, 14, trim, false, 2);
    // The mouth is painted before the lid, so the lid covers it wherever they overlap.
    if (open > 0.5) {
        p.rect(3, lid_y + 4, 18, 10, Ramp::Dark, false, 0);
        p.ellipse(10.5, 9.5, 4, 1.5, Ramp::Red, true, 2);
        // Five pairs of teeth, at columns 4, 7, 10, 13 and 16; the upper ones move with the lid
        // while the lower ones stay at row 9.
        for (int tx = 4; tx <= 16; tx += 3) {
            p.px(tx, lid_y + 4, Ramp::White, 3);
            p.px(tx + 1, 9, Ramp::White, 3);
        }
    }
    p.rect(2, lid_y, 19, lid_y + 3, wood, true, 2);
    p.rect(2, lid_y + 3, 19, lid_y + 3, trim, false, 2);
    if (eyes) {
        p.px(6, lid_y + 1, Ramp::Yellow, 3, 255, true);
        p.px(15, lid_y + 1, Ramp::Yellow, 3, 255, true);
    }
}

struct MimicLook {
    int idle, waiting, eating;
    Ramp wood, trim;
};

void add_frames(int index, int frames, double speed, const std::function<void(Painter&, int)>& paint) {
    eng::SpriteInfo info = painted_sprite(index, frames, kW, kH, speed, 2);
    eng::sprites().add(info);
    // Each painter keeps its own copy of paint, because it runs when the frame is needed, after
    // this function has returned.
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f](eng::Image& img) {
            Painter p(kW, kH);
            paint(p, f);
            p.resolve(img, true);
        });
}

}  // namespace

void register_mimic_sprites() {
    const MimicLook kLooks[] = {
        {spr::spr_Cofre_Mimic_Reposo, spr::spr_Cofre_Mimic_Esperando, spr::spr_Cofre_Mimic_Comiendo,
         Ramp::Brown, Ramp::Gold},
        {spr::spr_Cofre_ExpMimic_Reposo, spr::spr_Cofre_ExpMimic_Esperando, spr::spr_Cofre_ExpMimic_Comiendo,
         Ramp::Teal, Ramp::Lime},
        {spr::spr_Cofre_KeyMimic_Reposo, spr::spr_Cofre_KeyMimic_Esperando, spr::spr_Cofre_KeyMimic_Comiendo,
         Ramp::Stone, Ramp::Silver},
        {spr::spr_Cofre_SellMimic_Reposo, spr::spr_Cofre_SellMimic_Esperando,
         spr::spr_Cofre_SellMimic_Comiendo, Ramp::Purple, Ramp::Gold},
    };
    for (const MimicLook& l : kLooks) {
        // The painters capture these by value, as kLooks no longer exists when they run.
        const Ramp wood = l.wood, trim = l.trim;
        // Idle: shut, breathing; waiting: the lid lifts over frames 0-4 and pants over 5-7; eating: chomps.
        add_frames(l.idle, MimicChest::kIdleFrames, MimicChest::kIdleSpeed, [=](Painter& p, int f) {
            // The lid rises one pixel on the middle two of every four frames, with the eyes left
            // out.
            paint_mimic(p, wood, trim, 0, false, f % 4 == 1 || f % 4 == 2 ? 1 : 0);
        });
        add_frames(l.waiting, MimicChest::kWaitFrames, MimicChest::kAwakeSpeed, [=](Painter& p, int f) {
            // Frames 0 to 4 open by 0, 0.8, 1.6, 2.4 and 3.2; frames 5, 6 and 7 then alternate
            // between 5, 4 and 5.
            paint_mimic(p, wood, trim, f < 5 ? f * 0.8 : 4 + (f % 2), true, 0);
        });
        add_frames(l.eating, MimicChest::kEatFrames, MimicChest::kAwakeSpeed, [=](Painter& p, int f) {
            // Each chomp takes three frames, opening by 4, 1 and 0 pixels.
            paint_mimic(p, wood, trim, f % 3 == 0 ? 4 : (f % 3 == 1 ? 1 : 0), true, 0);
        });
    }
}

}  // namespace game
