/*
 * Hands out request ids at once and delivers the answers later as Http events. Requests go to the
 * installed client or, without one, become failed answers in a shared list; http_pump gathers that
 * list and the client's finished transfers and posts them to the current world.
 */
#include "engine/services/http.hpp"

#include <utility>

#include "engine/core/instance.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {

namespace {

struct State {
    HttpClient* client = nullptr;
    double next_id = 1;
    std::vector<HttpAnswer> offline;  // requests made with no client, failed at the next pump
};

State& S() {
    static State s;
    return s;
}

double send(const char* method, const std::string& url, const std::string& body) {
    HttpRequest r;
    r.id = S().next_id++;
    r.method = method;
    r.url = url;
    r.body = body;
    if (S().client) {
        S().client->start(r);
    } else {
        log("http {} {}: not sent, no server address (no network)", r.id, method);
        // Status 1 marks the failure. It is stored rather than posted here, so the caller has the
        // id before the event arrives.
        S().offline.push_back(HttpAnswer{r.id, 1, {}});
    }
    return r.id;
}

}  // namespace

double http_get(const std::string& url) {
    return send("GET", url, {});
}

double http_post(const std::string& url, const std::string& form_body) {
    return send("POST", url, form_body);
}

bool network_present() {
    return S().client != nullptr;
}

void set_http_client(HttpClient* c) {
    S().client = c;
}

void http_pump() {
    std::vector<HttpAnswer> answers;
    // Swapping empties the shared list, so each offline failure is reported once, ahead of the
    // client's answers, even if a client has been installed since.
    answers.swap(S().offline);
    if (S().client) S().client->poll(answers);
    World* w = current_world();
    for (HttpAnswer& a : answers) {
        if (!w) {
            log("http {}: answered with no world to tell", a.id);
            continue;
        }
        AsyncEvent e;
        e.kind = AsyncKind::Http;
        e.data["id"] = a.id;
        e.data["status"] = double(a.status);
        e.data["result"] = std::move(a.result);
        w->post_async(std::move(e));
    }
}

void http_install(World& w) {
    auto before = std::move(w.hooks.begin_frame);
    w.hooks.begin_frame = [before = std::move(before)] {
        if (before) before();
        http_pump();
    };
}

}  // namespace eng
