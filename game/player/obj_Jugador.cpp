// The player's state and its set-up at the start of a run.
#include "player/obj_Jugador.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "assets.hpp"
#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/archive.hpp"
#include "frontend/character_catalogue.hpp"
#include "frontend/progression.hpp"
#include "player/inventory.hpp"
#include "player/player_hit.hpp"
#include "player/register_player.hpp"
#include "texts/lang.hpp"

namespace game {

using eng::eq;

namespace {

// Also the highest level pet_level accepts, so the bonuses belong to fully levelled pets alone.
constexpr double kPetBonusLevel = 5;
// Valid pet ids run from 0 to 94; pet_level answers 0 for others, which denies them a bonus.
constexpr int kPetCount = 95;

// The flag each pet ability sets (pets without a row give no flag).
struct PetFlag {
    // The pet's id as stored in global.Jugador_Pet, compared with the chosen pet in
    // set_pet_bonuses.
    int pet;
    // A pointer to the member, not a value: it is applied to a player with ->*, so one loop can
    // clear or set flags without naming them.
    double obj_Jugador::*flag;
};
// create clears the flags listed here and set_pet_bonuses sets those whose id matches. Pets 0, 1,
// 2 and 23 to 25 have no row because they change the player's figures directly in that method's
// switch.
constexpr PetFlag kPetFlags[] = {
    {3, &obj_Jugador::Pet_Bonus_LittleSlime},
    {4, &obj_Jugador::Pet_Bonus_MageSlime},
    {5, &obj_Jugador::Pet_Bonus_WizardSlime},
    {6, &obj_Jugador::Pet_Bonus_SkullSlime},
    {7, &obj_Jugador::Pet_Bonus_Bat},
    {8, &obj_Jugador::Pet_Bonus_Medusa},
    {9, &obj_Jugador::Pet_Bonus_MiniMedusa},
    {10, &obj_Jugador::Pet_Bonus_Snake},
    {12, &obj_Jugador::Pet_Bonus_Spider},
    {15, &obj_Jugador::Pet_Bonus_Mitosis},
    {16, &obj_Jugador::Pet_Bonus_Minitosis},
    {17, &obj_Jugador::Pet_Bonus_Tomahawk},
    {19, &obj_Jugador::Pet_Bonus_Hardmahawk},
    {20, &obj_Jugador::Pet_Bonus_Summoner},
    {21, &obj_Jugador::Pet_Bonus_ChainSlime},
    {22, &obj_Jugador::Pet_Bonus_ThiefSlime},
    {26, &obj_Jugador::Pet_Bonus_Boss_OrangeSlime},
    {28, &obj_Jugador::Pet_Bonus_Boss_RedSlime},
    {29, &obj_Jugador::Pet_Bonus_Boss_BlackSlime},
    {30, &obj_Jugador::Pet_Bonus_Boss_YellowSlime},
    {31, &obj_Jugador::Pet_Bonus_Boss_WhiteSlime},
    {32, &obj_Jugador::Pet_Bonus_Boss_AquaSlime},
    {33, &obj_Jugador::Pet_Bonus_Boss_GlowSlime},
    {34, &obj_Jugador::Pet_Bonus_Boss_ShadowSlime},
    {35, &obj_Jugador::Pet_Bonus_Boss_Gigadusa},
    {36, &obj_Jugador::Pet_Bonus_Boss_GreenGigadusa},
    {37, &obj_Jugador::Pet_Bonus_Boss_MadSlime},
    {38, &obj_Jugador::Pet_Bonus_Boss_TheGreatPapasa},
    {39, &obj_Jugador::Pet_Bonus_Boss_Creep},
    {40, &obj_Jugador::Pet_Bonus_Murkmaw},
    {41, &obj_Jugador::Pet_Bonus_BlockMonster},
    {42, &obj_Jugador::Pet_Bonus_PotMonster},
    {43, &obj_Jugador::Pet_Bonus_RatSlime},
};

// The starting item of a pet at level 5 or more, or -1.
double pet_starting_item(int pet) {
    // The level is not tested here; create asks only once it has found the pet at the bonus level.
    // It takes -1 as no item and gives ids from 0 up, so pet 80 brings item 349 and pet 81
    // nothing.
    switch (pet) {
        case 80:
            return 349;
        case 82:
            return 339;
        case 83:
            return 346;
        case 84:
            return 304;
        case 85:
            return 104;
        case 91:
            return 119;
        case 94:
            return 8;
        default:
            return -1;
    }
}

// The invulnerability divisor of a difficulty.
double difficulty_ratio(const std::string& d) {
    // The result divides Delay_Invencibilidad, so it must not be 0; a larger one means a shorter
    // time. An unknown name gives 1, which leaves the time as it was.
    if (d == "Normal") return 1;
    if (d == "Hard") return 2;
    if (d == "Insane") return 5;
    eng::log("player: unknown difficulty '{}', taken as Normal", d);
    return 1;
}

// The ids of a text of ids each followed by "|"; an entry that is no whole number is left out (with a line in
// the log), so a damaged list gives what it can.
std::vector<double> bar_list(const std::string& text, const char* what) {
    // An entry is taken only when its bar is reached, so "12|7|" gives 12 and 7 while "12|7" gives
    // 12 alone. Order and repeats are kept, and an empty text gives an empty list.
    std::vector<double> ids;
    std::string cur;
    for (char c : text) {
        if (c != '|') {
            cur += c;
            continue;
        }
        double v = 0;
        // The finite test is needed beside the whole-number test, because infinity equals its own
        // truncation and would pass as an id. Whether the catalogue has such an item is not
        // checked here.
        if (eng::parse_real(eng::trim(cur), v) && std::isfinite(v) && v == std::trunc(v))
            ids.push_back(v);
        else
            eng::log("player: {} entry '{}' is no item id, left out", what, cur);
        // Cleared after a rejected entry too, otherwise its characters would run into the next id.
        cur.clear();
    }
    return ids;
}

// The level of the chosen pet, read from the pet levels (one entry per pet, each followed by "|"); a missing
// or damaged entry counts as level 0.
double pet_level(double pet) {
    // Tested before the cast to an index, which a negative or huge value would make meaningless. A
    // value that is not a number passes the two range tests but differs from its own truncation,
    // so it also ends here.
    if (pet < 0 || pet >= kPetCount || pet != std::trunc(pet)) return 0;
    // The position is the pet's id: in "0|5|3|" pet 1 has level 5 and pet 2 level 3.
    std::vector<std::string> fields = eng::split(global.Pets_Desbloqueados, "|");
    size_t i = size_t(pet);
    // A list stored with fewer pets than the game knows ends up here; the pet counts as not
    // levelled.
    if (i >= fields.size()) {
        eng::log("player: pet {} has no level entry, taken as 0", pet);
        return 0;
    }
    double level = 0;
    // A level outside 0 to 5 is refused, not clamped: a stored 6 counts as 0 and gives no bonus.
    if (!eng::parse_real(eng::trim(fields[i]), level) || !std::isfinite(level) || level < 0 || level > 5) {
        eng::log("player: pet {} level '{}' is out of range, taken as 0", pet, fields[i]);
        return 0;
    }
    return level;
}

}  // namespace

// Null when there is no current world, when it holds no player, or when the instance found is of
// another class. Callers have to test it, as the pause menu's SAVE ME does.
obj_Jugador* player() {
    eng::World* w = eng::current_world();
    if (!w) return nullptr;
    return dynamic_cast<obj_Jugador*>(w->first(obj::obj_Jugador));
}

// player_item runs parallel to kCachedItems: slot k tells whether the item with id kCachedItems[k]
// is held. An id outside that list answers false even when the player holds it, so only listed
// items may be asked for here.
bool obj_Jugador::cached(int item) const {
    for (size_t k = 0; k < kCachedItems.size(); ++k)
        if (kCachedItems[k] == item) return eng::truthy(player_item[k]);
    return false;
}

// The cache is a snapshot: cached() sees a change in the held items only after player_item has
// been written again.
void obj_Jugador::refresh_item_cache() {
    for (size_t k = 0; k < kCachedItems.size(); ++k)
        player_item[k] = player_has_item(kCachedItems[k]) ? 1 : 0;
}

// Below 0 there are none. At 0 the first entry of HP_Extra decides, -1 meaning empty, and the
// list's own emptiness is tested first so that entry 0 is not read from an empty list. Above 0
// some are left, whatever the entries hold.
bool obj_Jugador::special_hearts_empty() const {
    if (HP_Extra_S < 0) return true;
    return eng::eq(HP_Extra_S, 0) && (HP_Extra.empty() || eng::eq(HP_Extra[0], -1));
}

// Both kinds of health must be gone: with HP at 0 or below the player still lives while special
// hearts are left. Code that lowers HP directly, as SAVE ME does, relies on this test to notice a
// death.
bool obj_Jugador::dead() const {
    return HP <= 0 && special_hearts_empty();
}

// The order matters throughout. Base values come first, the character may replace them, the pet
// then changes the character's figures, and the starting items come last, on a player that is
// otherwise set up.
void obj_Jugador::create() {
    // 1. The clocks of the autosave and the advertisement.
    Guardado_Seguridad = 0;
    Tiempo_Anuncio = 0;
    // Drawn anew for each player created; both ends of the range can occur.
    Tiempo_Objetivo = eng::irandom_range(14400, 21600);
    // 2. Every other field starts at its declared value. The player lives through every room of the run.
    persistent = true;
    image_speed = 0.15;
    // 3. Challenge 8: glass health.
    if (challenge_check(8)) {
        // Set before the difficulty divides it: the 1 becomes 0.5 on Hard and 0.2 on Insane.
        Delay_Invencibilidad = 1;
        HP_Max = 32;
        HP = 32;
    }
    // 4. The difficulty shortens the invulnerability.
    Delay_Invencibilidad /= difficulty_ratio(global.Modo_Dificultad);
    // 5. Keys, bombs and the boss key before the character's own.
    keys = 4;
    bosskey = 0;
    bombs = 12;
    // 6. The character: its look, keys and bombs and rules; they replace everything above.
    CharacterStart start = get_character(global.characterSelected, *this);
    // 7.
    sprite_index = int(spr_Parado_Abajo);
    // Set after the character, so this and controlledBy hold whatever get_character wrote.
    sprWings = spr::sprWingsAngel;
    controlledBy = -1;
    // 8.
    refresh_item_cache();
    // 9. The pet's bonuses, only from level 5.
    for (const PetFlag& f : kPetFlags) this->*f.flag = 0;
    double pet = global.Jugador_Pet;
    // The sign is tested first, so having no pet (a negative id) skips the level lookup. The
    // result is used again for the starting item below.
    bool pet_bonus = pet >= 0 && pet_level(pet) >= kPetBonusLevel;
    if (pet_bonus) {
        // This has to follow get_character: the pet multiplies the character's own speed and
        // strength, and values replaced afterwards would lose the bonus.
        set_pet_bonuses(int(pet));
        // A chosen pet below the bonus level is not stored here, so the key and bomb extras that
        // follow do not see it.
        myPet = pet;
    }
    // 10.
    if (eq(myPet, 46)) keys += 5;
    // Pets 46 and 47 raise a starting stock instead of setting a flag. Added before get_character,
    // the extra 5 would be lost when the character's own keys and bombs replace the defaults.
    if (eq(myPet, 47)) bombs += 5;
    // 11. Starting items: the daily run's, the challenge's, the character's, the pet's.
    if (global.Modo_Sub_Juego == "Daily")
        for (double id : bar_list(global.Daily_Items, "daily item")) player_get_item(id);
    // The four sources are tested independently and add up, so a run that meets several conditions
    // gets the items of each.
    if (eng::truthy(global.Modo_Challenge_Activo))
        for (double id : bar_list(global.Challenge_Items, "challenge item")) player_get_item(id);
    if (start.has_items())
        for (double id : start.items) player_get_item(id, 1);
    if (pet_bonus) {
        double item = pet_starting_item(int(pet));
        // The test keeps the -1 of a pet without a starting item from being given as an id.
        if (item >= 0) player_get_item(item, 1);
    }
    // 12. The controls card of the first room.
    lang29 = lang_image(!eng::os_is_mobile() ? 5011 : 29);
    // 13.
    ShowItemID = -1;
}

// Meant to run once per player: the figures are changed in place, so a second call for pet 0 would
// make the speed 1.5 * 1.5 = 2.25 times the character's. Flags are only set here; create clears
// them beforehand.
void obj_Jugador::set_pet_bonuses(int pet) {
    for (const PetFlag& f : kPetFlags)
        if (f.pet == pet) this->*f.flag = 1;
    // These ids have no row in kPetFlags, so a pet gets either a flag or a changed figure. Ids
    // found in neither place pass through without effect.
    switch (pet) {
        case 0:
            Velocidad_H_Max *= 1.5;
            Velocidad_V_Max *= 1.5;
            break;
        case 1:
            Fuerza *= 1.25;
            break;
        case 2:
            Knockback += 0.5;
            break;
        case 23:
            Knockback += 1;
            break;
        case 24:
            Fuerza *= 1.5;
            break;
        // Both axes are scaled alike, as for pet 0, so that horizontal and vertical speed keep
        // their ratio.
        case 25:
            Velocidad_H_Max *= 2;
            Velocidad_V_Max *= 2;
            break;
        default:
            break;
    }
}

// Lets code that knows only an event number fire a shot or apply damage. The work is done by fire,
// take_one_damage and on_hurt; an unknown number does nothing.
void obj_Jugador::userEvent(int n) {
    switch (n) {
        case kFireUp:
            fire(FireDir::Up);
            break;
        case kFireDown:
            fire(FireDir::Down);
            break;
        case kFireLeft:
            fire(FireDir::Left);
            break;
        case kFireRight:
            fire(FireDir::Right);
            break;
        case kTakeOneDamage:
            take_one_damage(*this);
            break;
        case kOnHurt:
            on_hurt(*this);
            break;
        case kOnRunEnd:
            break;  // the end-of-run hook has no behaviour of its own
        default:
            break;
    }
}

// The codes are 1 right, 2 left, 3 up and 4 down. Any other, 0 included, fires nothing, so a
// caller can pass a code that stands for no direction.
void obj_Jugador::fire_by_code(double code) {
    if (eq(code, 1))
        fire(FireDir::Right);
    else if (eq(code, 2))
        fire(FireDir::Left);
    else if (eq(code, 3))
        fire(FireDir::Up);
    else if (eq(code, 4))
        fire(FireDir::Down);
}

// Lists the player's own state after the parent's. A new member that must outlast the archive
// needs its own entry here, since nothing gathers the members by itself.
void obj_Jugador::fields(eng::Archive& a) {
    parent_Jugador::fields(a);
    a("HP", HP)("HP_Max", HP_Max)("Lives", Lives)("Delay_Invencibilidad", Delay_Invencibilidad);
    a("Fuerza", Fuerza)("Cadencia_Disparo", Cadencia_Disparo)("Caida_Disparo", Caida_Disparo);
    a("Knockback", Knockback)("Bullet_Size", Bullet_Size)("Penetracion_Disparo", Penetracion_Disparo);
    a("Tipo_Municion", Tipo_Municion)("Velocidad_H_Max", Velocidad_H_Max)("Velocidad_V_Max", Velocidad_V_Max);
    a("Flying", Flying)("sprWings", sprWings)("Bonus_Magic_Shield", Bonus_Magic_Shield);
    a("Bonus_Spike_Damage", Bonus_Spike_Damage)("Bonus_HP_Leech", Bonus_HP_Leech);
    a("Bonus_HP_Leech_Max", Bonus_HP_Leech_Max)("Bonus_Firewalker", Bonus_Firewalker);
    a("Bonus_Friend_Cthulhu", Bonus_Friend_Cthulhu)("Bonus_Friend_Blue_Cthulhu", Bonus_Friend_Blue_Cthulhu);
    a("Bonus_Friend_Green_Cthulhu", Bonus_Friend_Green_Cthulhu);
    a("Bonus_Friend_Yellow_Cthulhu", Bonus_Friend_Yellow_Cthulhu);
    a("Bonus_Friend_Gold_Cthulhu", Bonus_Friend_Gold_Cthulhu);
    a("Friends", Friends)("FriendsSPR", FriendsSPR)("AbsorbedItems", AbsorbedItems);
    a("Cargas", Cargas)("Cargas_Max", Cargas_Max)("Rockets", Rockets);
    a("Show_Item_ID", Show_Item_ID)("ShowItemID", ShowItemID);
    a("Level", Level)("Experience", Experience)("ExperienceMax", ExperienceMax)("stats", stats);
    performer_fields(a);
    // HP_Extra and HP_Extra_S belong together: special_hearts_empty reads both, so keeping one
    // without the other could turn a living player into a dead one.
    a("Velocidad_Disparo", Velocidad_Disparo)("HP_Extra", HP_Extra)("HP_Extra_Q", HP_Extra_Q);
    a("HP_Extra_S", HP_Extra_S);
    a("Bonus_Phantom_Shield_Activo", Bonus_Phantom_Shield_Activo)("Bonus_Sacrificio", Bonus_Sacrificio);
    a("paralisis", paralisis);
    a("Fuerza_Temporal", Fuerza_Temporal)("temp_Fuerza", temp_Fuerza)("temp_Cadencia_Disparo",
                                                                      temp_Cadencia_Disparo);
    a("temp_Strike", temp_Strike)("Disparo_Move", Disparo_Move)("rage", rage)("player_has_shot",
                                                                              player_has_shot);
    a("bulletShootAnimation", bulletShootAnimation)("Laser_Direction", Laser_Direction)("Rafaga", Rafaga);
    a("Cantidad_Disparos", Cantidad_Disparos)("Bonus_100Punch", Bonus_100Punch)("Bonus_Static_Shoot",
                                                                                Bonus_Static_Shoot);
    a("bullet_hell", bullet_hell)("bullet_hell_bullets", bullet_hell_bullets);
    a("bullet_hell_bullets_total", bullet_hell_bullets_total)("bullet_hell_direction", bullet_hell_direction);
    a("volley_pending", volley_pending);
    a("Velocidad_H", Velocidad_H)("Velocidad_V", Velocidad_V)("Aceleracion_H", Aceleracion_H);
    a("Aceleracion_V", Aceleracion_V)("Fuerza_Rozamiento", Fuerza_Rozamiento)("Bonus_HoverBoots",
                                                                              Bonus_HoverBoots);
    a("image_Direction", image_Direction)("wings_index", wings_index)("recolocate", recolocate);
    a("xRStart", xRStart)("yRStart", yRStart)("controlledBy", controlledBy);
    a("tecla_Arriba", tecla_Arriba)("tecla_Izquierda", tecla_Izquierda)("tecla_Abajo", tecla_Abajo);
    a("tecla_Derecha", tecla_Derecha)("tecla_Disparo_Arriba", tecla_Disparo_Arriba);
    a("tecla_Disparo_Abajo", tecla_Disparo_Abajo)("tecla_Disparo_Izquierda", tecla_Disparo_Izquierda);
    a("tecla_Disparo_Derecha", tecla_Disparo_Derecha);
    a("bosskey", bosskey)("Friends_R", Friends_R)("Bonus_Odd_Mushroom", Bonus_Odd_Mushroom);
    a("Bonus_Mob_Doctor_Q", Bonus_Mob_Doctor_Q)("Bonus_Mob_Thief_Q", Bonus_Mob_Thief_Q);
    a("Bonus_TensionRelax_t", Bonus_TensionRelax_t)("deodorant_counter", deodorant_counter)("Pray", Pray);
    a("crownTaken", crownTaken);
    a("Experience2", Experience2)("runTime", runTime)("Guardado_Seguridad", Guardado_Seguridad);
    // The advertisement's clock goes with its target, which was drawn at random in create and
    // could not be worked out again.
    a("doubletap", doubletap)("Tiempo_Anuncio", Tiempo_Anuncio)("Tiempo_Objetivo", Tiempo_Objetivo);
    a("lang29", lang29)("flashColor", flashColor)("myPet", myPet);
    // The pet flags are listed one by one and not taken from kPetFlags, so a flag added to that
    // table needs an entry here as well.
    a("Pet_Bonus_LittleSlime", Pet_Bonus_LittleSlime)("Pet_Bonus_MageSlime", Pet_Bonus_MageSlime);
    a("Pet_Bonus_WizardSlime", Pet_Bonus_WizardSlime)("Pet_Bonus_SkullSlime", Pet_Bonus_SkullSlime);
    a("Pet_Bonus_Bat", Pet_Bonus_Bat)("Pet_Bonus_Medusa", Pet_Bonus_Medusa);
    a("Pet_Bonus_MiniMedusa", Pet_Bonus_MiniMedusa)("Pet_Bonus_Snake", Pet_Bonus_Snake);
    a("Pet_Bonus_Spider", Pet_Bonus_Spider)("Pet_Bonus_Mitosis", Pet_Bonus_Mitosis);
    a("Pet_Bonus_Minitosis", Pet_Bonus_Minitosis)("Pet_Bonus_Tomahawk", Pet_Bonus_Tomahawk);
    a("Pet_Bonus_Hardmahawk", Pet_Bonus_Hardmahawk)("Pet_Bonus_Summoner", Pet_Bonus_Summoner);
    a("Pet_Bonus_ChainSlime", Pet_Bonus_ChainSlime)("Pet_Bonus_ThiefSlime", Pet_Bonus_ThiefSlime);
    a("Pet_Bonus_Boss_OrangeSlime", Pet_Bonus_Boss_OrangeSlime)("Pet_Bonus_Boss_RedSlime",
                                                                Pet_Bonus_Boss_RedSlime);
    a("Pet_Bonus_Boss_BlackSlime", Pet_Bonus_Boss_BlackSlime)("Pet_Bonus_Boss_YellowSlime",
                                                              Pet_Bonus_Boss_YellowSlime);
    a("Pet_Bonus_Boss_WhiteSlime", Pet_Bonus_Boss_WhiteSlime)("Pet_Bonus_Boss_AquaSlime",
                                                              Pet_Bonus_Boss_AquaSlime);
    a("Pet_Bonus_Boss_GlowSlime", Pet_Bonus_Boss_GlowSlime)("Pet_Bonus_Boss_ShadowSlime",
                                                            Pet_Bonus_Boss_ShadowSlime);
    a("Pet_Bonus_Boss_Gigadusa", Pet_Bonus_Boss_Gigadusa);
    a("Pet_Bonus_Boss_GreenGigadusa", Pet_Bonus_Boss_GreenGigadusa);
    a("Pet_Bonus_Boss_MadSlime", Pet_Bonus_Boss_MadSlime);
    a("Pet_Bonus_Boss_TheGreatPapasa", Pet_Bonus_Boss_TheGreatPapasa);
    a("Pet_Bonus_Boss_Creep", Pet_Bonus_Boss_Creep)("Pet_Bonus_Murkmaw", Pet_Bonus_Murkmaw);
    a("Pet_Bonus_BlockMonster", Pet_Bonus_BlockMonster)("Pet_Bonus_PotMonster", Pet_Bonus_PotMonster);
    a("Pet_Bonus_RatSlime", Pet_Bonus_RatSlime)("Pet_Bonus_Murkmaw_Counter", Pet_Bonus_Murkmaw_Counter);
    // The item cache is archived too, so cached() can answer from it without a refresh. Its slots
    // follow the order of kCachedItems, and reordering that list would change what archived slots
    // mean.
    a("player_item", player_item)("player_item_count", player_item_count);
    a("player_item_count_max", player_item_count_max);
}

}  // namespace game
