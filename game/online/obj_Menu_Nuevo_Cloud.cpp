/*
 * Carries the save transfer from the menu: one button opens the transfer screen, one uploads the
 * save file as text and shows the code that comes back, and one asks for a code and rewrites the
 * save file from the server's reply. A click only starts something and keeps its id; `asyncEvent`
 * later picks out the event with that id, and -1 stands for nothing awaited. An import has two
 * such waits in a row, first the dialog's and then the Http reply's.
 */
#include "online/obj_Menu_Nuevo_Cloud.hpp"

#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/message.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "online/online_services.hpp"
#include "online/online_texts.hpp"
#include "online/save_transfer.hpp"
#include "online/web_api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

// The transfer buttons do not exist on iOS.
bool removed_on_ios(eng::Instance& self) {
    // True tells `create` to stop at once, since the instance has just been destroyed and needs no
    // label.
    if (eng::os_type() != eng::OsType::IOS) return false;
    eng::instance_destroy(self);
    return true;
}

// Without a connection: the message and the title; answers whether it was so.
bool no_connection() {
    if (network_connected()) return false;
    eng::show_message(lang(83));
    eng::room_goto(rm::room_Title);
    return true;
}

}  // namespace

obj_Menu_Nuevo_Cloud::obj_Menu_Nuevo_Cloud() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Cloud");
}
void obj_Menu_Nuevo_Cloud::create() {
    parent_Menu_Nuevo::create();
    if (removed_on_ios(*this)) return;
    menu_text = lang(7036);
}
void obj_Menu_Nuevo_Cloud::MenuAction() {
    if (no_connection()) return;
    eng::room_goto(rm::room_Saving);
}

obj_Menu_Nuevo_Cloud_Save::obj_Menu_Nuevo_Cloud_Save() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Cloud_Save");
}
void obj_Menu_Nuevo_Cloud_Save::create() {
    parent_Menu_Nuevo::create();
    if (removed_on_ios(*this)) return;
    menu_text = lang(7037);
    post = -1;
}
void obj_Menu_Nuevo_Cloud_Save::MenuAction() {
    if (no_connection()) return;
    post = web_send(request_save_export(ini_to_base64()));
    Activado = 0;
}
void obj_Menu_Nuevo_Cloud_Save::asyncEvent(const eng::AsyncEvent& e) {
    // The test for a negative `post` is needed because an event without an "id" reads as -1, which
    // would equal an idle `post`.
    if (e.kind != eng::AsyncKind::Http || post < 0 || !eng::eq(e.num("id", -1), post)) return;
    post = -1;
    const std::string reply = e.str("result");
    if (eng::eq(e.num("status", 1), 0) && reply == "null") return;  // no code to show
    // A missing status reads as 1 and so counts as a failure, as does a successful but empty
    // reply.
    if (!eng::eq(e.num("status", 1), 0) || reply.empty()) {
        eng::log("save export: no code came (status {})", eng::string_int(e.num("status", 1)));
        eng::show_message(text_export_failed());
        return;
    }
    eng::show_message(eng::string_upper(lang(7039) + reply));
}
void obj_Menu_Nuevo_Cloud_Save::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("post", post);
}

obj_Menu_Nuevo_Cloud_Load::obj_Menu_Nuevo_Cloud_Load() {
    sprite_index = menu_sprite("spr_Menu_Nuevo_Cloud_Load");
}
void obj_Menu_Nuevo_Cloud_Load::create() {
    parent_Menu_Nuevo::create();
    if (removed_on_ios(*this)) return;
    menu_text = lang(7038);
    w = 0;
    post = -1;
    prompt = -1;
}
void obj_Menu_Nuevo_Cloud_Load::MenuAction() {
    if (no_connection()) return;
    prompt = eng::get_string_async(lang(7040), "");
    w = 1;
    Activado = 0;
}
void obj_Menu_Nuevo_Cloud_Load::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind == eng::AsyncKind::Dialog) {
        if (!eng::eq(w, 1) || !eng::eq(e.num("id", -1), prompt)) return;
        const std::string code = e.str("result");
        if (!eng::eq(e.num("status", 0), 1) || code.empty()) return;  // the prompt stays the one awaited
        post = web_send(request_save_import(code));
        // Ends the dialog stage: a second answer to the same prompt now fails the test on `w` and
        // sends no second request.
        w = 0;
        return;
    }
    if (e.kind != eng::AsyncKind::Http || post < 0 || !eng::eq(e.num("id", -1), post)) return;
    if (!eng::eq(e.num("status", 1), 0)) {
        eng::log("save import: the transfer failed; the save file is left as it is");
        eng::show_message(text_server_unreachable());
        post = -1;
        return;
    }
    // Cleared before the reply is looked at, so that each way out below leaves no request awaited.
    post = -1;
    const std::string reply = e.str("result");
    if (reply == "SAVENOTFOUND") {
        eng::show_message(lang(7041));
        return;
    }
    if (reply == "null") return;
    const SaveImport r = base64_to_ini(reply);
    // Only a refusal keeps the game running; every other outcome goes on to the restart.
    if (r.outcome == SaveImport::Refused) {
        eng::show_message(text_import_refused());
        return;
    }
    eng::game_restart();
}
void obj_Menu_Nuevo_Cloud_Load::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("w", w)("post", post)("prompt", prompt);
}

}  // namespace game
