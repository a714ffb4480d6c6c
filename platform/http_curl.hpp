// The HTTP client over libcurl's multi interface: transfers run beside the frame loop and are looked at once
// per frame, so sending and polling never block the frame. Certificate checks stay as libcurl sets them
// (on). A transfer that takes longer than the time-out, a reply longer than the size cap, and a reply with
// an HTTP status of 400 or more (an error page is no reply the game knows) all answer a failed status.
#pragma once
#include <memory>

#include "engine/services/http.hpp"

namespace platform {

struct HttpOptions {
    long timeout_ms = 15000;
    size_t max_reply = 1 << 20;
    // Headless scripted runs: each poll waits (within the time-out) until every outstanding transfer is
    // done, so every answer arrives at the start of the frame after its request.
    bool wait_each_frame = false;
};

std::unique_ptr<eng::HttpClient> make_curl_client(const HttpOptions& o);

}  // namespace platform
