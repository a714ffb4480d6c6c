/*
 * Fills in a fixed batch of demo sprite definitions and hands each one to add_sprite. A table
 * describes the sprites that differ in family, colours, size and frame count; two loops then add
 * the item icons and the glyphs, which are told apart by their variant number. One running index
 * passes through these three stages in order, so a sprite's index depends on how many were
 * registered before it. Nothing is drawn here: a recipe only says which shape and colour ramps to
 * use.
 */
#include "engine/art/showcase.hpp"

#include <string>

#include "engine/art/art.hpp"

namespace eng::art {

// Takes 109 consecutive indices: 73 table rows, 20 item icons and 16 glyphs. With first = 9000 the
// rows get 9000 to 9072, the icons 9073 to 9092 and the glyphs 9093 to 9108, so a caller choosing
// `first` has to leave room for the whole run.
std::vector<int> add_showcase_sprites(int first) {
    // One table row. The rows are filled by position, so the order of these fields is part of the
    // table: swapping two of the ramps, or facing with frames, would still compile but change the
    // sprites.
    struct S {
        const char* name;
        Family fam;
        Ramp main, accent, second;
        int variant, facing, frames, w, h;
    };
    using F = Family;
    using R = Ramp;
    // The king slime's row, for example, reads as variant 2, facing 0, 6 frames, 32 wide and 28
    // high. Adding or removing a row shifts the index of each later row and of the icons and
    // glyphs after the table, so prefer names or the returned list to written-down numbers.
    const S list[] = {
        {"demo_slime_green", F::Blob, R::Green, R::Red, R::Brown, 0, 0, 6, 16, 16},
        {"demo_slime_red_horned", F::Blob, R::Red, R::Yellow, R::Brown, 1, 0, 6, 16, 16},
        {"demo_slime_king", F::Blob, R::Purple, R::Red, R::Brown, 2, 0, 6, 32, 28},
        {"demo_slime_spiky", F::Blob, R::Teal, R::Silver, R::Brown, 3, 1, 6, 20, 18},
        {"demo_hero_down", F::Humanoid, R::Blue, R::Gold, R::Brown, 0, 0, 4, 16, 24},
        {"demo_hero_right", F::Humanoid, R::Blue, R::Gold, R::Brown, 0, 1, 4, 16, 24},
        {"demo_hero_up", F::Humanoid, R::Blue, R::Gold, R::Brown, 0, 2, 4, 16, 24},
        {"demo_mage", F::Humanoid, R::Purple, R::Teal, R::Dark, 1, 0, 4, 16, 24},
        {"demo_knight", F::Humanoid, R::Red, R::Gold, R::Grey, 2, 0, 4, 16, 24},
        {"demo_rogue", F::Humanoid, R::Green, R::Yellow, R::Brown, 3, 0, 4, 16, 24},
        {"demo_merchant", F::Humanoid, R::Orange, R::Gold, R::Brown, 4, 0, 4, 16, 24},
        {"demo_skeleton", F::Skeleton, R::Bone, R::Red, R::Bone, 0, 0, 4, 16, 24},
        {"demo_skeleton_sword", F::Skeleton, R::Bone, R::Red, R::Bone, 1, 1, 4, 16, 24},
        {"demo_skeleton_mage", F::Skeleton, R::Purple, R::Teal, R::Bone, 2, 0, 4, 16, 24},
        {"demo_skeleton_king", F::Skeleton, R::Bone, R::Red, R::Bone, 3, 0, 4, 24, 32},
        {"demo_wolf", F::Beast, R::Grey, R::Red, R::Brown, 0, 1, 4, 24, 16},
        {"demo_spider", F::Beast, R::Purple, R::Red, R::Brown, 1, 0, 4, 18, 16},
        {"demo_snake", F::Beast, R::Lime, R::Yellow, R::Brown, 2, 1, 4, 24, 12},
        {"demo_boar", F::Beast, R::Brown, R::Red, R::Dark, 3, 0, 4, 20, 18},
        {"demo_bat", F::Flyer, R::Purple, R::Red, R::Dark, 0, 0, 4, 18, 14},
        {"demo_eye", F::Flyer, R::Pink, R::Blue, R::Purple, 1, 0, 4, 18, 16},
        {"demo_ghost", F::Flyer, R::White, R::Blue, R::Grey, 2, 0, 4, 16, 18},
        {"demo_flying_skull", F::Flyer, R::Bone, R::Teal, R::Bone, 3, 0, 4, 18, 16},
        {"demo_floor_tiles", F::Tile, R::Stone, R::Red, R::Brown, 0, 0, 1, 96, 48},
        {"demo_wall_tiles", F::Wall, R::Stone, R::Red, R::Brown, 0, 0, 1, 168, 48},
        {"demo_door", F::Door, R::Stone, R::Gold, R::Brown, 0, 0, 4, 24, 24},
        {"demo_chest", F::Chest, R::Brown, R::Gold, R::Brown, 0, 0, 4, 16, 14},
        {"demo_chest_silver", F::Chest, R::Brown, R::Silver, R::Purple, 0, 0, 4, 16, 14},
        {"demo_pickup_coin", F::Pickup, R::Gold, R::Red, R::Brown, 0, 0, 6, 10, 10},
        {"demo_pickup_heart", F::Pickup, R::Red, R::Red, R::Brown, 1, 0, 4, 12, 12},
        {"demo_pickup_key", F::Pickup, R::Gold, R::Red, R::Brown, 2, 0, 1, 12, 12},
        {"demo_pickup_bomb", F::Pickup, R::Navy, R::Red, R::Brown, 3, 0, 2, 12, 12},
        {"demo_pickup_gem", F::Pickup, R::Teal, R::Red, R::Brown, 4, 0, 4, 10, 10},
        {"demo_pickup_half_heart", F::Pickup, R::Red, R::Red, R::Brown, 5, 0, 1, 12, 12},
        {"demo_pickup_boss_key", F::Pickup, R::Gold, R::Red, R::Brown, 6, 0, 1, 16, 16},
        {"demo_pickup_orb", F::Pickup, R::Lime, R::Red, R::Brown, 7, 0, 4, 8, 8},
        {"demo_rock", F::Prop, R::Stone, R::Red, R::Brown, 0, 0, 1, 16, 14},
        {"demo_pot", F::Prop, R::Orange, R::Brown, R::Brown, 1, 0, 1, 14, 16},
        {"demo_bones", F::Prop, R::Bone, R::Red, R::Brown, 2, 0, 1, 16, 12},
        {"demo_crate", F::Prop, R::Brown, R::Red, R::Brown, 3, 0, 1, 16, 16},
        {"demo_torch", F::Prop, R::Brown, R::Red, R::Brown, 4, 0, 4, 10, 20},
        {"demo_pillar", F::Prop, R::Stone, R::Red, R::Brown, 5, 0, 1, 16, 28},
        {"demo_barrel", F::Prop, R::Brown, R::Red, R::Brown, 6, 0, 1, 14, 16},
        {"demo_plant", F::Prop, R::Green, R::Pink, R::Brown, 7, 0, 1, 16, 16},
        {"demo_spikes", F::Prop, R::Silver, R::Red, R::Brown, 8, 0, 4, 24, 24},
        {"demo_block", F::Prop, R::Stone, R::Red, R::Brown, 9, 0, 1, 24, 24},
        {"demo_pedestal", F::Prop, R::Stone, R::Red, R::Brown, 10, 0, 1, 20, 16},
        {"demo_sign", F::Prop, R::Brown, R::Red, R::Brown, 11, 0, 1, 16, 16},
        {"demo_orb_shot", F::Projectile, R::Teal, R::Red, R::Brown, 0, 0, 4, 10, 10},
        {"demo_arrow", F::Projectile, R::Red, R::Red, R::Brown, 1, 0, 1, 14, 7},
        {"demo_fireball", F::Projectile, R::Orange, R::Red, R::Brown, 2, 0, 2, 12, 12},
        {"demo_bolt", F::Projectile, R::Blue, R::Red, R::Brown, 3, 0, 1, 16, 6},
        {"demo_shuriken", F::Projectile, R::Silver, R::Red, R::Brown, 4, 0, 4, 12, 12},
        {"demo_bubble", F::Projectile, R::Blue, R::Red, R::Brown, 5, 0, 1, 12, 12},
        {"demo_fx_burst", F::Effect, R::Yellow, R::Red, R::Brown, 0, 0, 6, 24, 24},
        {"demo_fx_smoke", F::Effect, R::Grey, R::Red, R::Brown, 1, 0, 6, 20, 20},
        {"demo_fx_sparks", F::Effect, R::Orange, R::Red, R::Brown, 2, 0, 6, 20, 20},
        {"demo_fx_blood", F::Effect, R::Red, R::Red, R::Brown, 3, 0, 4, 16, 16},
        {"demo_fx_ring", F::Effect, R::Teal, R::Red, R::Brown, 4, 0, 6, 24, 24},
        {"demo_fx_explosion", F::Effect, R::Orange, R::Red, R::Brown, 5, 0, 8, 32, 32},
        {"demo_fx_flash", F::Effect, R::White, R::Red, R::Brown, 6, 0, 4, 24, 24},
        {"demo_fx_twinkle", F::Effect, R::Yellow, R::Red, R::Brown, 7, 0, 4, 9, 9},
        {"demo_fx_light", F::Effect, R::Black, R::Red, R::Brown, 8, 0, 1, 64, 36},
        {"demo_fx_shadow", F::Effect, R::Black, R::Red, R::Brown, 9, 0, 1, 16, 6},
        {"demo_ui_panel", F::Panel, R::Stone, R::Red, R::Brown, 0, 0, 1, 48, 32},
        {"demo_ui_button", F::Panel, R::Blue, R::Red, R::Brown, 1, 0, 2, 40, 16},
        {"demo_ui_bar", F::Panel, R::Grey, R::Red, R::Brown, 2, 0, 1, 48, 8},
        {"demo_ui_slot", F::Panel, R::Stone, R::Red, R::Brown, 3, 0, 1, 20, 20},
        {"demo_ui_speech", F::Panel, R::Black, R::Red, R::Brown, 4, 0, 1, 48, 20},
        {"demo_ui_ribbon", F::Panel, R::Red, R::Red, R::Brown, 5, 0, 1, 64, 14},
        {"demo_ui_pointer", F::Panel, R::White, R::Red, R::Brown, 6, 0, 1, 10, 10},
        {"demo_ui_stick", F::Panel, R::Grey, R::Red, R::Brown, 7, 0, 1, 32, 32},
        {"demo_ui_knob", F::Panel, R::Silver, R::Red, R::Brown, 8, 0, 1, 16, 16},
    };
    // Holds what add_sprite answers, in registration order: rows first, then icons, then glyphs.
    std::vector<int> out;
    // Shared by the three loops and not set back between them, which keeps their ranges from
    // overlapping.
    int index = first;
    for (const S& s : list) {
        // A fresh definition for each row, so nothing carries over from the row before.
        SpriteDef d;
        d.name = s.name;
        d.index = index++;
        d.frames = s.frames;
        d.w = s.w;
        d.h = s.h;
        // The origin is the middle of the sprite. Dividing by 2.0 keeps the half for odd sizes:
        // the 14 by 7 arrow gets (7, 3.5), where whole-number division would give 3.
        d.xorig = s.w / 2.0;
        d.yorig = s.h / 2.0;
        // Only sprites with more than one frame animate; a single frame gets speed 0.
        d.speed = s.frames > 1 ? 0.2 : 0;
        d.recipe.family = s.fam;
        d.recipe.main = s.main;
        d.recipe.accent = s.accent;
        d.recipe.second = s.second;
        d.recipe.variant = s.variant;
        d.recipe.facing = s.facing;
        out.push_back(add_sprite(d));
    }
    // every item icon kind
    const Ramp item_cols[20] = {R::Blue, R::Red,   R::Gold, R::Purple, R::Brown,  R::Silver, R::Teal,
                                R::Bone, R::Red,   R::Red,  R::Blue,   R::Brown,  R::Pink,   R::Grey,
                                R::Gold, R::White, R::Teal, R::Bone,   R::Yellow, R::Green};
    // The bound must match item_cols, which is indexed by v: a larger bound would read past its
    // end. Icon 2, for instance, is named "demo_item_2" and gets Gold with a Teal accent.
    for (int v = 0; v < 20; ++v) {
        SpriteDef d;
        d.name = "demo_item_" + std::to_string(v);
        d.index = index++;
        // Icons are square. Their frame count, origin and speed are not set here and stay at
        // SpriteDef's defaults, unlike those of the table rows.
        d.w = d.h = 16;
        d.recipe.family = Family::ItemIcon;
        d.recipe.variant = v;
        d.recipe.main = item_cols[v];
        // Odd variants get Red and even ones Teal, so neighbouring icons differ in accent.
        d.recipe.accent = v % 2 ? Ramp::Red : Ramp::Teal;
        out.push_back(add_sprite(d));
    }
    // Variants 0 to 15 share one colour, so only the shape tells them apart; accent and second
    // stay at the recipe's defaults.
    for (int v = 0; v < 16; ++v) {
        SpriteDef d;
        d.name = "demo_glyph_" + std::to_string(v);
        d.index = index++;
        d.w = d.h = 9;
        d.recipe.family = Family::Glyph;
        d.recipe.variant = v;
        d.recipe.main = Ramp::White;
        out.push_back(add_sprite(d));
    }
    return out;
}

}  // namespace eng::art
