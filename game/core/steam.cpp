/*
 * Ties the game to the Steam client through the shared switch global.STEAM. Achievement requests
 * and the controller's step both retry steam_enable() while the switch is off, so a client that
 * gets ready late is still picked up. Screenshots take their name and folder the same way with or
 * without the client.
 */
#include "core/steam.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/services/steam.hpp"
#include "engine/store/files.hpp"

namespace game {

void steam_enable() {
    // Linux takes the desktop branch here: the client is asked, and an absent one leaves STEAM at 0.
    if (eng::neq(global.STEAM, 0)) return;
    eng::SteamClient& c = eng::steam_client();
    // If one test fails nothing is changed, and the next call asks again. STEAMID is filled only
    // together with STEAM.
    if (c.initialised() && c.stats_ready() && c.overlay_enabled()) {
        global.STEAM = 1;
        global.STEAMID = c.user_id();
    }
}

void steam_unlock(const std::string& name) {
    eng::log("achievement requested: {}", name);
    steam_enable();
    // A request made while the features are off is logged and dropped, not queued.
    if (eng::neq(global.STEAM, 1)) return;
    eng::SteamClient& c = eng::steam_client();
    if (!c.achievement_get(name)) c.achievement_set(name);
}

std::string screenshot_file_name() {
    return "themurkmawstower_" + std::to_string(eng::clock_micros()) + ".png";
}

void control_Steam::create() {
    persistent = true;
}

void control_Steam::step() {
    if (eng::eq(global.STEAM, 1)) {
        eng::SteamClient& c = eng::steam_client();
        if (!c.screenshot_requested()) return;
        std::string path = eng::data_path(screenshot_file_name());
        // The client is handed a path, so the file must have been written first.
        if (eng::gfx::save_screenshot(path))
            c.send_screenshot(path, eng::window_get_width(), eng::window_get_height());
        return;
    }
    steam_enable();
    // STEAM is tested again because the call above may just have set it; F12 on that frame then
    // takes no picture here.
    if (eng::neq(global.STEAM, 1) && eng::keyboard_check_pressed(eng::vk::f12)) {
        std::string path = eng::data_path(screenshot_file_name());
        if (eng::gfx::save_screenshot(path))
            eng::log("screenshot saved: {}", path);
        else
            eng::log("screenshot: could not write {}", path);
    }
}

}  // namespace game
