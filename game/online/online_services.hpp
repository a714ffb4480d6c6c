// The online services as the rest of the game asks for them: the connection, the web server's daily run and
// score list, the cloud copy of the save file, and the adverts. The web requests go to the server address
// set at launch (online/web_api.hpp); this build has no cloud store and no advertising service: those
// requests are logged, and no advert is ever ready.
#pragma once
#include <string>

namespace game {

// Whether the device has a network connection: "present" while a server address is set, else "none".
bool network_connected();

// The day's item list from the web server; answers the request id. The reply comes as an asynchronous
// Http event with "id", "status" (0 success) and "result" (the reply text).
double daily_run_request();

// The score submission of the game-over screen; answers the request id (its answer is not read).
double submit_score();

// Hands "save.ini" to the store's cloud copy.
void cloud_save_ini();

// Adverts are enabled (global.NO_ANUNCIOS 0) and the player has not turned them off (global.Ads_Active 1).
bool ads_on();
// An interstitial placement ("ingameAd") is ready, and shown.
bool ad_ready(const std::string& placement);
void ad_show(const std::string& placement);

}  // namespace game
