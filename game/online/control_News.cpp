/*
 * Asks the web server for news once, in create, and keeps the request's id so that asyncEvent can
 * pick its own answer out of all the HTTP events. A good answer is stored whole and in pieces, and
 * Loaded turns 1.
 */
#include "online/control_News.hpp"

#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "online/online_services.hpp"
#include "online/web_api.hpp"

namespace game {

void control_News::create() {
    Loaded = 0;
    HTTP = web_send(request_news(global.Language));
}

void control_News::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind != eng::AsyncKind::Http || eng::neq(e.num("id", -1), HTTP)) return;
    // A failed answer leaves Loaded at 0 and the controller in place.
    if (eng::neq(e.num("status", -1), 0) || !network_connected()) return;
    Cadena = e.str("result");
    std::vector<std::string> pieces;
    const bool held = parse_news(Cadena, pieces);
    string_explode(Cadena, "|", level);
    Loaded = 1;
    if (!held) {
        eng::log("news feed of fewer than six pieces; not held");
        eng::instance_destroy(this);
    }
}

void control_News::fields(eng::Archive& a) {
    a("Loaded", Loaded)("HTTP", HTTP)("Cadena", Cadena)("level", level);
}

}  // namespace game
