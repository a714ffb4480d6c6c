// The co-op proxies in a whole game: how the avatar, the enemy copy and the rocket copy move, blink, touch
// and are touched, and what the host's send groups put on the wire each frame.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "assets.hpp"
#include "coop_fixture.hpp"
#include "core/net.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/enemy_sprites.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "loot/objBomb.hpp"
#include "objects.hpp"
#include "online/coop_groups.hpp"
#include "online/obj_Enemigo_Networking.hpp"
#include "online/obj_Item_Networking.hpp"
#include "online/obj_Jugador_Networking.hpp"

namespace {

using namespace game;
using cooptest::CoopWorld;

// Drives the proxies the way the network does: each test feeds messages through recv, runs frames,
// then looks the resulting instance up by its netid or reads what was sent.
class CoopProxies : public CoopWorld {
protected:
    obj_Jugador_Networking* avatar_at(double x, double y) {
        // The message makes the avatar and the lookup by the same netid fetches it. The result is
        // null when nothing of this type carries "9", so callers assert on it before use.
        recv("newPlayer", {{"netid", "9"}, {"x", eng::string(x)}, {"y", eng::string(y)}});
        return dynamic_cast<obj_Jugador_Networking*>(by_id(obj::obj_Jugador_Networking, "9"));
    }
    // Returns the value of the first matching key. A missing key gives "(none)", so a comparison
    // fails with a readable text.
    static std::string field(const playertest::SentFields& f, const std::string& key) {
        for (const auto& [k, v] : f)
            if (k == key) return v;
        return "(none)";
    }
};

TEST_F(CoopProxies, ProxiesEaseByAThirdARocketStandsOnItsTargetAndDepthIsMinusY) {
    online_as(0);
    obj_Jugador_Networking* a = avatar_at(100, 50);
    ASSERT_NE(a, nullptr);
    // The target is 30 to the right of the avatar at 100. One frame covers a third of the gap,
    // giving 110; the next covers a third of the remaining 20, giving about 116.667.
    recv("positionUpdate", {{"netid", "9"},
                            {"x", "130"},
                            {"y", "50"},
                            {"sprite", eng::string(spr::spr_Sombras)},
                            {"direction", "1"}});
    frames(1);
    EXPECT_NEAR(double(a->x), 110, 1e-9);
    frames(1);
    EXPECT_NEAR(double(a->x), 116.6667, 1e-3);
    EXPECT_EQ(a->depth, -50);
    recv("rocketPosition", {{"netid", "1.1"}, {"x", "60"}, {"y", "70"}, {"a", "0"}});
    // Eased from 60 by a third, the rocket would be near 70.4 after one frame; the checks want
    // exactly 91.25.
    recv("rocketPosition", {{"netid", "1.1"}, {"x", "91.25"}, {"y", "75"}, {"a", "0"}});
    frames(1);
    eng::Instance* r = by_id(obj::obj_Item_Networking, "1.1");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(double(r->x), 91.25);
    EXPECT_EQ(double(r->y), 75);
    EXPECT_EQ(r->depth, -75);
}

TEST_F(CoopProxies, TheAvatarBlinksEveryFourFramesWhileTheLocalPlayerIsInvulnerable) {
    online_as(0);
    obj_Jugador_Networking* a = avatar_at(150, 100);
    ASSERT_NE(a, nullptr);
    frames(1);
    // The alarm belongs to the local player, yet the avatar's alpha is what gets sampled, once per
    // frame for 40 frames.
    me().alarm[obj_Jugador::kAlarmInvulnerable] = 30;
    std::string seen;
    for (int k = 0; k < 40; ++k) {
        frames(1);
        seen += a->image_alpha > 0.5 ? '1' : '0';
    }
    // Four frames shown, four hidden, ..., then shown for good once the invulnerability is over.
    EXPECT_EQ(seen.substr(0, 16), "1111000011110000");
    // The last eight samples are frames 33 to 40, past the 30 put on the alarm.
    EXPECT_EQ(seen.substr(32), "11111111");
}

TEST_F(CoopProxies, TheAvatarPassesBossFireOnAndBitesWithThePlayersThorns) {
    online_as(1);
    // The player stands well away from the avatar at (200, 120), so its own body is not what the
    // fire below touches.
    me().x = 40;
    me().y = 40;
    me().alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    obj_Jugador_Networking* a = avatar_at(200, 120);
    ASSERT_NE(a, nullptr);
    // The target equals the avatar's present position, so it takes on the player's sprite without
    // moving.
    recv("positionUpdate", {{"netid", "9"},
                            {"x", "200"},
                            {"y", "120"},
                            {"sprite", eng::string(double(me().sprite_index))},
                            {"direction", "1"}});
    frames(1);
    // Both stores of health go into one number. Losing one from HP_Extra_S lowers it by 100, so a
    // hit that leaves HP unchanged still shows.
    const double hp = me().HP + me().HP_Extra_S * 100;
    ASSERT_NE(eng::instance_create(a->x, a->y, obj::obj_Jefe_Fuego), nullptr);
    frames(2);
    EXPECT_LT(me().HP + me().HP_Extra_S * 100, hp);

    // The enemy projectile too.
    for (eng::Instance* f : eng::world().list(obj::obj_Jefe_Fuego)) eng::instance_destroy(f);
    // The first hit may have started the invulnerable window, which would hide the second, so it
    // is ended before the new measurement.
    me().alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    const double before = me().HP + me().HP_Extra_S * 100;
    ASSERT_NE(eng::instance_create(a->x, a->y, obj::obj_MageSkeleton_Fireball), nullptr);
    frames(2);
    EXPECT_LT(me().HP + me().HP_Extra_S * 100, before);

    // The spikes are set on the local player while the enemy is created on the avatar, so the
    // enemy's loss from 50 has to come through the avatar.
    me().Bonus_Spike_Damage = 1;
    parent_Enemigo* e = enemy_create(a->x, a->y, 0);
    ASSERT_NE(e, nullptr);
    e->Max_HP = e->HP = 50;
    frames(1);
    EXPECT_LT(e->HP, 50);
}

TEST_F(CoopProxies, AGuestsContactWithAnEnemyCopyIsReportedOnceAndStartsItsWindow) {
    online_as(0);
    me().alarm[obj_Jugador::kAlarmInvulnerable] = -1;
    recv("monsterSync", {{"x", eng::string(double(me().x))},
                         {"y", eng::string(double(me().y))},
                         {"sprite", eng::string(spr::spr_Sombras)},
                         {"netid", "1.5"},
                         {"hp", "5"},
                         {"hpmax", "5"},
                         {"imagespeed", "0"},
                         {"mobid", "0"},
                         {"isboss", "0"}});
    // Same netid and position as the first sync; only the sprite changes, to the downward walk.
    recv("monsterSync", {{"x", eng::string(double(me().x))},
                         {"y", eng::string(double(me().y))},
                         {"sprite", eng::string(enemy_spr::walk(0, enemy_spr::Down))},
                         {"netid", "1.5"},
                         {"hp", "5"},
                         {"hpmax", "5"},
                         {"imagespeed", "0"},
                         {"mobid", "0"},
                         {"isboss", "0"}});
    playertest::SentLog log;
    // The copy lies on the player for three frames. One report in that time means the window
    // opened by the first contact holds back the others.
    frames(3);
    int hits = 0;
    for (const auto& [header, fields] : log.sent)
        if (header == "hitByMonster") {
            ++hits;
            EXPECT_EQ(field(fields, "netid"), "1.5");
        }
    EXPECT_EQ(hits, 1);
    EXPECT_GT(me().alarm[obj_Jugador::kAlarmInvulnerable], 0);
}

// The enemy copy's health bar in the picture: a red part over the black bar, and no red part when the
// host sent no maximum.
TEST_F(CoopProxies, AnEnemyCopyWithoutAMaximumDrawsNoRedBar) {
    online_as(0);
    eng::gfx::install(*w);
    frames(60);  // the camera settles
    // Read after the camera has settled, because the player and both copies are placed relative to
    // the view's corner.
    const double vx = eng::view().x, vy = eng::view().y;
    me().x = vx + 40;
    me().y = vy + 40;
    const std::string look = eng::string(enemy_spr::walk(0, enemy_spr::Down));
    // The two copies differ in maximum, 10 against 0, with the same hp, and stand 100 apart so
    // that one's bar is not counted for the other.
    for (const auto& [id, x, hpmax] :
         {std::tuple<const char*, double, const char*>{"1.1", vx + 100, "10"}, {"1.2", vx + 200, "0"}})
        for (int k = 0; k < 2; ++k)
            recv("monsterSync", {{"x", eng::string(x)},
                                 {"y", eng::string(vy + 150)},
                                 {"sprite", look},
                                 {"netid", id},
                                 {"hp", "10"},
                                 {"hpmax", hpmax},
                                 {"imagespeed", "0"},
                                 {"mobid", "0"},
                                 {"isboss", "0"}});
    frames(2);
    // Pixels are painted only while raster is on, so it must be set before the frame that the
    // screenshot saves.
    eng::gfx::set_raster(true);
    frames(1);
    const std::string path = (dir / "copies.png").string();
    ASSERT_TRUE(eng::gfx::save_screenshot(path));
    eng::gfx::set_raster(false);
    eng::Image img;
    ASSERT_TRUE(eng::read_png(path, img));
    // Image pixels per unit of the view, used for both axes: at a scale of 2, a point 10 units
    // from the view's edge is pixel 20.
    const double scale = double(img.w) / eng::view().w;
    auto red_below = [&](const std::string& id) {
        eng::Instance* e = by_id(obj::obj_Enemigo_Networking, id);
        int n = 0;
        // Samples a strip from the copy's bottom edge to 3 units below it in half-unit steps. One
        // pixel may count several times, which is harmless as only zero or more than zero matters.
        for (double ry = e->bbox_bottom(); ry <= e->bbox_bottom() + 3; ry += 0.5)
            for (double rx = e->bbox_left(); rx <= e->bbox_right(); rx += 0.5) {
                const int sx = int((rx - eng::view().x) * scale), sy = int((ry - eng::view().y) * scale);
                if (sx < 0 || sy < 0 || sx >= img.w || sy >= img.h) continue;
                const uint32_t c = img.px[size_t(sy) * size_t(img.w) + size_t(sx)];
                // Red is in the lowest byte, then green, then blue. The limits accept a strong red
                // and reject white, whose green and blue are high too.
                const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
                n += r > 180 && g < 80 && b < 80;
            }
        return n;
    };
    EXPECT_GT(red_below("1.1"), 0);
    EXPECT_EQ(red_below("1.2"), 0);
}

TEST_F(CoopProxies, TheHostsGroupsSendItsPlayerThenItsWorldAndAGuestOnlyItsPosition) {
    // Offline nothing leaves.
    playertest::SentLog log;
    coop_send_every_frame();
    coop_send_medium();
    coop_send_long();
    EXPECT_TRUE(log.sent.empty());

    online_as(1);
    // The two lists run in parallel: 210 goes with 2 and 212 with 1, and -1 keeps its place when
    // sent.
    me().HP_Extra = {-1, 210, 212};
    me().HP_Extra_Q = {0, 2, 1};
    me().HP_Extra_S = 2;
    parent_Enemigo* e = enemy_create(200, 100, 0);
    ASSERT_NE(e, nullptr);
    e->netid = "1.40";
    // A running flash alarm and a height above zero make "monsterFlash" and "monsterHeight" due;
    // both are undone further down.
    e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = 3;
    e->Altura = 12.5;
    auto* mine = dynamic_cast<objBomb*>(eng::instance_create(100, 100, obj::objBomb));
    auto* theirs = dynamic_cast<objBomb*>(eng::instance_create(120, 100, obj::objBomb));
    ASSERT_TRUE(mine && theirs);
    // Of the two bombs only 1.41 is reported: the expected list has a single "bombPosition", and
    // its netid is checked.
    mine->netid = "1.41";
    theirs->netid = "2.3";
    // Drops anything sent during the setup, so the list holds just the output of the three groups.
    log.sent.clear();
    coop_send_every_frame();
    coop_send_medium();
    coop_send_long();
    std::vector<std::string> order;
    for (const auto& [header, fields] : log.sent) order.push_back(header);
    const std::vector<std::string> expected = {
        "positionUpdate", "friendsPosition", "bombPosition", "monsterSync", "monsterFlash", "monsterHeight",
        "syncHealth",     "pickupSync",      "playerExp",    "playerLives", "playerCadence"};
    // Compares the whole sequence, so an extra, missing or swapped message fails.
    EXPECT_EQ(order, expected);
    for (const auto& [header, fields] : log.sent) {
        if (header == "bombPosition") {
            EXPECT_EQ(field(fields, "netid"), "1.41");
        }
        if (header == "monsterHeight") {
            EXPECT_EQ(field(fields, "altura"), "12.50");
        }
        if (header == "syncHealth") {
            EXPECT_EQ(field(fields, "hpextra"), "-1?210?212");
            EXPECT_EQ(field(fields, "hpextraq"), "0?2?1");
            EXPECT_EQ(field(fields, "hpextras"), "2");
        }
    }

    // Landed and no longer flashing: the enemy's sync goes alone, and its copy keeps the last height.
    e->Altura = 0;
    e->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH] = -1;
    log.sent.clear();
    coop_send_every_frame();
    for (const auto& [header, fields] : log.sent) {
        EXPECT_NE(header, "monsterHeight");
        EXPECT_NE(header, "monsterFlash");
    }

    // The enemy and both bombs are still in the world, so it is the guest's role that cuts the
    // output to one message.
    online_as(0);
    log.sent.clear();
    coop_send_every_frame();
    coop_send_medium();
    coop_send_long();
    ASSERT_EQ(log.sent.size(), 1u);
    EXPECT_EQ(log.sent[0].first, "positionUpdate");
}

TEST(CoopNumberLists, ImplodeAndExplodeByTheValueRule) {
    // Whole numbers are written without decimals, others with two, as 2.5 becomes "2.50".
    EXPECT_EQ(implode_real("?", {210, 212, -1}), "210?212?-1");
    EXPECT_EQ(implode_real("?", {2.5}), "2.50");
    struct Case {
        const char* text;
        bool ok;
        std::vector<double> values;
    };
    for (const Case& c : std::vector<Case>{{"210?212?-1", true, {210, 212, -1}},
                                           {"1??3", true, {1, 0, 3}},
                                           {"", true, {0}},
                                           {"7.25", true, {7.25}},
                                           {"1?x", false, {}},
                                           {"1?inf", false, {}}}) {
        // The 99 shows that the old contents are replaced on success and cleared on failure.
        std::vector<double> out{99};
        EXPECT_EQ(explode_real("?", c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.values) << c.text;
    }
}

}  // namespace
