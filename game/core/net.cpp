#include "core/net.hpp"

#include "core/globals.hpp"
#include "enemies/objEnemigoLazerInvoke.hpp"
#include "enemies/objEnemigoMummyLeftover.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ChainSlimeChainBall.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_Jefe_Fuego.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "enemies/obj_TomahawkSkull.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/strings.hpp"
#include "items/parent_Bullet.hpp"
#include "items/parent_Jugador_Friend.hpp"
#include "loot/objBomb.hpp"
#include "loot/objBombExplosion.hpp"
#include "loot/objCofreMini.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/parent_Pickup.hpp"
#include "online/obj_Item_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "player/hit_partner_fields.hpp"

namespace game {

namespace {
SendHook& send_hook() {
    static SendHook hook;
    return hook;
}
}  // namespace

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}

bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

std::string network_generate_id() {
    global.NETWORK_COMMON_ID += 1;
    return eng::string(global.NETID) + "." + eng::string(global.NETWORK_COMMON_ID);
}

std::string network_id_of(eng::Instance& i) {
    // Each kind that peers name alike carries its id as its own field; the ones whose type is not a class of
    // its own here (the moon, the enemy proxy) carry HitPartnerFields.
    if (auto* e = dynamic_cast<parent_Enemigo*>(&i)) return e->netid;
    if (auto* b = dynamic_cast<parent_Bullet*>(&i)) return b->netid;
    if (auto* p = dynamic_cast<parent_Pickup*>(&i)) return p->netid;
    if (auto* c = dynamic_cast<objCofreMini*>(&i)) return c->netid;
    if (auto* c = dynamic_cast<obj_Cofre_General*>(&i)) return c->netid;
    if (auto* b = dynamic_cast<objBomb*>(&i)) return b->netid;
    if (auto* b = dynamic_cast<objBombExplosion*>(&i)) return b->netid;
    if (auto* f = dynamic_cast<obj_Jefe_Fuego*>(&i)) return f->netid;
    if (auto* b = dynamic_cast<obj_ChainSlimeChainBall*>(&i)) return b->netid;
    if (auto* t = dynamic_cast<obj_TomahawkSkull*>(&i)) return t->netid;
    if (auto* m = dynamic_cast<obj_MageSkeleton_Fireball*>(&i)) return m->netid;
    if (auto* r = dynamic_cast<objFallingRock*>(&i)) return r->netid;
    if (auto* l = dynamic_cast<obj_Enemy_Laser*>(&i)) return l->netid;
    if (auto* c = dynamic_cast<obj_Enemy_ClockStop*>(&i)) return c->netid;
    if (auto* m = dynamic_cast<objEnemigoMummyLeftover*>(&i)) return m->netid;
    if (auto* l = dynamic_cast<objEnemigoLazerInvoke*>(&i)) return l->netid;
    if (auto* f = dynamic_cast<parent_Jugador_Friend*>(&i)) return f->netid;
    if (auto* a = dynamic_cast<obj_Jugador_Networking*>(&i)) return a->netid;
    if (auto* p = dynamic_cast<obj_Item_Networking*>(&i)) return p->netid;
    if (auto* f = dynamic_cast<HitPartnerFields*>(&i)) return f->netid;
    return "";
}

eng::Instance* network_find_instance_by_id(eng::ObjIndex object, const std::string& netid) {
    if (netid.empty()) return nullptr;
    for (eng::Instance* i : eng::world().list(object))
        if (i->alive() && network_id_of(*i) == netid) return i;
    return nullptr;
}

std::string implode_real(const std::string& separator, const std::vector<double>& values) {
    std::string out;
    for (size_t k = 0; k < values.size(); ++k) {
        if (k > 0) out += separator;
        out += eng::string(values[k]);
    }
    return out;
}

bool explode_real(const std::string& separator, const std::string& text, std::vector<double>& out) {
    out.clear();
    for (const std::string& piece : eng::split(text, separator)) {
        double v = 0;
        if (!piece.empty() && !eng::parse_real(piece, v)) {
            out.clear();
            return false;
        }
        out.push_back(v);
    }
    return true;
}

void pack_send_multi(const std::string& header, const MessageFields& fields) {
    if (send_hook()) send_hook()(header, fields);
}

void set_send_hook(SendHook hook) {
    send_hook() = std::move(hook);
}

}  // namespace game
