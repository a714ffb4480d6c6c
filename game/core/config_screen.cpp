/*
 * Rebuilds the pool lists from the catalogues and exports them as script text. config_pool_text
 * sorts each item into pools by its flags, gathers the boss ids, and formats both;
 * config_room_create copies the result and ends the program. The live pools in `global` are
 * overwritten on the way, so the text cannot be built in the middle of a run without harm to it.
 */
#include "core/config_screen.hpp"

#include "bosses/boss_catalogue.hpp"
#include "core/globals.hpp"
#include "core/pools.hpp"
#include "engine/core/api.hpp"
#include "engine/services/clipboard.hpp"
#include "engine/services/message.hpp"
#include "frontend/pet_catalogue.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_flags.hpp"

namespace game {

std::string config_pool_text() {
    Globals& g = global;
    // Each pool starts as a comma and each entry ends in one, giving ",0,1,2,". With a comma on
    // both sides, a search for ",1," does not match 11.
    for (ItemPool p : {ItemPool::All, ItemPool::Treasure, ItemPool::Bosses, ItemPool::Arcade,
                       ItemPool::Passive, ItemPool::Shop})
        run_item_pool(p) = ",";
    std::string bosses_all, bosses_rush;
    g.Numero_De_Items = -1;

    int n = count_items();
    for (int id = 0; id < n; ++id) {
        const ItemFlags& f = item_flags(id);
        std::string entry = eng::string_int(id) + ",";
        g.Items_All += entry;
        if (f.boss_type) g.Items_Bosses += entry;
        // An item flagged for both boss and shop enters both of those pools, but not the treasure
        // pool.
        if (!f.boss_type && !f.shop_type) g.Items_Treasure += entry;
        if (!f.arcade_banned) g.Items_Arcade += entry;
        if (f.shop_type) g.Items_Shop += entry;
        if (!f.usable) g.Items_Passive += entry;
    }
    // Ids 0 to 199 are tried and gaps are skipped; a boss numbered 200 or above would not be
    // listed.
    for (int id = 0; id < 200; ++id) {
        if (eng::eq(get_boss(id, BOSS_OBJECT).num(), -1)) continue;
        bosses_all += "," + eng::string_int(id);
        if (eng::eq(get_boss(id, BOSS_RUSH_ELIGIBLE).num(), 1)) bosses_rush += "," + eng::string_int(id);
    }

    auto text = [](const char* name, const std::string& v) {
        return std::string("global.") + name + " = \"" + v + "\";";
    };
    // Drops the leading comma, so ",3,7" becomes {3,7}. An empty list is passed through as it is,
    // because substr(1) on an empty string throws.
    auto list = [](const char* name, const std::string& v) {
        return std::string("global.") + name + " = {" + (v.empty() ? v : v.substr(1)) + "};";
    };
    std::string out;
    out += text("ITEMS_ALL", g.Items_All) + "#";
    out += text("ITEMS_TREASURE", g.Items_Treasure) + "#";
    out += text("ITEMS_BOSSES", g.Items_Bosses) + "#";
    out += text("ITEMS_ARCADE", g.Items_Arcade) + "#";
    out += text("ITEMS_PASSIVE", g.Items_Passive) + "#";
    out += text("ITEMS_SHOP", g.Items_Shop) + "#";
    out += list("BOSS_ALL", bosses_all) + "#";
    out += list("BOSS_RUSH", bosses_rush) + "#";
    out += "global.Numero_De_Items = " + eng::string_int(n) + ";#";
    out += "global.Numero_De_Pets = " + eng::string_int(count_pets()) + ";";
    return out;
}

void config_room_create() {
    eng::clipboard_set_text(config_pool_text());
    eng::show_message(
        "Config copied to your clipboard, change every hashtag into a line break (\\n on notepad++) and then "
        "paste "
        "it on the script \"game_init\".");
    eng::game_end();
}

}  // namespace game
