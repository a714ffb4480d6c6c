// The hero of a run. One instance stands in room_RunStart (placed there, never made by code) and lives
// through every room of the run; its destruction ends the run.
//
// Health is counted in half hearts; times are frames; speeds are pixels per frame. The item code, the
// character set-up and the floor code reach the fields on the player itself (game::player()); the look, keys,
// bombs and attack flags come from CharacterPerformer (shared with the character-select preview) and
// controlledBy from GamepadOwner; every other field is declared here.
//
// Events, as the rest of the game relies on them:
//   create       the set-up of a new run (defaults, challenge, difficulty, character, pet, starting items)
//   step         the per-frame upkeep, movement and keyboard fire, in a fixed order with early ends
//   alarmEvent   the timers: 0 fire cooldown, 2 hurt flash, 3 invulnerability, 4 item pose, 5/6 volleys,
//                8 blink, 9 laser beam, 10 scream bursts, 11 the pet's charge
//   destroy      the end of the run (discovered items, unlocks, the end fade, the snapshot after a death)
//   roomStart    per-room resets and the companions that must stand beside the player
//   draw         the body and its poses, the item pose, wings, the orbiting item friends and their bite
//   userEvent    0-3 FireUp/FireDown/FireLeft/FireRight, 4 TakeOneDamage, 9 OnHurt, 10 OnRunEnd
//   keyPressed   space uses the active item, E drops a bomb
//   collisions   hazards and enemies through the damage rule (player_damage_collisions), the six kinds a
//                guest reports, the time-stop burst, a guest's enemy copies; they fire paused or not, the
//                rules test the pause themselves
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/gfx/colour.hpp"
#include "frontend/frontend_fields.hpp"
#include "player/gamepad.hpp"
#include "player/parent_Jugador.hpp"

namespace game {

// The four fire directions, in the order of the fire events (user events 0 to 3).
enum class FireDir { Up = 0, Down = 1, Left = 2, Right = 3 };

// The items whose per-frame tests read the player's cache of item flags.
constexpr std::array<int, 24> kCachedItems = {7,   12,  33,  69,  93,  96,  122, 144, 195, 240, 298, 302,
                                              321, 325, 330, 331, 332, 334, 340, 347, 348, 349, 500, 501};

class obj_Jugador : public parent_Jugador, public CharacterPerformer, public GamepadOwner {
public:
    TOWER_OBJECT(obj_Jugador)

    // User events used as methods.
    static constexpr int kFireUp = 0, kFireDown = 1, kFireLeft = 2, kFireRight = 3, kTakeOneDamage = 4,
                         kOnHurt = 9, kOnRunEnd = 10;
    // Timer slots.
    static constexpr int kAlarmCooldown = 0, kAlarmFlash = 2, kAlarmInvulnerable = 3, kAlarmPose = 4,
                         kAlarmVolleyPacing = 5, kAlarmVolley = 6, kAlarmBlink = 8, kAlarmLaser = 9,
                         kAlarmScream = 10, kAlarmPetCharge = 11;
    static constexpr int kWhite = eng::c_white;

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void destroy() override;
    void roomStart() override;
    void draw() override;
    void userEvent(int n) override;
    void keyPressed(int vk) override;
    void fields(eng::Archive& a) override;

    // ---- collision events (by object index: partners not in the game yet come alive with their types) ----
    // A hazard or an enemy: the damage rule by its kind.
    void onHazard(eng::Instance& h);
    // One of the six hazards that carry a network id: a guest reports it to the host, then the damage rule.
    void onReportedHazard(eng::Instance& h);
    // The time-stop burst: paralysis, whatever the window.
    void onClockStop(eng::Instance& burst);
    // A guest's copy of a host enemy: repelled, or reported to the host.
    void onEnemyCopy(eng::Instance& copy);

    // ---- operations other code performs as the player ----
    void FireUp() { fire(FireDir::Up); }
    void FireDown() { fire(FireDir::Down); }
    void FireLeft() { fire(FireDir::Left); }
    void FireRight() { fire(FireDir::Right); }
    void fire(FireDir d);
    // Several fire operations in a row, as one caller performs them; stops if one ends the player.
    void fire_all(std::initializer_list<FireDir> dirs);
    static FireDir opposite(FireDir d);
    // The fire operation of a direction code: 1 right, 2 left, 3 up, 4 down (facing and burst codes).
    void fire_by_code(double code);
    void UseActiveItem();
    // Asks player_has_item again for every cached flag.
    void refresh_item_cache();
    // The death test's condition: no red health and an empty special-heart stack.
    bool dead() const;
    bool special_hearts_empty() const;
    // Whether the controls card lies on the floor of this room: the tower's first room, outside the
    // arcade and the boss rush.
    bool shows_controls_card() const;
    // The floor's depth, at which the controls card is drawn: over the floor tiles, under everything that
    // lies on the floor, stands or flies.
    static constexpr double kControlsCardDepth = 990;
    // Whether timer n runs.
    bool timer_running(int n) const { return alarm[size_t(n)] > 0; }
    // The cached flag of one of kCachedItems (false for any other id).
    bool cached(int item) const;

    // ---- health and defence, in half hearts ----
    double HP = 6, HP_Max = 6;
    double Lives = 0;
    double Delay_Invencibilidad = 90;
    double Bonus_Phantom_Shield_Activo = 0;
    double Bonus_Sacrificio = 4;
    double paralisis = -1;
    // The special-heart stack: kinds, the halves each holds, the index of the top slot.
    std::vector<double> HP_Extra{-1};
    std::vector<double> HP_Extra_Q{0};
    double HP_Extra_S = 0;

    // ---- attack ----
    double Fuerza = 2;
    double Cadencia_Disparo = 4.5;
    double Caida_Disparo = 20;
    double Knockback = 0.5;
    double Bullet_Size = 1;
    double Penetracion_Disparo = 0;
    double Tipo_Municion = 44;  // object index of the standard shot: 44 plain, 47 laser
    double Velocidad_Disparo = 2.5;
    double Fuerza_Temporal = 0, temp_Fuerza = 0, temp_Cadencia_Disparo = 0, temp_Strike = 0;
    double Disparo_Move = -1;
    double rage = 0;
    double player_has_shot = 0;
    double bulletShootAnimation = 0;
    double Laser_Direction = -1;
    double Rafaga = 0;
    double Cantidad_Disparos = 0;
    double Bonus_100Punch = 0;
    double Bonus_Static_Shoot = 0;
    double bullet_hell = 0, bullet_hell_bullets = 0, bullet_hell_bullets_total = 0, bullet_hell_direction = 0;
    double volley_pending = 0;  // 1 from the arming of the volley timer until its handler has run

    // ---- movement and position ----
    double Velocidad_H_Max = 1.35, Velocidad_V_Max = 1.35;
    double Flying = 0;
    double sprWings = -1;  // the wing sprite drawn while flying; the player sets its default wings
    double Velocidad_H = 0, Velocidad_V = 0;
    double Aceleracion_H = 0.5, Aceleracion_V = 0.5;
    double Fuerza_Rozamiento = 0.5;
    double Bonus_HoverBoots = 0;
    double image_Direction = 0;  // 1 right, 2 left, 3 up, 4 down; 0 before the first move
    double wings_index = 0;
    double recolocate = -1;
    double xRStart = 0, yRStart = 0;
    double tecla_Arriba = 87, tecla_Izquierda = 65, tecla_Abajo = 83, tecla_Derecha = 68;
    double tecla_Disparo_Arriba = 38, tecla_Disparo_Abajo = 40, tecla_Disparo_Izquierda = 37,
           tecla_Disparo_Derecha = 39;

    // ---- items, pickups and companions ----
    double Bonus_Magic_Shield = 0;
    double Bonus_Spike_Damage = 0;
    double Bonus_HP_Leech = 0, Bonus_HP_Leech_Max = 0;
    double Bonus_Firewalker = 0;
    double Bonus_Friend_Cthulhu = 0, Bonus_Friend_Blue_Cthulhu = 0, Bonus_Friend_Green_Cthulhu = 0,
           Bonus_Friend_Yellow_Cthulhu = 0, Bonus_Friend_Gold_Cthulhu = 0;
    // Orbiting item friends: item ids and their icons, element 0 a -1 marker, entries from element 1.
    std::vector<double> Friends{-1}, FriendsSPR{-1};
    // Absorbed active items; element 0 holding -1 means none yet.
    std::vector<double> AbsorbedItems{-1};
    // The active item's charge and the charge it needs.
    double Cargas = 999, Cargas_Max = 999;
    double Rockets = 0;                         // homing rockets owned, 0 to 7
    double Show_Item_ID = -1, ShowItemID = -1;  // the banner above the head and its cached icon
    double bosskey = 0;  // 1 while the floor's boss key is held; every floor advance drops it
    double Friends_R = 0;
    double Bonus_Odd_Mushroom = -1;
    double Bonus_Mob_Doctor_Q = 0, Bonus_Mob_Thief_Q = 0;
    double Bonus_TensionRelax_t = 0;
    double deodorant_counter = 0;
    double Pray = 0;
    double crownTaken = 0;

    // ---- progress and run control ----
    double Level = 1, Experience = 0, ExperienceMax = 100, stats = 0;
    double runTime = 0;  // frames of this run, mirrored into global.Tiempo_Juego every frame
    double Experience2 = 0;
    double Guardado_Seguridad = 0;
    double doubletap = -1;
    double Tiempo_Anuncio = 0, Tiempo_Objetivo = 0;
    double lang29 = -1;
    double flashColor = kWhite;

    // ---- pet ----
    double myPet = -1;
    double Pet_Bonus_LittleSlime = 0, Pet_Bonus_MageSlime = 0, Pet_Bonus_WizardSlime = 0,
           Pet_Bonus_SkullSlime = 0, Pet_Bonus_Bat = 0, Pet_Bonus_Medusa = 0, Pet_Bonus_MiniMedusa = 0,
           Pet_Bonus_Snake = 0, Pet_Bonus_Spider = 0, Pet_Bonus_Mitosis = 0, Pet_Bonus_Minitosis = 0,
           Pet_Bonus_Tomahawk = 0, Pet_Bonus_Hardmahawk = 0, Pet_Bonus_Summoner = 0, Pet_Bonus_ChainSlime = 0,
           Pet_Bonus_ThiefSlime = 0, Pet_Bonus_Boss_OrangeSlime = 0, Pet_Bonus_Boss_RedSlime = 0,
           Pet_Bonus_Boss_BlackSlime = 0, Pet_Bonus_Boss_YellowSlime = 0, Pet_Bonus_Boss_WhiteSlime = 0,
           Pet_Bonus_Boss_AquaSlime = 0, Pet_Bonus_Boss_GlowSlime = 0, Pet_Bonus_Boss_ShadowSlime = 0,
           Pet_Bonus_Boss_Gigadusa = 0, Pet_Bonus_Boss_GreenGigadusa = 0, Pet_Bonus_Boss_MadSlime = 0,
           Pet_Bonus_Boss_TheGreatPapasa = 0, Pet_Bonus_Boss_Creep = 0, Pet_Bonus_Murkmaw = 0,
           Pet_Bonus_BlockMonster = 0, Pet_Bonus_PotMonster = 0, Pet_Bonus_RatSlime = 0;
    double Pet_Bonus_Murkmaw_Counter = 0;

    // ---- the item-flag cache: player_item_<id> for each id of kCachedItems, in that order ----
    std::array<double, kCachedItems.size()> player_item{};
    double player_item_count = 0, player_item_count_max = 90;

private:
    // The room's drawing layer that paints the controls card on the floor (made when the card shows in a
    // room that has none yet; the room change discards it).
    int controls_card_layer_ = 0;
    void keep_controls_card();
    // Set-up steps.
    void set_pet_bonuses(int pet);
    void give_starting_items(const std::vector<double>& character_items, bool character_list);
    // Step pieces (the numbers are the step's order).
    void settle();
    void animation_speed();
    void upkeep_items_and_pets();
    bool move_and_fire();  // false when the step ends in the keyboard fire
    void move();
    bool keyboard_fire();
    void death_test();
    void revive();
    void door_placement();
    void rainbow_frenzy();
    void deodorant();
    void keep_companions();
    void tap_to_bomb();
    void autosave();
    // The fire chain's standard shot.
    void standard_shot(FireDir d);
    // Drawing pieces.
    void draw_shadow_and_wings(bool in_front);
    void draw_item_friends();
    void pick_shooting_pose();
    double draw_scale() const;
};

// The one local player, or null.
obj_Jugador* player();

}  // namespace game
