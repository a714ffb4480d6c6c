// The store's game service (the phone store's sign-in and cloud storage) as the game asks it things. This
// build has no store service: the one in place by default is absent; it logs every request and never
// answers. Tests and a phone back end install a service of their own.
//
// A service answers through asynchronous Social events for every instance that handles asynchronous
// events, with
//   "type"      "player_info" once a sign-in has found the player,
//   "playerid"  the player's id as the service gives it (text).
// Saving to the cloud storage and its synchronisation answer nothing the game reads.
#pragma once
#include <string>

namespace eng {

class StoreGameService {
public:
    virtual ~StoreGameService() = default;
    virtual void sign_in();
    virtual void sign_out();
    virtual void cloud_sync();
    // Hands a whole file (a path) to the cloud storage under a description.
    virtual void cloud_save_file(const std::string& path, const std::string& description);
};

StoreGameService& store_game_service();
// Installs a service (null puts the absent one back). The caller keeps ownership.
void set_store_game_service(StoreGameService* s);

}  // namespace eng
