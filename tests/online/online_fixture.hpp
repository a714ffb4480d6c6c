// The whole game headless on the road's fixture with a web client that holds every request until a test
// answers it, in any order and with any status; the server address is set, so the game has a connection.
#pragma once
#include <string>
#include <vector>

#include "core/globals.hpp"
#include "engine/services/http.hpp"
#include "frontend/road_fixture.hpp"

namespace onlinetest {

class HeldClient : public eng::HttpClient {
public:
    std::vector<eng::HttpRequest> sent;
    std::vector<eng::HttpAnswer> ready;
    void start(const eng::HttpRequest& r) override { sent.push_back(r); }
    void poll(std::vector<eng::HttpAnswer>& out) override {
        for (auto& a : ready) out.push_back(a);
        ready.clear();
    }
};

class OnlineWorld : public roadtest::RoadWorld {
protected:
    void SetUp() override {
        RoadWorld::SetUp();
        ASSERT_TRUE(game::set_server_base_address("https://tower.example/"));
        eng::set_http_client(&client);
    }
    void TearDown() override {
        eng::set_http_client(nullptr);
        game::set_server_base_address("");
        RoadWorld::TearDown();
    }
    // The address (less the server) and the query or body of the latest request.
    std::string last_path() const {
        const std::string& u = client.sent.back().url;
        return u.substr(game::server_base_address().size(), u.find('?') - game::server_base_address().size());
    }
    std::string last_query() const {
        const std::string& u = client.sent.back().url;
        return u.find('?') == std::string::npos ? "" : u.substr(u.find('?') + 1);
    }
    // Answers request `id` and lets the answer arrive.
    void answer(double id, const std::string& text, int status = 0) {
        client.ready.push_back({id, status, text});
        frames(2);
    }

    HeldClient client;
};

}  // namespace onlinetest
