// The web API of the game's server: one request builder per service and one parser per reply format.
//
// Every value is percent-encoded (application/x-www-form-urlencoded: letters, digits and "-._~" travel as
// they are, a blank as "+", every other byte as %XX), so that no text typed, stored or named by the game
// changes what an address or a form means; a server that decodes sees the values as they stand. Numbers go
// as whole decimals. The senders keep the id of their latest request and act on its answer only.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

struct WebRequest {
    std::string method;  // "GET" or "POST"
    std::string url;     // the base address, prefix, file and query
    std::string body;    // POST: the form body
};

using WebParams = std::vector<std::pair<std::string, std::string>>;

// Percent-encoding of one value, and pairs joined as a query or form body ("k=v&k=v").
std::string url_encode(const std::string& s);
std::string form_join(const WebParams& p);
// A whole decimal ("12", "-3"); a fraction is rounded to the nearest whole number.
std::string whole(double v);
// The nickname as sent: upper-case ASCII letters and digits, at most 10.
std::string nickname_sanitised(const std::string& name);

// The fifteen fields of the score form, in order. A field left out ("modo" of an unknown mode,
// "difficulty" of an unknown difficulty) is an empty pair, written as nothing, so two "&" follow each other.
WebParams score_fields();

// The requests, on the current server address (`server_base_address()`; `URL` is its "qdr1400/").
WebRequest request_score();
WebRequest request_ranking(double r_time, double r_mode, double r_difficulty, double r_basement);
WebRequest request_names();
WebRequest request_ini_load(const std::string& gid);
WebRequest request_save_export(const std::string& ini_text);
WebRequest request_save_import(const std::string& token);
WebRequest request_promo_code(const std::string& name, const std::string& code);
WebRequest request_daily_run();
WebRequest request_news(double language);
WebRequest request_login(const std::string& name, const std::string& pass);
WebRequest request_signup(const std::string& name, const std::string& pass);

// Hands a request to the HTTP client; answers its id.
double web_send(const WebRequest& r);

// ---- replies ----

struct RankingRow {
    std::string name;
    std::string second;  // floor, level or round by mode
    std::string enemies;
    std::string time;
};
// `RankingReply`: false (rows empty) when piece 0 is no whole number from 0 or the rows announced are
// missing; a trailing "|" is ignored, pieces beyond the rows announced are ignored.
bool parse_ranking(const std::string& reply, std::vector<RankingRow>& rows);

// `PromoCodeResult`: the decimal number; false (result 0) for anything else.
bool parse_promo_code(const std::string& reply, double& result);

// The daily list: at most kDailyMaxItems ids of run items (0 to 350), each followed by "|". Anything else
// (no ids, a piece that is no whole number, an id outside the run items, such as a god-shop weapon, or
// too many) is no daily list: false.
constexpr int kDailyMaxItems = 20;
bool parse_daily_list(const std::string& reply, std::vector<int>& ids);

// "get_names.php": at most the first 99 names.
std::vector<std::string> parse_names(const std::string& reply);

// "feed.php": the pieces, valid only with at least six "|".
bool parse_news(const std::string& reply, std::vector<std::string>& pieces);

}  // namespace game
