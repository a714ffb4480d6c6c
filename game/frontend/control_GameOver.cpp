/*
 * Settles a finished run and shows its results. create does the one-time work of banking coins,
 * granting achievements, fetching labels and splitting the held-item list, while drawEnd fills the
 * statistics and the item icons on its first pass and reuses them afterwards. The flags
 * retrieved_data and items_loaded mark those two caches as filled. Score submission stands apart
 * from both and starts from a user event.
 */
#include "frontend/control_GameOver.hpp"

#include <cmath>
#include <cstdio>

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/save_file.hpp"
#include "core/steam.hpp"
#include "core/text_draw.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "frontend/progression.hpp"
#include "items/item_icon.hpp"
#include "online/online_services.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
constexpr int kRackSlots = 42, kRackRow = 21;
constexpr double kRackPitch = 28, kRackLeft = 40, kRackTop = 258;
}  // namespace

// Counts 60 frames to the second and drops the rest: 25500 frames are 425 seconds, which gives
// 00:07:05. Negative input counts as 0. Hours are not wrapped into days, so 100 hours print with
// three digits.
std::string run_time_text(double frames) {
    const long long secs = (long long)std::floor(std::max(0.0, frames) / 60);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", secs / 3600, (secs % 3600) / 60, secs % 60);
    return buf;
}

// The range test comes before the table is indexed, so an id outside it gets the empty string
// instead of a read past the ten names.
const char* completion_achievement(int character) {
    static const char* const kNames[10] = {"C_HAIRRY", "C_JADE",  "C_THECOLLECTOR", "C_IGNEOUS", "C_VOID",
                                           "C_MAIYAN", "C_MIDAS", "C_MIND",         "C_DOTS",    "C_PRAYER"};
    return character >= 0 && character < 10 ? kNames[character] : "";
}

void control_GameOver::create() {
    Globals& g = global;
    Enviado = 0;
    if (!challenge_check(13)) {
        // The total is raised before it is written, so the file receives the new balance. This
        // runs in create and not in a draw, since each further pass would add the same coins
        // again.
        g.Monedas_General += g.DEBUG_MONEDAS;
        save_write_coin_bank();
    }
    label_stats = eng::string_upper(lang(43));
    label_stuff = eng::string_upper(lang(44));
    label_time = eng::string_upper(lang(47));
    label_enemies = eng::string_upper(lang(48));
    // A positive round count marks an arcade run, whose line counts rounds instead of naming a
    // floor; drawEnd makes the same test when it builds that line.
    label_floor = eng::string_upper(g.ARCADE_RONDAS > 0 ? lang(90) : lang(49));
    label_coins = eng::string_upper(lang(50));
    label_health = eng::string_upper(lang(51));
    level.clear();
    string_explode(g.Jugador_Items_Obtenidos, "|", level);
    // Every entry starts without an icon. drawEnd reads up to entry 42 here, so the list must stay
    // longer than the rack.
    shownItem.assign(500, -1);
    items_loaded = 0;
    retrieved_data = 0;
    for (int c = 0; c < 10; ++c) {
        bool all = true;
        // A character earns the achievement only when all four marks, 0 to 3, answer 1; the loop
        // stops at the first one missing.
        for (int mark = 0; mark <= 3 && all; ++mark) all = eng::eq(check_character_unlocked(c, mark), 1);
        if (all) steam_unlock(completion_achievement(c));
    }
}

void control_GameOver::roomStart() {
    if (ads_on() && ad_ready("ingameAd")) ad_show("ingameAd");
}

void control_GameOver::userEvent(int n) {
    if (n == kSubmitScore) SubmitScore();
}

void control_GameOver::SubmitScore() {
    // These early returns leave Enviado as it was; it becomes 1 only after a submission call,
    // which makes a repeated event do nothing.
    if (eng::eq(Enviado, 1) || eng::eq(global.Modo_Challenge_Activo, 1) || global.Modo_Sub_Juego == "Daily")
        return;
    submit_score();
    Enviado = 1;
}

void control_GameOver::drawEnd() {
    const Globals& g = global;
    // The figures are copied once, so later changes to these globals do not reach the screen. The
    // arcade round count is the exception, as it is read in every draw.
    if (eng::eq(retrieved_data, 0)) {
        stat_time = run_time_text(g.Tiempo_Juego);
        const eng::Value map_name = get_map(g.Mapa_Tipo, 4);
        const std::string floor_name = map_name.is_text() ? map_name.str() : std::string();
        stat_floor = eng::string_upper(floor_name);
        stat_level = eng::string_upper(eng::string(g.Mapa_Nivel));
        stat_enemies = eng::string(g.DEBUG_ENEMIGOS_DERROTADOS);
        stat_coins = eng::string(g.DEBUG_MONEDAS);
        stat_health = eng::string(g.DEBUG_SALUD);
        retrieved_data = 1;
    }
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_font(game_font("font_SmallHitBox_Big"));
    draw_text_outline_width_sombra(24, 18, "GAMEOVER", 3);

    eng::draw_set_font(game_font("fontCharacterTitle"));
    draw_text_outline_width(24, 92, label_stats, 3);
    eng::draw_set_font(game_font("fontCharacterName"));
    const std::string floor_line = g.ARCADE_RONDAS > 0 ? label_floor + ": " + eng::string(g.ARCADE_RONDAS)
                                                       : label_floor + stat_floor + " " + stat_level;
    const std::string lines[5] = {label_time + stat_time, label_enemies + stat_enemies, floor_line,
                                  label_coins + stat_coins, label_health + stat_health};
    for (int k = 0; k < 5; ++k) draw_text_outline(24, 122 + 18 * k, lines[k]);
    eng::draw_set_font(game_font("fontCharacterTitle"));
    draw_text_outline_width(24, 218, label_stuff, 3);

    // The rack: 42 dark slots, and over them the held items in pick-up order (entry 0 is the list's head).
    if (eng::eq(items_loaded, 0)) {
        // Starts at 1 to skip the list's head. The three limits keep k inside the split list, the
        // rack and the icon list; items beyond the 42nd are not shown.
        for (size_t k = 1; k < level.size() && k <= size_t(kRackSlots) && k < shownItem.size(); ++k) {
            double id = 0;
            // Text that does not parse as a number leaves the slot without an icon.
            shownItem[k] = eng::parse_real(level[k], id) ? item_icon(id) : -1;
        }
        items_loaded = 1;
    }
    for (int slot = 0; slot < kRackSlots; ++slot) {
        // Slots fill left to right in two rows of 21: slot 25 is column 4 of row 1, so it lies at
        // x 40 + 28 * 4 = 152 and y 258 + 28 = 286.
        const double sx = kRackLeft + kRackPitch * (slot % kRackRow),
                     sy = kRackTop + kRackPitch * (slot / kRackRow);
        eng::draw_sprite_ext(spr::sprHealthKit, 0, sx, sy, 1, 1, 0, eng::c_black, 0.5);
        // Slot 0 shows entry 1, matching the loader's skip of the head. The list size is tested
        // first, and slots without an item keep only their dark backing.
        const size_t entry = size_t(slot) + 1;
        if (entry < level.size() && shownItem[entry] >= 0)
            eng::draw_sprite_ext(int(shownItem[entry]), 0, sx, sy, 1.5, 1.5, 0, eng::c_white, 1);
    }
}

// Both loaded flags are archived beside the data they describe, so a restored screen keeps its
// figures instead of taking them from the globals again.
void control_GameOver::fields(eng::Archive& a) {
    a("Enviado", Enviado)("label_stats", label_stats)("label_stuff", label_stuff)("label_time", label_time);
    a("label_enemies", label_enemies)("label_floor", label_floor)("label_coins", label_coins);
    a("label_health", label_health)("level", level)("shownItem", shownItem)("items_loaded", items_loaded);
    a("retrieved_data", retrieved_data)("stat_time", stat_time)("stat_enemies", stat_enemies);
    a("stat_floor", stat_floor)("stat_level", stat_level)("stat_coins", stat_coins)("stat_health",
                                                                                    stat_health);
}

}  // namespace game
