/*
 * Runs a stand that holds one item, from its appearance to the hand-over. create leaves it hidden
 * unless it skips the appearance; step then waits out any room transition, shows it once, sparkles
 * and calls take_step. ID ties the parts together: -1 means empty, which stops the taking, the
 * icon and the info.
 */
#include "loot/item_pedestal.hpp"

#include "assets.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/random/random.hpp"
#include "engine/store/archive.hpp"
#include "items/objItemInfo.hpp"
#include "objects.hpp"
#include "player/inventory.hpp"

namespace game {

void stand_sparkle(eng::Instance& stand, int alarm_slot) {
    if (!eng::eq(stand.image_index, ItemPedestal::kFrameFull) || stand.alarm[alarm_slot] > 0) return;
    const double sx = stand.x + eng::random_range(-14, 14), sy = stand.y + eng::random_range(-14, 14);
    if (fx_Sprite* s = create_effect(stand, sx, sy, spr::sprChestSparkle, eng::random_range(0.1, 0.3)))
        s->depth = stand.depth - 1;
    // The next twinkle waits 15 to 30, about 19 on average, and the wait is set even if no effect
    // was made.
    stand.alarm[alarm_slot] = eng::choose({15, 15, 15, 20, 20, 30});
}

void ItemPedestal::create() {
    sprite_index = pedestal_sprite();
    image_speed = 0;
    image_index = kFrameFull;
    ID = -1;
    visible = skips_appearance();
    depth = -y;
}

void ItemPedestal::appear() {
    stand_appear_effect(*this);
}

void ItemPedestal::step() {
    if (!skips_appearance()) {
        // 1.
        if (eng::instance_exists(obj::fxTransition2)) return;
        // 2.
        if (!visible) {
            visible = true;
            appear();
        }
    }
    // 3.
    stand_sparkle(*this, kAlarmSparkle);
    // 4.
    take_step();
}

bool ItemPedestal::standard_take(double gap, double* slot) {
    if (eng::eq(ID, -1) || !item_hand_over_ready(*this, gap)) return false;
    const double before = player_get_item(ID, 1);
    // The item the player held before stays on the stand in exchange: taking 12 while holding 7
    // leaves 7, and holding 0 leaves -1.
    ID = eng::eq(before, 0) ? -1 : before;
    if (slot) *slot = ID;
    // The frame turns empty even after an exchange, so stand_sparkle stops for good unless the
    // frame is set back.
    image_index = kFrameEmpty;
    return true;
}

void ItemPedestal::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, image_blend, image_alpha);
    draw_label();
}

void ItemPedestal::draw_icon() {
    bob.draw(ID, x, y);
}

void ItemPedestal::drawEnd() {
    if (eng::eq(ID, -1) || !visible) return;
    draw_icon();
}

void ItemPedestal::leftPressed() {
    if (shows_info() && !eng::eq(ID, -1)) show_item_info(ID);
}

void ItemPedestal::fields(eng::Archive& a) {
    reward_fields(a);
    a("My_ID", My_ID);
    bob.fields(a);
}

}  // namespace game
