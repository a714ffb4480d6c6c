// Stand-ins: the player's own fields, the pickups, chests and bombs, the player's shots,
// the HUD and the co-op layer belong to the issues that build them; until then each link does the least
// the enemies need (an instance when its type is in the game, a record for the tests otherwise).
#include "enemies/enemy_links.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "items/player_item_fields.hpp"
#include "loot/objBombExplosion.hpp"
#include "objects.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"

namespace game::enemy_link {

// The record is built on the first call and lives until the program ends, so its counts carry over
// from room to room unless a caller resets them.
StandIns& stand_ins() {
    static StandIns s;
    return s;
}

eng::Instance* player() {
    // The game:: prefix is required: a bare player() would find this function itself and recurse
    // without end. The other links that share a name with their target need it for the same
    // reason.
    return game::player();
}

PlayerItemFields* player_fields() {
    // The player object converts to its item-fields base here, and a null player stays null.
    return game::player();
}

bool player_has_item(double id) {
    return game::player_has_item(id);
}
bool player_has_pet(double id) {
    return game::player_has_pet(id);
}

namespace {
// The member pointer names the field, so one body serves the four accessors below. Use the
// returned reference at once, since it points into the player and must not outlive it.
double& field_or_scratch(double obj_Jugador::*field) {
    if (obj_Jugador* p = game::player()) return p->*field;
    // Cleared on each call, so a value written without a player is not read back: after a write of
    // 5, the next access gives 0 again. The accessors share this one slot, so two references held
    // together without a player are the same number.
    stand_ins().scratch = 0;
    return stand_ins().scratch;
}
}  // namespace

double& player_strength_bonus() {
    return field_or_scratch(&obj_Jugador::Fuerza_Temporal);
}
double& player_temp_strength() {
    return field_or_scratch(&obj_Jugador::temp_Fuerza);
}
double& player_mob_doctor() {
    return field_or_scratch(&obj_Jugador::Bonus_Mob_Doctor_Q);
}
double& player_mob_thief() {
    return field_or_scratch(&obj_Jugador::Bonus_Mob_Thief_Q);
}

bool player_pet_bonus(PetBonus b) {
    obj_Jugador* p = game::player();
    if (!p) return false;
    // A value that matches no case leaves this 0, which reads as no bonus.
    double v = 0;
    switch (b) {
        case PetBonus::Medusa:
            v = p->Pet_Bonus_Medusa;
            break;
        case PetBonus::MiniMedusa:
            v = p->Pet_Bonus_MiniMedusa;
            break;
        case PetBonus::ThiefSlime:
            v = p->Pet_Bonus_ThiefSlime;
            break;
        case PetBonus::Minitosis:
            v = p->Pet_Bonus_Minitosis;
            break;
        case PetBonus::Boss_OrangeSlime:
            v = p->Pet_Bonus_Boss_OrangeSlime;
            break;
        case PetBonus::Boss_BlackSlime:
            v = p->Pet_Bonus_Boss_BlackSlime;
            break;
        case PetBonus::Boss_GlowSlime:
            v = p->Pet_Bonus_Boss_GlowSlime;
            break;
        case PetBonus::Boss_Creep:
            v = p->Pet_Bonus_Boss_Creep;
            break;
    }
    return eng::truthy(v);
}

void hud_flash_hearts() {
    game::hud_flash_hearts();
}

eng::Instance* make(double x, double y, eng::ObjIndex type) {
    // Counted before the registry test, so a request for an unregistered type is still recorded. A
    // type's first request starts from 0.
    ++stand_ins().made[type];
    if (!eng::world().registry().get(type)) return nullptr;
    return eng::instance_create(x, y, type);
}

void create_enemy_chest(double, double) {
    ++stand_ins().enemy_chests;
}

void create_chest_big(double, double, double item) {
    stand_ins().big_chests.push_back(item);
}

void bomb_explosion(double x, double y, double scale, bool hurt_player) {
    // A blast is counted twice, here and by type inside make.
    ++stand_ins().explosions;
    // make answers null when the type is not registered, and then there is nothing to scale.
    if (eng::Instance* e = make(x, y, obj::objBombExplosion)) {
        e->image_xscale = scale;
        e->image_yscale = scale;
        // The scale fits any instance, but hurt_player belongs to this class alone, so the cast
        // guards it.
        if (auto* blast = dynamic_cast<objBombExplosion*>(e)) blast->hurt_player = hurt_player ? 1 : 0;
    }
}

void floor_spike(double x, double y, double delay, bool hit_enemies) {
    ++stand_ins().floor_spikes;
    lay_floor_spike(x, y, delay, hit_enemies);
}
bool floor_spike_up(const eng::Instance& spike) {
    // An instance of another type makes the cast null and the answer false, so callers may pass
    // one without checking its type.
    auto* s = dynamic_cast<const obj_Pinchos_Suelo*>(&spike);
    return s && !eng::eq(s->Damage, 0);
}
bool floor_spike_hits_enemies(const eng::Instance& spike) {
    auto* s = dynamic_cast<const obj_Pinchos_Suelo*>(&spike);
    // Only exactly 1 counts here, while the test above accepts any Damage other than 0.
    return s && eng::eq(s->hit_enemies, 1);
}

void mini_beam(double, double, double, double) {
    ++stand_ins().mini_beams;
}

bool boss_regenerating(const eng::Instance&) {
    return false;
}
bool snake_part_shielded(const eng::Instance&) {
    return false;
}

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}
bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

std::string network_generate_id() {
    // Raised before use, so the first id ends in 1 and the next in 2. Resetting the counter while
    // NETID stays the same would repeat ids.
    stand_ins().net_counter += 1;
    return eng::string(global.NETID) + "." + eng::string(stand_ins().net_counter);
}

void pack_send_multi(const std::string& header, const MessageFields& fields) {
    // Messages are kept in the order they were sent, each with its own copy of the header and
    // fields.
    stand_ins().sent.emplace_back(header, fields);
}

void send_object_destroy(const std::string& netid, eng::ObjIndex object) {
    // Offline, or online as a guest, the call does nothing and leaves no record.
    if (network_is_online() && network_is_host())
        pack_send_multi("objectDestroy",
                        {{"netid", eng::Value(netid)}, {"object", eng::Value(double(object))}});
}

}  // namespace game::enemy_link
