/*
 * Runs one web request for names: create sends it and keeps its id, asyncEvent filters the
 * matching answer through ghost_names_from and replaces the global list. The instance lives no
 * longer than that request, whichever way it ends.
 */
#include "online/objPlayerNamesUpdate.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/store/archive.hpp"
#include "online/online_services.hpp"
#include "online/web_api.hpp"

namespace game {

std::vector<std::string> ghost_names_from(const std::string& reply, const std::string& nickname) {
    std::vector<std::string> out;
    // The order of the reply and repeated names are kept; the comparison with the nickname is
    // exact, so a different case passes.
    for (const std::string& name : parse_names(reply))
        if (!name.empty() && name != nickname) out.push_back(name);
    return out;
}

void objPlayerNamesUpdate::create() {
    request = -1;
    if (!network_connected()) {
        eng::instance_destroy(this);
        return;
    }
    request = web_send(request_names());
    persistent = true;
}

void objPlayerNamesUpdate::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind != eng::AsyncKind::Http || eng::neq(e.num("id", -1), request)) return;
    if (eng::eq(e.num("status", -1), 0) && network_connected()) {
        std::vector<std::string> names = ghost_names_from(e.str("result"), global.Nombre);
        if (names.empty())
            eng::log("ghost names reply holds no name; the former names stay");
        else
            global.PLAYER_NAMES = std::move(names);
    }
    // Reached after success and failure alike, since no second answer to this request is awaited.
    eng::instance_destroy(this);
}

void objPlayerNamesUpdate::fields(eng::Archive& a) {
    a("request", request);
}

}  // namespace game
