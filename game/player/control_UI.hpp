// The HUD controller: one persistent instance placed in room_RunStart that draws the run's interface layer
// (640 x 360) every frame and owns the pause switch.
//
// Events, as the rest of the game relies on them:
//   drawGui     hearts and special hearts, lives, experience and level, the boss-key, coin, key and bomb
//               counters, the active item with its charge bar (a click or tap on the slot uses the item),
//               the boss bar and the pause dim; nothing at all while no player exists or while invisible
//   userEvent 0 TogglePause: pauses with the nine pause buttons and the map overlay, or resumes (every
//               overlay gone, the five settings written)
// What others write into it: timer 1 = 10 flashes the hearts (every gain or loss of health); lockedsx /
// lockedsy = 3 shakes the key counter and lockedbsx / lockedbsy = 3 the boss-key icon (the locked doors);
// guest_HP, guest_HP_Max and timer 2 = 120 the boss health a co-op guest received ("bossBar").
#pragma once
#include <string>
#include <vector>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Jugador;

class control_UI : public eng::Instance {
public:
    TOWER_OBJECT(control_UI)

    static constexpr int kTogglePause = 0;
    static constexpr int kAlarmHeartFlash = 1, kAlarmGuestBossBar = 2;

    double Alpha = 0;          // the pause dim; the pause buttons draw their texts at this opacity
    double BHP = 1, BHP2 = 1;  // shown and trailing fractions of the boss bar, never reset in a run
    double lockedsx = 0, lockedsy = 0, lockedbsx = 0, lockedbsy = 0;
    double itemUsable = -1;  // icon of the held active item, as last read from the catalogue
    double itemReusable = 0, itemOneUse = 0;
    double itemUsableT = -1;  // the item those three were read for
    std::string lang33;       // "BOSS LIFE"
    double guest_HP = 0, guest_HP_Max = 0;
    double MB_HP = 0, MB_HP_Max = 0;

    void create() override;
    void drawGui() override;
    void userEvent(int n) override;
    void fields(eng::Archive& a) override;

    void TogglePause() { userEvent(kTogglePause); }
    // Draws the boss bar for hp / hp_max and moves BHP and BHP2 toward it. A maximum of 0 or less has no
    // fraction: nothing is drawn and the bar keeps its state.
    void draw_boss_bar(double hp, double hp_max);

private:
    void draw_hearts(const obj_Jugador& p);
    void draw_experience(obj_Jugador& p);
    void decay_shakes();
    void draw_counters(const obj_Jugador& p);
    void draw_item_slot();
    void use_item_by_tap(obj_Jugador& p);
    void draw_charge_bar(const obj_Jugador& p);
    void boss_bar_step();
    void draw_dim();
};

// The one HUD controller, or null.
control_UI* hud();

// ---- what the rest of the game asks of the HUD (each acts on every HUD controller; none: nothing) ----

// TogglePause: pauses with the pause menu and the map overlay, or resumes.
void toggle_pause();
// The hearts flash for 10 frames (every gain or loss of health).
void hud_flash_hearts();
// The key counter shakes (a door locked for want of a key), unless it already shakes.
void hud_shake_key_counter();
// The boss-key icon shakes (the boss door locked for want of the boss key), unless it already shakes.
void hud_shake_boss_key_icon();

// ---- the HUD's layout, worked out apart from the drawing ----

// One heart of the row: its sprite and frame at its anchor (the hearts are drawn at twice their size).
struct HudHeart {
    int sprite = -1;
    double frame = 0;
    double x = 0, y = 0;
};
struct HudHeartRow {
    std::vector<HudHeart> hearts;  // containers first, then the special hearts that are drawn
    int slots = 0;                 // slots taken, blank special slots included (at most 16)
    bool lives_shown = false;
    std::string lives_text;
    double lives_x = 0, lives_y = 0;
};
HudHeartRow hud_heart_row(const obj_Jugador& p);
// Anchor of heart slot s (rows of 8).
double hud_slot_x(int s);
double hud_slot_y(int s);

// A counter as the HUD shows it: one digit gets a leading "0".
std::string hud_count_text(double n);

// The charge bar beside the active-item slot: the fraction shown (at least 0.15), the top of its fill and
// its colour. A charge maximum of 0 or less counts as a full charge.
struct HudChargeBar {
    double f = 1;
    double fill_top = 18;
    int colour = 0;
};
HudChargeBar hud_charge_bar(double cargas, double cargas_max, double reusable, double one_use);

}  // namespace game
