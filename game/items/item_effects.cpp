/*
 * Gives and takes back the passive effects of items. Plain number changes live in a table of rows,
 * with one list of operations for applying and one for undoing, which run carries out in order;
 * the other items have branches of their own. Both entry points try the table first, so an id
 * listed there does not reach a branch. Nothing here records what was applied or the values before
 * it: an undo works on the current numbers, and pairing the calls is up to the caller.
 */
#include "items/item_effects.hpp"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/instance.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_scripts.hpp"
#include "player/level_up.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

using Field = double obj_Jugador::*;
// Minus infinity lets run use one std::max for both cases: without a real floor the sum wins.
constexpr double kNoFloor = -std::numeric_limits<double>::infinity();

// One change to the player's numbers. A floor raises the result to that value when it would fall below it;
// an Add of 0 with a floor is a bare "at least".
struct Op {
    // Add, Set and Mul work through f. CutHP uses two fixed fields and Coins a global, so both
    // leave f null and must not go through it.
    enum Kind { Add, Set, Mul, CutHP, Coins } kind;
    Field f = nullptr;
    // The amount to add, the new value or the factor, depending on kind; CutHP ignores it.
    double v = 0;
    double floor = kNoFloor;
};
// The floor applies to the sum: add(&F::Fuerza, -1, 1) takes 3 to 2 and 1.5 to 1. It also lifts a
// value that was already lower, so 0.5 becomes 1 although v is negative.
Op add(Field f, double v, double floor = kNoFloor) {
    return {Op::Add, f, v, floor};
}
// An undo made with this writes a fixed value too, not the earlier one: removing item 122 leaves
// Tipo_Municion at 44 whatever it was before.
Op set(Field f, double v) {
    return {Op::Set, f, v};
}
Op mul(Field f, double v) {
    return {Op::Mul, f, v};
}
// Place it after the HP_Max change in a list, since it compares with the maximum as it stands at
// that moment.
Op cut_hp() {
    return {Op::CutHP};
}
Op coins(double v) {
    return {Op::Coins, nullptr, v};
}

using F = obj_Jugador;

struct Row {
    // An initializer_list does not own its elements. The braced lists in kRows last as long as
    // that static table; a Row put together inside a function and returned would point at dead
    // arrays.
    std::initializer_list<int> ids;
    // Operations run left to right and may touch a field twice: item 147 takes Fuerza from 1 to
    // -1, then its closing Add of 0 lifts it to 0.25.
    std::initializer_list<Op> apply;
    // Floors can make a round trip end elsewhere: item 33 takes a Cadencia_Disparo of 3 to 1,
    // because 3 - 4 is below the floor, and the undo then gives 5.
    std::initializer_list<Op> undo;
};

// The items whose effect is a change of numbers, with the undo as it stands (not always the inverse).
const Row kRows[] = {
    // Health.
    {{0, 3, 16, 17, 203, 204, 205, 206},
     {add(&F::HP_Max, 2), add(&F::HP, 2)},
     {add(&F::HP_Max, -2), cut_hp()}},
    {{15, 207}, {add(&F::HP_Max, 4), add(&F::HP, 4)}, {add(&F::HP_Max, -4), cut_hp()}},
    // Damage.
    {{1, 177, 178, 179, 180, 181, 182, 208}, {add(&F::Fuerza, 1)}, {add(&F::Fuerza, -1)}},
    {{50, 57, 58, 59, 88, 145}, {add(&F::Fuerza, 1)}, {add(&F::Fuerza, -1, 1)}},
    {{93, 139}, {add(&F::Fuerza, 2)}, {add(&F::Fuerza, -2, 1)}},
    {{160, 213, 307, 347}, {add(&F::Fuerza, 2)}, {add(&F::Fuerza, -2)}},
    {{111, 132}, {add(&F::Fuerza, 3)}, {add(&F::Fuerza, -3, 1)}},
    {{310}, {add(&F::Fuerza, 999)}, {add(&F::Fuerza, -999)}},
    // Fire rate, range, speed and shot modifiers.
    {{190, 191, 192}, {add(&F::Cadencia_Disparo, 2)}, {add(&F::Cadencia_Disparo, -2)}},
    {{211}, {add(&F::Cadencia_Disparo, 2)}, {add(&F::Cadencia_Disparo, -2, 1)}},
    {{33}, {add(&F::Cadencia_Disparo, -4, 1)}, {add(&F::Cadencia_Disparo, 4)}},
    {{214, 215, 216}, {add(&F::Caida_Disparo, 50)}, {add(&F::Caida_Disparo, -50)}},
    {{217}, {add(&F::Caida_Disparo, 250)}, {add(&F::Caida_Disparo, -250)}},
    {{116}, {add(&F::Caida_Disparo, 10)}, {add(&F::Caida_Disparo, -10)}},
    {{4, 36, 197, 198, 199, 289, 290},
     {add(&F::Velocidad_H_Max, 0.25), add(&F::Velocidad_V_Max, 0.25)},
     {add(&F::Velocidad_H_Max, -0.25), add(&F::Velocidad_V_Max, -0.25)}},
    {{37, 291},
     {add(&F::Velocidad_H_Max, 0.5), add(&F::Velocidad_V_Max, 0.5)},
     {add(&F::Velocidad_H_Max, -0.5), add(&F::Velocidad_V_Max, -0.5)}},
    {{9}, {add(&F::Knockback, 0.5)}, {add(&F::Knockback, -0.5)}},
    {{299}, {add(&F::Knockback, 20)}, {add(&F::Knockback, -20)}},
    {{11, 257, 258, 259}, {add(&F::Penetracion_Disparo, 1)}, {add(&F::Penetracion_Disparo, -1)}},
    {{45}, {add(&F::Bullet_Size, 0.5)}, {add(&F::Bullet_Size, -0.5)}},
    {{122}, {set(&F::Tipo_Municion, 47)}, {set(&F::Tipo_Municion, 44)}},
    // Items that change several numbers.
    {{10},
     {add(&F::Fuerza, 20), add(&F::Cadencia_Disparo, -8, 1), add(&F::Bullet_Size, 2)},
     {add(&F::Fuerza, -20), add(&F::Cadencia_Disparo, 8), add(&F::Bullet_Size, -2), add(&F::Fuerza, 0, 1)}},
    {{20},
     {add(&F::Fuerza, -4, 1), add(&F::Cadencia_Disparo, 8), add(&F::Caida_Disparo, -25)},
     {add(&F::Fuerza, 4), add(&F::Cadencia_Disparo, -8), add(&F::Caida_Disparo, 25)}},
    {{23},
     {add(&F::Fuerza, -1, 1), add(&F::Caida_Disparo, 25)},
     {add(&F::Fuerza, 1), add(&F::Caida_Disparo, -25)}},
    {{24},
     {add(&F::Knockback, 0.25), add(&F::Caida_Disparo, 5)},
     {add(&F::Knockback, -0.25), add(&F::Caida_Disparo, -5)}},
    {{49},
     {add(&F::Fuerza, 10), add(&F::Velocidad_H_Max, -0.5, 0.25), add(&F::Velocidad_V_Max, -0.5, 0.25)},
     {add(&F::Fuerza, -10), add(&F::Velocidad_H_Max, 0.5), add(&F::Velocidad_V_Max, 0.5)}},
    {{147},
     {add(&F::HP_Max, 8), add(&F::HP, 8), add(&F::Fuerza, -2), add(&F::Velocidad_H_Max, -0.25, 0.25),
      add(&F::Velocidad_V_Max, -0.25, 0.25), add(&F::Fuerza, 0, 0.25)},
     {add(&F::HP_Max, -8), cut_hp(), add(&F::Fuerza, 2), add(&F::Velocidad_H_Max, 0.25),
      add(&F::Velocidad_V_Max, 0.25)}},
    {{209, 210},
     {add(&F::Fuerza, 1), add(&F::Cadencia_Disparo, 1)},
     {add(&F::Fuerza, -1), add(&F::Cadencia_Disparo, -1, 1)}},
    {{212},
     {add(&F::Fuerza, 3), add(&F::Cadencia_Disparo, -2, 1)},
     {add(&F::Fuerza, -3), add(&F::Cadencia_Disparo, 2)}},
    {{241},
     {add(&F::Caida_Disparo, -500, 0), add(&F::Fuerza, 6)},
     {add(&F::Caida_Disparo, 500), add(&F::Fuerza, -6)}},
    {{253},
     {add(&F::Lives, 1), add(&F::Cadencia_Disparo, 1), add(&F::Fuerza, 1), add(&F::HP_Max, 2),
      add(&F::HP, 2)},
     {add(&F::Lives, -1), add(&F::Fuerza, -1), add(&F::Cadencia_Disparo, -1), add(&F::HP_Max, -2), cut_hp()}},
    // The undo takes the health off directly: it can leave the player at 0 or below (the death test follows).
    {{278},
     {add(&F::Cadencia_Disparo, 3), add(&F::Fuerza, 10), add(&F::HP_Max, 8), add(&F::HP, 8)},
     {add(&F::Cadencia_Disparo, -3), add(&F::Fuerza, -10), add(&F::HP_Max, -8), add(&F::HP, -8)}},
    // Defence, lives and coins.
    {{2}, {mul(&F::Delay_Invencibilidad, 2)}, {mul(&F::Delay_Invencibilidad, 0.5)}},
    {{8}, {set(&F::Bonus_Magic_Shield, 2)}, {set(&F::Bonus_Magic_Shield, 0)}},
    {{18, 19}, {add(&F::Bonus_Spike_Damage, 2)}, {add(&F::Bonus_Spike_Damage, -2)}},
    {{26},
     {set(&F::Bonus_HP_Leech, 10), set(&F::Bonus_HP_Leech_Max, 10)},
     {set(&F::Bonus_HP_Leech, 0), set(&F::Bonus_HP_Leech_Max, 0)}},
    {{48}, {add(&F::Lives, 1)}, {add(&F::Lives, -1)}},
    {{155}, {set(&F::Bonus_Firewalker, 1)}, {set(&F::Bonus_Firewalker, 0)}},
    // Coins come without the purse's cap of 99 that pickups keep.
    {{44}, {coins(15)}, {coins(-15)}},
    {{236}, {coins(8)}, {coins(-8)}},
    {{237}, {coins(12)}, {coins(-12)}},
    {{238}, {coins(20)}, {coins(-20)}},
    {{239}, {coins(50)}, {coins(-50)}},
    // Eye companions: the player keeps one of each flagged kind alive.
    {{126}, {set(&F::Bonus_Friend_Cthulhu, 1)}, {set(&F::Bonus_Friend_Cthulhu, 0)}},
    {{127}, {set(&F::Bonus_Friend_Blue_Cthulhu, 1)}, {set(&F::Bonus_Friend_Blue_Cthulhu, 0)}},
    {{128}, {set(&F::Bonus_Friend_Green_Cthulhu, 1)}, {set(&F::Bonus_Friend_Green_Cthulhu, 0)}},
    {{129}, {set(&F::Bonus_Friend_Yellow_Cthulhu, 1)}, {set(&F::Bonus_Friend_Yellow_Cthulhu, 0)}},
    {{184}, {set(&F::Bonus_Friend_Gold_Cthulhu, 1)}, {set(&F::Bonus_Friend_Gold_Cthulhu, 0)}},
};

// The first row holding the id wins, so an id entered in two rows would get the first row's effect
// alone. The pointer leads into the static table and stays valid; null means the item has no row.
const Row* row_of(int id) {
    for (const Row& r : kRows)
        for (int i : r.ids)
            if (i == id) return &r;
    return nullptr;
}

void run(std::initializer_list<Op> ops, obj_Jugador& f) {
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::Add:
                f.*op.f = std::max(f.*op.f + op.v, op.floor);
                break;
            case Op::Set:
                f.*op.f = op.v;
                break;
            case Op::Mul:
                f.*op.f *= op.v;
                break;
            case Op::CutHP:
                // With HP 9 of 10, undoing item 0 leaves 8 of 8; with HP 5 the health stays 5 and
                // just the maximum drops.
                if (f.HP > f.HP_Max) f.HP = f.HP_Max;
                break;
            case Op::Coins: {
                double& purse = global.Jugador_Monedas;
                // Gains are added as they are, while losses stop at 0: taking 8 from a purse of 5
                // leaves 0.
                purse = op.v >= 0 ? purse + op.v : std::max(purse + op.v, 0.0);
                break;
            }
        }
    }
}

// Item 90: the drawn and colliding size halves (doubles on the undo), each scale kept within 0.5 to 1.5.
void scale_player(eng::Instance& body, double factor) {
    // A scale of 1 goes to 0.5 and back to 1, but 0.75 is held at 0.5 and comes back as 1. The
    // casts give std::clamp the single argument type it needs.
    body.image_xscale = std::clamp(double(body.image_xscale) * factor, 0.5, 1.5);
    body.image_yscale = std::clamp(double(body.image_yscale) * factor, 0.5, 1.5);
}

// Called for ids that passed is_wings, so the default case stands for 255.
int wing_sprite(int id) {
    switch (id) {
        case 254:
            return spr::sprWingsFairy;
        case 256:
            return spr::sprWingsDevil;
        default:
            return spr::sprWingsAngel;
    }
}

bool is_orbiting_friend(int id) {
    return id == 66 || id == 67 || id == 68 || id == 70;
}
bool is_wings(int id) {
    return id >= 254 && id <= 256;
}

}  // namespace

// Keep this list in step with the branches of item_apply: an item given a new branch there must be
// added here as well, or it is reported as having no effect.
bool item_has_apply_effect(int id) {
    return row_of(id) || id == 5 || id == 65 || id == 90 || is_orbiting_friend(id) || is_wings(id) ||
           is_little_one_item(id) || id == 301;
}

// perk matters for item 65 alone. The -1 that get_item passes for other items matches none of its
// variants, so item 65 applied with -1 would change nothing.
void item_apply(int id, obj_Jugador& f, int perk) {
    if (const Row* r = row_of(id)) {
        run(r->apply, f);
        return;
    }
    if (is_orbiting_friend(id)) {
        // The id and its icon go in at the same new index, after the -1 marker and earlier friends.
        size_t at = f.Friends.size();
        f.Friends.push_back(id);
        // Friends and FriendsSPR are read as parallel lists. If the icon list is shorter, the gap
        // is filled with -1 so that the new icon lands at its friend's index; a longer list keeps
        // its length and the slot is overwritten.
        if (f.FriendsSPR.size() < at + 1) f.FriendsSPR.resize(at + 1, -1);
        f.FriendsSPR[at] = get_item(id, ITEM_ICON).num();
        return;
    }
    if (is_wings(id)) {
        f.Lives += 1;
        // Flying is a switch, not a count: a second pair of wings adds another life but leaves
        // this at 1.
        f.Flying = 1;
        f.sprWings = wing_sprite(id);
        return;
    }
    if (is_little_one_item(id)) {
        // At most one companion per id is made here; applying the item again while it exists does
        // nothing.
        if (!find_little_one(id)) make_little_one(id, f.x, f.y);
        return;
    }
    switch (id) {
        case 5:
            f.HP = f.HP_Max;
            break;
        case 65:
            if (perk == 0) {
                // The maximum and the current health rise together, so the new room arrives
                // filled.
                f.HP_Max += 2;
                f.HP += 2;
            } else if (perk == 1) {
                f.Fuerza += 1;
            } else if (perk == 2) {
                f.Velocidad_H_Max += 0.5;  // the horizontal cap only
            }
            break;
        case 90:
            scale_player(f, 0.5);
            break;
        case 301:
            player_level_up();
            player_level_up();
            break;
        default:
            break;
    }
}

void item_remove(int id, obj_Jugador& f) {
    if (const Row* r = row_of(id)) {
        run(r->undo, f);
        return;
    }
    if (is_wings(id)) {
        // The wing sprite stays as it was set.
        f.Lives -= 1;
        f.Flying = 0;
        return;
    }
    if (id == 90) scale_player(f, 2);
    // Items 5, 65, the orbiting friends, the mini copies and 301 have no undo: what they gave stays.
}

}  // namespace game
