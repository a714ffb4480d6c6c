#include "online/online_services.hpp"

#include "core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"

namespace game {

namespace {
double g_next_request = 1;
}

bool network_connected() {
    return false;
}

double daily_run_request() {
    const double id = g_next_request++;
    eng::log("daily run request {} not sent: no server address in this build", id);
    return id;
}

void submit_score() {
    eng::log("score not submitted: no server address in this build");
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
