/*
 * Gives the characters their texts, sprites, rules and starting goods. The word form of
 * get_character answers questions and changes nothing; the other form prepares a performer in a
 * fixed order: look, keys and bombs, the character's rule, then the list of starting items, which
 * is returned for the caller to hand out. Rules act on up to three objects: the performer, the
 * first obj_Jugador in its world and the floor controller. A rule skips a target that is absent or
 * of another type.
 */
#include "frontend/character_catalogue.hpp"

#include <array>

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "frontend/frontend_fields.hpp"
#include "items/item_pools.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "texts/lang.hpp"

namespace game {

namespace {

// The values index kSpriteKeys and set the distance into the character texts, so the order must
// match both; a new character also needs kCharacters raised.
enum Character : int {
    HAIRRY = 0,
    JADE,
    COLLECTOR,
    IGNEOUS,
    VOID_,
    MAIYAN,
    MIDAS,
    MIND,
    DOTS,
    PRAYER,
    FLESH,
    SLIMER,
    BONES,
    TRAPPED
};
constexpr int kCharacters = 14;

// The key of each character's sprite names.
constexpr const char* kSpriteKeys[kCharacters] = {"Hairry", "Jade",   "Collector", "Igneous", "Void",
                                                  "Maiyan", "Midas",  "Mind",      "Dots",    "Prayer",
                                                  "Flesh",  "Slimer", "Bones",     "Trapped"};

// The poses in the order of CharacterLook's fields.
constexpr const char* kPoses[kCharacterPoses] = {"Parado_Arriba",
                                                 "Parado_Abajo",
                                                 "Parado_Izquierda",
                                                 "Parado_Derecha",
                                                 "Corriendo_Arriba",
                                                 "Corriendo_Abajo",
                                                 "Corriendo_Izquierda",
                                                 "Corriendo_Derecha",
                                                 "Disparando_Arriba",
                                                 "Disparando_Abajo",
                                                 "Disparando_Izquierda",
                                                 "Disparando_Derecha",
                                                 "Disparando_Caminando_Arriba",
                                                 "Disparando_Caminando_Abajo",
                                                 "Disparando_Caminando_Izquierda",
                                                 "Disparando_Caminando_Derecha",
                                                 "Get_Item"};
constexpr int kPortraitPose = 1;  // standing, facing down

constexpr int kGoldHeart = 213;  // HeartKind of the gold heart
constexpr int kGoldHeartsOfMidas = 16;

// The id as a character id, or -1 when it names none (outside 0..13 or not whole).
int character_of(double id) {
    if (id < 0 || id > kCharacters - 1) return -1;
    int n = int(id);
    return eng::eq(double(n), id) ? n : -1;
}

// The order must match kPoses entry for entry, since character_look stores the sprite named by
// kPoses[pose] in the field returned here. The pose is not checked and must lie from 0 to
// kCharacterPoses - 1.
double* pose_field(CharacterLook& l, int pose) {
    double* const fields[kCharacterPoses] = {&l.spr_Parado_Arriba,
                                             &l.spr_Parado_Abajo,
                                             &l.spr_Parado_Izquierda,
                                             &l.spr_Parado_Derecha,
                                             &l.spr_Corriendo_Arriba,
                                             &l.spr_Corriendo_Abajo,
                                             &l.spr_Corriendo_Izquierda,
                                             &l.spr_Corriendo_Derecha,
                                             &l.spr_Disparando_Arriba,
                                             &l.spr_Disparando_Abajo,
                                             &l.spr_Disparando_Izquierda,
                                             &l.spr_Disparando_Derecha,
                                             &l.spr_Disparando_Caminando_Arriba,
                                             &l.spr_Disparando_Caminando_Abajo,
                                             &l.spr_Disparando_Caminando_Izquierda,
                                             &l.spr_Disparando_Caminando_Derecha,
                                             &l.spr_Get_Item};
    return fields[pose];
}

std::vector<double> starting_items(int c, bool player_exists) {
    switch (c) {
        case HAIRRY:
            // The first character has a starting item once GAME_COMPLETED is 1, and none before.
            return eng::eq(global.GAME_COMPLETED, 1) ? std::vector<double>{268} : std::vector<double>{};
        case JADE:
            return {277};
        case COLLECTOR:
            return {501};
        case IGNEOUS:
            return {89};
        case VOID_:
            return {500};
        case MIND: {
            // Without a player the function leaves before the pool is asked, so no random item is
            // drawn.
            if (!player_exists) return {};
            std::vector<double> items;
            for (int k = 0; k < 3; ++k) items.push_back(get_random_item_from_pool("passive"));
            return items;
        }
        case DOTS:
            return {149};
        case PRAYER:
            return {505};
        case FLESH:
            return {256};
        case SLIMER:
            return {19, 26, 6};
        case BONES:
            return {115};
        default:
            return {};
    }
}

// Sixteen times one full gold heart onto the top of the special-heart stack.
void add_gold_hearts(obj_Jugador& p) {
    // Returns references to the kind and amount at stack position s, growing both lists as needed
    // with kind -1 and amount 0. Growth can move the lists' storage, so references from an earlier
    // call must not be used after a later one.
    auto slot = [&](double s) -> std::pair<double&, double&> {
        size_t i = size_t(s < 0 ? 0 : s);
        if (p.HP_Extra.size() <= i) p.HP_Extra.resize(i + 1, -1);
        if (p.HP_Extra_Q.size() <= i) p.HP_Extra_Q.resize(i + 1, 0);
        return {p.HP_Extra[i], p.HP_Extra_Q[i]};
    };
    // Each round adds two halves. From an empty stack at position 0, the first round fills slot 0
    // and the other fifteen each open a new slot, ending with slots 0 to 15 full.
    for (int k = 0; k < kGoldHeartsOfMidas; ++k) {
        auto [kind, q] = slot(p.HP_Extra_S);
        if (q <= 0) {
            kind = kGoldHeart;
            q = 2;
        } else if (q < 2) {
            // A half heart on top is completed first and keeps its own kind; the other half starts
            // a new gold heart above it. The next round finds a half on top again, so a stack that
            // began with a half still ends with one. The amount is written before slot is called
            // again, because that call may invalidate q.
            q = 2;
            p.HP_Extra_S += 1;
            auto [nkind, nq] = slot(p.HP_Extra_S);
            nkind = kGoldHeart;
            nq = 1;
        } else {
            p.HP_Extra_S += 1;
            auto [nkind, nq] = slot(p.HP_Extra_S);
            nkind = kGoldHeart;
            nq = 2;
        }
    }
}

// The player may be a different instance from the performer: stat changes go to the player, attack
// switches to the performer, and the shooting ban to the floor controller.
void apply_rule(int c, eng::Instance& performer, eng::Instance* player) {
    auto* perf = dynamic_cast<CharacterPerformer*>(&performer);
    auto* p = player ? dynamic_cast<obj_Jugador*>(player) : nullptr;
    FloorRuleFields* floor = floor_controller();
    switch (c) {
        case IGNEOUS:
            // Without a floor controller the whole rule is dropped, the performer's switches
            // included, so the two never disagree.
            if (!floor) return;
            floor->player_chan_shoot = 0;
            floor->player_recharge = 1;
            if (perf) {
                perf->can_attack = 0;
                perf->can_recharge = 1;
                perf->use_item_on_attack = 1;
            }
            return;
        case MAIYAN:
            if (p) {
                p->Penetracion_Disparo = 5;
                p->Bullet_Size = 4;
                p->Caida_Disparo = 600;
                p->Cadencia_Disparo = 0.5;
                // The one relative change in this rule: running it twice on the same player would
                // add 18, while the other values would stay the same.
                p->Fuerza += 9;
                p->Velocidad_Disparo = 2;
            }
            return;
        case MIDAS:
            if (p) {
                // Ordinary health goes to zero, maximum included, and the gold hearts added next
                // take its place.
                p->HP_Max = 0;
                p->HP = 0;
                add_gold_hearts(*p);
            }
            return;
        case DOTS:
            // This goes to the performer itself, and just when it is an obj_Jugador; the first
            // player in the world is not touched.
            if (auto* f = dynamic_cast<obj_Jugador*>(&performer)) f->Delay_Invencibilidad = 1;
            return;
        case FLESH:
            if (!floor) return;
            floor->player_chan_shoot = 0;
            if (perf) perf->can_attack = 0;
            return;
        case SLIMER:
            if (p) {
                p->HP_Max = 32;
                p->HP = 32;
            }
            return;
        default:
            return;
    }
}

}  // namespace

// Character 3 in pose 1 gives spr_Igneous_Parado_Abajo. An id or pose out of range gives an empty
// name instead of reading past the tables.
std::string character_sprite_name(int id, int pose) {
    if (id < 0 || id >= kCharacters || pose < 0 || pose >= kCharacterPoses) return "";
    return std::string("spr_") + kSpriteKeys[id] + "_" + kPoses[pose];
}

CharacterLook character_look(int id) {
    CharacterLook l;
    for (int pose = 0; pose < kCharacterPoses; ++pose)
        *pose_field(l, pose) = eng::sprites().find(character_sprite_name(id, pose));
    return l;
}

eng::Value get_character(double id, std::string_view word) {
    int c = character_of(id);
    // An id that names no character shows the portrait of character 0, whereas the text words
    // below answer such an id with an empty string.
    if (word == "sprite")
        return double(eng::sprites().find(character_sprite_name(c < 0 ? 0 : c, kPortraitPose)));
    // The word is settled before the id is looked at, so an unknown word gives -1 even with a bad
    // id.
    int base;
    if (word == "name")
        base = LANG_CHARACTER_NAME;
    else if (word == "description")
        base = LANG_CHARACTER_DESCRIPTION;
    else if (word == "unlock")
        base = LANG_CHARACTER_UNLOCK;
    else
        return -1.0;
    if (c < 0) return std::string();
    // The texts of one kind lie three apart, so character 5 is found 15 after the base.
    return lang(base + 3 * c);
}

// An id that names no character returns here with the performer unchanged.
CharacterStart get_character(double id, eng::Instance& performer) {
    int c = character_of(id);
    if (c < 0) return {};
    if (auto* look = dynamic_cast<CharacterLook*>(&performer)) *look = character_look(c);
    // The ghost leaves after it has its look but before keys, bombs and rules, so making one does
    // not alter the player or the floor.
    if (performer.is(obj::obj_EnemyPlayer)) return {CharacterStart::Kind::Ghost, {}};
    if (auto* perf = dynamic_cast<CharacterPerformer*>(&performer)) {
        perf->keys = 1;
        perf->bombs = c == JADE ? 50 : 1;
    }
    // Looked up once and shared: the rule changes this player, and the item list needs to know
    // whether there is one.
    eng::Instance* player = performer.world().first(obj::obj_Jugador);
    apply_rule(c, performer, player);
    std::vector<double> items = starting_items(c, player != nullptr);
    // An empty list gives the default result, though the look, the counts and the rule have
    // already been applied.
    if (items.empty()) return {};
    return {CharacterStart::Kind::Items, std::move(items)};
}

}  // namespace game
