// The store sign-in at start-up and the two store menu buttons, over the store game service
// (engine/services/store_game.hpp) and the advertising service (engine/services/advertising.hpp).
//
// The two start-up objects sign in and go on to the first intro scene `cutscene01`; `objGooglePlayLogin1`
// also sends the player's id to the web server ("ini_load.php") and guards against a sign-in that never
// ends with [IS] "LOGGED" and a 3600-frame time-out from the player-information event. The desktop build
// has neither service, and its boot goes from the logo to `cutscene01` without them (they stand in
// `room_SignIn`, which nothing leads to). The reset button and the free-coins button remove themselves at
// creation everywhere but on Android.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/room.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "objects.hpp"

namespace eng {
class Registry;
}

namespace game {

class objGooglePlayLogin : public eng::Instance {
public:
    TOWER_OBJECT(objGooglePlayLogin)
    void create() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
};

class objGooglePlayLogin1 : public eng::Instance {
public:
    TOWER_OBJECT(objGooglePlayLogin1)
    static constexpr double kTimeout = 3600;
    double req = -1;  // the "ini_load.php" request

    objGooglePlayLogin1();
    void create() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// "GPLAY#SIGN-IN": the next start signs in afresh.
class obj_Menu_Nuevo_GoogleSignIn : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_GoogleSignIn)
    obj_Menu_Nuevo_GoogleSignIn();
    void create() override;
    void leftReleased() override;
    void mouseEnter() override;
};

// "Free#Coins": the rewarded video for 50 coins.
class obj_Menu_Nuevo_Freebies : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_Freebies)
    double waiting = 0;  // 1 while the video this button showed is under way
    obj_Menu_Nuevo_Freebies();
    void create() override;
    void leftReleased() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void fields(eng::Archive& a) override;
};

// Whether the store buttons exist on this system (Android only).
bool store_buttons_exist();

extern const char* const kCloudTimeoutMessage;
extern const char* const kVideoNotAvailable;

void register_store_sign_in_objects(eng::Registry& reg);
// Fills in `room_SignIn` with `objGooglePlayLogin1`.
void install_store_sign_in_rooms(std::vector<eng::RoomDef>& rooms);

}  // namespace game
