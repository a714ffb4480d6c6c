/*
 * Runs the account screen's form: text fields filled from the platform's prompt, and two buttons
 * that send the typed name and password and act on the reply. A click opens a prompt, and its
 * answer arrives later as an async event matched by id. A button works the same way with its web
 * request: it reads the fields by their identifier, sends once, then waits for the HTTP event
 * carrying its id. An accepted answer leads to the title room, while a refusal or failed transfer
 * restarts the form. The functions at the end register the objects and lay out the room.
 */
#include "online/account_login.hpp"

#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/text_draw.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/types.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/message.hpp"
#include "engine/store/archive.hpp"
#include "frontend/road_rooms.hpp"
#include "online/online_art.hpp"
#include "online/online_texts.hpp"
#include "online/web_api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

// The extern declarations in the header give these constants external linkage; a const at
// namespace scope would otherwise be local to this source file.
const char* const kLoginFailed = "User doesn't exists or user/pass don't match. Please try again.";
const char* const kSignupExists = "User already exists. Please try again.";
const char* const kSignupCreated = "Account created.";

std::string text_login_needs_https() {
    return online_text("Accounts need a secure (https) server address.",
                       "Las cuentas necesitan una direccion de servidor segura (https).");
}

// Both schemes are matched as case-sensitive prefixes at position 0, so an address with no scheme,
// or with another one, is refused.
bool address_safe_for_passwords(const std::string& base) {
    if (base.rfind("https://", 0) == 0) return true;
    if (base.rfind("http://", 0) != 0) return false;
    const std::string rest = base.substr(7);
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::string h = host;
        if (rest.rfind(h, 0) == 0 &&
            (rest.size() == h.size() || rest[h.size()] == ':' || rest[h.size()] == '/'))
            return true;
    }
    return false;
}

// ---- the text field ----

void objTextbox::create() {
    text.clear();
    encrypted = 0;
    active = 0;
    prompt = -1;
}

// Each field tests the click against its own white box, edges excluded: at (320, 130) that is x
// 220 to 420 and y 122 to 144.
void objTextbox::globalLeftPressed() {
    const double mx = eng::mouse_x(), my = eng::mouse_y();
    if (mx > x - 100 && mx < x + 100 && my > y - 8 && my < y + 14)
        prompt = eng::get_string_async("", "", eng::eq(encrypted, 1));
}

void objTextbox::asyncEvent(const eng::AsyncEvent& e) {
    // The prompt < 0 test comes first because an event without an id reads as -1, which would
    // otherwise match a field that has no prompt open.
    if (e.kind != eng::AsyncKind::Dialog || prompt < 0 || !eng::eq(e.num("id", -1), prompt)) return;
    prompt = -1;
    const std::string typed = e.str("result");
    // A cancelled or empty prompt leaves the earlier text in place.
    if (eng::eq(e.num("status", 0), 1) && !typed.empty()) text = typed;
}

// Painted back to front: a half-transparent shadow 8 pixels down and right, a black frame 2 pixels
// wider on each side, the white box, then the text. Alignment is put back to left and top because
// draw settings outlive this call.
void objTextbox::draw() {
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(0.5);
    eng::draw_rectangle(x - 100 + 8, y - 8 + 8, x + 100 + 8, y + 14 + 8, false);
    eng::draw_set_alpha(1);
    eng::draw_rectangle(x - 102, y - 10, x + 102, y + 16, false);
    eng::draw_set_colour(eng::c_white);
    eng::draw_rectangle(x - 100, y - 8, x + 100, y + 14, false);
    eng::draw_set_font(game_font("fontTextbox"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_middle);
    draw_text_outline(x, y + 3, shown());
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
}

std::string objTextbox::shown() const {
    return eng::eq(encrypted, 1) ? std::string(size_t(eng::string_length(text)), '*') : text;
}

void objTextbox::fields(eng::Archive& a) {
    a("text", text)("encrypted", encrypted)("identifier", identifier)("active", active)("prompt", prompt);
}

// ---- the buttons ----

namespace {

// The text of the last field holding `identifier` ("" when none does).
std::string field_text(const std::string& identifier) {
    std::string out;
    eng::with<objTextbox>([&](objTextbox& f) {
        if (f.identifier == identifier) out = f.text;
    });
    return out;
}

}  // namespace

void AccountButton::create() {
    parent_Menu_Nuevo::create();
    sprite_index = online_spr::spr_Menu_Login;
    get = -1;
}

// The parent's step runs first, so the values set here replace whatever it left in them.
void AccountButton::step() {
    parent_Menu_Nuevo::step();
    // Held at half size, so the squash of a click does not show, and fully opaque.
    image_xscale = 1;
    image_yscale = 1;
    image_alpha = 1;
}

// The value of get steers this: -1 means nothing sent yet, an id from web_send means an answer is
// awaited, and -2 means finished. Only -1 gets past the check below, which keeps the repeated
// calls from sending twice; create() sets it back to -1.
void AccountButton::MenuAction() {
    eng::audio_stop_all();
    // The action stays due: it runs every frame until the screen changes, and sends nothing again.
    Activado = 1;
    if (!eng::eq(get, -1)) return;
    if (!address_safe_for_passwords(server_base_address())) {
        eng::log("account: the server address is plain http; nothing sent");
        eng::show_message(text_login_needs_https());
        Activado = 0;
        get = -2;  // refused: inert until the form starts afresh
        eng::room_restart();
        return;
    }
    // The fields are read at the moment of sending, so later typing does not alter the request.
    const std::string name = field_text("name"), pass = field_text("pass");
    get = web_send(signup() ? request_signup(name, pass) : request_login(name, pass));
}

void AccountButton::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind != eng::AsyncKind::Http || get < 0 || !eng::eq(e.num("id", -1), get)) return;
    // Set before any message or room change, so a further event with the same id is ignored.
    get = -2;  // answered
    // A missing status reads as 1 and so counts as a failed transfer.
    if (!eng::eq(e.num("status", 1), 0)) {
        eng::show_message(text_server_unreachable());
        eng::room_restart();
        return;
    }
    // The server refuses with a body of exactly "0", for log-in and sign-up alike.
    const bool refused = e.str("result") == "0";
    if (signup()) {
        eng::show_message(refused ? kSignupExists : kSignupCreated);
        if (refused)
            eng::room_restart();
        else
            eng::room_goto(rm::room_Title);
        return;
    }
    if (refused) {
        eng::show_message(kLoginFailed);
        eng::room_restart();
    } else {
        eng::room_goto(rm::room_Title);
    }
}

void AccountButton::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("get", get);
}

obj_Menu_Login::obj_Menu_Login() {
    sprite_index = online_spr::spr_Menu_Login;
}
void obj_Menu_Login::create() {
    AccountButton::create();
    menu_text = lang(7032);
}

obj_Menu_Signup::obj_Menu_Signup() {
    sprite_index = online_spr::spr_Menu_Login;
}
void obj_Menu_Signup::create() {
    AccountButton::create();
    menu_text = lang(7033);
}

// ---- the room ----

void register_account_objects(eng::Registry& reg) {
    reg.add<objTextbox>();
    reg.add<obj_Menu_Login, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Signup, parent_Menu_Nuevo>();
}

void install_account_rooms(std::vector<eng::RoomDef>& rooms) {
    using road_room::place;
    eng::RoomDef& r = road_room::screen(rooms, rm::room_Login, eng::make_colour_rgb(22, 18, 36));
    // Drops whatever instances the room already holds, so the form consists only of those placed
    // below.
    r.instances.clear();
    place(r, obj::control_Menu, 0, 0);
    place(r, obj::objTextbox, login_place::kName[0], login_place::kName[1],
          [](eng::Instance& i) { static_cast<objTextbox&>(i).identifier = "name"; });
    place(r, obj::objTextbox, login_place::kPass[0], login_place::kPass[1], [](eng::Instance& i) {
        auto& f = static_cast<objTextbox&>(i);
        f.identifier = "pass";
        // create() sets encrypted to 0, so this setup has to run after it for the field to stay
        // masked.
        f.encrypted = 1;
    });
    place(r, obj::obj_Menu_Login, login_place::kLogin[0], login_place::kLogin[1]);
    place(r, obj::obj_Menu_Signup, login_place::kSignup[0], login_place::kSignup[1],
          [](eng::Instance& i) { static_cast<AccountButton&>(i).giro_a /= 2; });
}

void install_developer_login(std::vector<eng::RoomDef>& rooms) {
    eng::RoomDef& logo = rooms[size_t(rm::room_Logo)];
    // The existing boot code is copied into the lambda, since the assignment below replaces it.
    // Call this once the logo room exists and has its final creation code: the index is unchecked,
    // and a later assignment would discard the detour.
    auto boot = logo.creation_code;
    logo.creation_code = [boot] {
        // Calling an empty std::function throws, hence the test for a room without creation code.
        if (boot) boot();
        eng::room_goto(rm::room_Login);
    };
}

}  // namespace game
