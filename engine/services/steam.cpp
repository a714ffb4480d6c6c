/*
 * Keeps one client pointer for the whole program; installing null selects g_absent, so it is never
 * null.
 */
#include "engine/services/steam.hpp"

namespace eng {

namespace {
SteamClient g_absent;
SteamClient* g_client = &g_absent;
}  // namespace

SteamClient& steam_client() {
    return *g_client;
}
void set_steam_client(SteamClient* c) {
    g_client = c ? c : &g_absent;
}

}  // namespace eng
