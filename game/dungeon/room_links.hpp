// What the room set-up, the doors and the transitions reach outside the floor code: the player's health,
// keys and pet, the enemy and boss makers, the chests, the speech box, the HUD's shake offsets and the
// developer overlay. Every such access goes through this one file, so that the owner of each real thing
// replaces one body here.
#pragma once
#include <string>
#include <vector>

namespace eng {
class Instance;
}

namespace game {

struct PlayerItemFields;
struct CharacterPerformer;
struct PlayerFloorFields;

namespace room_link {

// The single player obj_Jugador with the field groups it carries (each null when its type lacks it).
struct RoomPlayer {
    eng::Instance* body = nullptr;
    PlayerItemFields* items = nullptr;        // HP, HP_Max, Delay_Invencibilidad
    CharacterPerformer* performer = nullptr;  // keys
    PlayerFloorFields* floor = nullptr;       // bosskey
    explicit operator bool() const { return body != nullptr; }
};
RoomPlayer player();
// The player's timers the room set-up reads and sets.
constexpr int kPlayerHurtFlashAlarm = 2;
constexpr int kPlayerInvulnerableAlarm = 3;
// The player's OnHurt (its user event 9): the side effects of a hit taken.
void player_on_hurt(eng::Instance& player);

// The damage of touching spikes, dealt to the player by a door's spike trap (the trap is what the player
// is knocked away from).
void player_spike_hit(eng::Instance& player, eng::Instance& trap);

// player_has_item(id) and player_has_pet(id) (the active pet obj_Jugador.myPet equals id).
bool player_has_item(double id);
bool player_has_pet(double id);

// spawn(x, y, enemy id): the enemy of the catalogue id, answered so its set-up can go on; null when none.
eng::Instance* spawn(double x, double y, double id);
// mob_become_champion(), performed as the freshly spawned enemy.
void mob_become_champion(eng::Instance& enemy);
// The spawned enemy's bonus_marked = 1: its death drop always succeeds and comes three times.
void mark_enemy(eng::Instance& enemy);

// get_boss(id, BOSS_OBJECT): the boss object type of a catalogue id, -1 for an id without one.
double boss_object(double id);
// spawn_boss(x, y, id): the boss of that id, made while the floor's boss id names it.
void spawn_boss(double x, double y, double id);

// create_chest(x, y, kind key): the small chest of that kind ("mini", "blue", "gold", "experience",
// "keys", "bombs").
void create_chest(double x, double y, const std::string& kind);
// create_chest_big(x, y, item): an item chest obj_Cofre_General holding the item, answered.
eng::Instance* create_chest_big(double x, double y, double item);
// The item chest's ID and locked flag, on a chest made by kind 158.
void set_item_chest(eng::Instance& chest, double id, double locked);

// create_textbox(x, y, text): the speech box, drawn at `depth`.
void create_textbox(double x, double y, const std::string& text, double depth);
// lang(id).
std::string lang(double id);

// control_Debugger.actual_map_id = id, when the developer overlay exists.
void report_layout(double id);

// The HUD's shake of the key counter (lockedsx, lockedsy) and of the boss-key icon (lockedbsx, lockedbsy):
// each pair becomes 3 while its horizontal value is at most 0.
void shake_key_counter();
void shake_boss_key_icon();

// The values and calls behind the links whose owners are not in the build yet; tests set and read them.
struct StandIns {
    std::vector<std::string> calls;  // "spawn_boss 4 310 165", "chest gold 264 120" and the like, in order
};
StandIns& stand_ins();

}  // namespace room_link
}  // namespace game
