/*
 * Runs HTTP requests side by side through libcurl's multi interface and hands back the finished
 * ones as answers. start gives each request its own easy handle and Transfer, poll drives them
 * all, and on_data gathers the reply as it arrives. libcurl keeps bare pointers into the Transfer,
 * so its map entry has to outlive the transfer.
 */
#include "platform/http_curl.hpp"

#include <curl/curl.h>

#include <map>

#include "engine/core/log.hpp"

namespace platform {

namespace {

struct Transfer {
    double id = 0;
    std::string reply;
    // libcurl does not copy a POSTFIELDS body, so it is kept here until the transfer ends.
    std::string body;
    bool too_big = false;
    size_t cap = 0;
};

size_t on_data(char* p, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    // Tested before the append, so the reply never outgrows the cap: with a cap of 10 and 8 bytes
    // held, 2 more fit and 3 abort.
    if (t->reply.size() + len > t->cap) {
        t->too_big = true;
        return 0;  // aborts the transfer
    }
    t->reply.append(p, len);
    return len;
}

class CurlClient final : public eng::HttpClient {
public:
    explicit CurlClient(const HttpOptions& o) : opt_(o) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    // Transfers still running are dropped without an answer. Each easy handle leaves the multi
    // handle before it is freed, and the multi handle goes last.
    ~CurlClient() override {
        for (auto& [h, t] : live_) {
            curl_multi_remove_handle(multi_, h);
            curl_easy_cleanup(h);
        }
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void start(const eng::HttpRequest& r) override {
        CURL* h = curl_easy_init();
        auto t = std::make_unique<Transfer>();
        t->id = r.id;
        t->cap = opt_.max_reply;
        t->body = r.body;
        curl_easy_setopt(h, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, opt_.timeout_ms);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, opt_.timeout_ms);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_data);
        // The Transfer lives on the heap, so this pointer still holds after `t` is moved into the
        // map.
        curl_easy_setopt(h, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(h, CURLOPT_USERAGENT, "tower/1.4.0");
        if (r.method == "POST") {
            // libcurl sends application/x-www-form-urlencoded with a POSTFIELDS body.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, t->body.c_str());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(t->body.size()));
        }
        curl_multi_add_handle(multi_, h);
        live_.emplace(h, std::move(t));
    }

    void poll(std::vector<eng::HttpAnswer>& out) override {
        int running = 0;
        curl_multi_perform(multi_, &running);
        if (opt_.wait_each_frame) {
            // Sleeps up to 50 ms at a time until there is activity. The loop ends because each
            // transfer has a time-out.
            while (running > 0) {
                curl_multi_poll(multi_, nullptr, 0, 50, nullptr);
                curl_multi_perform(multi_, &running);
            }
        }
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            CURL* h = m->easy_handle;
            auto it = live_.find(h);
            if (it == live_.end()) continue;
            Transfer& t = *it->second;
            long code = 0;
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
            eng::HttpAnswer a;
            a.id = t.id;
            // Status 0 is set for success alone; both failing branches leave the status that
            // HttpAnswer starts with.
            if (m->data.result != CURLE_OK) {
                eng::log("http {}: failed ({})", t.id,
                         t.too_big ? "reply longer than the cap" : curl_easy_strerror(m->data.result));
            } else if (code >= 400) {
                eng::log("http {}: the server answered HTTP {}; taken as a failed transfer", t.id, code);
            } else {
                a.status = 0;
                a.result = std::move(t.reply);
            }
            out.push_back(std::move(a));
            // Removing the handle invalidates `m`, and erasing the entry destroys `t`, so both are
            // read before this point.
            curl_multi_remove_handle(multi_, h);
            curl_easy_cleanup(h);
            live_.erase(it);
        }
    }

private:
    HttpOptions opt_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> live_;
};

}  // namespace

std::unique_ptr<eng::HttpClient> make_curl_client(const HttpOptions& o) {
    return std::make_unique<CurlClient>(o);
}

}  // namespace platform
