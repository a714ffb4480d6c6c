/*
 * Applies the co-op partner's messages to this side's player. Values that arrive as numbers pass
 * through one strict parser, then range checks, then the lookups, and game state changes only
 * after these have succeeded, so a refused message leaves nothing half applied. The receivers that
 * answer a bool log a bad value, but return false without a log line when the player or the other
 * instance is not there.
 */
#include "player/coop_hits.hpp"

#include <cctype>
#include <cstdlib>

#include "core/net.hpp"
#include "engine/core/api.hpp"
#include "objects.hpp"
#include "player/obj_Jugador.hpp"
#include "player/player_damage_collisions.hpp"
#include "player/special_heart_used.hpp"

namespace game {

namespace {

// Fifteen digits stay exact in a double; no number the game sends is longer.
constexpr size_t kMaxDigits = 15;

}  // namespace

bool parse_wire_number(const std::string& text, double& out, bool whole) {
    size_t i = 0, digits = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t int_start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    digits = i - int_start;
    if (digits == 0) return false;
    // With `whole` set the point is left unread, so "3.0" fails the end-of-text test below instead
    // of passing as 3.
    if (i < text.size() && text[i] == '.' && !whole) {
        ++i;
        size_t frac_start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        if (i == frac_start) return false;
        digits += i - frac_start;
    }
    // Leftover text refuses the entire string, as in "12a". The limit counts digits on both sides
    // of the point, not the sign. `out` is written after this test, so a refusal leaves the
    // caller's value alone.
    if (i != text.size() || digits > kMaxDigits) return false;
    out = std::strtod(text.c_str(), nullptr);
    return true;
}

bool receive_hit_by_object(const std::string& netid, const std::string& object) {
    double kind = -1;
    if (!parse_wire_number(object, kind, true)) {
        eng::log("co-op: hitByObject with object '{}' that is no object index, ignored", object);
        return false;
    }
    // The bounds come before the conversion, so hazard_reported is not asked about a negative or
    // huge index.
    if (kind < 0 || kind > 1e6 || !hazard_reported(eng::ObjIndex(kind))) {
        eng::log("co-op: hitByObject names object {}, which a guest never reports, ignored", object);
        return false;
    }
    obj_Jugador* p = player();
    eng::Instance* h = network_find_instance_by_id(eng::ObjIndex(kind), netid);
    if (!p || !h) return false;
    player_damage_collisions(*p, *h);
    return true;
}

bool receive_hit_by_monster(const std::string& netid) {
    obj_Jugador* p = player();
    eng::Instance* e = network_find_instance_by_id(obj::parent_Enemigo, netid);
    if (!p || !e) return false;
    player_damage_collisions(*p, *e);
    return true;
}

void receive_hit_by_monster_fx() {
    obj_Jugador* p = player();
    if (!p) return;
    const double window = p->Delay_Invencibilidad;
    p->alarm[obj_Jugador::kAlarmInvulnerable] = window;
    for (eng::Instance* a : eng::world().list(obj::obj_Jugador_Networking))
        a->alarm[obj_Jugador::kAlarmInvulnerable] = window;
}

bool receive_special_heart_used(const std::string& type) {
    double kind = -1;
    if (!parse_wire_number(type, kind, true)) {
        eng::log("co-op: specialHeartUsed with type '{}' that is no heart kind, ignored", type);
        return false;
    }
    special_heart_used(kind);
    return true;
}

bool receive_player_exp(const std::string& exp, const std::string& level) {
    double e = 0, l = 0;
    // Both texts are checked before either field is stored, so experience and level change
    // together. Experience may have a fraction; level must be whole and at least 1.
    if (!parse_wire_number(exp, e, false) || !parse_wire_number(level, l, true) || e < 0 || l < 1) {
        eng::log("co-op: playerExp with exp '{}' and level '{}' out of their domains, ignored", exp, level);
        return false;
    }
    obj_Jugador* p = player();
    if (!p) return false;
    p->Experience = e;
    p->Level = l;
    return true;
}

}  // namespace game
