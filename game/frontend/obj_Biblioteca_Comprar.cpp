/*
 * The press and the drawing both look up the library controller and ask it whether its selected
 * item is discovered, so the offer shown and the purchase made follow the same test. A purchase
 * first takes the coins from Monedas_General, then changes the closet or the unlock list, and
 * saves that change together with the coin bank. Without a controller a press does nothing and
 * only the sprite is drawn.
 */
#include "frontend/obj_Biblioteca_Comprar.hpp"

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/control_Biblioteca.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "items/item_catalogue.hpp"
#include "texts/lang.hpp"

namespace game {

obj_Biblioteca_Comprar::obj_Biblioteca_Comprar() {
    sprite_index = menu_sprite("spr_Biblioteca_Comprar");
}

void obj_Biblioteca_Comprar::create() {
    // Stops the animation, so the frame stays as the mouse handlers set it.
    image_speed = 0;
    image_index = 0;
    image_xscale = 2;
    image_yscale = 2;
}

void obj_Biblioteca_Comprar::leftPressed() {
    auto* lib = eng::instance_find<control_Biblioteca>(0);
    if (!lib) return;
    Globals& g = global;
    const double item = lib->Item;
    // With 60 coins a discovered item fails this test, and the next branch takes only undiscovered
    // ones, so it buzzes; an undiscovered item passes there and leaves 10 coins.
    if (lib->discovered(item) && g.Monedas_General >= kClosetPrice) {
        g.Monedas_General -= kClosetPrice;
        g.Armario_Item = item;
        save_write_wardrobe();
        save_write_coin_bank();
        eng::audio_play_sound(snd::snd_Comprar, 0, false);
    } else if (!lib->discovered(item) && g.Monedas_General >= kUnlockPrice) {
        g.Monedas_General -= kUnlockPrice;
        if (item >= 0 && item < double(lib->level.size())) lib->level[size_t(item)] = "1";
        std::string text;
        // A bar follows each entry, the last one too: entries 1, 0, 1 become "1|0|1|".
        for (const std::string& e : lib->level) text += e + "|";
        g.Items_Desbloqueados = unlock_string_rebuild(text, count_items(), UnlockKind::Items);
        lib->clear_details();
        save_write_items_unlocked();
        save_write_coin_bank();
        eng::audio_play_sound(snd::snd_Comprar, 0, false);
    } else {
        eng::audio_play_sound(snd::snd_Error, 0, false);
    }
}

void obj_Biblioteca_Comprar::draw() {
    eng::Instance::draw();
    auto* lib = eng::instance_find<control_Biblioteca>(0);
    if (!lib) return;
    const bool known = lib->discovered(lib->Item);
    const double price = known ? kClosetPrice : kUnlockPrice;
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_font(menu_narrow_label_font());
    // The black copy, 2 pixels right and down, must come first to lie under the white text as its
    // shadow.
    eng::draw_set_colour(eng::c_black);
    eng::draw_text(x + 2, y + 26, eng::string_upper(lang(known ? 71 : 73)));
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(x, y + 24, eng::string_upper(lang(known ? 71 : 73)));

    // Beside it: what the purchase gives, and one line below its price.
    const double left = kPanelLeft, top = kPanelTop, right = kPanelRight, bottom = kPanelBottom;
    draw_panel(left, top, right, bottom);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    eng::draw_set_colour(eng::c_white);
    // The line height is measured in the current font, so this has to follow the font change
    // above.
    const double sep = eng::string_height("ABC");
    const std::string text = lang(known ? 72 : 74);
    // Leaves 8 pixels free on both sides, matching the left + 8 where the text starts.
    const double wrap = right - left - 16;
    eng::draw_text_ext(left + 8, top + 5, text, sep, wrap);
    eng::draw_set_font(game_font("fontCharacterName"));
    eng::draw_set_colour(price_colour(global.Monedas_General, price));
    eng::draw_text(left + 8, bottom - 19, "(" + eng::string_int(price) + "$) ");
    eng::draw_set_colour(eng::c_white);
}

}  // namespace game
