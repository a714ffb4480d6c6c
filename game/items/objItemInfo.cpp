/*
 * Shows one item's details in a panel until a left press dismisses it. Opening removes older
 * panels, copies the catalogue's icon and texts into the new one and starts its delay. Each
 * frame's drawing takes its places from item_info_layout(), so the geometry is kept in one
 * function.
 */
#include "items/objItemInfo.hpp"

#include "core/fonts.hpp"
#include "core/text_draw.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/font.hpp"
#include "engine/store/archive.hpp"
#include "items/item_catalogue.hpp"

namespace game {

namespace {
constexpr double kPanelX = 310, kPanelY = 168;
constexpr double kOpenFrames = 30;
}  // namespace

ItemInfoLayout item_info_layout(double x, double y) {
    // At (310, 168) the box runs from (235, 109) to (385, 214); the 120 px wrap leaves 15 px on
    // either side of the centred text.
    return {x - 75, y - 59, x + 75, y + 46, x, y - 40, x, y - 24, x, y - 14, 120};
}

void show_item_info(double id) {
    eng::with<objItemInfo>([](objItemInfo& o) { eng::instance_destroy(o); });
    auto* info = eng::instance_create<objItemInfo>(kPanelX, kPanelY);
    if (!info) return;
    info->icon = get_item(id, ITEM_ICON).num();
    info->name = get_item(id, ITEM_NAME).str();
    info->description = get_item(id, ITEM_DESC_LONG).str();
    info->alarm[0] = kOpenFrames;
    // The press that opened the panel must not reach it (or anything else) again this frame.
    eng::mouse_clear(eng::mb_left);
}

void objItemInfo::globalLeftPressed() {
    // Alarm 0 reads below 0 once its 30 frames have run out.
    if (alarm[0] < 0) eng::instance_destroy(this);
}

void objItemInfo::drawEnd() {
    const ItemInfoLayout l = item_info_layout(x, y);
    eng::draw_set_alpha(0.6);
    eng::draw_set_colour(eng::c_black);
    eng::draw_rectangle(l.box_left, l.box_top, l.box_right, l.box_bottom, false);
    // Opacity must return to 1 here, or the icon and texts would be drawn at the box's 0.6.
    eng::draw_set_alpha(1);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_font(game_font("font_Gold"));
    // Tested after the rectangle, so a panel without an icon still shows its dark box.
    if (eng::eq(icon, -1)) return;
    eng::draw_sprite(int(icon), 0, l.icon_x, l.icon_y);
    draw_text_outline_soft_ext(l.name_x, l.name_y, name, 1, eng::c_red);
    draw_text_outline_soft_ext_ext(l.desc_x, l.desc_y, description, 1, eng::c_white, l.desc_wrap);
}

void objItemInfo::fields(eng::Archive& a) {
    eng::Instance::fields(a);
    // The panel keeps no item id, so the copied texts themselves have to be archived.
    a("icon", icon)("name", name)("description", description);
}

}  // namespace game
