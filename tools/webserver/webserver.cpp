// tower_webserver: a stand-in for the game's web server (every address of the web API), for local play and
// the tests. It binds 127.0.0.1 only and prints the port it listens on as its first line (--port 0: any
// free port). What it stores (scores, save transfers, promotional codes used, accounts, every request) is
// kept in SQLite, in the --data file (default: in memory, gone at exit).
//
// Control addresses for the tests, under "/_control/":
//   requests            every request recorded, one per line: method TAB path TAB query TAB body TAB headers
//   scores              every score stored, one per line: the fifteen fields decoded, TAB between them
//   rule?path=P&do=fail|answer|delay|clear[&text=T][&ms=N]   per address: answer HTTP 500, answer the text
//                       T, or wait N ms before answering
//   reset               forgets the rules and the recorded requests
//
// Ranking: "best" is the most progress first (mode 0 and 1: the floor type or endless level "maplevel",
// then "level"; modes 2 and 3: "record"), then the shortest time; at most 50 rows. The periods are the
// server's own local clock: today (2), this month (1), ever (0).
#include <httplib.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Guards g_rules and the database work of requests, since httplib runs handlers on several
// threads. control() holds it from start to end; serve() holds it only to record, look up the rule
// and build the answer. main() uses g_db without it, but only before listening starts and after it
// ends.
std::mutex g_mu;
sqlite3* g_db = nullptr;

// An empty action means no rule, which is what serve() has when the path is not found. The action
// word is stored unchecked, and one that serve() doesn't know changes nothing.
struct Rule {
    std::string action;
    std::string text;
    int ms = 0;
};
// Keyed by the path without its query string; a new rule for a path replaces the earlier one.
std::map<std::string, Rule> g_rules;

// For fixed SQL without arguments; the text may hold several statements. An error ends the whole
// process, also when it comes from a reset request.
void exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(g_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "tower_webserver: %s\n", err ? err : "sqlite error");
        sqlite3_free(err);
        std::exit(1);
    }
}

// A prepared statement with text bindings, stepped row by row.
struct Stmt {
    // Owned by this object and finalized in the destructor, so a Stmt must stay a local that is
    // not copied.
    sqlite3_stmt* s = nullptr;
    // SQLite counts parameters from 1, so args[0] fills the first "?". SQLITE_TRANSIENT makes
    // SQLite copy the text, which is needed because callers pass temporary lists that are gone
    // before the first step.
    Stmt(const char* sql, const std::vector<std::string>& args) {
        sqlite3_prepare_v2(g_db, sql, -1, &s, nullptr);
        for (size_t k = 0; k < args.size(); ++k)
            sqlite3_bind_text(s, int(k + 1), args[k].c_str(), int(args[k].size()), SQLITE_TRANSIENT);
    }
    ~Stmt() { sqlite3_finalize(s); }
    bool row() { return sqlite3_step(s) == SQLITE_ROW; }
    // Columns count from 0, and SQL NULL reads as an empty string. The text is copied, so it stays
    // valid after the next row() call.
    std::string col(int k) {
        const auto* t = sqlite3_column_text(s, k);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
};

// One step runs an INSERT to its end. The result is not passed back, so a caller that must know
// about a duplicate key has to look first, as the signup branch does.
void run(const char* sql, const std::vector<std::string>& args) {
    Stmt st(sql, args);
    st.row();
}

std::string today(const char* fmt) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, fmt, &tm);
    return buf;
}

// A missing parameter and an empty one look the same to callers.
std::string param(const httplib::Request& r, const char* key) {
    return r.has_param(key) ? r.get_param_value(key) : std::string();
}

// The order must match the column list of the INSERT in answer(), which binds the values by
// position.
const char* const kScoreKeys[] = {"name",     "time",    "character",  "level",    "map",
                                  "lastroom", "enemies", "version",    "coins",    "salud",
                                  "modo",     "record",  "difficulty", "maplevel", "basement"};

// Keeps a stored value from breaking the one-line, tab-separated layout of the control listings.
std::string no_tabs(std::string s) {
    for (char& c : s)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return s;
}

void record(const httplib::Request& r) {
    std::string headers;
    for (const auto& [k, v] : r.headers) headers += k + ": " + v + "; ";
    // The query is cut from the raw target, so it is kept as sent, still percent-encoded:
    // "/a?x=%20" stores "x=%20".
    const size_t q = r.target.find('?');
    run("INSERT INTO requests(method, path, query, body, headers) VALUES(?,?,?,?,?)",
        {r.method, r.path, q == std::string::npos ? "" : r.target.substr(q + 1), r.body, headers});
}

// Needs g_mu held by the caller. An empty result tells serve() that the address is unknown, so a
// new branch has to return some text even when it has nothing to report.
std::string answer(const httplib::Request& r) {
    const std::string& p = r.path;
    if (p == "/qdr1400/addv14.php") {
        std::vector<std::string> v;
        for (const char* k : kScoreKeys) v.push_back(param(r, k));
        // The sixteenth value, for the day column; top_general.php matches its periods against the
        // start of this text.
        v.push_back(today("%Y-%m-%d"));
        run("INSERT INTO scores(name, time, character, level, map, lastroom, enemies, version, coins, salud, "
            "modo,"
            " record, difficulty, maplevel, basement, day) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            v);
        return "OK";
    }
    if (p == "/qdr1400/top_general.php") {
        const std::string t = param(r, "r_time");
        // The period becomes a prefix for LIKE: the full day, the year and month, or an empty
        // prefix that matches every row.
        const std::string since = t == "2" ? today("%Y-%m-%d") : t == "1" ? today("%Y-%m-") : "";
        // Values are stored as text, so the casts are needed to rank 10 above 9. Outside modes 2
        // and 3 the key is maplevel * 1000 + level: maplevel 2, level 7 gives 2007 and beats
        // maplevel 1, level 999 with 1999. This order holds while level stays below 1000.
        Stmt st(
            "SELECT name, CASE WHEN modo IN ('2','3') THEN record WHEN modo = '1' THEN maplevel ELSE map END,"
            " enemies, time FROM scores WHERE modo = ? AND difficulty = ? AND basement = ? AND day LIKE ? || "
            "'%'"
            " ORDER BY CASE WHEN modo IN ('2','3') THEN CAST(record AS INTEGER)"
            " ELSE CAST(maplevel AS INTEGER) * 1000 + CAST(level AS INTEGER) END DESC,"
            " CAST(time AS INTEGER) ASC LIMIT 50",
            {param(r, "r_mode"), param(r, "r_difficulty"), param(r, "r_basement"), since});
        std::string rows;
        int n = 0;
        while (st.row()) {
            ++n;
            for (int k = 0; k < 4; ++k) rows += st.col(k) + "|";
        }
        // The count goes first, so the rows are gathered before it is known. One row gives
        // "1|MAW|3|12|340|", none gives "0|".
        return std::to_string(n) + "|" + rows;
    }
    if (p == "/qdr1400/get_names.php") {
        std::string out = "MURK|MAW|TOWER|";
        Stmt st("SELECT DISTINCT name FROM scores WHERE name <> '' LIMIT 90", {});
        while (st.row()) out += st.col(0) + "|";
        return out;
    }
    if (p == "/qdr1400/ini_load.php") return "OK";
    if (p == "/qdr1400/generate_token.php") {
        const std::string ini = param(r, "ini");
        if (ini.empty()) return "null";
        static std::mt19937 gen(std::random_device{}());
        std::string code;
        // The alphabet has exactly 32 characters (no I, O, 0 or 1), so the index 0 to 31 always
        // fits; a change of the alphabet must change the 32 too.
        for (int k = 0; k < 8; ++k) code += "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"[gen() % 32];
        run("INSERT INTO transfers(code, ini) VALUES(?, ?)", {code, ini});
        return code;
    }
    if (p == "/qdr1400/load_token.php") {
        // The row is not deleted, so the same token can be loaded again.
        Stmt st("SELECT ini FROM transfers WHERE code = ?", {param(r, "token")});
        return st.row() ? st.col(0) : "SAVENOTFOUND";
    }
    if (p == "/qdr/coderetrieve.php") {
        const std::string name = param(r, "name"), code = param(r, "code");
        Stmt st("SELECT result FROM codes WHERE code = ?", {code});
        if (!st.row()) return "0";
        const std::string result = st.col(0);
        // A code counts as used per name: another name can still redeem it. An unknown code and a
        // repeated one both answer "0".
        Stmt used("SELECT 1 FROM codes_used WHERE code = ? AND name = ?", {code, name});
        if (used.row()) return "0";
        run("INSERT INTO codes_used(code, name) VALUES(?, ?)", {code, name});
        return result;
    }
    if (p == "/qdr/dailyrun1400.php") {
        // The day's list: four different run items, drawn from the date.
        std::mt19937 gen(unsigned(std::stoul(today("%Y%m%d"))));
        std::vector<int> ids;
        // The seed is the date as a number, so every call on one day gives the same list, even
        // after a restart. Draws of 0 to 349 become ids 1 to 350, and a repeated id is drawn
        // again.
        while (ids.size() < 4) {
            const int id = 1 + int(gen() % 350);
            bool seen = false;
            for (int i : ids) seen = seen || i == id;
            if (!seen) ids.push_back(id);
        }
        std::string out;
        for (int i : ids) out += std::to_string(i) + "|";
        return out;
    }
    if (p == "/qdr/feed.php") {
        // Any other value, or none, gets the English text. Both texts have seven parts.
        if (param(r, "lang") == "0")
            return "Noticias|Bienvenido a la torre|Servidor local|Partida diaria nueva cada dia|Ranking "
                   "abierto|"
                   "Codigos activos|Suerte";
        return "News|Welcome to the tower|Local server|A new daily run every day|Ranking open|Codes active|"
               "Good luck";
    }
    if (p == "/qdr1400/rpg/login.php") {
        Stmt st("SELECT 1 FROM accounts WHERE name = ? AND pass = ?", {param(r, "name"), param(r, "pass")});
        return st.row() ? "1" : "0";
    }
    if (p == "/qdr1400/rpg/signup.php") {
        Stmt st("SELECT 1 FROM accounts WHERE name = ?", {param(r, "name")});
        if (st.row()) return "0";
        run("INSERT INTO accounts(name, pass) VALUES(?, ?)", {param(r, "name"), param(r, "pass")});
        return "1";
    }
    return {};
}

void control(const httplib::Request& r, httplib::Response& res) {
    std::lock_guard<std::mutex> lock(g_mu);
    std::string out;
    if (r.path == "/_control/requests") {
        Stmt st("SELECT method, path, query, body, headers FROM requests ORDER BY rowid", {});
        while (st.row()) {
            for (int k = 0; k < 5; ++k) out += (k ? "\t" : "") + no_tabs(st.col(k));
            out += "\n";
        }
    } else if (r.path == "/_control/scores") {
        // SELECT * relies on the column order of the CREATE TABLE in main(); the loop stops at 15
        // and so leaves out day.
        Stmt st("SELECT * FROM scores ORDER BY rowid", {});
        while (st.row()) {
            for (int k = 0; k < 15; ++k) out += (k ? "\t" : "") + no_tabs(st.col(k));
            out += "\n";
        }
    } else if (r.path == "/_control/rule") {
        const std::string path = param(r, "path"), act = param(r, "do");
        if (act == "clear")
            g_rules.erase(path);
        else
            g_rules[path] = Rule{act, param(r, "text"), std::atoi(param(r, "ms").c_str())};
        out = "OK";
    } else if (r.path == "/_control/reset") {
        g_rules.clear();
        // Scores, transfers, accounts and used codes stay.
        exec("DELETE FROM requests");
        out = "OK";
    } else {
        res.status = 404;
    }
    res.set_content(out, "text/plain");
}

void serve(const httplib::Request& r, httplib::Response& res) {
    // Handled before record() and the rule lookup, so control requests are neither listed nor
    // affected by rules.
    if (r.path.rfind("/_control/", 0) == 0) return control(r, res);
    Rule rule;
    std::string out;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(g_mu);
        record(r);
        auto it = g_rules.find(r.path);
        // Copied, because the rule is used after the lock is released and another request may
        // change the map by then.
        if (it != g_rules.end()) rule = it->second;
        // With "answer" or "fail" the real branch is skipped, so a score sent then is recorded as
        // a request but not stored. With "delay" it is stored before the wait.
        if (rule.action != "answer" && rule.action != "fail") {
            out = answer(r);
            // A stored save is passed on even if it reads as empty.
            known = !out.empty() || r.path == "/qdr1400/load_token.php";
        }
    }
    // Sleeps outside the lock, so other requests go on meanwhile.
    if (rule.action == "delay") std::this_thread::sleep_for(std::chrono::milliseconds(rule.ms));
    if (rule.action == "fail") {
        res.status = 500;
        res.set_content("stand-in failure", "text/plain");
    } else if (rule.action == "answer") {
        res.set_content(rule.text, "text/plain");
    } else if (!known) {
        res.status = 404;
        res.set_content("no such address", "text/plain");
    } else {
        res.set_content(out, "text/plain");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Stays -1 when --port is not given, which leads to the usage message below.
    int port = -1;
    std::string data = ":memory:";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else {
            std::fprintf(stderr, "usage: tower_webserver --port N [--data FILE]\n");
            return 2;
        }
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: tower_webserver --port N [--data FILE]   (N 0: any free port)\n");
        return 2;
    }
    if (sqlite3_open(data.c_str(), &g_db) != SQLITE_OK) {
        std::fprintf(stderr, "tower_webserver: cannot open %s\n", data.c_str());
        return 1;
    }
    // IF NOT EXISTS and OR IGNORE let an existing --data file be opened again with its rows kept.
    exec(
        "CREATE TABLE IF NOT EXISTS scores(name, time, character, level, map, lastroom, enemies, version, "
        "coins,"
        " salud, modo, record, difficulty, maplevel, basement, day);"
        "CREATE TABLE IF NOT EXISTS transfers(code PRIMARY KEY, ini);"
        "CREATE TABLE IF NOT EXISTS codes(code PRIMARY KEY, result);"
        "CREATE TABLE IF NOT EXISTS codes_used(code, name, PRIMARY KEY(code, name));"
        "CREATE TABLE IF NOT EXISTS accounts(name PRIMARY KEY, pass);"
        "CREATE TABLE IF NOT EXISTS requests(method, path, query, body, headers);"
        "INSERT OR IGNORE INTO codes VALUES('COINS250', '1'), ('COINS500', '2'), ('COINS1000', '3'),"
        " ('NOADS', '4'), ('BASEMENT', '5'), ('HELLO', '6');");
    httplib::Server svr;
    svr.Get(".*", serve);
    svr.Post(".*", serve);
    // Binding comes before the printout, because with port 0 the real number is known only
    // afterwards.
    const int bound =
        port == 0 ? svr.bind_to_any_port("127.0.0.1") : (svr.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) {
        std::fprintf(stderr, "tower_webserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("%d\n", bound);
    // Output to a pipe is buffered, so without the flush a waiting test would not see the port
    // while the server runs.
    std::fflush(stdout);
    svr.listen_after_bind();
    sqlite3_close(g_db);
    return 0;
}
