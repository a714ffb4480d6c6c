/*
 * Builds the host's state messages from the local player, the globals and the world's instance
 * lists, and hands them to pack_send_multi. All senders ask hosting() first, so calling them
 * offline or as a guest does nothing.
 */
#include "online/coop_sync.hpp"

#include "core/globals.hpp"
#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

bool hosting() {
    return network_is_online() && network_is_host();
}

}  // namespace

void network_player_sync_health() {
    obj_Jugador* p = player();
    if (!hosting() || !p) return;
    // The two heart lists travel as one value each, joined with "?": pack_data_map splits at "|",
    // so that mark inside a value would be read as further keys and values.
    pack_send_multi("syncHealth", {{"hp", p->HP},
                                   {"hpmax", p->HP_Max},
                                   {"hpextra", implode_real("?", p->HP_Extra)},
                                   {"hpextraq", implode_real("?", p->HP_Extra_Q)},
                                   {"hpextras", p->HP_Extra_S}});
}

void network_player_sync_pickups() {
    obj_Jugador* p = player();
    if (!hosting() || !p) return;
    // The coins come from the globals, the other three from the player instance, yet without a
    // player none of them is sent.
    pack_send_multi(
        "pickupSync",
        {{"coins", global.Jugador_Monedas}, {"keys", p->keys}, {"bombs", p->bombs}, {"bosskey", p->bosskey}});
}

void network_player_sync_experience() {
    obj_Jugador* p = player();
    if (!hosting() || !p) return;
    pack_send_multi("playerExp", {{"exp", p->Experience}, {"level", p->Level}});
}

void network_sync_multiobject(eng::ObjIndex object) {
    if (!hosting()) return;
    const bool ball = object == obj::obj_ChainSlimeChainBall;
    // One message goes out per instance, so the cost grows with their number, and an empty list
    // sends nothing.
    for (eng::Instance* i : eng::world().list(object))
        pack_send_multi("multiObjectPosition", {{"netid", network_id_of(*i)},
                                                {"x", double(i->x)},
                                                {"y", double(i->y)},
                                                {"a", ball ? double(i->image_index) : double(i->image_angle)},
                                                {"o", double(object)},
                                                {"s", double(i->sprite_index)}});
}

}  // namespace game
