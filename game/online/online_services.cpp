#include "online/online_services.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/services/advertising.hpp"
#include "engine/services/http.hpp"
#include "engine/services/store_game.hpp"
#include "engine/store/files.hpp"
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
    eng::store_game_service().cloud_save_file(eng::data_path(kSaveFile), "Save File");
}

bool ads_on() {
    return eng::eq(global.NO_ANUNCIOS, 0) && eng::eq(global.Ads_Active, 1);
}

bool ad_ready(const std::string& placement) {
    return eng::advertising_service().ready(placement);
}

void ad_show(const std::string& placement) {
    eng::advertising_service().show(placement);
}

}  // namespace game
