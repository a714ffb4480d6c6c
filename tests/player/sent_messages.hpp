// The co-op messages a test's game sent, each header with its fields as text, seen through the send hook.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/net.hpp"

namespace playertest {

using SentFields = std::vector<std::pair<std::string, std::string>>;
using SentMessages = std::vector<std::pair<std::string, SentFields>>;

// Installs the hook while it lives; every message sent is appended to `sent`.
struct SentLog {
    SentMessages sent;
    SentLog() {
        game::set_send_hook([this](const std::string& header, const game::MessageFields& fields) {
            SentFields f;
            for (const auto& [k, v] : fields) f.push_back({k, v.str()});
            sent.push_back({header, f});
        });
    }
    ~SentLog() { game::set_send_hook({}); }
    SentLog(const SentLog&) = delete;
    SentLog& operator=(const SentLog&) = delete;
};

}  // namespace playertest
