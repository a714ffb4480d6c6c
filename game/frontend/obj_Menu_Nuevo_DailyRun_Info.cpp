/*
 * Requests the day's items at creation, takes the answer in asyncEvent and draws the result. The
 * flag loaded passes control from one to the other, and the Play button of the daily-run screen
 * reads it too. The text is split into icons once, at the first draw after it arrives.
 */
#include "frontend/obj_Menu_Nuevo_DailyRun_Info.hpp"

#include <algorithm>

#include "core/fonts.hpp"
#include "core/helpers.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/core/clock.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/store/archive.hpp"
#include "items/item_icon.hpp"
#include "online/online_services.hpp"
#include "online/web_api.hpp"
#include "texts/lang.hpp"

namespace game {

const char* const kDailyLoading = "Loading daily run...";

namespace {
constexpr double kHttpSuccess = 0;
}  // namespace

void obj_Menu_Nuevo_DailyRun_Info::create() {
    // Read once here, so the panel keeps this answer until it is created again.
    done = eng::eq(save_read_daily_day(), eng::current_date().day) ? 1 : 0;
    items.clear();
    loaded = 0;
    items_loaded = 0;
    // -1 means no icon; drawEnd skips such entries.
    dailyItem.assign(20, -1);
    dailyCount = 0;
    // The number kept here is how asyncEvent knows its own answer.
    request = daily_run_request();
}

void obj_Menu_Nuevo_DailyRun_Info::asyncEvent(const eng::AsyncEvent& e) {
    // Answers to other requests come through here too and are passed over.
    if (e.kind != eng::AsyncKind::Http || eng::neq(e.num("id", -1), request)) return;
    if (eng::neq(e.num("status", -1), kHttpSuccess)) return;
    // Only a list of run items loads the panel; it goes into Daily_Items unchanged.
    std::vector<int> ids;
    // The parsed numbers serve as a test only; the text itself is kept.
    if (!parse_daily_list(e.str("result"), ids)) return;
    items = e.str("result");
    loaded = 1;
}

void obj_Menu_Nuevo_DailyRun_Info::drawEnd() {
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    if (eng::eq(loaded, 0)) {
        draw_text_outline_color(x, y, kDailyLoading, eng::c_white);
        // Alignment is shared drawing state, so this early way out has to put it back as well.
        eng::draw_set_halign(eng::fa_left);
        return;
    }
    if (eng::eq(done, 0))
        draw_text_outline_color(x, y, eng::string_upper(lang(4003)), eng::c_white);
    else
        draw_text_outline_color(x, y, eng::string_upper(lang(4004)), eng::c_lime);
    eng::draw_set_halign(eng::fa_left);

    if (eng::eq(items_loaded, 0)) {
        string_explode(items, "|", level);
        // Bars are counted, not pieces: "3|7|" gives 2 and "3|7" gives 1.
        dailyCount = double(std::count(items.begin(), items.end(), '|'));
        // A list longer than the 20 prepared entries needs more room before it is filled.
        if (dailyItem.size() < size_t(dailyCount)) dailyItem.resize(size_t(dailyCount), -1);
        // An entry that names no item (a damaged reply) shows no icon.
        for (size_t k = 0; k < size_t(dailyCount) && k < level.size(); ++k) {
            double id = 0;
            dailyItem[k] = eng::parse_real(level[k], id) ? item_icon(id) : -1;
        }
        items_loaded = 1;
    }
    // Centres the row on x: three icons start at x - 26, so they stand at x - 26, x and x + 26.
    const double left = x - (dailyCount - 1) * 26 / 2;
    for (size_t k = 0; k < size_t(dailyCount); ++k)
        if (dailyItem[k] >= 0)
            eng::draw_sprite_ext(int(dailyItem[k]), 0, left + 26 * double(k), y + 96, 1.5, 1.5, 0,
                                 eng::c_white, 1);
}

void obj_Menu_Nuevo_DailyRun_Info::fields(eng::Archive& a) {
    a("done", done)("loaded", loaded)("items", items)("request", request)("dailyItem", dailyItem);
    a("dailyCount", dailyCount)("items_loaded", items_loaded)("level", level);
}

}  // namespace game
