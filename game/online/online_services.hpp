// The online services as the rest of the game asks for them: the connection, the web server's daily run and
// score list, the cloud copy of the save file, and the adverts. This build has no server address and no
// advertising service: each request is logged and never answered, and no advert is ever ready.
#pragma once
#include <string>

namespace game {

// Whether the device has a network connection (false: no connection query in this build).
bool network_connected();

// The day's item list from the web server; answers the request id. The reply would come as an asynchronous
// Http event with "id", "status" (0 success) and "result" (the reply text).
double daily_run_request();

// The score submission of the game-over screen (its answer is not read).
void submit_score();

// Hands "save.ini" to the store's cloud copy.
void cloud_save_ini();

// Adverts are enabled (global.NO_ANUNCIOS 0) and the player has not turned them off (global.Ads_Active 1).
bool ads_on();
// An interstitial placement ("ingameAd") is ready, and shown.
bool ad_ready(const std::string& placement);
void ad_show(const std::string& placement);

}  // namespace game
