/*
 * Draws the run's interface in one fixed pass and handles the input and switches that belong to
 * it. drawGui() finds the player, then runs the draw methods in order: the item slot refreshes the
 * cached item data that the tap handling and the charge bar read after it, and the dim comes last
 * so that it covers the rest. The shakes, the experience tween and the boss bar's fractions move
 * on inside the drawing, so they advance once per draw. The free functions near the end let other
 * code act on the controller without holding a pointer to it.
 */
#include "player/control_UI.hpp"

#include <algorithm>
#include <cmath>

#include "assets.hpp"
#include "bosses/boss_health.hpp"
#include "core/effects.hpp"
#include "core/fonts.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/net.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "items/get_skill.hpp"
#include "items/item_catalogue.hpp"
#include "player/objItemViewer.hpp"
#include "player/obj_Boton_Opciones_Ingame_Reiniciar.hpp"
#include "player/obj_Jugador.hpp"
#include "player/obj_UI_Map.hpp"
#include "texts/lang.hpp"

namespace game {

using eng::eq;

namespace {

constexpr int kMaxHeartSlots = 16;
constexpr double kHeartX = 79, kHeartY = 24, kHeartStep = 16, kHeartRowStep = 18;
constexpr int kFlashRed = eng::make_colour_rgb(172, 50, 50);

// The active-item slot: its picture's centre and the area a click or tap uses it in (bounds excluded).
constexpr double kSlotX = 32, kSlotY = 30;
constexpr double kSlotLeft = 12, kSlotRight = 52, kSlotTop = 10, kSlotBottom = 50;

// The boss bar.
constexpr double kBarX = 205, kBarY = 280, kBarLength = 234, kBarFloor = 0.025;

// An unknown kind gives -1, which hud_heart_row() takes as a slot to leave blank.
int special_heart_sprite(double kind) {
    if (eq(kind, 210)) return spr::spr_UI_ShieldHeart;
    if (eq(kind, 211)) return spr::spr_UI_TimeHeart;
    if (eq(kind, 212)) return spr::spr_UI_SkullHeart;
    if (eq(kind, 213)) return spr::spr_UI_GoldHeart;
    if (eq(kind, 214)) return spr::spr_UI_BatteryHeart;
    return -1;
}

// The corners are sorted, so a caller may pass a moving edge that has passed its opposite. Alpha
// goes back to 1 so that a faint rectangle does not fade what is drawn next; the colour stays
// changed.
void rect(double x1, double y1, double x2, double y2, int colour, double alpha = 1) {
    eng::draw_set_colour(colour);
    eng::draw_set_alpha(alpha);
    eng::draw_rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), false);
    eng::draw_set_alpha(1);
}

void text_at(double x, double y, const std::string& s, int halign, int valign) {
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
    draw_text_outline_soft(x, y, s);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

}  // namespace

control_UI* hud() {
    return eng::as<control_UI>(eng::world().first(obj::control_UI));
}

// ---- layout ----

double hud_slot_x(int s) {
    // Slot 9 is the second column of the second row: x = 79 + 16 = 95 and y = 24 + 18 = 42.
    return kHeartX + kHeartStep * (s % 8);
}
double hud_slot_y(int s) {
    return kHeartY + kHeartRowStep * (s / 8);
}

HudHeartRow hud_heart_row(const obj_Jugador& p) {
    HudHeartRow row;
    // One container stands for two points of HP_Max, rounded up and held between 0 and 16. The
    // heart's frame is its share of HP: with HP_Max 6 and HP 3 the three frames are 2, 1 and 0.
    const int containers = int(std::min<double>(kMaxHeartSlots, std::max(0.0, std::ceil(p.HP_Max / 2))));
    for (int k = 0; k < containers; ++k)
        row.hearts.push_back(
            {spr::spr_UI_Corazon_, eng::clamp(p.HP - 2 * k, 0, 2), hud_slot_x(k), hud_slot_y(k)});
    row.slots = containers;
    // The stack's slots 0 to HP_Extra_S follow; a slot of no known kind stays blank but takes its place.
    const double top = std::floor(p.HP_Extra_S);
    // HP_Extra_S is the index of the top entry, not a count, so -1 gives no special hearts and 0
    // gives one. Entries beyond the end of either vector read as kind -1 or 0 points instead of
    // going out of bounds.
    for (int k = 0; k <= top && row.slots < kMaxHeartSlots; ++k, ++row.slots) {
        const double kind = size_t(k) < p.HP_Extra.size() ? p.HP_Extra[size_t(k)] : -1;
        const double points = size_t(k) < p.HP_Extra_Q.size() ? p.HP_Extra_Q[size_t(k)] : 0;
        const int sprite = special_heart_sprite(kind);
        if (sprite >= 0) row.hearts.push_back({sprite, points, hud_slot_x(row.slots), hud_slot_y(row.slots)});
    }
    if (p.Lives >= 0) {
        // In the slot after the last one taken, in that last slot's row.
        const int last = row.slots - 1;
        // The column may reach 8, which keeps the text beside a full row instead of wrapping it.
        // With 8 slots taken, last is 7, so the column is 8 and the row 0, giving x = 79 + 128 + 6
        // = 213 and y = 14. With no slots it starts at column 0.
        const double col = last < 0 ? 0 : last % 8 + 1;
        const double r = last < 0 ? 0 : last / 8;
        row.lives_shown = true;
        // The text counts one more than Lives, so 0 shows as x1; a negative value hides it
        // altogether.
        row.lives_text = "x" + eng::string(p.Lives + 1);
        row.lives_x = kHeartX + kHeartStep * col + 6;
        row.lives_y = kHeartY + kHeartRowStep * r - 10;
    }
    return row;
}

std::string hud_count_text(double n) {
    std::string s = eng::string(n);
    // The test is on the text's length, so 7 becomes 07 while 12 stays as it is.
    return s.size() == 1 ? "0" + s : s;
}

HudChargeBar hud_charge_bar(double cargas, double cargas_max, double reusable, double one_use) {
    HudChargeBar b;
    // An item that needs no charge is always ready (the slot's use test sees Cargas equal to Cargas_Max).
    b.f = cargas_max > 0 ? std::max(0.15, cargas / cargas_max) : 1;
    const double f = b.f;
    // The fill grows upward, so a larger fraction means a smaller y: 1 gives 18 and 0.5 gives
    // 37.5.
    b.fill_top = 57 - 39 * f;
    // The three colours share the starting point (217, 87, 99) and part as the fraction grows. At
    // 1 they are (83, 117, 255) for a reusable item, (137, 49, 189) for a one-use item and (106,
    // 190, 48) for the others. Reusable is tested first, so it wins if both flags are set.
    if (eq(reusable, 1))
        b.colour = eng::make_colour_rgb(int(217 - 134 * f), int(87 + 30 * f), int(99 + 156 * f));
    else if (eq(one_use, 1))
        b.colour = eng::make_colour_rgb(int(217 - 80 * f), int(87 - 38 * f), int(99 + 90 * f));
    else
        b.colour = eng::make_colour_rgb(int(217 - 111 * f), int(87 + 103 * f), int(99 - 51 * f));
    return b;
}

// ---- events ----

void control_UI::create() {
    persistent = true;
    lang33 = lang(33);
}

void control_UI::drawGui() {
    obj_Jugador* p = player();
    if (!p) return;       // 1
    draw_hearts(*p);      // 2 to 5
    draw_experience(*p);  // 6
    decay_shakes();       // 7
    draw_counters(*p);    // 8
    draw_item_slot();     // 9
    use_item_by_tap(*p);  // 10
    // Using the item may end this controller, so the pass stops here once it is no longer alive.
    if (!alive()) return;
    draw_charge_bar(*p);  // 11
    boss_bar_step();      // 12
    draw_dim();           // 13
}

void control_UI::draw_hearts(const obj_Jugador& p) {
    const HudHeartRow row = hud_heart_row(p);
    for (const HudHeart& h : row.hearts)
        eng::draw_sprite_ext(h.sprite, h.frame, h.x, h.y, 2, 2, 0, eng::c_white, 1);
    if (row.lives_shown) {
        eng::draw_set_font(game_font("font_GoldDouble"));
        text_at(row.lives_x, row.lives_y, row.lives_text, eng::fa_left, eng::fa_top);
    }
    // The flash: a red silhouette of each heart at its own size inside the doubled one.
    if (alarm[kAlarmHeartFlash] > 0)
        for (const HudHeart& h : row.hearts)
            eng::draw_sprite_flat(h.sprite, h.frame, h.x, h.y, 1, 1, 0, kFlashRed, 1);
}

void control_UI::draw_experience(obj_Jugador& p) {
    // This writes to the player, which is why the reference is not const: the shown value
    // Experience2 is kept there and catches up with Experience.
    p.Experience2 = tween_to(p.Experience2, p.Experience, 10);
    rect(33, 56, 66, 63, eng::c_black);
    rect(35, 58, 64, 61, eng::make_colour_rgb(66, 134, 244));
    if (p.ExperienceMax > 0) {  // a maximum of 0 has no fraction to show
        const double right = 35 + 29 * p.Experience2 / p.ExperienceMax;
        rect(35, 58, right, 61, eng::make_colour_rgb(242, 172, 60));
        // The white glow follows the distance still to catch up and fades as the bar arrives. With
        // a maximum of 60, a gap of 1 gives 0.5, and a gap of 2 or more gives full white.
        const double glow = std::min(1.0, 30 * std::abs(p.Experience - p.Experience2) / p.ExperienceMax);
        if (glow > 0) rect(35, 58, right, 61, eng::c_white, glow);
    }
    eng::draw_set_font(game_font("font_GoldDouble"));
    text_at(27, 60, eng::string(p.Level), eng::fa_center, eng::fa_middle);
}

void control_UI::decay_shakes() {
    // Each offset loses 1 in size per draw and takes a random sign, so 3 becomes 2, 1 and then 0,
    // on either side. This runs before draw_counters(), so the 3 itself is never drawn. Offsets
    // must be whole numbers: 0.5 would go on flipping between 0.5 and -0.5.
    for (double* v : {&lockedsx, &lockedsy, &lockedbsx, &lockedbsy}) {
        if (std::abs(*v) <= 0) continue;
        const double sign = eng::choose({1.0, -1.0});
        *v = (std::abs(*v) - 1) * sign;
    }
}

void control_UI::draw_counters(const obj_Jugador& p) {
    eng::draw_set_font(game_font("font_GoldDouble"));
    eng::draw_sprite_ext(spr::spr_UI_BossKey, p.bosskey, 28 + lockedbsx, 82 + lockedbsy, 2, 2, 0,
                         eng::c_white, 1);
    eng::draw_sprite_ext(spr::spr_UI_nGold, 0, 48, 82, 2, 2, 0, eng::c_white, 1);
    text_at(62, 80, hud_count_text(global.Jugador_Monedas), eng::fa_left, eng::fa_top);
    eng::draw_sprite_ext(spr::spr_UI_Key, 0, 93 + lockedsx, 82 + lockedsy, 2, 2, 0, eng::c_white, 1);
    text_at(105 + lockedsx, 80 + lockedsy, hud_count_text(p.keys), eng::fa_left, eng::fa_top);
    eng::draw_sprite_ext(spr::spr_UI_Bombs, 1, 138, 82, 2, 2, 0, eng::c_white, 1);
    text_at(156, 80, hud_count_text(p.bombs), eng::fa_left, eng::fa_top);
}

void control_UI::draw_item_slot() {
    eng::draw_sprite_ext(spr::spr_UI_Item_Smaller, 0, kSlotX + 3, kSlotY + 3, 2, 2, 0, eng::c_black, 0.3);
    eng::draw_sprite_ext(spr::spr_UI_Item_Smaller, 0, kSlotX, kSlotY, 2, 2, 0, eng::c_white, 1);
    const double item = global.Jugador_Item_Usable;
    if (eq(item, -1)) return;
    // The catalogue is read only when the held item changes. itemUsableT is the key of this cache
    // and must be set together with the three values.
    if (!eq(item, itemUsableT)) {
        itemUsable = get_item(item, ITEM_ICON).num();
        itemReusable = get_item(item, ITEM_REUSABLE).num();
        itemOneUse = get_item(item, ITEM_ONE_USE).num();
        itemUsableT = item;
    }
    if (!eq(itemUsable, -1))
        eng::draw_sprite_ext(int(itemUsable), 0, kSlotX, kSlotY, 2, 2, 0, eng::c_white, 1);
}

// This use sends no co-op message and does not look at the player's visibility (the keyboard's does both).
void control_UI::use_item_by_tap(obj_Jugador& p) {
    if (eng::truthy(global.Pausado)) return;
    for (int dev = 0; dev < eng::kPointerCount; ++dev) {
        // The item and the player are looked at again for each pointer, because a use by an
        // earlier pointer in this loop may have changed them.
        const double item = global.Jugador_Item_Usable;
        if (eq(item, -1) || !p.alive()) return;
        if (!eng::device_mouse_check_button_pressed(dev, eng::mb_left)) continue;
        const double gx = eng::device_mouse_x_to_gui(dev), gy = eng::device_mouse_y_to_gui(dev);
        if (!(gx > kSlotLeft && gx < kSlotRight && gy > kSlotTop && gy < kSlotBottom)) continue;
        // Ready means exactly equal, not at least equal. An item without charges has 0 and 0 here
        // and passes.
        if (!eq(p.Cargas, p.Cargas_Max)) continue;
        p.Show_Item_ID = item;
        const double cast = get_skill(item, SKILL_CAST_TIME);
        // Both objects are checked again after the skill call, before the player is written to or
        // this controller's fields are read.
        if (!p.alive() || !alive()) return;
        p.alarm[obj_Jugador::kAlarmPose] = cast;
        // A reusable item stays full. Other items drop to 0 and fail the charge test until
        // refilled, unless their maximum is 0.
        p.Cargas = eq(itemReusable, 1) ? p.Cargas_Max : 0;
        if (eng::Instance* e = create_effect(p, p.x + 7, p.y - 22, spr::sprFxUseItem, 0.5))
            e->depth = p.depth - 60;
    }
}

void control_UI::draw_charge_bar(const obj_Jugador& p) {
    const HudChargeBar b = hud_charge_bar(p.Cargas, p.Cargas_Max, itemReusable, itemOneUse);
    rect(61, 19, 69, 54, eng::c_black, 0.3);
    rect(58, 16, 66, 51, eng::c_black);
    rect(60, 18, 64, 49, eng::make_colour_rgb(50, 60, 57));
    rect(60, b.fill_top, 64, 49, b.colour);
}

void control_UI::boss_bar_step() {
    const BossHealth b = boss_health();
    if (b.present && !b.hidden) {
        MB_HP = b.hp;
        MB_HP_Max = b.hp_max;
        const bool drawn = MB_HP_Max > 0;
        draw_boss_bar(MB_HP, MB_HP_Max);
        // The host sends the values on each draw in which the bar has a maximum above 0, so guests
        // never get a fraction they cannot compute from here.
        if (drawn && network_is_online() && network_is_host())
            pack_send_multi("bossBar", {{"hp", eng::string(MB_HP)}, {"hp_max", eng::string(MB_HP_Max)}});
    }
    // A guest shows the received values only while timer 2 runs, so the bar goes away by itself
    // once messages stop renewing the timer. A received health of 0 hides it at once.
    if (network_is_online() && !network_is_host() && !eq(guest_HP, 0) && alarm[kAlarmGuestBossBar] > 0)
        draw_boss_bar(guest_HP, guest_HP_Max);
}

void control_UI::draw_boss_bar(double hp, double hp_max) {
    if (!(hp_max > 0)) return;
    const double f = hp / hp_max;
    // BHP follows the real fraction and BHP2 follows BHP, a little below it. After a hit the
    // trailing strip stays visible past the fill, which is drawn over it. Both stop at 0.025, so a
    // sliver remains even at 0 health.
    BHP = eng::clamp(tween_to(BHP, f, 10), kBarFloor, 1);
    BHP2 = eng::clamp(tween_to(BHP2, BHP - kBarFloor, 40), kBarFloor, 1);
    const int s = spr::sprUIBossBar;
    const double L = kBarLength;
    eng::draw_sprite_ext(s, 2, kBarX + 6, kBarY + 6, 1, 1, 0, eng::c_black, 0.5);
    eng::draw_sprite(s, 2, kBarX, kBarY);
    eng::draw_sprite_part(s, 1, 2, 9, L * BHP2, 22, kBarX, kBarY);
    eng::draw_sprite_part(s, 1, 228, 9, 4, 22, 202 + L * BHP2, kBarY);
    eng::draw_sprite_part(s, 0, 2, 9, L * BHP, 22, kBarX, kBarY);
    // The end cap has its own upper limit of 0.975, so on a full bar it stops at 203 + 228.15 =
    // 431.15 and stays inside the frame.
    const double cap = 203 + L * eng::clamp(BHP, kBarFloor, 1 - kBarFloor);
    eng::draw_sprite_part(s, 0, 228, 9, 4, 22, cap, kBarY);
    // The pale flash is strongest right after a hit and fades as BHP catches up: a gap of 0.05 or
    // more gives 1, a gap of 0.01 gives 0.2.
    const double flash = std::min(1.0, 20 * std::abs(BHP - f));
    const int pale = eng::make_colour_rgb(255, 150, 150);
    eng::draw_sprite_part_ext(s, 4, 2, 9, L * BHP, 22, kBarX, kBarY, 1, 1, pale, flash);
    eng::draw_sprite_part_ext(s, 4, 229, 9, 3, 22, cap, kBarY, 1, 1, pale, flash);
    eng::draw_sprite(s, 3, kBarX, kBarY - 7);
    // The caption, letter by letter, each bobbing a tenth of a second ahead of the one before.
    eng::draw_set_font(game_font("fontTextbox"));
    // The caption is UTF-8, so it is split into code points; cutting it by bytes would break
    // accented letters.
    const std::u32string letters = eng::utf8_decode(lang33);
    // Starting half the whole width to the left centres the caption on x = 315; each letter then
    // moves lx on by its own width.
    double lx = 315 - eng::string_width(lang33) / 2;
    const double t = eng::current_time_ms() / 1000.0;
    for (size_t k = 0; k < letters.size(); ++k) {
        const std::string letter = eng::utf8_encode(letters.substr(k, 1));
        // The sine moves a letter one pixel up and down around y = 284, once a second.
        const double ly = 284 + std::sin(2 * eng::kPi * (t + double(k + 1) / 10));
        eng::draw_set_colour(eng::c_black);
        eng::draw_set_alpha(0.75);
        eng::draw_text(lx + 2, ly + 2, letter);
        eng::draw_set_colour(eng::c_white);
        eng::draw_set_alpha(1);
        eng::draw_text(lx, ly, letter);
        lx += eng::string_width(letter);
    }
}

void control_UI::draw_dim() {
    // The rectangle is drawn in both states, so the dim fades out after resuming instead of
    // vanishing.
    Alpha = tween_to(Alpha, eng::truthy(global.Pausado) ? 0.9 : 0, 10);
    rect(0, 0, 640, 360, eng::c_black, Alpha);
}

// TogglePause.
void control_UI::userEvent(int n) {
    if (n != kTogglePause) return;
    // The switch is flipped first, and the branch below acts on the new state.
    global.Pausado = eng::truthy(global.Pausado) ? 0 : 1;
    if (eng::truthy(global.Pausado)) {
        // The button layout depends on the platform: desktop and mobile get different slot tables.
        const PauseButtonSlot* slots = pause_button_slots(!eng::os_is_mobile());
        for (int k = 0; k < kPauseButtonCount; ++k) {
            auto* b = eng::instance_create<obj_Boton_Opciones_Ingame_Reiniciar>(eng::room_width() / 2,
                                                                                eng::room_height() / 2);
            if (!b) continue;
            b->index = slots[k].index;
            b->dx = slots[k].x;
            b->dy = slots[k].y;
        }
        eng::instance_create<obj_UI_Map>(0, 0);
    } else {
        remove_pause_menu();
        eng::with(obj::objItemViewer, [](eng::Instance& v) { eng::instance_destroy(v); });
        // Settings are written on resuming, once any changes made in the menu are complete.
        save_write_settings();
    }
}

void toggle_pause() {
    // Each controller flips the same global switch, so two of them would cancel each other out;
    // the toggle relies on there being just one.
    eng::with(obj::control_UI, [](eng::Instance& ui) { ui.event_user(control_UI::kTogglePause); });
}

void hud_flash_hearts() {
    eng::with(obj::control_UI, [](eng::Instance& ui) { ui.alarm[control_UI::kAlarmHeartFlash] = 10; });
}

void hud_shake_key_counter() {
    eng::with(obj::control_UI, [](eng::Instance& i) {
        // Both axes start at 3 and are run down by decay_shakes(), so no timer is needed.
        if (auto* ui = eng::as<control_UI>(&i); ui && ui->lockedsx <= 0) ui->lockedsx = ui->lockedsy = 3;
    });
}

void hud_shake_boss_key_icon() {
    eng::with(obj::control_UI, [](eng::Instance& i) {
        if (auto* ui = eng::as<control_UI>(&i); ui && ui->lockedbsx <= 0) ui->lockedbsx = ui->lockedbsy = 3;
    });
}

void control_UI::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    // The item cache goes in whole, key included; leaving out a value would make draw_item_slot()
    // trust a cache it had not filled.
    a("Alpha", Alpha)("BHP", BHP)("BHP2", BHP2)("lockedsx", lockedsx)("lockedsy", lockedsy);
    a("lockedbsx", lockedbsx)("lockedbsy", lockedbsy)("itemUsable", itemUsable)("itemReusable", itemReusable);
    a("itemOneUse", itemOneUse)("itemUsableT", itemUsableT)("lang33", lang33)("guest_HP", guest_HP);
    a("guest_HP_Max", guest_HP_Max)("MB_HP", MB_HP)("MB_HP_Max", MB_HP_Max);
}

}  // namespace game
