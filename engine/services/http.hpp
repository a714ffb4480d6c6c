// The web requests the game sends, as the engine hands them to an HTTP client.
//
// `http_get` and `http_post` return at once with a request id that is never reused (1, 2, 3, ...). Every
// answer reaches every instance that handles asynchronous events as an Http event with
//   "id"      the request id,
//   "status"  0 when the transfer completed with a reply the game can read, any other number when it did not,
//   "result"  the reply text ("" when the transfer failed).
// The client is pumped once per frame (before step 1); its answers are posted then and delivered between
// frames, in the order the transfers finished. Without a client (no server address: no network) no request
// leaves the machine and every request is answered with a failed status at the next pump.
#pragma once
#include <string>
#include <vector>

namespace eng {

class World;

struct HttpRequest {
    double id = 0;
    std::string method;  // "GET" or "POST"
    std::string url;
    std::string body;  // POST: application/x-www-form-urlencoded
};

struct HttpAnswer {
    double id = 0;
    int status = 1;
    std::string result;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void start(const HttpRequest& r) = 0;
    // Appends the answers of the transfers that finished since the last call; never blocks for long.
    virtual void poll(std::vector<HttpAnswer>& out) = 0;
};

double http_get(const std::string& url);
double http_post(const std::string& url, const std::string& form_body);

// The connection query: true while a client is installed (a server address is set).
bool network_present();

// Installs a client (null: no network). The caller keeps ownership. Ids keep counting across clients.
void set_http_client(HttpClient* c);
// Chains the pump into this world's begin-of-frame hook (once per world).
void http_install(World& w);
// Polls the client and posts its answers to the current world now (the hook does this every frame).
void http_pump();

}  // namespace eng
