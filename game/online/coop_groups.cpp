#include "online/coop_groups.hpp"

#include "core/globals.hpp"
#include "core/net.hpp"
#include "enemies/enemy_type.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "items/parent_Bullet.hpp"
#include "objects.hpp"
#include "online/coop_sync.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace {

bool hosting() {
    return network_is_online() && network_is_host();
}

void send_position(eng::ObjIndex object, const char* header) {
    for (eng::Instance* i : eng::world().list(object))
        pack_send_multi(header, {{"netid", network_id_of(*i)}, {"x", double(i->x)}, {"y", double(i->y)}});
}

// A bomb is this copy's own when the part of its id before the point is this copy's network id.
bool own_bomb(const std::string& id) {
    const size_t dot = id.find('.');
    double owner = 0;
    return dot != std::string::npos && eng::parse_real(id.substr(0, dot), owner) &&
           eng::eq(owner, global.NETID);
}

// The host's world, every frame (after the player's own messages).
void send_host_world() {
    for (eng::ObjIndex kind :
         {obj::objEnemigoLazerInvoke, obj::obj_TomahawkSkull, obj::objEnemigoMummyLeftover,
          obj::obj_Enemy_ClockStop, obj::objJefePlanetSlimeMoon, obj::obj_ChainSlimeChainBall})
        network_sync_multiobject(kind);
    for (eng::Instance* f : eng::world().list(obj::obj_MageSkeleton_Fireball))
        pack_send_multi("projectilePosition", {{"netid", network_id_of(*f)},
                                               {"x", double(f->x)},
                                               {"y", double(f->y)},
                                               {"a", double(f->image_angle)},
                                               {"s", double(f->sprite_index)}});
    send_position(obj::parent_Pickup, "pickupPosition");
    for (eng::Instance* c : eng::world().list(obj::parent_Jugador_Friend))
        pack_send_multi("cthulhuPosition", {{"netid", network_id_of(*c)},
                                            {"x", double(c->x)},
                                            {"y", double(c->y)},
                                            {"sprite", double(c->sprite_index)},
                                            {"angle", double(c->image_angle)}});
    send_position(obj::objCofreMini, "chestPosition");
    for (eng::Instance* r : eng::world().list(obj::obj_Jugador_Rocket))
        pack_send_multi("rocketPosition", {{"netid", network_id_of(*r)},
                                           {"x", double(r->x)},
                                           {"y", double(r->y)},
                                           {"a", double(r->image_angle)}});
    for (eng::Instance* b : eng::world().list(obj::objBomb)) {
        const std::string id = network_id_of(*b);
        if (own_bomb(id))
            pack_send_multi("bombPosition", {{"netid", id}, {"x", double(b->x)}, {"y", double(b->y)}});
    }
    for (parent_Enemigo* e : enemies()) {
        const auto* body = dynamic_cast<const EnemyType*>(e);
        pack_send_multi("monsterSync",
                        {{"x", double(e->x)},
                         {"y", double(e->y)},
                         {"sprite", double(body ? body->drawn_sprite() : int(e->sprite_index))},
                         {"netid", e->netid},
                         {"hp", e->HP},
                         {"hpmax", e->Max_HP},
                         {"imagespeed", e->image_speed},
                         {"mobid", e->ID},
                         {"isboss", e->IsBoss}});
        const double flash = e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH];
        if (flash > 0) pack_send_multi("monsterFlash", {{"netid", e->netid}, {"flash", flash}});
        if (!eng::eq(e->Altura, 0))
            pack_send_multi("monsterHeight", {{"netid", e->netid}, {"altura", e->Altura}});
    }
}

}  // namespace

void coop_send_every_frame() {
    if (!network_is_online()) return;
    if (obj_Jugador* p = player()) {
        const bool pose = p->alarm[obj_Jugador::kAlarmPose] > 0 && p->spr_Get_Item >= 0;
        pack_send_multi("positionUpdate", {{"x", double(p->x)},
                                           {"y", double(p->y)},
                                           {"sprite", pose ? p->spr_Get_Item : double(p->sprite_index)},
                                           {"direction", p->image_Direction}});
        if (network_is_host()) pack_send_multi("friendsPosition", {{"r", p->Friends_R}});
    }
    if (hosting()) send_host_world();
}

void coop_send_medium() {
    if (!hosting() || !player()) return;
    network_player_sync_health();
    network_player_sync_pickups();
    network_player_sync_experience();
}

void coop_send_long() {
    obj_Jugador* p = player();
    if (!hosting() || !p) return;
    pack_send_multi("playerLives", {{"lives", p->Lives}});
    pack_send_multi("playerCadence", {{"cadence", p->Cadencia_Disparo}});
}

}  // namespace game
