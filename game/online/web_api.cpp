/*
 * Builds the requests to the game's server and reads its replies, keeping no state of its own.
 * Parameters pass through form_join, which encodes them, and become the query of a GET or the body
 * of a POST; web_send then picks the HTTP call by method and returns the id by which the caller
 * recognises the answer. Replies are cut at "|" by split_bar, and the parsers that return a bool
 * reset their output first, so a refused reply leaves nothing from an earlier one.
 */
#include "online/web_api.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/globals.hpp"
#include "dungeon/map_catalogue.hpp"
#include "engine/core/log.hpp"
#include "engine/core/types.hpp"
#include "engine/core/value.hpp"
#include "engine/services/http.hpp"

namespace game {

namespace {

// The loop runs one step past the end to push the last piece, so n bars give n + 1 pieces: "3|7|"
// gives "3", "7" and "". An empty text gives one empty piece, so callers may read piece 0
// unchecked.
std::vector<std::string> split_bar(const std::string& s) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t k = 0; k <= s.size(); ++k)
        if (k == s.size() || s[k] == '|') {
            out.push_back(s.substr(from, k - from));
            from = k + 1;
        }
    return out;
}

// Accepts an optional "-" and then digits only; "", "-", "+5" and " 5" fail. The limit of 12
// characters keeps v far from overflow. On failure v may hold a partial value, such as 12 after
// "12x", so use it only when the answer is true.
bool whole_number(const std::string& s, long long& v) {
    if (s.empty() || s.size() > 12) return false;
    size_t k = s[0] == '-' ? 1 : 0;
    if (k == s.size()) return false;
    v = 0;
    for (; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return false;
        v = v * 10 + (s[k] - '0');
    }
    if (s[0] == '-') v = -v;
    return true;
}

WebRequest get(const std::string& prefix, const std::string& file, const WebParams& q = {}) {
    WebRequest r;
    r.method = "GET";
    r.url = server_base_address() + prefix + file;
    if (!q.empty()) r.url += "?" + form_join(q);
    return r;
}

WebRequest post(const std::string& prefix, const std::string& file, const WebParams& body) {
    WebRequest r;
    r.method = "POST";
    r.url = server_base_address() + prefix + file;
    r.body = form_join(body);
    return r;
}

}  // namespace

std::string url_encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    // The bytes are read as unsigned so that c >> 4 stays within 0 to 15 for bytes above 127. "a
    // b&c" becomes "a+b%26c", and the byte C3 becomes "%C3".
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string form_join(const WebParams& p) {
    std::string out;
    for (size_t k = 0; k < p.size(); ++k) {
        // The "&" is written before the empty-key test, so a field left out still leaves its
        // separator: a=1, an empty pair and b=2 give "a=1&&b=2".
        if (k) out += '&';
        if (p[k].first.empty()) continue;  // a field left out
        out += url_encode(p[k].first) + "=" + url_encode(p[k].second);
    }
    return out;
}

// std::round takes halves away from zero, so 2.5 gives "3", where "%.0f" alone would normally give
// "2". A value such as -0.4 prints as "-0" and is turned into "0"; infinities and NaN also give
// "0".
std::string whole(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
    return std::string(buf) == "-0" ? "0" : buf;
}

std::string nickname_sanitised(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        // The limit counts the characters kept, not those read: "Ana_99!" gives "ANA99". Bytes
        // outside ASCII letters and digits are dropped without a substitute.
        if (out.size() == 10) break;
        if (c >= 'a' && c <= 'z')
            out += char(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += char(c);
    }
    return out;
}

WebParams score_fields() {
    const Globals& g = global;
    const bool normal = g.Modo_Juego == "Normal";
    const bool endless = g.Modo_Juego == "Endless";
    const bool villain_beaten = normal && eng::eq(g.Murkmaw_Dead, 1);
    std::string map;
    // A completed game takes precedence over the beaten villain, and the catalogue name is used
    // only when neither holds.
    if (eng::eq(g.GameCompleted, 1)) {
        map = "End Portal";
    } else if (villain_beaten) {
        map = "Murkmaw Chamber";
    } else {
        const eng::Value name = get_map(g.Mapa_Tipo, 4);
        map = name.is_text() ? name.str() : std::string();
    }
    WebParams f;
    f.emplace_back("name", nickname_sanitised(g.Nombre));
    f.emplace_back("time", whole(g.Tiempo_Juego));
    f.emplace_back("character", whole(g.characterSelected));
    // A beaten villain sends "level=" with an empty value; the field is still present, unlike one
    // left out through an empty key.
    f.emplace_back("level", villain_beaten ? std::string() : whole(g.Mapa_Nivel));
    f.emplace_back("map", map);
    f.emplace_back("lastroom", g.DEBUG_NOMBRE_SALA);
    f.emplace_back("enemies", whole(g.DEBUG_ENEMIGOS_DERROTADOS));
    f.emplace_back("version", g.DEBUG_VERSION);
    f.emplace_back("coins", whole(g.DEBUG_MONEDAS));
    f.emplace_back("salud", whole(g.DEBUG_SALUD));
    // The position in this array is the number sent, so "Arcade" goes as 2. Reordering the
    // entries, or those of diffs below, would change what is sent for a mode or difficulty.
    static const char* const modes[] = {"Normal", "Endless", "Arcade", "BossRush"};
    const auto mode = std::find(std::begin(modes), std::end(modes), g.Modo_Juego);
    if (mode != std::end(modes))
        f.emplace_back("modo", whole(double(mode - std::begin(modes))));
    else
        f.emplace_back("", "");
    // Only Arcade and BossRush have a record here; other modes send 0.
    double record = 0;
    if (g.Modo_Juego == "Arcade") record = g.Control_Ronda;
    if (g.Modo_Juego == "BossRush") record = g.bossRush_Boss;
    f.emplace_back("record", whole(record));
    static const char* const diffs[] = {"Normal", "Hard", "Insane"};
    const auto diff = std::find(std::begin(diffs), std::end(diffs), g.Modo_Dificultad);
    if (diff != std::end(diffs))
        f.emplace_back("difficulty", whole(double(diff - std::begin(diffs))));
    else
        f.emplace_back("", "");
    // In Endless this field carries the mob level instead of the map type, and basement is then
    // "0" whatever the map type.
    f.emplace_back("maplevel", whole(endless ? g.Endless_Mob_Level : g.Mapa_Tipo));
    f.emplace_back("basement", (!endless && g.Mapa_Tipo > 6) ? "1" : "0");
    return f;
}

WebRequest request_score() {
    return post("qdr1400/", "addv14.php", score_fields());
}

WebRequest request_ranking(double r_time, double r_mode, double r_difficulty, double r_basement) {
    return get("qdr1400/", "top_general.php",
               {{"r_time", whole(r_time)},
                {"r_mode", whole(r_mode)},
                {"r_difficulty", whole(r_difficulty)},
                {"r_basement", whole(r_basement)}});
}

WebRequest request_names() {
    return get("qdr1400/", "get_names.php");
}

WebRequest request_ini_load(const std::string& gid) {
    return get("qdr1400/", "ini_load.php", {{"gid", gid}});
}

WebRequest request_save_export(const std::string& ini_text) {
    return post("qdr1400/", "generate_token.php", {{"ini", ini_text}});
}

WebRequest request_save_import(const std::string& token) {
    return post("qdr1400/", "load_token.php", {{"token", token}});
}

WebRequest request_promo_code(const std::string& name, const std::string& code) {
    return post("qdr/", "coderetrieve.php", {{"name", nickname_sanitised(name)}, {"code", code}});
}

WebRequest request_daily_run() {
    return get("qdr/", "dailyrun1400.php");
}

WebRequest request_news(double language) {
    return get("qdr/", "feed.php", {{"lang", whole(language)}});
}

WebRequest request_login(const std::string& name, const std::string& pass) {
    return get("qdr1400/", "rpg/login.php", {{"name", name}, {"pass", pass}});
}

WebRequest request_signup(const std::string& name, const std::string& pass) {
    return get("qdr1400/", "rpg/signup.php", {{"name", name}, {"pass", pass}});
}

double web_send(const WebRequest& r) {
    // Any method other than "POST" is sent as a GET, and its body is not used.
    return r.method == "POST" ? eng::http_post(r.url, r.body) : eng::http_get(r.url);
}

bool parse_ranking(const std::string& reply, std::vector<RankingRow>& rows) {
    rows.clear();
    const std::vector<std::string> p = split_bar(reply);
    long long n = 0;
    // The order of the tests matters: n is held to 0 to 1000 before it enters the piece count. Two
    // rows need at least 9 pieces, the count itself and 2 * 4 fields.
    if (!whole_number(p[0], n) || n < 0 || n > 1000 || p.size() < size_t(1 + 4 * n)) {
        eng::log("ranking reply is malformed; no rows");
        return false;
    }
    for (long long r = 0; r < n; ++r) {
        // Row r starts at piece 1 + 4 * r, so row 1 takes pieces 5 to 8.
        const size_t k = size_t(1 + 4 * r);
        rows.push_back(RankingRow{p[k], p[k + 1], p[k + 2], p[k + 3]});
    }
    return true;
}

// A negative number is accepted too, so the caller must judge the range; result is 0 before
// parsing and stays so on failure.
bool parse_promo_code(const std::string& reply, double& result) {
    long long v = 0;
    result = 0;
    if (!whole_number(reply, v)) {
        eng::log("promotional code reply \"{}\" is no number; nothing given", reply.substr(0, 40));
        return false;
    }
    result = double(v);
    return true;
}

bool parse_daily_list(const std::string& reply, std::vector<int>& ids) {
    ids.clear();
    std::vector<std::string> p = split_bar(reply);
    // The last piece must be empty, which means the reply has to end in "|": "12|40|" splits into
    // three pieces and gives two ids, while "12|40" is refused. A lone "|" passes this test but
    // fails in the loop on its empty id.
    bool ok = p.size() >= 2 && p.back().empty() && p.size() - 1 <= size_t(kDailyMaxItems);
    if (ok) p.pop_back();
    for (size_t k = 0; ok && k < p.size(); ++k) {
        long long v = 0;
        ok = whole_number(p[k], v) && v >= 0 && v <= 350;
        if (ok) ids.push_back(int(v));
    }
    if (!ok) {
        // Ids read before the bad piece are thrown away, so the caller gets a full list or none.
        ids.clear();
        eng::log("daily run reply \"{}\" is no list of run items; not loaded", reply.substr(0, 60));
    }
    return ok;
}

std::vector<std::string> parse_names(const std::string& reply) {
    std::vector<std::string> p = split_bar(reply);
    // Removes just one empty piece at the end, so an empty reply gives an empty list while empty
    // names in between keep their places.
    if (!p.empty() && p.back().empty()) p.pop_back();
    if (p.size() > 99) p.resize(99);
    return p;
}

bool parse_news(const std::string& reply, std::vector<std::string>& pieces) {
    pieces.clear();
    // Six bars guarantee at least seven pieces, so after true the caller may index 0 to 6.
    if (std::count(reply.begin(), reply.end(), '|') < 6) return false;
    pieces = split_bar(reply);
    return true;
}

}  // namespace game
