/*
 * Takes a promotional code from prompt to reward. `MenuAction` opens the prompt and sets `w`, the
 * dialog event sends the code with the player's name, and the Http event turns the reply into a
 * number for `apply_result`. That changes the coins, the adverts or the saved unlock, then writes
 * the coin bank and restarts the room whichever number came.
 */
#include "online/obj_Menu_Nuevo_Codigo.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "engine/core/api.hpp"
#include "engine/core/types.hpp"
#include "engine/services/dialog.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "online/online_services.hpp"
#include "online/ranking_art.hpp"
#include "online/web_api.hpp"
#include "rooms_index.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
constexpr double kHttpSuccess = 0;
}  // namespace

obj_Menu_Nuevo_Codigo::obj_Menu_Nuevo_Codigo() {
    sprite_index = ranking_spr::spr_Menu_Nuevo_Codigo;
}

void obj_Menu_Nuevo_Codigo::create() {
    // Tested before the parent's `create`, so on iOS none of the button's set-up runs.
    if (eng::os_type() == eng::OsType::IOS) {
        eng::instance_destroy(this);
        return;
    }
    parent_Menu_Nuevo::create();
    menu_text = lang(7014);
    w = 0;
    post = -1;
    prompt = -1;
}

void obj_Menu_Nuevo_Codigo::MenuAction() {
    if (!network_connected()) {
        eng::show_message_async(lang(83));
        eng::room_goto(rm::room_Title);
        return;
    }
    prompt = eng::get_string_async(lang(82), "");
    Activado = 0;
    w = 1;
}

void obj_Menu_Nuevo_Codigo::asyncEvent(const eng::AsyncEvent& e) {
    if (e.kind == eng::AsyncKind::Dialog) {
        if (eng::neq(w, 1) || eng::neq(e.num("id", -1), prompt)) return;
        // A cancelled prompt or an empty text sends nothing (the prompt is still owed its code).
        if (eng::neq(e.num("status"), 1) || e.str("result").empty()) return;
        post = web_send(request_promo_code(global.Nombre, e.str("result")));
        // From here a repeated dialog answer is ignored, and the reply is matched by `post` alone.
        w = 0;
        return;
    }
    if (e.kind != eng::AsyncKind::Http || eng::neq(e.num("id", -1), post)) return;
    // This return also skips the common steps, so the room does not restart after a failed
    // request.
    if (eng::neq(e.num("status", -1), kHttpSuccess)) return;  // a failed request gives nothing
    double value = 0;
    // A reply that is no number is as "any other number": no effect and no message.
    if (!parse_promo_code(e.str("result"), value)) value = -1;
    apply_result(value);
}

void obj_Menu_Nuevo_Codigo::apply_result(double value) {
    Globals& g = global;
    // Whole numbers from 0 to 6 pass and the rest become -1: 2 stays 2, while 2.5 and 7 end in the
    // default case. The range is tested before the cast, so a huge number is never converted to
    // int.
    const int v = eng::eq(value, std::round(value)) && value >= 0 && value <= 6 ? int(value) : -1;
    switch (v) {
        case 0:
            eng::show_message_async(lang(84));
            break;
        case 1:
            g.Monedas_General += 250;
            eng::show_message_async(lang(85));
            break;
        case 2:
            g.Monedas_General += 500;
            eng::show_message_async(lang(86));
            break;
        case 3:
            g.Monedas_General += 1000;
            eng::show_message_async(lang(87));
            break;
        case 4:
            g.Ads_Active = 0;
            save_write_ads(0);
            eng::show_message_async(lang(88));
            break;
        case 5:
            save_write_trls(7);
            eng::show_message_async(lang(4005));
            break;
        default:  // 6 (valid, nothing to give) and any other number
            break;
    }
    // The cases above change `Monedas_General` in memory only; this write must come before the
    // restart and runs for results without coins too.
    save_write_coin_bank();
    // Transitions still present from the fade-out are removed first, so that only the new fade-in
    // covers the screen.
    eng::world().with(obj::fx_Transition_Out, [](eng::Instance& i) { eng::instance_destroy(i); });
    eng::instance_create(0, 0, obj::fx_Transition_In);
    eng::room_restart();
}

void obj_Menu_Nuevo_Codigo::fields(eng::Archive& a) {
    parent_Menu_Nuevo::fields(a);
    a("w", w)("post", post)("prompt", prompt);
}

}  // namespace game
