/*
 * Thin wrappers between the game and its services: the web calls hand back the id from `web_send`,
 * by which a later Http event can be matched, while the cloud copy and the adverts end in a log
 * line or a plain false.
 */
#include "online/online_services.hpp"

#include "core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/services/http.hpp"
#include "online/web_api.hpp"

namespace game {

bool network_connected() {
    return eng::network_present();
}

double daily_run_request() {
    return web_send(request_daily_run());
}

double submit_score() {
    return web_send(request_score());
}

void cloud_save_ini() {
    eng::log("save file not copied to the cloud: no cloud store in this build");
}

bool ads_on() {
    return eng::eq(global.NO_ANUNCIOS, 0) && eng::eq(global.Ads_Active, 1);
}

bool ad_ready(const std::string&) {
    return false;
}

void ad_show(const std::string& placement) {
    eng::log("advert \"{}\" asked for; no advertising service in this build", placement);
}

}  // namespace game
