/*
 * Logs each request made to the default service and does nothing else with it. The base class
 * methods are the absent behaviour, so a derived service inherits these log lines for whatever it
 * does not override.
 */
#include "engine/services/store_game.hpp"

#include "engine/core/log.hpp"

namespace eng {

namespace {
StoreGameService g_absent;
// Starts at the absent service, so store_game_service() can be called before one is installed.
StoreGameService* g_service = &g_absent;
}  // namespace

void StoreGameService::sign_in() {
    log("store game service: sign-in asked for; no store service in this build");
}
void StoreGameService::sign_out() {
    log("store game service: sign-out asked for; no store service in this build");
}
void StoreGameService::cloud_sync() {
    log("store game service: cloud synchronisation asked for; no store service in this build");
}
void StoreGameService::cloud_save_file(const std::string& path, const std::string& description) {
    log("store game service: \"{}\" ({}) not saved to the cloud; no store service in this build", path,
        description);
}

StoreGameService& store_game_service() {
    return *g_service;
}
void set_store_game_service(StoreGameService* s) {
    g_service = s ? s : &g_absent;
}

}  // namespace eng
