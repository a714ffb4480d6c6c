// The hurt pipeline: OnHurt's side effects, the spent special hearts' effects, the collision events that
// bring every touch in (paused or not), and the co-op reports and their checked receipt.
#include "damage_fixture.hpp"
#include "enemies/obj_Enemy_ClockStop.hpp"
#include "loot/objExperienceOrb.hpp"
#include "player/coop_hits.hpp"
#include "player/player_damage_collisions.hpp"
#include "player/special_heart_used.hpp"

using namespace game;
using namespace damagetest;

namespace {

class OnHurt : public DamageWorld {
protected:
    void hurt() {
        p->alarm[obj_Jugador::kAlarmInvulnerable] = -1;
        scr_jugador_common_hurt(*p, 1, nullptr);
    }
};

TEST_F(OnHurt, SacrificeRoomsPayForHits) {
    w->room_goto(rm::room_Sacrificio);
    w->settle();
    reset_player();
    std::vector<double> max;
    std::vector<int> banners;
    for (int k = 0; k < 8; ++k) {
        hurt();
        p->HP = 6;
        max.push_back(p->HP_Max);
        banners.push_back(count(obj::fx_Letras_Mapa));
    }
    // Every fourth hit adds a container (HP is not raised) and shows the banner.
    EXPECT_EQ(max, (std::vector<double>{6, 6, 6, 8, 8, 8, 8, 10}));
    EXPECT_EQ(banners[2], 0);
    EXPECT_EQ(banners[3], 1);

    w->room_goto(rm::room_SacrificioExperience);
    w->settle();
    reset_player();
    for (int k = 0; k < 20; ++k) {
        eng::with(obj::objExperienceOrb, [](eng::Instance& o) { eng::instance_destroy(o); });
        hurt();
        std::vector<double> orbs;
        eng::with<objExperienceOrb>([&](objExperienceOrb& o) { orbs.push_back(o.value); });
        EXPECT_GE(orbs.size(), 5u);
        EXPECT_LE(orbs.size(), 8u);
        for (double v : orbs) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 3);
            EXPECT_EQ(v, std::floor(v));
        }
    }
}

TEST_F(OnHurt, GoldArmorAndWhatAShieldedHitPays) {
    // Gold Armor costs 2 red points on every hit that opens, past a shield and special hearts, and every
    // enemy pays 10.
    reset_player();
    hold({ITEM_GOLD_ARMOR});
    stack({{211, 2}});
    p->Bonus_Magic_Shield = 2;
    TestMob* m = mob(0, 100, 100);
    hurt();
    EXPECT_EQ(p->HP, 4);
    EXPECT_EQ(p->HP_Extra_Q[0], 2);
    EXPECT_EQ(m->HP, 90);

    // A hit the magic shield absorbs gives no charge and no coin; one the phantom shield absorbs gives both.
    struct Case {
        double magic, phantom;
        bool paid;
    };
    for (const Case& c : {Case{2, 0, false}, Case{0, 1, true}, Case{1, 0, true}}) {
        SCOPED_TRACE(c.magic * 10 + c.phantom);
        int coins = 0, charges = 0;
        for (double seed = 1; seed <= 20; ++seed) {
            reset_player();
            hold({ITEM_STATIC_GLOVES, ITEM_GOLD_SKIN});
            p->Bonus_Magic_Shield = c.magic;
            p->Bonus_Phantom_Shield_Activo = c.phantom;
            p->Cargas = 10;
            p->Cargas_Max = 20;
            const int before = count(obj::obj_Moneda);
            eng::random_set_seed(seed);
            hurt();
            charges += int(p->Cargas - 10);
            coins += count(obj::obj_Moneda) - before;
        }
        EXPECT_EQ(charges, c.paid ? 20 : 0);
        if (c.paid) {
            EXPECT_GT(coins, 0);
            EXPECT_LT(coins, 20);  // a quarter of the hits
        } else {
            EXPECT_EQ(coins, 0);
        }
    }
}

TEST_F(OnHurt, TeleportsAndNothingWhilePaused) {
    // Relocation staff: every hit moves the player to a free spot of the grid away from the enemies.
    reset_player();
    hold({ITEM_RELOCATION_STAFF});
    box<game::obj_Block>(300, 160);
    TestMob* e = mob(0, 250, 150);
    for (int k = 0; k < 20; ++k) {
        hurt();
        EXPECT_GE(p->x, 168);
        EXPECT_LE(p->x, 432);
        EXPECT_GE(p->y, 96);
        EXPECT_LE(p->y, 216);
        EXPECT_EQ(p->x, std::floor(p->x));
        EXPECT_TRUE(p->place_free(p->x, p->y));
        EXPECT_GT(p->distance_to_instance(*e), 16);
    }
    // Nowhere free: the player stays.
    auto* slab = box<game::obj_Block>(300, 156);
    slab->image_xscale = 20;
    slab->image_yscale = 10;
    reset_player();
    EXPECT_FALSE(teleport_search(*p));
    EXPECT_EQ(p->x, 312);
    EXPECT_EQ(p->y, 168);

    // Paused, OnHurt does nothing.
    global.Pausado = 1;
    global.GodShopCanSpawn = 1;
    p->event_user(obj_Jugador::kOnHurt);
    EXPECT_EQ(global.GodShopCanSpawn, 1);
    global.Pausado = 0;
}

class HeartEffects : public DamageWorld {};

TEST_F(HeartEffects, EachKindsEffect) {
    auto* avatar = box<TestAvatar>(100, 100);
    TestMob* weak = mob(0, 100, 200);
    TestMob* strong = mob(0, 140, 200);
    weak->HP = 15;
    strong->HP = 30;

    special_heart_used(obj::obj_ShieldHeart);
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], 180);
    EXPECT_EQ(avatar->alarm[obj_Jugador::kAlarmInvulnerable], 180);
    int tinted = 0;
    eng::with(obj::fx_Sprite, [&](eng::Instance& f) { tinted += f.image_blend == 128 ? 1 : 0; });
    EXPECT_EQ(tinted, 2);  // one burst at each player

    special_heart_used(obj::obj_TimeHeart);
    EXPECT_EQ(weak->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], 200);
    EXPECT_EQ(strong->alarm[parent_Enemigo::ENEMY_ALARM_FROZEN], 200);

    special_heart_used(obj::obj_SkullHeart);
    EXPECT_EQ(weak->HP, -5);  // it dies in its next step
    EXPECT_EQ(strong->HP, 10);
    EXPECT_EQ(strong->alarm[parent_Enemigo::ENEMY_ALARM_HURT_FLASH], 4);

    p->Cargas = 960;
    p->Cargas_Max = 999;
    special_heart_used(obj::obj_BatteryHeart);
    EXPECT_EQ(p->Cargas, 999);

    for (int k = 0; k < 10; ++k) {
        const int before = count(obj::obj_Moneda);
        special_heart_used(obj::obj_GoldHeart);
        EXPECT_GE(count(obj::obj_Moneda) - before, 6);  // 3 to 5 at each of the two players
        EXPECT_LE(count(obj::obj_Moneda) - before, 10);
    }

    // One banner per effect, in the kind's own picture; any other number does nothing.
    const int banners = count(obj::fx_Sprite_Grow);
    EXPECT_EQ(banners, 14);
    special_heart_used(209);
    special_heart_used(-1);
    EXPECT_EQ(count(obj::fx_Sprite_Grow), banners);
}

TEST_F(HeartEffects, OnlineTheHostTellsAndMakesTheCoins) {
    online(true);
    special_heart_used(obj::obj_GoldHeart);
    ASSERT_EQ(sent_count("specialHeartUsed"), 1);
    EXPECT_EQ(sent().back().second, (std::vector<std::pair<std::string, std::string>>{{"type", "213"}}));
    const int coins = count(obj::obj_Moneda);
    EXPECT_GE(coins, 3);

    // The guest runs what the host reports, sends nothing back and makes no coins.
    online(false);
    EXPECT_TRUE(receive_special_heart_used("213"));
    EXPECT_EQ(count(obj::obj_Moneda), coins);
    EXPECT_EQ(sent_count("specialHeartUsed"), 1);
    EXPECT_FALSE(receive_special_heart_used("213x"));
}

class Pipeline : public DamageWorld {};

// The collision events bring a touch in every frame of contact, paused or not; the rules test the pause.
TEST_F(Pipeline, CollisionEventsPausedOrNot) {
    reset_player();
    auto* fire = box<obj_Jefe_Fuego>(p->x, p->y);
    fire->Velocidad = 0;
    online(false);
    global.Pausado = 1;
    frames(3);
    EXPECT_EQ(p->HP, 6);
    EXPECT_EQ(sent_count("hitByObject"), 3);  // the guest's report goes out all the same
    global.Pausado = 0;
    frame();
    EXPECT_EQ(p->HP, 5);
    EXPECT_EQ(sent_count("hitByObject"), 4);
    const auto& report = sent().back().second;
    EXPECT_EQ(report,
              (std::vector<std::pair<std::string, std::string>>{{"netid", fire->netid}, {"object", "94"}}));
    frames(5);
    EXPECT_EQ(p->HP, 5);  // once per window
    eng::instance_destroy(fire);

    // The time-stop burst paralyses whatever the window, in every frame of contact, and does no damage.
    global.NETWORKING = 0;
    box<obj_Enemy_ClockStop>(p->x, p->y)->image_speed = 0;  // a burst that stays
    for (int k = 0; k < 3; ++k) {
        frame();
        EXPECT_EQ(p->paralisis, 90);
    }
    EXPECT_EQ(p->HP, 5);
}

TEST_F(Pipeline, GuestReportsAndTheHostAppliesOncePerWindow) {
    // The guest: 30 frames on a fire shot send 30 reports; spikes carry no id and are only felt locally.
    reset_player();
    online(false);
    auto* shot = box<obj_MageSkeleton_Fireball>(p->x, p->y);
    shot->Velocidad = 0;
    box<obj_Pinchos>(p->x, p->y);
    frames(30);
    EXPECT_EQ(sent_count("hitByObject"), 30);
    EXPECT_LT(p->HP, 6);
    std::vector<std::vector<std::pair<std::string, std::string>>> reports;
    for (auto& m : sent())
        if (m.first == "hitByObject") reports.push_back(m.second);

    // The host: the reports arrive one a frame; the shared pool loses one hit per window.
    eng::with(obj::obj_Pinchos, [](eng::Instance& i) { eng::instance_destroy(i); });
    shot->x = 40;  // off the host's own player
    shot->y = 40;
    frame();
    reset_player();
    online(true);
    for (auto& r : reports) {
        EXPECT_TRUE(receive_hit_by_object(r[0].second, r[1].second));
        frame();
    }
    EXPECT_EQ(p->HP, 4);  // a fire shot's two points, once
    EXPECT_EQ(sent_count("hitByMonsterFX"), 1);
}

TEST_F(Pipeline, ReceivedHitsAreChecked) {
    reset_player();
    online(true);
    auto* shot = box<obj_MageSkeleton_Fireball>(40, 40);
    auto* spikes = box<obj_Pinchos>(60, 40);
    (void)spikes;
    const std::string id = shot->netid;
    struct Case {
        std::string netid, object;
        bool taken;
    };
    const Case cases[] = {
        {id, "113", true},        {id, " 113", false}, {id, "113 ", false},
        {id, "113.0", false},     {id, "+113", false}, {id, "0x71", false},
        {id, "1e2", false},       {id, "", false},     {id, "184", false},
        {id, "5", false},         {id, "-1", false},   {id, "99999999999999999999", false},
        {"nobody", "113", false}, {"", "113", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.netid + "' '" + c.object + "'");
        reset_player();
        EXPECT_EQ(receive_hit_by_object(c.netid, c.object), c.taken);
        EXPECT_EQ(p->HP, c.taken ? 4 : 6);
    }

    // An enemy contact a guest reports is the enemy's own.
    reset_player();
    TestMob* e = mob(0, 40, 200);
    e->Fuerza = 3;
    EXPECT_TRUE(receive_hit_by_monster(e->netid));
    EXPECT_EQ(p->HP, 3);
    reset_player();
    EXPECT_FALSE(receive_hit_by_monster("nobody"));
    EXPECT_EQ(p->HP, 6);

    // The host's notice opens the window of this player and of every partner avatar.
    auto* avatar = box<TestAvatar>(100, 100);
    reset_player();
    receive_hit_by_monster_fx();
    EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable], p->Delay_Invencibilidad);
    EXPECT_EQ(avatar->alarm[obj_Jugador::kAlarmInvulnerable], p->Delay_Invencibilidad);

    // The host's experience overwrites a guest's; anything else is refused.
    online(false);
    EXPECT_TRUE(receive_player_exp("37.50", "4"));
    EXPECT_EQ(p->Experience, 37.5);
    EXPECT_EQ(p->Level, 4);
    for (auto [exp, level] : {std::pair{"12", "0"}, std::pair{"-3", "2"}, std::pair{"12", "2.5"},
                              std::pair{"nan", "2"}, std::pair{"12", ""}}) {
        EXPECT_FALSE(receive_player_exp(exp, level)) << exp << " " << level;
    }
    EXPECT_EQ(p->Level, 4);
}

TEST_F(Pipeline, GuestTouchingAnEnemyCopy) {
    struct Case {
        const char* name;
        double ai;
        bool host, open;
        bool sent, window, pushed;
    };
    const Case cases[] = {
        {"a guest reports the touch and opens its own window", 0, false, true, true, true, false},
        {"a repelling copy pushes and sends nothing", obj::obj_Jefe_YellowSlime, false, true, false, false,
         true},
        {"nothing while invulnerable", 0, false, false, false, false, false},
        {"the host does not report", 0, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_player();
        online(c.host);
        net.sent.clear();
        if (!c.open) p->alarm[obj_Jugador::kAlarmInvulnerable] = 5;
        auto* copy = box<TestEnemyCopy>(p->x - 10, p->y);
        copy->AI = c.ai;
        copy->netid = "7.3";
        p->onEnemyCopy(*copy);
        EXPECT_EQ(sent_count("hitByMonster"), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(sent().back().second,
                      (std::vector<std::pair<std::string, std::string>>{{"netid", "7.3"}}));
        }
        EXPECT_EQ(p->alarm[obj_Jugador::kAlarmInvulnerable] == p->Delay_Invencibilidad, c.window);
        EXPECT_EQ(p->Velocidad_H > 0, c.pushed);
        EXPECT_EQ(p->HP, 6);  // no damage is applied locally
        eng::instance_destroy(copy);
    }
}

}  // namespace
