// The pickups: what each kind gives, when it is refused, the delay, the heart swaps, GREED, the motion rules
// (hop, late chime, blasts, separation, walls), the room memory and the co-op rules.
#include <cmath>
#include <functional>

#include "loot/objBombExplosion.hpp"
#include "loot/obj_BossKey.hpp"
#include "loot/obj_HalfHeart.hpp"
#include "loot/obj_Key.hpp"
#include "loot/obj_Moneda.hpp"
#include "loot/obj_PickupBomb.hpp"
#include "loot/obj_RedGem.hpp"
#include "loot/obj_Salud.hpp"
#include "loot/obj_ShieldHeart.hpp"
#include "loot_fixture.hpp"

namespace loottest {
namespace {

using game::global;

// Fixture for the pickup tests. A test creates a pickup on or near a player, runs frames past the
// delay before it can be taken, and reads the result from the globals, the player and the floating
// texts. Creating a full heart may start a swap for a half heart, so tests that need a fixed kind
// go through drop(), while those about the swap create the heart directly.
class Pickups : public LootWorld {
protected:
    // A pickup of `type` on top of the player, with its heart swap (if any) undone, so that it stays what
    // it is.
    game::parent_Pickup* drop(eng::ObjIndex type, double x = 200, double y = 150) {
        auto* p = static_cast<game::parent_Pickup*>(eng::instance_create(x, y, type));
        if (p->alarm[game::parent_Pickup::kAlarmRemove] > 0) {
            p->alarm[game::parent_Pickup::kAlarmRemove] = -1;
            w->with(obj_HalfHeart(), [](eng::Instance& h) { eng::instance_destroy(h); });
        }
        return p;
    }
    static eng::ObjIndex obj_HalfHeart() { return game::obj::obj_HalfHeart; }
};

TEST_F(Pickups, EachKindGivesItsGainAndSaysSo) {
    struct Case {
        const char* name;
        eng::ObjIndex type;
        std::vector<double> items;
        std::function<void(Player&)> before;
        std::function<void(Player&)> check;
        std::string text;
        int colour;
    };
    // The text gives the pickup's nominal gain and not what was really added: a red gem at 98
    // coins says +20 but adds 1, and a key with item 224 says +1 but adds 2. Item 34 doubles the
    // amount and the text alike, 20 to 40.
    const Case cases[] = {
        {"coin",
         game::obj::obj_Moneda,
         {},
         [](Player&) {},
         [](Player&) { EXPECT_EQ(global.Jugador_Monedas, 1); },
         "+1 gold",
         65535},
        {"red gem near the cap",
         game::obj::obj_RedGem,
         {},
         [](Player&) { global.Jugador_Monedas = 98; },
         [](Player&) { EXPECT_EQ(global.Jugador_Monedas, 99); },
         "+20 gold",
         65535},
        {"red gem with the Greedy Bag",
         game::obj::obj_RedGem,
         {34},
         [](Player&) {},
         [](Player&) { EXPECT_EQ(global.Jugador_Monedas, 40); },
         "+40 gold",
         65535},
        {"blue gem",
         game::obj::obj_BlueGem,
         {},
         [](Player&) {},
         [](Player&) { EXPECT_EQ(global.Jugador_Monedas, 5); },
         "+5 gold",
         65535},
        {"key with the Watchman",
         game::obj::obj_Key,
         {224},
         [](Player& p) { p.keys = 0; },
         [](Player& p) { EXPECT_EQ(p.keys, 2); },
         "+1 keys",
         8421504},
        {"key at 99",
         game::obj::obj_Key,
         {},
         [](Player& p) { p.keys = 99; },
         [](Player& p) { EXPECT_EQ(p.keys, 99); },
         "+1 keys",
         8421504},
        {"bomb with the Bomb Saver",
         game::obj::obj_PickupBomb,
         {225},
         [](Player& p) { p.bombs = 3; },
         [](Player& p) { EXPECT_EQ(p.bombs, 5); },
         "+1 bombs",
         16711680},
        {"boss key already held",
         game::obj::obj_BossKey,
         {},
         [](Player& p) { p.bosskey = 1; },
         [](Player& p) { EXPECT_EQ(p.bosskey, 1); },
         "boss key",
         4235519},
        {"full heart one short of full",
         game::obj::obj_Salud,
         {},
         [](Player& p) { p.HP = 5; },
         [](Player& p) { EXPECT_EQ(p.HP, 6); },
         "+2 hp",
         255},
        {"half heart",
         game::obj::obj_HalfHeart,
         {},
         [](Player& p) { p.HP = 2; },
         [](Player& p) { EXPECT_EQ(p.HP, 3); },
         "+1 hp",
         255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        hold(c.items);
        Player* p = make_player();
        make<Hud>(0, 0);
        // Runs once the player exists and before the pickup does, so the starting values are in
        // place for the whole life of the pickup.
        c.before(*p);
        drop(c.type);
        // Fifty frames is the earliest moment at which a pickup can be taken.
        frame(50);
        // The pickup is used up even where it brings nothing, as with a key at 99 or a boss key
        // already held.
        EXPECT_EQ(count(game::obj::parent_Pickup), 0);
        c.check(*p);
        ASSERT_EQ(texts().size(), 1u);
        EXPECT_EQ(texts()[0], c.text);
        game::fx_FloatingText* t = eng::instance_find<game::fx_FloatingText>(0);
        EXPECT_EQ(t->color, c.colour);
        // This comparison leans on the order of the object indices: the money kinds in the table
        // must not lie above obj_RedGem, and the others must.
        const bool coin = c.type <= game::obj::obj_RedGem;
        const bool heart = c.type == game::obj::obj_Salud || c.type == game::obj::obj_HalfHeart;
        // The counters go up by one for a pickup whatever it is worth, so a red gem of 20 coins
        // counts 1. The alarm of the Hud is started by hearts alone.
        EXPECT_EQ(global.DEBUG_MONEDAS, coin ? 1 : 0);
        EXPECT_EQ(global.DEBUG_SALUD, heart ? 1 : 0);
        EXPECT_EQ(eng::instance_find<Hud>(0)->alarm[1] > 0, heart);
    }
}

TEST_F(Pickups, CanBeTakenFiftyFramesAfterCreationNotBefore) {
    make_player();
    drop(game::obj::obj_Moneda);
    // The player stands on the coin from the start, so the delay is the one thing that keeps it
    // there through frame 49.
    frame(49);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    frame();
    EXPECT_EQ(global.Jugador_Monedas, 1);
}

TEST_F(Pickups, NothingIsTakenWithoutTheLocalPlayer) {
    // A companion touching the coin is not enough by itself; the co-op test below shows the same
    // touch collecting it once a local player exists.
    make<Companion>(200, 150);
    drop(game::obj::obj_Moneda);
    frame(60);
    EXPECT_EQ(global.Jugador_Monedas, 0);
    EXPECT_EQ(count(game::obj::obj_Moneda), 1);
}

TEST_F(Pickups, RefusedPickupsArePushedAwayUnlessTheMagnetHolds) {
    struct Case {
        const char* name;
        eng::ObjIndex type;
        bool magnet;
        double push;  // pixels per frame away from the player
    };
    // Money is pushed by 0.5 px a frame and hearts by 2 px. With item 60 held, the pull wins and
    // the coin stays at the player.
    const Case cases[] = {
        {"coin at a full purse", game::obj::obj_Moneda, false, 0.5},
        {"gem at a full purse", game::obj::obj_GreenGem, false, 0.5},
        {"heart at full health", game::obj::obj_Salud, false, 2},
        {"special heart without room", game::obj::obj_ShieldHeart, false, 2},
        {"coin at a full purse with the Magnet", game::obj::obj_Moneda, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.magnet) hold({60});
        Player* p = make_player(200, 150);
        p->HP_Max = 32;  // sixteen red hearts: no room for a special heart
        p->HP = 32;
        global.Jugador_Monedas = 99;
        // Placed 8 px to the right of the player, so that being pushed away shows as a growing x.
        game::parent_Pickup* k = drop(c.type, 208, 150);
        // The push is measured over the single frame after the delay, when the pickup can be taken
        // and is refused.
        frame(50);
        const double x0 = k->x;
        frame();
        EXPECT_EQ(count(game::obj::parent_Pickup), 1);
        EXPECT_EQ(global.Jugador_Monedas, 99);
        if (c.magnet) {
            EXPECT_LE(std::fabs(k->x - p->x), 1);  // pulled onto the player, never pushed out
        } else {
            EXPECT_NEAR(k->x - x0, c.push, 1e-9);
        }
    }
}

TEST_F(Pickups, GreedHurtsOnEveryCoinAndLeavesOneFrameOfInvulnerability) {
    global.Modo_Challenge_Activo = 1;
    global.Modo_Challenge = 7;
    Player* p = make_player();
    // The coins are dropped one frame apart, so they are taken in frames 50, 51 and 52: three
    // frames in the loop plus 49 after it. An invulnerability longer than one frame would swallow
    // the second and third hit.
    for (int k = 0; k < 3; ++k) {
        drop(game::obj::obj_Moneda);
        frame();
    }
    frame(49);
    EXPECT_EQ(global.Jugador_Monedas, 3);
    EXPECT_EQ(p->HP, 3);  // three coins in a row, half a heart each
    // A coin taken while invulnerable does no harm but cuts the window to one frame.
    p->alarm[3] = 90;
    drop(game::obj::obj_Moneda);
    frame(50);
    EXPECT_EQ(p->HP, 3);
    EXPECT_EQ(p->alarm[3], 1);
}

TEST_F(Pickups, PayToWinChargesTheActiveItemTwoPerCoinUpToItsNeed) {
    hold({220});
    Player* p = make_player();
    p->Cargas = 3;
    p->Cargas_Max = 4;
    drop(game::obj::obj_Moneda);
    frame(50);
    // 3 plus 2 would be 5; the charge stops at the 4 the item needs.
    EXPECT_EQ(p->Cargas, 4);
}

TEST_F(Pickups, MidasTurnsEveryHeartIntoACoinInItsFirstFrame) {
    global.characterSelected = 6;
    // Far from the hearts at 100, 100, so nothing can be collected and the coins can be counted.
    make_player(400, 300);
    const eng::ObjIndex hearts[] = {game::obj::obj_HalfHeart, game::obj::obj_ShieldHeart,
                                    game::obj::obj_TimeHeart, game::obj::obj_SkullHeart,
                                    game::obj::obj_GoldHeart, game::obj::obj_BatteryHeart};
    for (eng::ObjIndex h : hearts) eng::instance_create(100, 100, h);
    frame();
    EXPECT_EQ(count(game::obj::obj_Moneda), 6);
    // Six pickups of any kind and six coins together mean that no heart is left over.
    EXPECT_EQ(count(game::obj::parent_Pickup), 6);
    // A full heart that also rolls its half-heart swap gives two coins.
    int one = 0, two = 0;
    // Several seeds are tried so that both outcomes of the swap roll turn up. When it succeeds,
    // the full heart awaiting removal and its new half heart both turn into coins, which makes
    // two. The room is emptied before each heart so that counts do not add up.
    for (int seed = 1; seed <= 12; ++seed) {
        eng::random_set_seed(seed);
        w->with(game::obj::parent_Pickup, [](eng::Instance& i) { eng::instance_destroy(i); });
        eng::instance_create(100, 100, game::obj::obj_Salud);
        frame();
        EXPECT_EQ(count(game::obj::obj_Salud) + count(game::obj::obj_HalfHeart), 0);
        const int coins = count(game::obj::obj_Moneda);
        one += coins == 1;
        two += coins == 2;
    }
    EXPECT_EQ(one + two, 12);
    EXPECT_GT(one, 0);
    EXPECT_GT(two, 0);
}

TEST_F(Pickups, AFullHeartBecomesAHalfHeartOneTimeInThreeButNeverOnAGuest) {
    struct Case {
        const char* role;
        double networking, host;
        bool swaps;
    };
    for (const Case& c :
         {Case{"offline", 0, -1, true}, Case{"host", 1, 1, true}, Case{"guest", 1, 0, false}}) {
        SCOPED_TRACE(c.role);
        global.NETWORKING = c.networking;
        global.NETWORK_HOST = c.host;
        int swapped = 0;
        const int n = 300;
        for (int k = 0; k < n; ++k) {
            auto* h = eng::instance_create(100, 100, game::obj::obj_Salud);
            // The running removal alarm right after creation is the sign of a swap, so no frame
            // needs to run.
            swapped += h->alarm[game::parent_Pickup::kAlarmRemove] > 0;
            w->with(game::obj::parent_Pickup, [](eng::Instance& i) { eng::instance_destroy(i); });
        }
        if (c.swaps) {
            // With 300 hearts the share has a standard deviation of about 0.027, so the tolerance
            // of 0.08 allows nearly three of them: wide enough for chance, narrow enough to reject
            // one in two or one in five.
            EXPECT_NEAR(double(swapped) / n, 1.0 / 3, 0.08);
        } else {
            EXPECT_EQ(swapped, 0);
        }
    }
}

TEST_F(Pickups, HopRisesElevenPixelsAndSettlesWithASecondSmallHop) {
    auto* k = drop(game::obj::obj_Key);
    // The pickup has to show itself first; height and speed are then set by hand, so the hop
    // measured below starts from known values. Negative Y is up.
    frame();  // shows itself
    ASSERT_TRUE(k->visible);
    k->Y = 0;
    k->vy = -2;
    double top = 0;
    int landings = 0, rest = -1;
    double prev = 0;
    for (int f = 1; f <= 40; ++f) {
        frame();
        top = std::min(top, k->Y);
        // A landing is the step from above the ground to exactly 0. `prev` starts at 0, so lying
        // on the ground at the outset does not count as one.
        if (prev < 0 && k->Y == 0) ++landings;
        if (rest < 0 && landings == 2) rest = f;
        prev = k->Y;
    }
    // The loop runs on to frame 40, past the latest accepted rest at 33, so a further landing in
    // those frames would push the count above 2.
    EXPECT_NEAR(top, -11, 1e-6);
    EXPECT_EQ(landings, 2);
    EXPECT_GE(rest, 30);
    EXPECT_LE(rest, 33);
    EXPECT_EQ(k->Y, 0);
}

TEST_F(Pickups, APickupMadeDuringATransitionStaysHiddenThenShowsAndChimesOnce) {
    auto* t = make<Transition>(0, 0);
    auto* k = drop(game::obj::obj_Moneda);
    frame(30);
    EXPECT_FALSE(k->visible);
    // After 30 hidden frames the alarm still lies within its range of 5 to 15, so it does not run
    // out while the transition lasts.
    EXPECT_GE(k->alarm[8], 5);
    EXPECT_LE(k->alarm[8], 15);
    eng::instance_destroy(t);
    frame();
    EXPECT_TRUE(k->visible);
    EXPECT_EQ(k->appeared, 1);
    EXPECT_EQ(count(game::obj::fx_Sprite), 1);  // the burst of its appearance
    // The chime comes once, 5 to 15 frames after the transition has gone.
    int chimed_at = -1;
    for (int f = 1; f <= 20; ++f) {
        // Read before the frame, because the chime is recognised by the alarm going from running
        // to idle within that one frame. A second such change would fail the check that none has
        // been seen yet.
        const bool waiting = k->alarm[8] > 0;
        frame();
        if (waiting && k->alarm[8] < 0) {
            EXPECT_EQ(chimed_at, -1);
            chimed_at = f;
            EXPECT_TRUE(eng::audio_is_playing(game::snd::sndPickup));
        }
    }
    // The lower limit is 4 and not 5, as one frame has already passed between the end of the
    // transition and the start of this count.
    EXPECT_GE(chimed_at, 4);
    EXPECT_LE(chimed_at, 15);
    // Made outside a transition, a pickup never chimes.
    auto* quiet = drop(game::obj::obj_Moneda, 300, 300);
    frame(20);
    EXPECT_LT(quiet->alarm[8], 0);
}

TEST_F(Pickups, ABlastFlingsPickupsThatSlideOnAndStopAtWalls) {
    auto* k = drop(game::obj::obj_Moneda, 200, 150);
    frame();
    // The blast lies 10 px to the left at the same height, so the fling has to go straight right,
    // which is direction 0.
    make<game::objBombExplosion>(190, 150);
    frame();
    EXPECT_NEAR(k->speed, 4, 1e-9);
    EXPECT_NEAR(k->direction, 0, 1e-9);
    // Once out of the blast it slows by 2 percent a frame.
    while (eng::instance_number(game::obj::objBombExplosion) > 0 ||
           k->place_meeting(k->x, k->y, game::obj::objBombExplosion))
        frame();
    const double s0 = k->speed;
    frame();
    EXPECT_NEAR(k->speed, s0 * 0.98, 1e-9);
    // A wall stops it on the blocked axis only.
    make<Wall>(k->x + 20, k->y);
    // Setting the two components replaces the speed left from the blast. Ten frames at 3 px,
    // slowed a little, would carry the coin more than the 20 px to the wall, while the 1 px
    // downwards has nothing in its way.
    k->hspeed = 3;
    k->vspeed = 1;
    const double y0 = k->y;
    frame(10);
    EXPECT_LT(k->bbox().right, k->x + 20 - 8 + 1e-9);
    EXPECT_GT(double(k->y), y0);
}

TEST_F(Pickups, OverlappingPickupsPartEvenFromTheVerySameSpot) {
    // Two coins 4 px apart move half a pixel each, in opposite directions, in one frame: 100 to
    // 99.5 and 104 to 104.5.
    auto* a = drop(game::obj::obj_Moneda, 100, 100);
    auto* b = drop(game::obj::obj_Moneda, 104, 100);
    // With the same position for both there is no direction from one to the other, yet they still
    // have to part, the earlier one to the left.
    auto* c = drop(game::obj::obj_Key, 300, 300);
    auto* d = drop(game::obj::obj_Key, 300, 300);
    frame();
    EXPECT_NEAR(a->x, 99.5, 1e-9);
    EXPECT_NEAR(b->x, 104.5, 1e-9);
    EXPECT_LT(double(c->x), double(d->x));
    frame(30);
    EXPECT_FALSE(c->place_meeting(c->x, c->y, d->id));
}

TEST_F(Pickups, RoomEndRecordsEveryPickupStillLyingThere) {
    global.Posicion_i = 3;
    global.Posicion_j = 4;
    global.Dungeon_Room_Items_Cantidad = 2;  // records of earlier rooms stay
    // Two old records are in place, so the new ones must begin at index 2 and leave 181 and 158 as
    // they are.
    global.Dungeon_Room_Items_ID = {181, 158};
    drop(game::obj::obj_Moneda, 100, 110);
    drop(game::obj::obj_ShieldHeart, 120, 130);
    drop(game::obj::obj_Key, 140, 150);
    // A heart that is being swapped is already replaced by its half heart.
    global.NETWORK_HOST = 1;
    eng::random_set_seed(3);
    game::parent_Pickup* swapped = nullptr;
    // The swap is random, so full hearts are made until one rolls it, and the others are destroyed
    // so as not to be recorded. drop() would be of no use here, as it undoes the swap. The fixed
    // seed makes the run repeatable.
    while (!swapped) {
        auto* h = static_cast<game::parent_Pickup*>(eng::instance_create(160, 170, game::obj::obj_Salud));
        if (h->alarm[game::parent_Pickup::kAlarmRemove] > 0)
            swapped = h;
        else
            eng::instance_destroy(h);
    }
    go(kOtherRoom);
    // Two old records plus four new ones: the coin, the special heart, the key and the half heart.
    // The full heart awaiting removal gets no record, or the room would hold both hearts on the
    // way back.
    ASSERT_EQ(global.Dungeon_Room_Items_Cantidad, 6);
    const auto& g = global;
    EXPECT_EQ(g.Dungeon_Room_Items_ID, (std::vector<double>{181, 158, 201, 205, 209, 210}));
    EXPECT_EQ(g.Dungeon_Room_Items_x[2], 100);
    EXPECT_EQ(g.Dungeon_Room_Items_y[5], 130);  // records follow the room end's order of types
    EXPECT_EQ(g.Dungeon_Room_Items_i[4], 3);
    EXPECT_EQ(g.Dungeon_Room_Items_j[4], 4);
    // The arrays are parallel, one index being one pickup, so they must have the same length even
    // though the test filled only the IDs of the first two records.
    for (const auto* a : {&g.Dungeon_Room_Items_i, &g.Dungeon_Room_Items_j, &g.Dungeon_Room_Items_x,
                          &g.Dungeon_Room_Items_y, &g.Dungeon_Room_Items_extra, &g.Dungeon_Room_Items_extra2})
        EXPECT_EQ(a->size(), 6u);
    // On re-entry the room memory brings each one back as what it was.
    go(kRoom);
    game::room_memory_restore();
    EXPECT_EQ(count(game::obj::obj_Moneda), 1);
    EXPECT_EQ(count(game::obj::obj_Key), 1);
    EXPECT_EQ(count(game::obj::obj_ShieldHeart), 1);
    // The recorded number comes back as the heart's Tipo, which keeps the special hearts apart
    // although they could share a record format.
    EXPECT_EQ(eng::instance_find<game::obj_ShieldHeart>(0)->Tipo, 210);
    EXPECT_EQ(count(game::obj::obj_HalfHeart), 1);
    EXPECT_EQ(count(game::obj::obj_Salud), 0);
    EXPECT_EQ(eng::instance_find<game::obj_Key>(0)->x, 140);
}

TEST_F(Pickups, CoopMessagesAndWhoCollectsOnWhichMachine) {
    struct Case {
        const char* name;
        double networking, host;
        bool companion;  // touched by a local co-op companion instead of the player
        bool collected;
        std::vector<std::string> sent;
        double
            text_x;  // where the gain's text shows: at the toucher, or at the player for a guest's companion
    };
    // On a guest the avatar's own touch collects nothing and sends nothing, whereas a companion's
    // touch counts there at once, with the text at the player (500) instead of at the coin (200).
    // Offline the same companion gets the text where it stands.
    const Case cases[] = {
        {"offline, player", 0, -1, false, true, {}, 200},
        {"host, player", 1, 1, false, true, {"pickupSpawn", "floatingText", "pickupDestroyed"}, 200},
        {"guest, avatar's own touch", 1, 0, false, false, {}, 0},
        {"guest, local companion", 1, 0, true, true, {}, 500},
        {"offline, local companion", 0, -1, true, true, {}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        global.NETWORKING = c.networking;
        global.NETWORK_HOST = c.host;
        // With a companion the player waits 300 px away, so the coin can be collected only through
        // the companion.
        make_player(c.companion ? 500 : 200, 150);
        if (c.companion) make<Companion>(200, 150);
        drop(game::obj::obj_Moneda);
        frame(50);
        EXPECT_EQ(global.Jugador_Monedas, c.collected ? 1 : 0);
        std::vector<std::string> headers;
        for (auto& m : sent) headers.push_back(m.first);
        // The whole list is compared, so order matters: the spawn, then the text, then the
        // removal, with nothing in between.
        EXPECT_EQ(headers, c.sent);
        if (c.collected) {
            auto* t = eng::instance_find<game::fx_FloatingText>(0);
            ASSERT_NE(t, nullptr);
            // The starting position is compared, which stays put even if the text has moved since
            // it appeared.
            EXPECT_NEAR(t->xstart, c.text_x, 1e-9);
        }
    }
    // Leaving the room is no removal: nothing is sent for the pickups left behind.
    fresh();
    global.NETWORKING = 1;
    global.NETWORK_HOST = 1;
    drop(game::obj::obj_Moneda);
    go(kOtherRoom);
    // Stops the test here if the count is wrong, because the next line reads the first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "pickupSpawn");
}

}  // namespace
}  // namespace loottest
