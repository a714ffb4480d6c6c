/*
 * Each answer is looked up afresh at the call, from the instances, the globals or the catalogue,
 * so a caller sees the state of that moment. The state kept here is the installed facing reader
 * and the list of recorded messages, both function-local statics created on first use.
 */
#include "core/presentation_links.hpp"

#include "core/globals.hpp"
#include "engine/core/api.hpp"
#include "frontend/character_catalogue.hpp"
#include "objects.hpp"

namespace game::pres_link {

namespace {
std::function<double(const eng::Instance&)>& facing_reader() {
    static std::function<double(const eng::Instance&)> f;
    return f;
}
}  // namespace

StandIns& stand_ins() {
    static StandIns s;
    return s;
}

PlayerView player_view() {
    PlayerView v;
    eng::Instance* p = eng::instance_find(obj::obj_Jugador, 0);
    if (!p) return v;
    v.exists = true;
    v.x = p->x;
    v.y = p->y;
    // Calling an empty std::function throws, so without an installed reader the facing keeps its
    // default of 0.
    if (facing_reader()) v.facing = facing_reader()(*p);
    return v;
}

void set_player_facing_reader(std::function<double(const eng::Instance&)> reader) {
    facing_reader() = std::move(reader);
}

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}
bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

// Until the co-op layer frames and sends messages, they are only recorded.
void pack_send_multi(const std::string& header, const MessageFields& fields) {
    stand_ins().sent.emplace_back(header, fields);
}

int character_sprite(double id) {
    return int(get_character(id, "sprite").num());
}
std::string character_name(double id) {
    return get_character(id, "name").str();
}

}  // namespace game::pres_link
