// The Steam client as the game asks it things. This build has no Steam back end: the client in place by
// default answers as an absent one (never initialised), so no achievement is ever set and no screenshot is
// ever requested through it. Tests install a client of their own.
#pragma once
#include <string>

namespace eng {

class SteamClient {
public:
    virtual ~SteamClient() = default;
    virtual bool initialised() { return false; }
    virtual bool stats_ready() { return false; }
    virtual bool overlay_enabled() { return false; }
    virtual double user_id() { return -1; }
    virtual bool achievement_get(const std::string& /*name*/) { return false; }
    virtual void achievement_set(const std::string& /*name*/) {}
    // Whether the user asked the client for a screenshot during this frame.
    virtual bool screenshot_requested() { return false; }
    virtual void send_screenshot(const std::string& /*file*/, int /*width*/, int /*height*/) {}
    virtual std::string game_language() { return ""; }
};

SteamClient& steam_client();
// Installs a client (null puts the absent one back). The caller keeps ownership.
void set_steam_client(SteamClient* c);

}  // namespace eng
