/*
 * Builds co-op messages as text, frames them for the socket and finds shared objects by network
 * id. A message goes through pack_prepare, which opens a numbered buffer, then pack_write, which
 * appends to the text, then pack_send, which closes the text and passes it to pack_send_js for
 * framing. The current buffer number and the text live in globals, so one message must be finished
 * before the next is prepared. pack_quick and pack_send_multi run the whole sequence in one call.
 */
#include "core/net.hpp"

#include <cmath>
#include <map>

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
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/socket.hpp"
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
// The hook is built on first use, so it exists however early it is asked for. The reference lets
// set_send_hook assign straight into it.
SendHook& send_hook() {
    static SendHook hook;
    return hook;
}

// The message buffers by number; a buffer lives from pack_prepare to its send.
struct Buffers {
    std::map<double, std::string> bytes;
    // Counts up and does not take back a freed number, so a number kept after its send finds no
    // buffer.
    double next = 1;
};
Buffers& buffers() {
    static Buffers b;
    return b;
}

// A socket that was passed in wins, even when it is -1; global.SOCKET is used only when none was
// given.
double socket_of(std::optional<double> socket) {
    if (socket) return *socket;
    return global.SOCKET ? *global.SOCKET : -1;
}

std::string value_text(const eng::Value& v) {
    return v.is_text() ? v.str() : eng::string(v.num());
}

// The length of `s` cut to at most `n` bytes without splitting a UTF-8 character.
size_t utf8_cut(const std::string& s, size_t n) {
    // s[n] is the first byte to be dropped. If it is a continuation byte (10xxxxxx), the cut would
    // fall inside a character, so n steps back to that character's lead byte. "aé" is 61 C3 A9: a
    // limit of 2 lands on A9 and becomes 1, leaving "a".
    if (s.size() <= n) return s.size();
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return n;
}

// Must give the same text as pack_prepare, pack_write and pack_send together, because
// pack_send_multi measures the length with it. There is no closing "|": header "flash" with frames
// 10 gives "flash|frames|10".
std::string message_text(const std::string& header, const MessageFields& fields) {
    std::string t = header;
    for (const auto& [k, v] : fields) t += "|" + k + "|" + value_text(v);
    return t;
}
}  // namespace

bool network_is_online() {
    return eng::truthy(global.NETWORKING);
}

bool network_is_host() {
    return eng::eq(global.NETWORK_HOST, 1);
}

// The counter goes up before it is used: with NETID 3 and a counter at 7 the id is "3.8". The
// NETID part keeps ids of different peers apart even when their counters agree.
std::string network_generate_id() {
    global.NETWORK_COMMON_ID += 1;
    return eng::string(global.NETID) + "." + eng::string(global.NETWORK_COMMON_ID);
}

// The first cast that succeeds decides. A new kind of shared object needs a line here, or
// network_find_instance_by_id cannot find it.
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
    // Without this test an empty id would match the first instance whose type carries none, since
    // network_id_of answers "" for it.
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

std::string client_packet(const std::string& text) {
    if (text.size() > kMaxMessageText) return {};
    std::string frame;
    frame.reserve(text.size() + 2);
    // The length counts itself, the text and the closing 0: "flash" gives 7. The limit checked
    // above keeps it at 255 or less, so it fits in one byte.
    frame.push_back(static_cast<char>(text.size() + 2));
    frame += text;
    frame.push_back('\0');
    return frame;
}

double pack_prepare(const std::string& header) {
    const double b = buffers().next++;
    // Indexing creates the empty entry; pack_send gives up when it finds none under the current
    // number.
    buffers().bytes[b];
    // Has to come before the header is stored, because pack_set empties the text.
    pack_set(b);
    global.PACKET_CONTENT = header + "|";
    return b;
}

void pack_set(double buffer) {
    global.LAST_PACK_ID = buffer;
    global.PACKET_CONTENT = std::string();
}

double pack_get() {
    return global.LAST_PACK_ID ? *global.LAST_PACK_ID : -1;
}

void pack_write(const eng::Value& value) {
    global.PACKET_CONTENT = global.PACKET_CONTENT.value_or("") + value_text(value) + "|";
}

void pack_write(const std::string& key, const eng::Value& value) {
    global.PACKET_CONTENT = global.PACKET_CONTENT.value_or("") + key + "|" + value_text(value) + "|";
}

double pack_send(double socket) {
    const double b = pack_get();
    // The buffer is freed here too, or each message prepared without a connection would stay in
    // the map.
    if (socket == -1) {
        buffers().bytes.erase(b);
        return 0;
    }
    std::string text = global.PACKET_CONTENT.value_or("");
    // Drops the one separator that the last write left at the end.
    if (!text.empty() && text.back() == '|') text.pop_back();
    auto it = buffers().bytes.find(b);
    if (it == buffers().bytes.end()) return 0;
    it->second += text;
    it->second.push_back('\0');
    pack_send_js(socket, b);
    // Says that the message was handed on, not that it left: pack_send_js may still refuse it for
    // its length.
    return 1;
}

void pack_send_js(double socket, double buffer) {
    auto it = buffers().bytes.find(buffer);
    if (it == buffers().bytes.end()) return;
    // Taken out and erased before the length test, so the buffer is gone whether or not the
    // message is sent.
    std::string bytes = std::move(it->second);
    buffers().bytes.erase(it);
    // The bytes are the text and its closing 0: the frame is one length byte and them.
    if (bytes.empty() || bytes.size() + 1 > 255) {
        // The log names the message by its header, or by its first 40 bytes when there is no
        // separator.
        const size_t cut = bytes.find('|');
        eng::log("co-op: message \"{}\" not sent: {} bytes, more than one frame holds",
                 bytes.substr(0, cut == std::string::npos ? 40 : cut), bytes.size() + 1);
        return;
    }
    std::string frame;
    // The bytes already include the closing 0, so only the length byte itself is added, which
    // agrees with client_packet.
    frame.push_back(static_cast<char>(bytes.size() + 1));
    frame += bytes;
    eng::network_send_raw(socket, frame);
}

double pack_quick(const std::string& header, std::optional<double> socket) {
    const double s = socket_of(socket);
    if (s == -1) return 0;  // offline: not even the message globals change
    pack_prepare(header);
    return pack_send(s);
}

void pack_send_multi(const std::string& header, const MessageFields& fields) {
    // Runs before the connection check, so the hook also sees messages while offline, with their
    // fields not yet shortened.
    if (send_hook()) send_hook()(header, fields);
    const double s = socket_of(std::nullopt);
    if (s == -1) return;  // offline: not even the message globals change
    const MessageFields* send = &fields;
    // Declared outside the block below because `send` may point to it until the fields are
    // written.
    MessageFields shortened;
    const size_t length = message_text(header, fields).size();
    if (length > kMaxMessageText) {
        // A floating text loses the end of its text, at a character boundary, until the message fits.
        for (size_t i = 0; i < fields.size(); ++i) {
            if (header != "floatingText" || fields[i].first != "text") continue;
            const std::string t = value_text(fields[i].second);
            // For a message of 260 bytes this is 7, so a text of 40 bytes is cut to 33, or
            // slightly less to keep a character whole.
            const size_t over = length - kMaxMessageText;
            // Even an empty text would not help enough here; the message goes on unshortened and
            // pack_send_js logs it.
            if (over >= t.size()) break;
            shortened = fields;
            shortened[i].second = t.substr(0, utf8_cut(t, t.size() - over));
            send = &shortened;
        }
    }
    pack_prepare(header);
    for (const auto& [k, v] : *send) pack_write(k, v);
    pack_send(s);
}

void set_send_hook(SendHook hook) {
    send_hook() = std::move(hook);
}

}  // namespace game
