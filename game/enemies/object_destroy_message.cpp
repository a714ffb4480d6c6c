/*
 * Packs the net id and the object index, as a double, into one message that only an online host
 * sends.
 */
#include "enemies/object_destroy_message.hpp"

#include "core/net.hpp"

namespace game {

void send_object_destroy(const std::string& netid, eng::ObjIndex object) {
    if (network_is_online() && network_is_host())
        pack_send_multi("objectDestroy",
                        {{"netid", eng::Value(netid)}, {"object", eng::Value(double(object))}});
}

}  // namespace game
