/*
 * Asks the web server for one ranking table, keeps the answer as ten rows of text and paints them.
 * A click on a filter button steps its choice, writes it through apply() into the first
 * control_Ranking found and calls RequestRanking. The reply comes later as an Http event, which
 * asyncEvent matches by id before take_reply fills the rows. draw paints only the backdrop, and
 * drawEnd lays the title, panel and table over it. The mode and tower buttons reset each other, so
 * after a click at most one of those two filters differs from 0.
 */
#include "online/ranking_screen.hpp"

#include <cmath>
#include <cstdio>

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/core/value.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/font.hpp"
#include "engine/store/archive.hpp"
#include "online/ranking_art.hpp"
#include "online/web_api.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

constexpr double kHttpSuccess = 0;
const int kOrange = eng::make_colour_rgb(255, 160, 64);

// The table's columns and rows (room coordinates of the 640 x 360 screen).
constexpr double kPanelLeft = 28, kPanelTop = 104;
// Right, Left and Centre tell which point of the text sits at the x, so drawEnd has to set the
// matching alignment before it draws each column.
constexpr double kRankRight = 78, kNameLeft = 92, kSecondCentre = 352, kEnemiesCentre = 462, kTimeRight = 592;
// The tenth row starts at 136 + 15 * 9 = 271, above the lower edge of the dark panel at 104 + 178
// = 282.
constexpr double kHeadingY = 114, kFirstRowY = 136, kRowGap = 15;

// A text from the server drawn as it stands: a "#" is no line break.
std::string literal(const std::string& s) {
    std::string out;
    for (char c : s) {
        // The backslash escapes the "#" for the text drawing: "A#1" becomes "A\#1".
        if (c == '#') out += '\\';
        out += c;
    }
    return out;
}

// The rows in the small design, so ten rows 15 pixels apart stay apart.
int row_font() {
    // The font is generated on the first call and found by its name from then on, so drawing every
    // step adds no further fonts.
    int f = eng::fonts().find("fontRankingRow");
    if (f < 0) f = eng::font_add_generated("fontRankingRow", eng::FontDesignId::Small, 2, 0);
    return f;
}

int title_font() {
    int f = eng::fonts().find("fontRankingTitle");
    if (f < 0) f = eng::font_add_generated("fontRankingTitle", eng::FontDesignId::Bold, 4, 0);
    return f;
}

}  // namespace

// For example 5430 frames are 90.5 seconds and give "00:01:30", and 21600000 frames give
// "100:00:00". The part of a second left over is dropped.
std::string ranking_time(const std::string& frames) {
    double v = 0;
    // Refuses text that does not parse, NaN, infinity, negative counts and anything above 1e15. Up
    // to that limit a double still holds each whole frame count exactly.
    if (!eng::parse_real(frames, v) || !std::isfinite(v) || v < 0 || v > 1e15) return "-";
    const double s = v / 60;
    const double hours = std::floor(std::floor(s) / 3600);
    const double minutes = std::floor((s - 3600 * hours) / 60);
    const double seconds = std::floor(std::fmod(s, 60));
    auto two = [](double n) {
        char buf[32];
        // The callers pass floored values, so "%.0f" has nothing to round up and 59.9 seconds
        // cannot appear as 60.
        std::snprintf(buf, sizeof buf, "%02.0f", n);
        return std::string(buf);
    };
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

// ---------------------------------------------------------------------------------------- control_Ranking

void control_Ranking::create() {
    // These values must agree with what the buttons show at first (period 2, the others 0),
    // because a button writes to the controller only when clicked.
    Modo = 0;
    r_Tiempo = 2;
    Dificultad = 0;
    Tower = 0;
    Cargado = 0;
    Cadena.clear();
    // The four columns must keep the same length: drawEnd checks only the size of Nombre and uses
    // the same index in the others.
    Nombre.assign(kRankingRows, "-");
    Mapa.assign(kRankingRows, "-");
    Enemigos.assign(kRankingRows, "-");
    Tiempo.assign(kRankingRows, "-");
    depth = 100;  // the backdrop under everything, the table under the buttons
    RequestRanking();
}

void control_Ranking::userEvent(int n) {
    if (n == 0) RequestRanking();
}

void control_Ranking::RequestRanking() {
    // The server's period runs the other way round from the button's: today (0) is sent as 2, this
    // month as 1 and ever (2) as 0. Overwriting HTTP makes the answer to an earlier request a
    // stranger to asyncEvent.
    HTTP = web_send(request_ranking(2 - r_Tiempo, Modo, Dificultad, Tower));
    // The old rows stay in memory, but drawEnd hides them while this is 0.
    Cargado = 0;
}

void control_Ranking::asyncEvent(const eng::AsyncEvent& e) {
    // After quick clicks several answers may arrive. Only the one with the latest id counts, so an
    // older table never appears under newer filters.
    if (e.kind != eng::AsyncKind::Http || eng::neq(e.num("id", -1), HTTP)) return;
    // Any other status changes nothing, so the loading text stays up until a successful answer
    // comes.
    if (eng::neq(e.num("status", -1), kHttpSuccess)) return;
    take_reply(e.str("result"));
}

void control_Ranking::take_reply(const std::string& reply) {
    Cadena = reply;
    // Cleared first, so a reply with three rows leaves rows four to ten at "-" and not with the
    // previous table's entries.
    for (auto* col : {&Nombre, &Mapa, &Enemigos, &Tiempo}) col->assign(kRankingRows, "-");
    std::vector<RankingRow> rows;
    parse_ranking(reply, rows);
    // Rows beyond the tenth are ignored.
    for (size_t l = 0; l < rows.size() && l < size_t(kRankingRows); ++l) {
        Nombre[l] = rows[l].name;
        Mapa[l] = rows[l].second;
        Enemigos[l] = rows[l].enemies;
        Tiempo[l] = ranking_time(rows[l].time);
        // The row is still shown, with "-" as its time; the log gets at most 20 characters of the
        // text received.
        if (Tiempo[l] == "-")
            eng::log("ranking row {} has no time in frames: \"{}\"", l + 1, rows[l].time.substr(0, 20));
    }
    // Set even when the reply held no rows, which then shows as a table of dashes.
    Cargado = 1;
}

void control_Ranking::draw() {
    eng::draw_sprite_ext(ranking_spr::spr_Ranking_Fondo, 0, 0, 0, 2, 2, 0, eng::c_white, 1);
}

void control_Ranking::drawEnd() {
    // The title over a black drop shadow.
    eng::draw_set_font(title_font());
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_set_colour(eng::c_black);
    eng::draw_text(122, 47, lang(2));
    draw_text_outline(120, 44, lang(2));

    // The panel, and the black rounded panel at 30 % behind the table.
    eng::draw_sprite_ext(ranking_spr::spr_Ranking_Tabla, 0, kPanelLeft, kPanelTop, 2, 2, 0, eng::c_white, 1);
    eng::draw_set_alpha(0.3);
    eng::draw_set_colour(eng::c_black);
    // Spans (36, 130) to (604, 282): the headings at y 114 stay above it and the rows from y 136
    // lie on it.
    eng::draw_roundrect_ext(kPanelLeft + 8, kPanelTop + 26, kPanelLeft + 576, kPanelTop + 178, 10, 10, false);
    // The alpha is drawing state that persists; without this line the headings and rows would be
    // drawn at 30 % too.
    eng::draw_set_alpha(1);

    // The headings.
    eng::draw_set_font(game_font("font_Ranking"));
    eng::draw_set_valign(eng::fa_top);
    // Text 11 heads the column for adventure, 91 for endless and 90 for arcade and boss rush. Modo
    // changes at the click, so the heading changes while the new table is still loading.
    const int second = eng::eq(Modo, 0) ? 11 : eng::eq(Modo, 1) ? 91 : 90;
    auto heading = [](double x, int align, const std::string& text) {
        eng::draw_set_halign(align);
        draw_text_outline_width_sombra_color(x, kHeadingY, text, 2, eng::make_colour_rgb(255, 214, 120));
    };
    heading(kNameLeft, eng::fa_left, lang(10));
    heading(kSecondCentre, eng::fa_center, lang(second));
    heading(kEnemiesCentre, eng::fa_center, lang(12));
    heading(kTimeRight, eng::fa_right, lang(13));

    if (eng::eq(Cargado, 0)) {
        eng::draw_set_halign(eng::fa_center);
        eng::draw_set_valign(eng::fa_middle);
        draw_text_outline(320, 180, lang(14));
    } else {
        eng::draw_set_font(row_font());
        for (int l = 0; l < kRankingRows && size_t(l) < Nombre.size(); ++l) {
            const double y = kFirstRowY + kRowGap * l;
            // Compared with the name as received, before literal() adds backslashes. Each row
            // bearing the player's name turns orange.
            const int colour = Nombre[size_t(l)] == global.Nombre ? kOrange : eng::c_white;
            eng::draw_set_halign(eng::fa_right);
            draw_text_outline_width_sombra_color(kRankRight, y, double(l + 1), 2, colour);
            eng::draw_set_halign(eng::fa_left);
            draw_text_outline_width_sombra_color(kNameLeft, y, literal(Nombre[size_t(l)]), 2, colour);
            eng::draw_set_halign(eng::fa_center);
            draw_text_outline_width_sombra_color(kSecondCentre, y,
                                                 literal(eng::string_upper(Mapa[size_t(l)])), 2, colour);
            draw_text_outline_width_sombra_color(kEnemiesCentre, y,
                                                 literal(eng::string_upper(Enemigos[size_t(l)])), 2, colour);
            eng::draw_set_halign(eng::fa_right);
            draw_text_outline_width_sombra_color(kTimeRight, y, Tiempo[size_t(l)], 2, colour);
        }
    }
    // Alignment and colour outlive this call, so they are put back for whatever draws next.
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
}

void control_Ranking::fields(eng::Archive& a) {
    a("Modo", Modo)("r_Tiempo", r_Tiempo)("Dificultad", Dificultad)("Tower", Tower)("Cargado", Cargado);
    a("HTTP", HTTP)("Cadena", Cadena)("Nombre", Nombre)("Mapa", Mapa)("Enemigos", Enemigos)("Tiempo", Tiempo);
}

// ---------------------------------------------------------------------------------- the filter buttons

void ranking_filter_button::create() {
    parent_Menu_Nuevo::create();
    // choices() is virtual, so a subclass must have set whatever its count depends on before it
    // calls this create().
    Max_Opcion = choices();
    hover = false;
    show(first_choice());
    global.Modo_Dificultad = "Normal";
}

void ranking_filter_button::show(double option) {
    // Changes the button alone, neither the controller nor the request. Choice 2 under the pointer
    // gives frame 2 * 2 + 1 = 5.
    Opcion = option;
    menu_text = eng::string_upper(lang(label_text(int(Opcion))));
    image_index = 2 * Opcion + (hover ? 1 : 0);
}

void ranking_filter_button::mouseEnter() {
    hover = true;
    image_index = 2 * Opcion + 1;
}

void ranking_filter_button::mouseLeave() {
    hover = false;
    image_index = 2 * Opcion;
}

void ranking_filter_button::leftReleased() {
    Max_Opcion = choices();
    double next = Opcion + 1;
    // With three choices 2 is followed by 0, so the first click on the period button goes from
    // ever to today.
    if (next >= Max_Opcion) next = 0;
    show(next);
    // show() picks the idle frame when hover is false; a click ends on the highlighted one either
    // way.
    image_index = 2 * Opcion + 1;
    // The squash of the release: 0.6 of the button's size until the next step.
    image_xscale = 2 * 0.6;
    image_yscale = 2 * 0.6;
    control_Ranking* c = eng::instance_find<control_Ranking>(0);
    // Without a controller the button still turns, but nothing is requested.
    if (!c) return;
    // Must come before the request, which reads the filters from the controller's fields.
    apply(*c, int(Opcion));
    c->RequestRanking();
}

void ranking_filter_button::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("Opcion", Opcion)("Max_Opcion", Max_Opcion);
}

obj_Menu_Nuevo_Boton_Tiempo::obj_Menu_Nuevo_Boton_Tiempo() {
    sprite_index = ranking_spr::spr_Menu_Nuevo_Boton_Tiempo;
}
int obj_Menu_Nuevo_Boton_Tiempo::label_text(int option) const {
    return option == 0 ? 52 : option == 1 ? 53 : 55;
}
void obj_Menu_Nuevo_Boton_Tiempo::apply(control_Ranking& c, int option) {
    c.r_Tiempo = option;
}

obj_Menu_Nuevo_Modo::obj_Menu_Nuevo_Modo() {
    sprite_index = ranking_spr::spr_Menu_Nuevo_Modo;
}
void obj_Menu_Nuevo_Modo::create() {
    // Read before the base create(), which calls choices() and would otherwise count three modes
    // even when boss rush is unlocked.
    boss_rush = eng::eq(save_read_boss_rush("A"), 1) && eng::eq(save_read_boss_rush("B"), 1) ? 1 : 0;
    ranking_filter_button::create();
}
int obj_Menu_Nuevo_Modo::label_text(int option) const {
    const int texts[4] = {56, 57, 58, 7042};
    // The mask keeps the index within the four entries.
    return texts[option & 3];
}
void obj_Menu_Nuevo_Modo::apply(control_Ranking& c, int option) {
    c.Modo = option;
    c.Tower = 0;
    // show() does not call apply(), so the two buttons cannot reset each other in a loop and one
    // click sends one request.
    eng::world().with<obj_Menu_Nuevo_Boton_Tower>([](obj_Menu_Nuevo_Boton_Tower& b) { b.show(0); });
}
void obj_Menu_Nuevo_Modo::fields(eng::Archive& a) {
    ranking_filter_button::fields(a);
    a("boss_rush", boss_rush);
}

obj_Menu_Nuevo_Boton_Tower::obj_Menu_Nuevo_Boton_Tower() {
    sprite_index = ranking_spr::spr_Menu_Nuevo_Boton_Tower;
}
int obj_Menu_Nuevo_Boton_Tower::label_text(int option) const {
    return option == 0 ? 5000 : 5001;
}
void obj_Menu_Nuevo_Boton_Tower::apply(control_Ranking& c, int option) {
    c.Tower = option;
    // With arcade chosen, a click from tower to basement therefore asks for adventure in the
    // basement.
    c.Modo = 0;
    eng::world().with<obj_Menu_Nuevo_Modo>([](obj_Menu_Nuevo_Modo& b) { b.show(0); });
}

obj_Menu_Nuevo_Boton_Dificultad::obj_Menu_Nuevo_Boton_Dificultad() {
    sprite_index = ranking_spr::spr_Menu_Nuevo_Boton_Dificultad;
}
int obj_Menu_Nuevo_Boton_Dificultad::label_text(int option) const {
    return option == 0 ? 78 : option == 1 ? 79 : 80;
}
void obj_Menu_Nuevo_Boton_Dificultad::apply(control_Ranking& c, int option) {
    c.Dificultad = option;
}

}  // namespace game
