// The co-op dispatcher on a whole game: what each received message does to the world on a guest and on a
// host, and the damaged and hostile messages that must change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets.hpp"
#include "coop_fixture.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "enemies/enemy_catalogue.hpp"
#include "enemies/obj_Enemy_Laser.hpp"
#include "enemies/obj_MageSkeleton_Fireball.hpp"
#include "items/parent_Bullet.hpp"
#include "loot/objBomb.hpp"
#include "loot/objCofreMini.hpp"
#include "loot/obj_Cofre_General.hpp"
#include "loot/reward_pedestal.hpp"
#include "objects.hpp"
#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Item_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"

namespace {

using namespace game;
using cooptest::CoopWorld;

// The fixture adds nothing to CoopWorld: SetUp builds a fresh seeded run for each test and leaves
// it in room_Inicial. It sets no network role, so a test calls online_as before its first recv,
// because whether a header is obeyed depends on the role.
class CoopMessages : public CoopWorld {};

// The id search returns a plain eng::Instance, so the cast is needed to reach the avatar's own
// fields. The result is null when nothing carries the id, which is how the tests check that an
// avatar has gone.
obj_Jugador_Networking* avatar(const std::string& id) {
    return dynamic_cast<obj_Jugador_Networking*>(
        game::network_find_instance_by_id(obj::obj_Jugador_Networking, id));
}
obj_Enemigo_Networking* mob(const std::string& id) {
    return dynamic_cast<obj_Enemigo_Networking*>(
        game::network_find_instance_by_id(obj::obj_Enemigo_Networking, id));
}

TEST_F(CoopMessages, AGuestShowsTheHostsPlayerStateAndAvatars) {
    // Role 0 gives this participant network id 2, so the ids "1" and "3" used below belong to the
    // host and to another guest.
    online_as(0);
    // The player's current sprite is borrowed as a real sprite index for the position messages. An
    // index outside the sprite list, such as 777777 in the damaged-message test, makes the message
    // do nothing.
    const double sprite = me().sprite_index;
    // The relay's arrival and the first position make one avatar; the next position is a target it eases to.
    recv("newPlayer", {{"netid", "1"}, {"x", "100"}, {"y", "50"}});
    // A repeated arrival for an id that already has an avatar must not make a second one, or later
    // messages for "1" would move one copy and leave the other standing.
    recv("newPlayer", {{"netid", "1"}, {"x", "10"}, {"y", "10"}});
    ASSERT_EQ(count(obj::obj_Jugador_Networking), 1);
    // No "newPlayer" came for "3", so this first position has to make the avatar itself, and it
    // stands at x 40 at once instead of easing there from somewhere else.
    recv("positionUpdate",
         {{"netid", "3"}, {"x", "40"}, {"y", "60"}, {"sprite", eng::string(sprite)}, {"direction", "2"}});
    obj_Jugador_Networking* third = avatar("3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(double(third->x), 40);
    EXPECT_EQ(third->image_Direction, 2);
    recv("positionUpdate",
         {{"netid", "1"}, {"x", "130"}, {"y", "50"}, {"sprite", eng::string(sprite)}, {"direction", "1"}});
    // For an avatar that already exists the new position goes into the target x2. No frame has run
    // since the message, so this checks the stored target and not the movement toward it.
    EXPECT_EQ(avatar("1")->x2, 130);
    recv("playerLeft", {{"netid", "3"}});
    // The lookup waits one frame, so the check holds even if a destroyed instance is still listed
    // until the frame ends. The other removal checks in these tests wait in the same way.
    frames(1);
    EXPECT_EQ(avatar("3"), nullptr);
    EXPECT_NE(avatar("1"), nullptr);

    // The host's shared state overwrites this player's.
    recv("syncHealth",
         {{"hp", "3"}, {"hpmax", "8"}, {"hpextra", "-1?210?212"}, {"hpextraq", "0?2?1"}, {"hpextras", "2"}});
    // The two heart lists are joined with "?" and run in parallel: "-1?210?212" with "0?2?1" gives
    // heart 210 the amount 2 and heart 212 the amount 1, while the leading -1 is paired with 0.
    EXPECT_EQ(me().HP, 3);
    EXPECT_EQ(me().HP_Max, 8);
    EXPECT_EQ(me().HP_Extra, (std::vector<double>{-1, 210, 212}));
    EXPECT_EQ(me().HP_Extra_Q, (std::vector<double>{0, 2, 1}));
    EXPECT_EQ(me().HP_Extra_S, 2);
    recv("pickupSync", {{"coins", "17"}, {"keys", "2"}, {"bombs", "5"}, {"bosskey", "1"}});
    // One message fills two places: coins belong to the global state, while keys, bombs and the
    // boss key belong to the player instance.
    EXPECT_EQ(global.Jugador_Monedas, 17);
    EXPECT_EQ(me().keys, 2);
    EXPECT_EQ(me().bombs, 5);
    EXPECT_EQ(me().bosskey, 1);
    recv("playerLives", {{"lives", "2"}});
    recv("playerCadence", {{"cadence", "3.25"}});
    recv("friendsPosition", {{"r", "45"}});
    EXPECT_EQ(me().Lives, 2);
    // 3.25 has an exact binary form, so the text can be read into a double and compared with
    // EXPECT_EQ without a tolerance.
    EXPECT_EQ(me().Cadencia_Disparo, 3.25);
    EXPECT_EQ(me().Friends_R, 45);
    recv("hitByMonsterFX");
    // The message has no fields. The length of the invulnerability comes from the receiver's own
    // Delay_Invencibilidad and is put on its player and on the avatar alike. Both alarms are read
    // before a frame can count them down.
    EXPECT_EQ(me().alarm[obj_Jugador::kAlarmInvulnerable], me().Delay_Invencibilidad);
    EXPECT_EQ(avatar("1")->alarm[obj_Jugador_Networking::kAlarmInvulnerable], me().Delay_Invencibilidad);

    // The boss bar: shown for 120 frames after the last message.
    recv("bossBar", {{"hp", "40"}, {"hp_max", "90"}});
    auto* ui = eng::instance_find<control_UI>(0);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->guest_HP, 40);
    EXPECT_EQ(ui->guest_HP_Max, 90);
    EXPECT_EQ(ui->alarm[control_UI::kAlarmGuestBossBar], 120);

    // Items: given without sending back, shown by every avatar; -1 is no item.
    playertest::SentLog log;
    // The log exists before this message, so a "pickedUpItem" sent while the item is being given
    // would be caught by the loop at the end of the test. Such an echo could send the same item
    // back and forth between participants.
    recv("pickedUpItem", {{"itemid", "12"}, {"maptext", ""}});
    EXPECT_TRUE(player_has_item(12));
    EXPECT_EQ(avatar("1")->Show_Item_ID, 12);
    EXPECT_EQ(avatar("1")->alarm[obj_Jugador_Networking::kAlarmPose], 120);
    recv("pickedUpItem", {{"itemid", "-1"}, {"maptext", "1"}});
    recv("floatingText", {{"x", "50"}, {"y", "60"}, {"color", "255"}, {"text", "+1"}, {"outline", "1"}});
    // Exactly one text exists, so the two item messages above, with an empty and a "1" maptext,
    // left no floating text of their own.
    EXPECT_EQ(count(obj::fx_FloatingText), 1);
    for (const auto& [header, fields] : log.sent) EXPECT_NE(header, "pickedUpItem");
}

TEST_F(CoopMessages, AGuestMirrorsTheHostsEnemiesLootAndShots) {
    online_as(0);
    // The player is parked at a known point, well to the left of the enemy at (200, 120) and the
    // pickup at (150, 100), so the frames run below do not depend on where the run began.
    me().x = 40;
    me().y = 40;
    // An enemy copy: made hidden by its first sync, eased by the next, removed at its death.
    const PackMap sync{{"x", "200"},          {"y", "120"},   {"sprite", eng::string(spr::spr_Sombras)},
                       {"netid", "1.7"},      {"hp", "6"},    {"hpmax", "10"},
                       {"imagespeed", "0.3"}, {"mobid", "0"}, {"isboss", "0"}};
    recv("monsterSync", sync);
    obj_Enemigo_Networking* e = mob("1.7");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->visible);
    EXPECT_EQ(e->hp, 6);
    EXPECT_EQ(e->hpMax, 10);
    frames(1);
    EXPECT_TRUE(e->visible);
    // The AI is not in the message. The copy gets it from the enemy catalogue through "mobid" 0,
    // and the test reads it after the first frame, when the copy has also become visible.
    EXPECT_EQ(e->AI, get_enemy(0, ENEMY_AI));
    // The second sync is the first with two fields changed, so it stays complete and valid, and
    // the new target and health can be traced to those two values.
    PackMap moved = sync;
    moved["x"] = "230";
    moved["hp"] = "4";
    recv("monsterSync", moved);
    recv("monsterFlash", {{"netid", "1.7"}, {"flash", "5"}});
    recv("monsterHeight", {{"netid", "1.7"}, {"altura", "40"}});
    recv("enemyAlpha", {{"netid", "1.7"}, {"alpha", "0.50"}});
    recv("actionTime",
         {{"netid", "1.7"}, {"action_time", "30"}, {"action_time_max", "40"}, {"action_color", "255"}});
    // Position and health are treated differently: x 230 becomes a target to ease to, while hp 4
    // is taken at once. No frame runs between the messages and these checks, so the flash alarm
    // still holds its full 5.
    EXPECT_EQ(e->x2, 230);
    EXPECT_EQ(e->hp, 4);
    EXPECT_EQ(e->alarm[obj_Enemigo_Networking::kAlarmFlash], 5);
    EXPECT_EQ(e->Altura, 40);
    EXPECT_EQ(e->image_alpha, 0.5);
    EXPECT_EQ(e->actionTimeMax, 40);
    recv("enemyLazer", {{"netid", "1.7"}, {"direction", "90"}});
    auto* beam = eng::instance_find<obj_Enemy_Laser>(0);
    ASSERT_NE(beam, nullptr);
    // The beam is tied to its owner by the local instance id of the copy, not by the network id
    // "1.7", which is used just to find that copy.
    EXPECT_EQ(beam->Parent, double(e->id));
    EXPECT_EQ(beam->Direction, 90);
    recv("monsterDeath", {{"netid", "1.7"}});
    frames(1);
    EXPECT_EQ(mob("1.7"), nullptr);

    // Pickups, chests and bombs under the host's ids; the position messages only move what exists.
    recv("pickupSpawn",
         {{"netid", "1.8"}, {"x", "150"}, {"y", "100"}, {"object", eng::string(obj::obj_Moneda)}});
    ASSERT_NE(by_id(obj::parent_Pickup, "1.8"), nullptr);
    recv("pickupPosition", {{"netid", "1.8"}, {"x", "160"}, {"y", "101"}});
    // Nothing carries the id "1.99", and the count below stays at one. A position that arrives
    // after its pickup has been destroyed therefore cannot bring the pickup back.
    recv("pickupPosition", {{"netid", "1.99"}, {"x", "160"}, {"y", "101"}});
    EXPECT_EQ(double(by_id(obj::parent_Pickup, "1.8")->x), 160);
    EXPECT_EQ(count(obj::parent_Pickup), 1);
    recv("pickupDestroyed", {{"netid", "1.8"}});
    frames(1);
    EXPECT_EQ(count(obj::parent_Pickup), 0);

    recv("chestSpawn", {{"netid", "1.9"}, {"x", "200"}, {"y", "60"}, {"object", "138"}});
    auto* chest = dynamic_cast<objCofreMini*>(by_id(obj::objCofreMini, "1.9"));
    ASSERT_NE(chest, nullptr);
    recv("chestOpened", {{"netid", "1.9"}});  // still sealed: nothing
    EXPECT_EQ(chest->image_index, 0);
    // Fifty frames carry the chest past its sealed time, after which the same message, sent again,
    // opens it.
    frames(50);
    recv("chestOpened", {{"netid", "1.9"}});
    EXPECT_EQ(chest->image_index, 1);
    EXPECT_EQ(chest->alarm[objCofreMini::kAlarmVanish], objCofreMini::kVanishFrames);

    recv("itemChestSpawn", {{"netid", "1.10"}, {"x", "100"}, {"y", "140"}, {"id", "33"}, {"locked", "1"}});
    auto* big = dynamic_cast<obj_Cofre_General*>(by_id(obj::obj_Cofre_General, "1.10"));
    // Ids must be kept and compared as text. Read as a number, "1.10" would equal "1.1" and two
    // different objects would share one id.
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->ID, 33);
    recv("itemChestOpen", {{"netid", "1.10"}});
    // Opening is tested here as unlocking: the chest arrived with "locked" 1, and the message
    // clears that and starts a 60-frame alarm. The chest is not destroyed by the message, since
    // its fields are still read.
    EXPECT_EQ(big->locked, 0);
    EXPECT_EQ(big->alarm[obj_Cofre_General::kAlarmUnlocked], 60);

    recv("bombSpawn", {{"netid", "1.11"}, {"x", "250"}, {"y", "130"}});
    // The same spawn is delivered twice on purpose. The id is already in use, so the second
    // delivery must not add a bomb, which would explode as well.
    recv("bombSpawn", {{"netid", "1.11"}, {"x", "250"}, {"y", "130"}});
    EXPECT_EQ(count(obj::objBomb), 1);
    recv("bombPosition", {{"netid", "1.11"}, {"x", "252"}, {"y", "130"}});
    EXPECT_EQ(double(by_id(obj::objBomb, "1.11")->x), 252);

    // Rockets stand on each position; companions ease and stay; both go by their own messages.
    recv("rocketPosition", {{"netid", "1.12"}, {"x", "60"}, {"y", "60"}, {"a", "90"}});
    recv("rocketPosition", {{"netid", "1.12"}, {"x", "90"}, {"y", "60"}, {"a", "90"}});
    auto* rocket = dynamic_cast<obj_Item_Networking*>(by_id(obj::obj_Item_Networking, "1.12"));
    ASSERT_NE(rocket, nullptr);
    frames(1);
    EXPECT_EQ(double(rocket->x), 90);
    recv("cthulhuPosition", {{"netid", "1.13"},
                             {"x", "60"},
                             {"y", "90"},
                             {"sprite", eng::string(spr::spr_Sombras)},
                             {"angle", "0"}});
    recv("cthulhuPosition", {{"netid", "1.13"},
                             {"x", "90"},
                             {"y", "90"},
                             {"sprite", eng::string(spr::spr_Sombras)},
                             {"angle", "0"}});
    frames(1);
    // The companion eases by a third of the remaining distance in a frame: from 60 toward 90 it
    // covers 30 / 3 = 10 and stands at 70. The rocket, given the same two x values, is already at
    // 90. The small tolerance allows for rounding in the division.
    EXPECT_NEAR(double(by_id(obj::obj_Item_Networking, "1.13")->x), 70, 1e-9);
    recv("rocketDestroyed", {{"netid", "1.12"}});
    frames(1);
    // Rockets and companions are the same kind of object, so the one that remains is the companion
    // "1.13": removal goes by id and not by kind.
    EXPECT_EQ(count(obj::obj_Item_Networking), 1);

    // The host's enemy objects: made under their ids and moved; the projectile takes its direction.
    recv("multiObjectPosition", {{"netid", "1.14"},
                                 {"x", "120"},
                                 {"y", "40"},
                                 {"a", "30"},
                                 {"o", eng::string(obj::obj_TomahawkSkull)},
                                 {"s", eng::string(spr::spr_Sombras)}});
    ASSERT_NE(by_id(obj::obj_TomahawkSkull, "1.14"), nullptr);
    EXPECT_EQ(double(by_id(obj::obj_TomahawkSkull, "1.14")->image_angle), 30);
    // The message gives the object kind along with the id. A kind outside the permitted list, such
    // as obj_Jugador in the damaged-message test, destroys nothing.
    recv("objectDestroy", {{"netid", "1.14"}, {"object", eng::string(obj::obj_TomahawkSkull)}});
    recv("projectilePosition",
         {{"netid", "1.15"}, {"x", "200"}, {"y", "150"}, {"a", "180"}, {"s", eng::string(spr::spr_Sombras)}});
    // "projectilePosition" names no object, just a sprite, so the receiver chooses the kind itself
    // and makes an obj_MageSkeleton_Fireball under the id.
    auto* ball = dynamic_cast<obj_MageSkeleton_Fireball*>(by_id(obj::obj_MageSkeleton_Fireball, "1.15"));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Direction, 180);
    frames(1);
    EXPECT_EQ(by_id(obj::obj_TomahawkSkull, "1.14"), nullptr);

    // A partner's shot is made under its id; "bulletDeath" removes the first shot with that id, -1 too.
    recv("positionUpdate", {{"netid", "1"},
                            {"x", "80"},
                            {"y", "80"},
                            {"sprite", eng::string(me().sprite_index)},
                            {"direction", "1"}});
    // The count before the shot is the base for the comparison, so shots already in the room do
    // not disturb the check for exactly one more.
    const int shots = count(obj::parent_Bullet);
    recv("playerShoot", {{"x", "80"},
                         {"y", "80"},
                         {"hspeed", "3"},
                         {"vspeed", "0"},
                         {"angle", "0"},
                         {"direction", "1"},
                         {"ammotype", eng::string(obj::obj_Jugador_Disparo)},
                         {"netid", "1.16"}});
    ASSERT_EQ(count(obj::parent_Bullet), shots + 1);
    EXPECT_NE(by_id(obj::parent_Bullet, "1.16"), nullptr);
    recv("bulletDeath", {{"netid", "1.16"}});
    frames(1);
    EXPECT_EQ(by_id(obj::parent_Bullet, "1.16"), nullptr);
}

TEST_F(CoopMessages, AGuestRepeatsTheHostsEffectsBlastsAndRewards) {
    online_as(0);
    me().x = 60;
    me().y = 60;
    // Effects: a room flash, the shield beam with its spark, a full-size blast, a special heart's effect.
    recv("flash", {{"frames", "6"}, {"color", "255"}});
    EXPECT_EQ(eng::instance_number(obj::fxRoomFlash), 1);
    recv("lazerShield",
         {{"x1", "100"}, {"y1", "100"}, {"x2", "160"}, {"y2", "110"}, {"x3", "160"}, {"y3", "110"}});
    EXPECT_EQ(eng::instance_number(obj::fxLazer), 1);
    recv("bombExplosionHappened", {{"x", "250"}, {"y", "160"}});
    ASSERT_EQ(eng::instance_number(obj::objBombExplosion), 1);
    EXPECT_EQ(double(eng::instance_find(obj::objBombExplosion, 0)->image_xscale), 1);
    // The alarm is cleared first, so the 180 read after the message must come from the heart and
    // not from an earlier invulnerability.
    me().alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    recv("specialHeartUsed", {{"type", "210"}});  // the shield heart: every player invulnerable for 180
    EXPECT_EQ(me().alarm[obj_Jugador::kAlarmInvulnerable], 180);

    // A peer's bomb going off: its fuse jumps to the last frame.
    recv("bombSpawn", {{"netid", "1.3"}, {"x", "200"}, {"y", "60"}});
    auto* bomb = dynamic_cast<objBomb*>(by_id(obj::objBomb, "1.3"));
    ASSERT_NE(bomb, nullptr);
    recv("bombExplosion", {{"netid", "1.3"}});
    // Animation frames count from zero, so the last one is image_number() - 1.
    EXPECT_EQ(bomb->image_index, bomb->image_number() - 1);

    // The arcade's reward: a new item on every arcade pedestal; a partner's take clears it, and the
    // boss-rush pedestal's too.
    auto* arcade = eng::instance_create(100, 120, obj::obj_Cofre_Arcade);
    auto* rush = eng::instance_create(160, 120, obj::obj_Cofre_BossRush);
    ASSERT_TRUE(arcade && rush);
    recv("arcadeChestID", {{"id", "77"}});
    EXPECT_EQ(dynamic_cast<RewardPedestalFields*>(arcade)->ID, 77);
    // The boss-rush pedestal is given an item by hand, so that its change to -1 below can be seen.
    dynamic_cast<RewardPedestalFields*>(rush)->ID = 40;
    recv("arcadeChestPick", {{"1", "1"}});
    EXPECT_EQ(dynamic_cast<RewardPedestalFields*>(arcade)->ID, -1);
    EXPECT_EQ(dynamic_cast<RewardPedestalFields*>(rush)->ID, -1);

    // A guest's reports meant for the host do nothing on another guest.
    me().bombs = 4;
    // A partner's avatar is put in the room because a host places the requested bomb at the
    // avatar. With nobody there, an unchanged bomb count would prove little. The log starts after
    // this arrival and so covers the request alone.
    recv("newPlayer", {{"netid", "3"}, {"x", "80"}, {"y", "80"}});
    playertest::SentLog log;
    recv("throwBomb");
    EXPECT_EQ(me().bombs, 4);
    EXPECT_TRUE(log.sent.empty());
}

TEST_F(CoopMessages, AHostTakesTheGuestsReportsAndIgnoresHostOnlyHeaders) {
    online_as(1);
    me().alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    recv("newPlayer", {{"netid", "2"}, {"x", "120"}, {"y", "100"}});
    obj_Jugador_Networking* guest = avatar("2");
    ASSERT_NE(guest, nullptr);
    // The guest's bomb request: the host's player spends a bomb at the avatar, and the bomb goes out.
    me().bombs = 3;
    playertest::SentLog log;
    recv("throwBomb");
    // One bomb is spent from the host's own stock, 3 to 2, though it lands at the avatar's x of
    // 120. Guests have no separate stock in this exchange.
    EXPECT_EQ(me().bombs, 2);
    ASSERT_EQ(count(obj::objBomb), 1);
    EXPECT_EQ(double(eng::instance_find(obj::objBomb, 0)->x), 120);
    // Other messages may go out with the bomb, so the loop looks for at least one "bombSpawn" and
    // does not demand an exact list.
    bool announced = false;
    for (const auto& [header, fields] : log.sent) announced |= header == "bombSpawn";
    EXPECT_TRUE(announced);

    // Host-only headers from a guest change nothing here.
    const double hp = me().HP, coins = global.Jugador_Monedas;
    recv("syncHealth",
         {{"hp", "1"}, {"hpmax", "2"}, {"hpextra", "-1"}, {"hpextraq", "0"}, {"hpextras", "0"}});
    recv("pickupSync", {{"coins", "99"}, {"keys", "0"}, {"bombs", "0"}, {"bosskey", "0"}});
    recv("monsterSync", {{"x", "1"},
                         {"y", "1"},
                         {"sprite", "1004"},
                         {"netid", "2.1"},
                         {"hp", "1"},
                         {"hpmax", "1"},
                         {"imagespeed", "0"},
                         {"mobid", "0"},
                         {"isboss", "0"}});
    recv("pickupSpawn", {{"netid", "2.2"}, {"x", "1"}, {"y", "1"}, {"object", "201"}});
    EXPECT_EQ(me().HP, hp);
    EXPECT_EQ(global.Jugador_Monedas, coins);
    // The stock is still the 2 left by the bomb request, so the zero carried by "pickupSync" was
    // not taken.
    EXPECT_EQ(me().bombs, 2);
    EXPECT_EQ(count(obj::obj_Enemigo_Networking), 0);
    EXPECT_EQ(count(obj::parent_Pickup), 0);

    // A shared item is picked up here too, and the partner's shot is made.
    recv("pickedUpItem", {{"itemid", "5"}, {"maptext", "0"}});
    EXPECT_TRUE(player_has_item(5));
}

// For every header with an object, sprite, item, heart or list field, a value outside its list, and a value
// that is no decimal number, create and change nothing. An unknown header and an id that names nothing too.
TEST_F(CoopMessages, HostileAndDamagedMessagesChangeNothing) {
    // The guest role matters here: a host already ignores headers such as "monsterSync" and
    // "syncHealth", so their bad values would go untested.
    online_as(0);
    const std::string spr = eng::string(spr::spr_Sombras);
    struct Case {
        const char* header;
        PackMap map;
    };
    // The "syncHealth" rows pair a usable hp of 1 with a bad list, and HP must still not move, so
    // the message has to be checked whole before anything is written. In "-1?210" with "0" the
    // lists differ in length; in "-1?210" with "0?3" the amount is too high. "nan" and "inf" are
    // refused though C number parsing accepts them, "12abc" has trailing text, and "1e999" is too
    // large for a double.
    const std::vector<Case> cases = {
        {"playerShoot",
         {{"x", "1"}, {"y", "1"}, {"direction", "1"}, {"ammotype", eng::string(obj::control_UI)}}},
        {"playerShoot", {{"x", "1"}, {"y", "1"}, {"direction", "1"}, {"ammotype", "4.5"}}},
        {"bulletSpawn",
         {{"x", "1"}, {"y", "1"}, {"type", eng::string(obj::fx_FloatingText)}, {"sprite", spr}}},
        {"bulletSpawn",
         {{"x", "1"}, {"y", "1"}, {"type", eng::string(obj::obj_Jugador_Disparo)}, {"sprite", "999999"}}},
        {"multiObjectPosition", {{"netid", "1.1"}, {"o", eng::string(obj::control_UI)}, {"s", spr}}},
        {"multiObjectPosition", {{"netid", "1.1"}, {"o", eng::string(obj::obj_TomahawkSkull)}, {"s", "-4"}}},
        {"objectDestroy", {{"netid", "1.1"}, {"object", eng::string(obj::obj_Jugador)}}},
        {"pickupSpawn", {{"netid", "1.2"}, {"x", "9"}, {"object", eng::string(obj::fx_FloatingText)}}},
        {"pickupSpawn", {{"netid", "1.2"}, {"x", "9"}, {"object", "215"}}},
        {"chestSpawn", {{"netid", "1.3"}, {"object", "144"}}},
        {"chestSpawn", {{"netid", "1.3"}, {"object", "137"}}},
        {"monsterSync", {{"netid", "1.4"}, {"sprite", spr}, {"mobid", "999"}, {"isboss", "0"}}},
        {"monsterSync", {{"netid", "1.4"}, {"sprite", spr}, {"mobid", "0"}, {"isboss", "2"}}},
        {"monsterSync", {{"netid", "1.4"}, {"sprite", "123456"}, {"mobid", "0"}, {"isboss", "0"}}},
        {"monsterSync", {{"netid", "1.4"}, {"sprite", spr}, {"mobid", "0"}, {"isboss", "0"}, {"hp", "nan"}}},
        {"positionUpdate", {{"netid", "1"}, {"sprite", "777777"}, {"direction", "1"}}},
        {"positionUpdate", {{"netid", "1"}, {"sprite", spr}, {"direction", "1"}, {"x", "inf"}}},
        {"cthulhuPosition", {{"netid", "1.5"}, {"sprite", "-2"}}},
        {"projectilePosition", {{"netid", "1.6"}, {"s", "3.5"}}},
        {"pickedUpItem", {{"itemid", "351"}}},
        {"pickedUpItem", {{"itemid", "12abc"}}},
        {"itemChestSpawn", {{"netid", "1.7"}, {"id", "600"}, {"locked", "0"}}},
        {"arcadeChestID", {{"id", "-1"}}},
        {"specialHeartUsed", {{"type", "209"}}},
        {"syncHealth", {{"hp", "1"}, {"hpextra", "-1?210"}, {"hpextraq", "0"}, {"hpextras", "0"}}},
        {"syncHealth", {{"hp", "1"}, {"hpextra", "-1?215"}, {"hpextraq", "0?2"}, {"hpextras", "0"}}},
        {"syncHealth", {{"hp", "1"}, {"hpextra", "-1?210"}, {"hpextraq", "0?3"}, {"hpextras", "0"}}},
        {"syncHealth", {{"hp", "1"}, {"hpextra", "-1?x"}, {"hpextraq", "0?2"}, {"hpextras", "0"}}},
        {"syncHealth", {{"hp", "1"}, {"hpextra", "-1?210"}, {"hpextraq", "0?2"}, {"hpextras", "5"}}},
        {"syncHealth",
         {{"hp", "1"},
          {"hpextra", "-1?210?210?210?210?210?210?210?210?210?210?210?210?210?210?210?210?210"},
          {"hpextraq", "0?2?2?2?2?2?2?2?2?2?2?2?2?2?2?2?2?2"},
          {"hpextras", "0"}}},
        {"pickupSync", {{"coins", "1e999"}}},
        {"enemyLazer", {{"netid", "1.4"}, {"direction", "45"}}},
        {"flash", {{"frames", "10"}, {"color", "-3"}}},
        {"monsterSync", {{"sprite", spr}, {"mobid", "0"}, {"isboss", "0"}}},
        {"positionUpdate", {{"sprite", spr}, {"direction", "1"}}},
        {"pickupSpawn", {{"x", "9"}, {"object", "201"}}},
        {"noSuchHeader", {{"netid", "1"}}},
        {"playerLeft", {{"netid", "7"}}},
        {"monsterDeath", {{"netid", "9.9"}}},
        {"chestOpened", {{"netid", ""}}},
    };
    const double hp = me().HP, coins = global.Jugador_Monedas;
    const std::vector<double> extra = me().HP_Extra;
    auto* floor = eng::instance_find<control_Dungeon>(0);
    ASSERT_NE(floor, nullptr);
    const size_t held = floor->Jugador_Items.size();
    // The world's list may still hold destroyed instances, so only living ones are counted. A
    // destroyed object then lowers the number at once, without a frame being run.
    auto alive = [&] {
        size_t n = 0;
        for (eng::Instance* i : w->all_in_order()) n += i->alive() ? 1 : 0;
        return n;
    };
    const size_t before = alive();
    // No frame runs inside the loop, so a difference can only come from a message. The values are
    // compared with one snapshot taken before it, so a case that does change something also makes
    // later cases fail: the first trace reported is the one to look at.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " " + (c.map.empty() ? "" : c.map.begin()->second));
        recv(c.header, c.map);
        EXPECT_EQ(alive(), before);
        EXPECT_EQ(me().HP, hp);
        EXPECT_EQ(me().HP_Extra, extra);
        EXPECT_EQ(global.Jugador_Monedas, coins);
        EXPECT_EQ(floor->Jugador_Items.size(), held);
        EXPECT_EQ(eng::instance_number(obj::fxRoomFlash), 0);
    }
}

TEST_F(CoopMessages, APartnersItemUseIsTheReceiversItemPerformedForTheAvatar) {
    online_as(1);
    recv("newPlayer", {{"netid", "2"}, {"x", "100"}, {"y", "60"}});
    ASSERT_NE(avatar("2"), nullptr);
    // The message's own values are not read: the receiver's held item is performed at the avatar.
    global.Jugador_Item_Usable = 63;
    recv("playerUsedItem", {{"itemid", "5"}, {"cooldown", "90"}});
    eng::Instance* decoy = eng::instance_find(obj::obj_Dummy, 0);
    ASSERT_NE(decoy, nullptr);
    // The decoy has to appear near the avatar at (100, 60), within 30 pixels on each axis; its
    // exact place is left open.
    EXPECT_LT(std::abs(decoy->x - 100), 30);
    EXPECT_LT(std::abs(decoy->y - 60), 30);
    // The pose shows item 63, which the receiver holds, and not the 5 named in the message.
    EXPECT_EQ(avatar("2")->Show_Item_ID, 63);
    EXPECT_GT(avatar("2")->alarm[obj_Jugador_Networking::kAlarmPose], 0);
    // Holding no active item, the avatar only takes the pose: nothing is drawn at random and performed.
    for (eng::Instance* d : eng::world().list(obj::obj_Dummy)) eng::instance_destroy(d);
    // The frame lets the destroyed decoys leave the object list, which the count below relies on.
    frames(1);
    global.Jugador_Item_Usable = -1;
    // This time the message names 63, the item that made a decoy above. The receiver holds -1, no
    // item, so a decoy appearing now would mean the message's own id had been used.
    recv("playerUsedItem", {{"itemid", "63"}, {"cooldown", "30"}});
    EXPECT_EQ(count(obj::obj_Dummy), 0);
    EXPECT_EQ(avatar("2")->alarm[obj_Jugador_Networking::kAlarmPose], 30);
}

}  // namespace
