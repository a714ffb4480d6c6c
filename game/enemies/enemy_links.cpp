// Stand-ins: the player's own fields, the pickups, chests and bombs, the player's shots, the floor spikes,
// the HUD and the co-op layer belong to the issues that build them; until then each link does the least
// the enemies need (an instance when its type is in the game, a record for the tests otherwise).
#include "enemies/enemy_links.hpp"

#include "assets.hpp"
#include "core/globals.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "engine/core/api.hpp"
#include "items/player_item_fields.hpp"
#include "objects.hpp"

namespace game::enemy_link {

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

eng::Instance* player() { return eng::instance_find(obj::obj_Jugador, 0); }

PlayerItemFields* player_fields() {
    ItemPlayer p = item_player();
    return p ? p.f : nullptr;
}

bool player_has_item(double id) {
    const std::vector<double>* items = &stand_ins().held_items;
    if (control_Dungeon* d = dungeon()) items = &d->Jugador_Items;
    for (double v : *items)
        if (eng::eq(v, id)) return true;
    return false;
}

bool player_has_pet(double id) { return player() && eng::eq(stand_ins().myPet, id); }

namespace {
double& field_or_scratch(double& f) {
    if (player()) return f;
    stand_ins().scratch = 0;
    return stand_ins().scratch;
}
}  // namespace

double& player_strength_bonus() { return field_or_scratch(stand_ins().Fuerza_Temporal); }
double& player_temp_strength() { return field_or_scratch(stand_ins().temp_Fuerza); }
double& player_mob_doctor() { return field_or_scratch(stand_ins().Bonus_Mob_Doctor_Q); }
double& player_mob_thief() { return field_or_scratch(stand_ins().Bonus_Mob_Thief_Q); }

bool player_pet_bonus(PetBonus b) {
    if (!player()) return false;
    auto it = stand_ins().pet_bonus.find(b);
    return it != stand_ins().pet_bonus.end() && eng::truthy(it->second);
}

void hud_flash_hearts() { ++stand_ins().hud_heart_flashes; }

eng::Instance* make(double x, double y, eng::ObjIndex type) {
    ++stand_ins().made[type];
    if (!eng::world().registry().get(type)) return nullptr;
    return eng::instance_create(x, y, type);
}

void create_enemy_chest(double, double) { ++stand_ins().enemy_chests; }

void create_chest_big(double, double, double item) { stand_ins().big_chests.push_back(item); }

void bomb_explosion(double x, double y, double scale, bool hurt_player) {
    ++stand_ins().explosions;
    (void)hurt_player;
    if (eng::Instance* e = make(x, y, obj::objBombExplosion)) {
        e->image_xscale = scale;
        e->image_yscale = scale;
    }
}

void bullet_spawn(double, double, double, double, double) { ++stand_ins().shots; }

void floor_spike(double, double, double, bool) { ++stand_ins().floor_spikes; }
bool floor_spike_up(const eng::Instance&) { return false; }
bool floor_spike_hits_enemies(const eng::Instance&) { return false; }

// Every boss has the one boss death sound.
double boss_death_sound(double) { return snd::snd_New_Floor_Start; }

bool network_is_online() { return eng::truthy(global.NETWORKING); }
bool network_is_host() { return eng::eq(global.NETWORK_HOST, 1); }

std::string network_generate_id() {
    stand_ins().net_counter += 1;
    return eng::string(global.NETID) + "." + eng::string(stand_ins().net_counter);
}

void pack_send_multi(const std::string& header, const MessageFields& fields) {
    stand_ins().sent.emplace_back(header, fields);
}

void send_object_destroy(const std::string& netid, eng::ObjIndex object) {
    if (network_is_online() && network_is_host())
        pack_send_multi("objectDestroy", {{"netid", eng::Value(netid)}, {"object", eng::Value(double(object))}});
}

}  // namespace game::enemy_link
