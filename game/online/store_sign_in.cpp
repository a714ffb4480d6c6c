/*
 * Signs the player in to the store service at start-up and supplies two store buttons for the
 * menu. A login object calls sign_in when created and waits for the player_info event;
 * objGooglePlayLogin1 then sends the id to the web server, and the answer or its alarm leads on to
 * cutscene01. The saved logged flag ties the starts together: it is set before signing in and
 * cleared by an answer or by the sign-in button, so a start that still finds it set skips the
 * sign-in.
 */
#include "online/store_sign_in.hpp"

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/types.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/services/message.hpp"
#include "engine/services/store_game.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "online/online_art.hpp"
#include "online/online_services.hpp"
#include "online/rewarded_video.hpp"
#include "online/web_api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

const char* const kCloudTimeoutMessage =
    "Couldn't connect to cloud server. Please restart or continue as a guest.";
const char* const kVideoNotAvailable = "Not available, please try again in a few seconds.";

bool store_buttons_exist() {
    return eng::os_type() == eng::OsType::Android;
}

namespace {

// Both login objects filter on this, so a Social event of another type cannot move them on.
bool player_info(const eng::AsyncEvent& e) {
    return e.kind == eng::AsyncKind::Social && e.str("type") == "player_info";
}

}  // namespace

// ---- the start-up sign-in ----

void objGooglePlayLogin::create() {
    eng::store_game_service().sign_in();
}

void objGooglePlayLogin::asyncEvent(const eng::AsyncEvent& e) {
    if (!player_info(e)) return;
    eng::store_game_service().cloud_sync();
    eng::room_goto(rm::cutscene01);
}

objGooglePlayLogin1::objGooglePlayLogin1() {
    sprite_index = online_spr::spr_GooglePlayLogin;
}

void objGooglePlayLogin1::create() {
    // A flag still at 1 means an earlier sign-in began and no answer cleared it, so this start
    // does not try again.
    if (eng::eq(save_read_logged(), 1)) {
        eng::room_goto(rm::cutscene01);
        eng::instance_destroy(*this);
        return;
    }
    // A duplicate goes before it writes the guard.
    if (eng::instance_number(obj::objGooglePlayLogin1) > 1) {
        eng::instance_destroy(*this);
        return;
    }
    // Set before sign_in, so the mark already stands if the sign-in never comes to an end.
    save_write_logged(1);
    eng::store_game_service().sign_in();
    req = -1;
}

void objGooglePlayLogin1::asyncEvent(const eng::AsyncEvent& e) {
    if (player_info(e)) {
        if (req >= 0) return;  // one request per sign-in
        // Without a "playerid" the id becomes "-1", the value the sign-in button also stores, and
        // the request is sent all the same.
        global.GOOGLEID = e.data.count("playerid") ? e.data.at("playerid").str() : std::string("-1");
        req = web_send(request_ini_load(global.GOOGLEID));
        alarm[0] = kTimeout;
        return;
    }
    // While req is negative no request is out, so HTTP events are ignored. An event without an id
    // reads as -1, which cannot match a request id of 0 or more.
    if (e.kind != eng::AsyncKind::Http || req < 0 || !eng::eq(e.num("id", -1), req)) return;
    // Any answer, a failed transfer included, ends the wait.
    save_write_logged(0);
    eng::instance_destroy(*this);
    eng::room_goto(rm::cutscene01);
}

// Unlike the answer path this leaves the logged flag at 1, so the next start goes straight to
// cutscene01.
void objGooglePlayLogin1::alarmEvent(int n) {
    if (n != 0) return;
    eng::show_message(kCloudTimeoutMessage);
    eng::instance_destroy(*this);
    eng::room_goto(rm::cutscene01);
}

void objGooglePlayLogin1::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, 5, 5, 0, eng::c_white, 1);
}

void objGooglePlayLogin1::fields(eng::Archive& a) {
    a("req", req);
}

// ---- the two store buttons ----

obj_Menu_Nuevo_GoogleSignIn::obj_Menu_Nuevo_GoogleSignIn() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_GoogleSignIn");
}

void obj_Menu_Nuevo_GoogleSignIn::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7034);
    if (!store_buttons_exist()) eng::instance_destroy(*this);
}

void obj_Menu_Nuevo_GoogleSignIn::mouseEnter() {
    parent_Menu_Nuevo::mouseEnter();
    // Set after the parent's handler, so this stretch stands whatever scale the parent chose.
    image_xscale = 0.9;
    image_yscale = 1.1;
}

void obj_Menu_Nuevo_GoogleSignIn::leftReleased() {
    image_xscale = image_yscale = 0.6;
    eng::show_message(lang(7035));
    // With the flag at 0, the next objGooglePlayLogin1 does not take its early exit and signs in
    // again.
    save_write_logged(0);
    global.GOOGLEID = "-1";
    eng::store_game_service().sign_out();
}

obj_Menu_Nuevo_Freebies::obj_Menu_Nuevo_Freebies() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Freebies");
}

void obj_Menu_Nuevo_Freebies::create() {
    parent_Menu_Nuevo::create();
    menu_text = lang(7007);
    waiting = 0;
    if (!store_buttons_exist()) eng::instance_destroy(*this);
}

void obj_Menu_Nuevo_Freebies::leftReleased() {
    image_xscale = image_yscale = 0.6;
    if (!network_connected()) return;
    if (ad_ready("rewardedVideo")) {
        // Sound and waiting are set before the video is shown, so an answer finds waiting at 1
        // however soon it comes. The branch without a ready video leaves both alone.
        eng::audio_master_gain(0);
        waiting = 1;
        ad_show("rewardedVideo");
    } else {
        eng::show_message(kVideoNotAvailable);
    }
}

void obj_Menu_Nuevo_Freebies::asyncEvent(const eng::AsyncEvent& e) {
    // Ads events can arrive when this button has shown no video; waiting is passed along to tell
    // the two cases apart.
    if (e.kind == eng::AsyncKind::Ads) rewarded_video_answer(e, waiting);
}

void obj_Menu_Nuevo_Freebies::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("waiting", waiting);
}

// ---- registry and room ----

void register_store_sign_in_objects(eng::Registry& reg) {
    reg.add<objGooglePlayLogin>();
    reg.add<objGooglePlayLogin1>();
    reg.add<obj_Menu_Nuevo_GoogleSignIn, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Freebies, parent_Menu_Nuevo>();
}

void install_store_sign_in_rooms(std::vector<eng::RoomDef>& rooms) {
    // The list must grow before the reference below is taken, since a resize can move the rooms
    // and leave an earlier reference dangling.
    if (size_t(rm::room_SignIn) >= rooms.size()) rooms.resize(size_t(rm::room_SignIn) + 1);
    eng::RoomDef& r = rooms[size_t(rm::room_SignIn)];
    r.index = rm::room_SignIn;
    r.width = r.view_w = 640;
    r.height = r.view_h = 360;
    r.instances.clear();
    eng::Placement p;
    p.obj = obj::objGooglePlayLogin1;
    p.x = 320;
    p.y = 180;
    r.instances.push_back(p);
}

}  // namespace game
