/*
 * Reads relay addresses from text and holds the one in force. parse_relay_address fills a local
 * value and assigns it only on success, so set_relay_address can parse straight into the shared
 * address without a refused text damaging it.
 */
#include "online/relay_address.hpp"

#include <fstream>

namespace game {

namespace {
RelayAddress g_relay;
}

bool parse_relay_address(const std::string& text, RelayAddress& out) {
    RelayAddress r;
    if (text.empty()) {
        out = r;
        return true;
    }
    std::string host = text;
    // Splits at the last colon; in "a:b:80" the host would be "a:b", which the character check
    // below refuses.
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        const std::string port = text.substr(colon + 1);
        // Five digits at most keep p at 99999 or less, so it cannot overflow before the range
        // check.
        if (port.empty() || port.size() > 5) return false;
        long p = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
        if (p < 1 || p > 65535) return false;
        r.port = int(p);
    }
    if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '-'))
            return false;
    r.host = host;
    out = r;
    return true;
}

std::string read_relay_setting(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first match wins, and it must be exact: "Relay=" or a leading space is passed over.
        if (line.rfind("relay=", 0) == 0) return line.substr(6);
    }
    return {};
}

bool set_relay_address(const std::string& text) {
    return parse_relay_address(text, g_relay);
}

const RelayAddress& relay_address() {
    return g_relay;
}

}  // namespace game
