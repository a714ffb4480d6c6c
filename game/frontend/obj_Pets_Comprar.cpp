/*
 * Sells levels for the pet selected in control_Pets. The button stores nothing of its own: each
 * press and each draw finds the shop and reads the selected pet's level from it. A purchase
 * changes the coin bank, the list read from the save file, the shop's list and the global unlock
 * string, and then writes the string and the bank back.
 */
#include "frontend/obj_Pets_Comprar.hpp"

#include "assets.hpp"
#include "core/fonts.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/save_file.hpp"
#include "core/text_draw.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "frontend/control_Pets.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "frontend/pet_catalogue.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {
constexpr int kOrange = 4235519;
}

obj_Pets_Comprar::obj_Pets_Comprar() {
    sprite_index = menu_sprite("spr_Pets_Comprar");
}

void obj_Pets_Comprar::create() {
    image_speed = 0;
    image_index = 0;
    image_xscale = 2;
    image_yscale = 2;
}

void obj_Pets_Comprar::leftPressed() {
    auto* shop = eng::instance_find<control_Pets>(0);
    // Without a shop the press does nothing, not even the error sound.
    if (!shop) return;
    Globals& g = global;
    const double pet = shop->Item, lvl = shop->entry(pet);
    if (lvl >= 1 && lvl <= 4 && g.Monedas_General >= pet_level_price(lvl)) {
        // The file's list, read afresh, is the one raised and written back.
        std::vector<std::string> stored;
        string_explode(save_read_pets_unlocked(), "|", stored);
        // By the price rule, level 2 costs 300, so a bank of 1000 falls to 700 and the entry "2"
        // becomes "3".
        g.Monedas_General -= pet_level_price(lvl);
        const size_t k = size_t(pet);
        double was = 0;
        // The size test comes first, so a list shorter than the pet's index is not read past its
        // end.
        if (k < stored.size() && eng::parse_real(stored[k], was))
            stored[k] = eng::string_int(std::min(was + 1, 5.0));
        // The shop's list is raised as well, as the two lists are separate copies.
        if (k < shop->level.size()) shop->level[k] = eng::string_int(lvl + 1);
        std::string text;
        // Every entry is followed by a bar, the last one too: levels 1, 3 and 0 give "1|3|0|".
        for (const std::string& e : stored) text += e + "|";
        // The global is set before save_write_pets_unlocked(), which takes no argument to carry
        // the new list.
        g.Pets_Desbloqueados = unlock_string_rebuild(text, count_pets(), UnlockKind::Pets);
        save_write_pets_unlocked();
        save_write_coin_bank();
        eng::audio_play_sound(snd::snd_Comprar, 0, false);
    } else {
        eng::audio_play_sound(snd::snd_Error, 0, false);
    }
}

void obj_Pets_Comprar::draw() {
    auto* shop = eng::instance_find<control_Pets>(0);
    const double lvl = shop ? shop->entry(shop->Item) : 0;
    // Frame 0 is locked, 1 a pet that can still rise, 2 the highest level. Without a shop the
    // level counts as 0, so the button looks locked. The frame must be chosen before the base
    // class draws.
    image_index = lvl <= 0 ? 0 : lvl >= kPetMaxLevel ? 2 : 1;
    eng::Instance::draw();
    const std::string label = eng::string_upper(lang(lvl <= 0 ? 3002 : 3000));
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_font(menu_narrow_label_font());
    eng::draw_set_colour(eng::c_black);
    // The black copy, two pixels down and right, goes first so that the white text lies over it.
    eng::draw_text(x + 2, y + 26, label);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text(x, y + 24, label);
    if (!shop) return;

    // Beside it, on a dark panel.
    const double left = kPanelLeft, top = kPanelTop, right = kPanelRight, bottom = kPanelBottom;
    draw_panel(left, top, right, bottom);
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_font(game_font("fontCharacterDescription8"));
    // Measured after the description font is set, since the height depends on the current font.
    const double sep = eng::string_height("ABC");
    // The text starts 8 pixels in and wraps 16 short of the panel's width: a panel 200 wide leaves
    // 184.
    const double tx = left + 8, ty = top + 5, wrap = right - left - 16;
    if (lvl <= 0) {
        const double left_to_go = pet_defeats_left(save_read_pet_kills(shop->Item));
        eng::draw_set_colour(kOrange);
        eng::draw_text_ext(tx, ty, lang(3003) + " (" + eng::string_int(left_to_go) + " " + lang(3007) + ")",
                           sep, wrap);
    } else if (lvl < kPetMaxLevel) {
        const double price = pet_level_price(lvl);
        eng::draw_set_font(game_font("fontCharacterName"));
        eng::draw_set_colour(price_colour(global.Monedas_General, price));
        eng::draw_text(tx, ty, "(" + eng::string_int(price) + "$) ");
        // Back to the description font, because sep was measured with it.
        eng::draw_set_font(game_font("fontCharacterDescription8"));
        eng::draw_set_colour(eng::c_white);
        eng::draw_text_ext(tx, ty + 20, lang(3001), sep, wrap);
    } else {
        eng::draw_set_font(game_font("fontCharacterName"));
        eng::draw_set_colour(eng::c_red);
        eng::draw_text(tx, ty + 14, lang(3004));
    }
    eng::draw_set_colour(eng::c_white);
}

}  // namespace game
