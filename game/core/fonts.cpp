#include "core/fonts.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/gfx/font.hpp"

namespace game {

namespace {

struct FontRow {
    const char* name;
    eng::FontDesignId design;
    double size;  // in drawing pixels per design pixel of the space the font is drawn in
};

// Room-space fonts are drawn into the 320 x 180 view, interface fonts onto the 640 x 360 layer; a size of 1
// in the room looks like a size of 2 on the interface layer.
constexpr FontRow kFonts[] = {
    {"font_Gold", eng::FontDesignId::Plain, 1},               // floating texts (room), item tooltip
    {"font_Ranking", eng::FontDesignId::Plain, 2},            // unlock toasts at half size (room), ranking
    {"fontCharacterTitle", eng::FontDesignId::Bold, 2},       // title banner line (interface)
    {"fontMapTextDescription", eng::FontDesignId::Plain, 1},  // title banner subtitle (interface)
    {"fontUnlock", eng::FontDesignId::Bold, 1},               // the unlock message (room)
    {"fontTransition", eng::FontDesignId::Bold, 2},           // the boss introduction's caption (room)
    // Drawn at half size over the ghost rivals' heads (room): one design pixel per room pixel.
    {"fontChat", eng::FontDesignId::Small, 2},
    // The front end's screens are rooms of 640 x 360 seen whole, so a room pixel there is half a pixel of
    // the world's picture: their fonts are twice the size for the same look.
    // The nickname box's two lines stand 12 px apart: the plain design at size 2 ran the coin bank into the
    // name, so the box has the small design.
    {"font_UI", eng::FontDesignId::Small, 2},                    // nickname box
    {"font_SmallHitBox_Small", eng::FontDesignId::Bold, 2},      // older buttons' labels, coin counter
    {"font_SmallHitBox_Mid", eng::FontDesignId::Bold, 3},        // older title buttons' labels
    {"font_SmallHitBox_Big", eng::FontDesignId::Bold, 6},        // "GAMEOVER", the tower-mode panel's title
    {"fontCharacterName", eng::FontDesignId::Bold, 2},           // game-over statistics, challenge number
    {"fontCutscene", eng::FontDesignId::Bold, 2},                // the intro's "NO MOUSTACHE" label
    {"fontCharacterItem", eng::FontDesignId::Bold, 3},           // names on the select screens
    {"fontCharacterDescription8", eng::FontDesignId::Plain, 2},  // descriptions on the select screens
    // The run's interface layer (HUD, minimap, pause menu, item viewer, pause map); it also uses
    // fontCharacterDescription8 (the pause settings) and font_SmallHitBox_Small (DROP and EXIT) above.
    {"font_GoldDouble", eng::FontDesignId::Plain, 2},          // counters, lives, level, minimap texts, seed
    {"fontTextbox", eng::FontDesignId::Bold, 2},               // the boss bar's caption
    {"fontCharacterDescription", eng::FontDesignId::Bold, 1},  // pause buttons' captions
    {"font_SmallHitBox_Smaller", eng::FontDesignId::Bold, 1},  // the item viewer's NEXT
};

void make_all() {
    for (const FontRow& f : kFonts)
        if (eng::fonts().find(f.name) < 0) eng::font_add_generated(f.name, f.design, f.size);
}

}  // namespace

int game_font(std::string_view name) {
    int i = eng::fonts().find(std::string(name));
    if (i >= 0) return i;
    make_all();
    i = eng::fonts().find(std::string(name));
    if (i >= 0) return i;
    eng::log("fonts: no font named {}; the default font stands in", name);
    return eng::fnt_default;
}

}  // namespace game
