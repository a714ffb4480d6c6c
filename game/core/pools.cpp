/*
 * Holds the start values of the item and boss pools and the operations that draw from them.
 * set_master_pools fills the masters, and reset_run_pools copies the item masters into the run's
 * pools, so it has to come second. During a run, ids are cut out of the run texts while the
 * masters keep theirs. The texts work by their commas: removal looks for an id between two commas,
 * and a boss draw counts commas to know how many fields to offer. The two boss lists are vectors
 * instead, shuffled in place and never shortened by a draw.
 */
#include "core/pools.hpp"

#include <algorithm>

#include "core/globals.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/types.hpp"
#include "engine/random/random.hpp"

namespace game {

namespace {

// The master item pools, as the boot writes them. They are fixed texts, not derived from the catalogue
// at start-up: the developer screen regenerates them from the catalogue's flags for pasting here. The arcade
// master also holds 133, 288 and 324, which the catalogue bans from the arcade.
constexpr const char* kMasterAll =
    ",0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,"
    "35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65,66,67,"
    "68,69,70,71,72,73,74,75,76,77,78,79,80,81,82,83,84,85,86,87,88,89,90,91,92,93,94,95,96,97,98,99,"
    "100,101,102,103,104,105,106,107,108,109,110,111,112,113,114,115,116,117,118,119,120,121,122,123,"
    "124,125,126,127,128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143,144,145,146,147,"
    "148,149,150,151,152,153,154,155,156,157,158,159,160,161,162,163,164,165,166,167,168,169,170,171,"
    "172,173,174,175,176,177,178,179,180,181,182,183,184,185,186,187,188,189,190,191,192,193,194,195,"
    "196,197,198,199,200,201,202,203,204,205,206,207,208,209,210,211,212,213,214,215,216,217,218,219,"
    "220,221,222,223,224,225,226,227,228,229,230,231,232,233,234,235,236,237,238,239,240,241,242,243,"
    "244,245,246,247,248,249,250,251,252,253,254,255,256,257,258,259,260,261,262,263,264,265,266,267,"
    "268,269,270,271,272,273,274,275,276,277,278,279,280,281,282,283,284,285,286,287,288,289,290,291,"
    "292,293,294,295,296,297,298,299,300,301,302,303,304,305,306,307,308,309,310,311,312,313,314,315,"
    "316,317,318,319,320,321,322,323,324,325,326,327,328,329,330,331,332,333,334,335,336,337,338,339,"
    "340,341,342,343,344,345,346,347,348,349,350,";
// The treasure, boss and shop masters share no id and together cover 0 to 350, so an id added to
// one of them should not stand in the other two. The arcade and passive masters cut across these
// three.
constexpr const char* kMasterTreasure =
    ",0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,20,21,22,23,24,26,28,29,30,32,33,35,36,37,38,39,"
    "40,42,44,45,46,47,48,49,51,52,54,55,56,57,58,59,60,61,62,64,66,67,68,69,70,71,72,73,74,75,76,77,79,"
    "80,81,82,84,85,86,87,88,89,90,91,93,95,96,97,98,99,100,101,102,103,104,105,106,107,108,110,111,112,"
    "113,114,115,116,117,118,119,120,121,122,123,124,125,126,127,128,129,132,133,134,135,137,138,139,"
    "140,141,142,143,144,145,146,147,148,149,150,151,152,153,154,155,156,157,158,159,160,161,162,167,"
    "170,171,172,173,174,175,176,177,178,179,180,181,182,183,184,185,187,188,189,190,191,192,194,195,"
    "196,197,198,199,201,202,218,219,221,222,223,226,227,228,229,230,231,232,233,234,235,240,241,243,"
    "244,245,246,247,248,249,252,260,261,262,263,265,266,267,268,269,270,271,272,273,274,275,276,277,"
    "278,279,280,281,282,283,284,285,287,288,292,293,294,295,296,297,298,299,300,302,303,304,305,306,"
    "307,308,310,311,312,313,314,315,316,317,318,321,322,323,324,325,326,327,328,329,330,331,332,333,"
    "334,335,336,337,338,339,340,341,342,343,344,345,346,347,348,349,350,";
constexpr const char* kMasterBosses =
    ",203,204,205,206,207,208,209,210,211,212,213,214,215,216,217,236,237,238,239,254,255,256,257,258,"
    "259,289,290,291,301,";
constexpr const char* kMasterArcade =
    ",0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,"
    "35,36,37,38,39,40,41,42,43,44,45,46,47,48,50,51,53,55,56,57,58,59,60,61,62,63,64,65,66,67,68,69,70,"
    "73,75,76,77,78,79,80,81,82,83,84,85,86,87,88,89,90,91,92,93,94,95,96,97,98,99,100,103,104,105,106,"
    "107,108,109,110,111,112,113,115,116,117,119,120,121,122,123,124,125,126,127,128,129,130,131,132,"
    "133,134,135,136,137,138,139,140,141,142,143,144,145,146,147,148,149,150,151,152,153,154,155,156,"
    "157,158,159,160,161,162,163,164,165,166,167,168,169,170,172,173,174,175,176,177,178,179,180,181,"
    "182,183,184,185,186,187,189,190,191,192,193,194,195,196,197,198,199,200,201,203,204,205,206,207,"
    "208,209,210,211,212,213,214,215,216,217,218,219,220,221,222,223,224,225,226,227,228,229,230,231,"
    "232,233,234,235,236,237,238,239,240,241,242,243,244,245,246,247,248,249,250,251,252,253,254,255,"
    "256,257,258,259,260,261,262,263,264,265,266,267,268,270,271,272,273,274,275,276,277,278,279,280,"
    "281,282,283,284,285,286,287,288,289,290,291,292,293,294,295,296,297,298,299,300,301,302,303,304,"
    "305,306,307,310,311,312,313,319,320,321,322,323,324,325,326,328,329,330,331,332,333,334,335,336,"
    "337,338,339,340,341,343,344,345,346,347,348,349,350,";
constexpr const char* kMasterPassive =
    ",0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,23,24,26,28,29,30,33,34,35,36,37,39,40,"
    "41,42,44,45,46,48,49,50,51,52,53,55,57,58,59,60,61,62,64,65,66,67,68,69,70,78,79,81,82,84,85,86,87,"
    "88,90,91,92,93,94,95,96,98,99,100,101,102,103,107,109,111,113,115,116,117,119,120,122,123,126,127,"
    "128,129,130,132,133,134,137,139,144,145,146,147,148,150,151,152,153,155,156,157,159,160,161,162,"
    "167,169,170,172,173,174,175,177,178,179,180,181,182,184,185,187,190,191,192,194,195,196,197,198,"
    "199,202,203,204,205,206,207,208,209,210,211,212,213,214,215,216,217,218,220,221,224,225,226,227,"
    "236,237,238,239,240,241,242,243,246,247,248,249,252,253,254,255,256,257,258,259,260,261,262,263,"
    "264,271,272,276,277,278,280,281,282,283,284,285,287,288,289,290,291,295,296,297,298,299,301,302,"
    "304,305,306,307,308,310,311,312,314,315,316,317,318,319,320,321,322,323,325,327,328,329,330,331,"
    "332,333,334,336,337,340,342,344,345,346,347,348,349,350,";
// Ids here also occur in other masters: 19 is in the all, arcade and passive texts too, which is
// why a taken item has to leave every pool.
constexpr const char* kMasterShop =
    ",19,25,27,31,34,41,43,50,53,63,65,78,83,92,94,109,130,131,136,163,164,165,166,168,169,186,193,200,"
    "220,224,225,242,250,251,253,264,286,309,319,320,";

}  // namespace

// The switch has no default label, so a compiler can warn when a new enumerator lacks a case; the
// return after it covers a value outside the enumerators.
const char* master_item_pool_text(ItemPool p) {
    switch (p) {
        case ItemPool::All:
            return kMasterAll;
        case ItemPool::Treasure:
            return kMasterTreasure;
        case ItemPool::Bosses:
            return kMasterBosses;
        case ItemPool::Arcade:
            return kMasterArcade;
        case ItemPool::Passive:
            return kMasterPassive;
        case ItemPool::Shop:
            return kMasterShop;
    }
    return kMasterAll;
}

// The leading -1 is never offered, but it gives the 0 behind it a comma on both sides, which
// pool_take_out needs to find it. 26 stands twice, so it can be drawn a second time after one copy
// is taken out.
const char* const kBossesTowerStart =
    "-1,0,1,2,3,4,5,6,7,8,9,10,11,17,18,19,20,21,22,23,24,25,26,26,27,28,29,31";
const char* const kBossesBasementStart = "-1,12,13,14,15,16,17,18,19,22,23,24,24,27,29,30,31";
const char* const kMiniBossesTowerStart = "-1,0,1,2,4,5,6,10,17,19,20,29,";
const char* const kMiniBossesBasementStart = "16,15,14,13,12,17,19,21,22,23,24,29,";
const char* const kMiniBossesAllStart = "0,1,2,4,5,6,10,12,13,14,15,16,17,19,20,21,22,23,23,24,29,29";

// Gives 39 ids: 32 from 0 to 31 and 7 from 98 to 104.
std::vector<double> boss_all_start() {
    std::vector<double> v;
    for (int id = 0; id <= 31; ++id) v.push_back(id);
    for (int id = 98; id <= 104; ++id) v.push_back(id);
    return v;
}

std::vector<double> boss_rush_start() {
    return {0, 1, 2, 4, 5, 6, 7, 9, 12, 13, 14, 16, 19, 21, 22, 24};
}

// Returns a reference into the globals, so assigning to the result or cutting an id out of it
// changes the run's own pool.
std::string& run_item_pool(ItemPool p) {
    Globals& g = global;
    switch (p) {
        case ItemPool::All:
            return g.Items_All;
        case ItemPool::Treasure:
            return g.Items_Treasure;
        case ItemPool::Bosses:
            return g.Items_Bosses;
        case ItemPool::Arcade:
            return g.Items_Arcade;
        case ItemPool::Passive:
            return g.Items_Passive;
        case ItemPool::Shop:
            return g.Items_Shop;
    }
    return g.Items_All;
}

std::string& master_item_pool(ItemPool p) {
    Globals& g = global;
    switch (p) {
        case ItemPool::All:
            return g.ITEMS_ALL;
        case ItemPool::Treasure:
            return g.ITEMS_TREASURE;
        case ItemPool::Bosses:
            return g.ITEMS_BOSSES;
        case ItemPool::Arcade:
            return g.ITEMS_ARCADE;
        case ItemPool::Passive:
            return g.ITEMS_PASSIVE;
        case ItemPool::Shop:
            return g.ITEMS_SHOP;
    }
    return g.ITEMS_ALL;
}

ItemPool item_pool_by_key(const std::string& key) {
    if (key == "treasure") return ItemPool::Treasure;
    if (key == "boss") return ItemPool::Bosses;
    if (key == "arcade") return ItemPool::Arcade;
    if (key == "passive") return ItemPool::Passive;
    if (key == "shop") return ItemPool::Shop;
    // A misspelt key ends here as well and draws from the full pool without any message.
    return ItemPool::All;
}

// The loops over all pools run through this table. A new ItemPool value must be added here too, or
// it gets no master text, no fresh run copy and no removals.
constexpr ItemPool kAllPools[] = {ItemPool::All,    ItemPool::Treasure, ItemPool::Bosses,
                                  ItemPool::Arcade, ItemPool::Passive,  ItemPool::Shop};

void set_master_pools() {
    for (ItemPool p : kAllPools) master_item_pool(p) = master_item_pool_text(p);
    global.BOSS_ALL = boss_all_start();
    global.BOSS_RUSH = boss_rush_start();
}

// The item texts are copied, so removals during the run do not reach the masters. BOSS_ALL and
// BOSS_RUSH are not touched here and keep the order their last shuffle gave them.
void reset_run_pools() {
    Globals& g = global;
    g.Bosses_Tower = kBossesTowerStart;
    g.Bosses_Basement = kBossesBasementStart;
    g.Mini_Bosses_Tower = kMiniBossesTowerStart;
    g.Mini_Bosses_Basement = kMiniBossesBasementStart;
    g.Mini_Bosses_All = kMiniBossesAllStart;
    for (ItemPool p : kAllPools) run_item_pool(p) = master_item_pool(p);
}

void pool_take_out(std::string& pool, double id) {
    // The commas on both sides keep 1 from matching inside 11 or 21: taking 1 out of ",1,11,"
    // leaves ",11,". Putting one comma back keeps the neighbouring ids apart and still findable.
    pool = eng::string_replace(pool, "," + eng::string_int(id) + ",", ",");
}

int pool_comma_count(const std::string& pool) {
    int n = 0;
    for (char c : pool) n += c == ',';
    return n;
}

std::vector<double> item_pool_ids(const std::string& pool) {
    std::vector<double> ids;
    // The comma at the start yields an empty first field, which would otherwise be read as item 0.
    for (const std::string& f : eng::split(pool, ",", eng::TrailingEmpty::Drop))
        if (!f.empty()) ids.push_back(eng::real(f, 0));
    return ids;
}

void take_item_out_of_run_pools(double id) {
    // An item can stand in several pools, so it is cut from each one; a pool without it stays as
    // it is.
    for (ItemPool p : kAllPools) pool_take_out(run_item_pool(p), id);
}

std::vector<double> boss_pool_offered(const std::string& pool) {
    std::vector<std::string> fields = eng::split(pool, ",", eng::TrailingEmpty::Drop);
    // Counting commas leaves out a last field that has no comma after it: "-1,4,7" has two commas
    // and offers 4, while "-1,4,7," has three and offers 4 and 7. Once 4 and 7 are taken out of
    // the second text, "-1," is left and nothing is offered.
    size_t k = std::min(fields.size(), size_t(pool_comma_count(pool)));
    std::vector<double> ids;
    for (size_t i = 0; i < k; ++i) {
        double id = eng::real(fields[i], -1);
        if (!eng::eq(id, -1)) ids.push_back(id);
    }
    return ids;
}

double boss_pool_draw(std::string& pool, bool take_out) {
    std::vector<double> offered = boss_pool_offered(pool);
    // This must come before front(), which is undefined on an empty vector.
    if (offered.empty()) {
        eng::log("boss pool \"{}\" offers no boss; boss 1 stands in", pool);
        return 1;
    }
    // Only the local list is shuffled; the pool text keeps its order. An id that stands twice in
    // the text is in this list twice and so has two chances to come first.
    eng::list_shuffle(offered);
    double id = offered.front();
    // Removes one copy, so a doubled id stays on offer for a later draw.
    if (take_out) pool_take_out(pool, id);
    return id;
}

double get_random_boss_from_pool(const std::string& key) {
    // This is a reference, so the shuffle reorders the global list itself and the next call starts
    // from that order. Since nothing is removed, the same boss can come up again.
    std::vector<double>& list = key == "rush" ? global.BOSS_RUSH : global.BOSS_ALL;
    eng::list_shuffle(list);
    return list.empty() ? 1 : list.front();
}

}  // namespace game
