// The stand-in web server (tools/webserver) for a test: started on a free port of the loopback address
// with its store in memory, stopped with the test. `client()` is the game's own libcurl client, waiting
// for each transfer at the next frame as headless scripted runs do, so runs against it repeat exactly.
#pragma once
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/services/http.hpp"
#include "platform/http_curl.hpp"

namespace onlinetest {

class StandInServer {
public:
    // Starts the server; `ok()` tells whether it printed its port.
    StandInServer() {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(TOWER_WEBSERVER_BIN, TOWER_WEBSERVER_BIN, "--port", "0", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        FILE* f = ::fdopen(out[0], "r");
        char line[64] = {};
        if (f && std::fgets(line, sizeof line, f)) port_ = std::atoi(line);
        if (f) std::fclose(f);
    }
    ~StandInServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    bool ok() const { return port_ > 0; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    eng::HttpClient& client() {
        if (!client_) {
            platform::HttpOptions o;
            o.wait_each_frame = true;
            o.timeout_ms = 5000;
            client_ = platform::make_curl_client(o);
        }
        return *client_;
    }

    // A GET straight to the server (its control addresses), outside the game.
    std::string get(const std::string& path) const {
        std::string out;
        CURL* c = curl_easy_init();
        if (!c) return out;
        const std::string url = base() + path;
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        curl_easy_setopt(
            c, CURLOPT_WRITEFUNCTION, +[](char* p, size_t s, size_t n, void* u) {
                static_cast<std::string*>(u)->append(p, s * n);
                return s * n;
            });
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &out);
        curl_easy_perform(c);
        curl_easy_cleanup(c);
        return out;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::unique_ptr<eng::HttpClient> client_;
};

}  // namespace onlinetest
