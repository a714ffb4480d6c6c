// What the arcade and boss-rush controllers reach outside the floor code: the player, the enemy and boss
// makers, the run's item pools, the start effect, the reward pedestals, the villain's crown, the co-op layer
// and the advertising service. Every such access goes through this one file, so that the owner of each real
// thing replaces one body here.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.hpp"
#include "engine/core/value.hpp"

namespace eng {
class Instance;
}

namespace game::arena_link {

// The player obj_Jugador (its oldest instance), or null.
eng::Instance* player();
// Any parent_Enemigo alive: ordinary enemies, bosses, their summons and later forms.
bool enemy_alive();

// spawn(x, y, id): a catalogue enemy, growing in.
void spawn(double x, double y, double id);
// spawn_boss(x, y, id): the boss of a catalogue id.
void spawn_boss(double x, double y, double id);
// get_random_item_from_pool("arcade"): an item drawn out of the run's arcade pool (and out of every pool).
double arcade_item();
// create_effect(self, x, y, the pedestal's start burst, 0.5).
void start_effect(const eng::Instance& self, double x, double y);

// The reward pedestal's ID = id, on every instance of the pedestal type (obj_Cofre_Arcade or
// obj_Cofre_BossRush); an item still lying there is replaced.
void set_reward(eng::ObjIndex pedestal, double id);
// The reward on offer on the first pedestal of that type: -1 for none, or when no pedestal exists.
double reward(eng::ObjIndex pedestal);

// objMurkmawCrown: whether one lies in the room, and making one at (x, y).
bool crown_exists();
void create_crown(double x, double y);

// network_is_online(), network_is_host(), and pack_send_multi(header, key, value, ...).
bool network_is_online();
bool network_is_host();
using MessageFields = std::vector<std::pair<std::string, eng::Value>>;
void pack_send_multi(const std::string& header, const MessageFields& fields);

// Adverts are enabled (global.NO_ANUNCIOS 0) and the player has not turned them off (global.Ads_Active 1).
bool ads_on();
// Shows the interstitial placement "ingameAd" when it is ready.
void show_ingame_ad();

// The calls behind the links whose owners are not in the build yet; tests read and set them.
struct StandIns {
    std::vector<double> rewards;  // every reward item set, in order
    int crowns = 0;               // crowns asked for
    bool crown_lying = false;     // a crown asked for while its type is not in the game: it lies there
    std::vector<std::pair<std::string, MessageFields>> sent;
    int ads_shown = 0;  // interstitials asked for (the service is not in this build)
};
StandIns& stand_ins();

}  // namespace game::arena_link
