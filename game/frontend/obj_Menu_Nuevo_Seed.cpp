/*
 * Asks for a seed and matches the answer to its own prompt through w and request.
 */
#include "frontend/obj_Menu_Nuevo_Seed.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/services/dialog.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_art.hpp"
#include "frontend/run_setup.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Menu_Nuevo_Seed::obj_Menu_Nuevo_Seed() {
    sprite_index = road_spr::spr_Menu_Nuevo_Seed;
}

void obj_Menu_Nuevo_Seed::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(5012);
    w = 0;
}

void obj_Menu_Nuevo_Seed::leftReleased() {
    // A second release replaces the id, so an answer to the earlier prompt no longer matches.
    request = eng::get_string_async(lang(5012), "");
    w = 1;
}

void obj_Menu_Nuevo_Seed::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind != eng::AsyncKind::Dialog || eng::neq(w, 1) || eng::neq(e.num("id", -1), request)) return;
    // A cancelled or empty answer returns before w is cleared.
    if (eng::neq(e.num("status"), 1) || e.str("result").empty()) return;
    w = 0;
    std::optional<double> seed = typed_seed(e.str("result"));
    // Text that typed_seed turns down ends the wait but keeps the previous seed and frame.
    if (!seed) return;
    global.UNIQUE_MAP_SEED = *seed;
    image_index = 1;
}

void obj_Menu_Nuevo_Seed::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("w", w)("request", request);
}

}  // namespace game
