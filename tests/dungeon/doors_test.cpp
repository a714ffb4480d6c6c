#include "dungeon/map_catalogue.hpp"
#include "player/control_UI.hpp"
#include "room_fixture.hpp"

using namespace game;
using namespace roomtest;

namespace {

class Doors : public RoomWorld {
protected:
    void register_more(eng::Registry& r) override { r.add<control_UI>(); }
    // The HUD, kept from drawing (as during the boss introduction) so that its shakes stay as set.
    control_UI* still_hud() {
        control_UI* ui = hud();
        if (!ui) ui = w->create<control_UI>(0, 0);
        ui->visible = false;
        return ui;
    }
    // The start room with (6, 5) of code `right` beyond its right door; the player stands against that
    // door (1 px away) when `against`, else in the middle.
    obj_Puerta* start_room(double right, bool against, int frames = 1) {
        d->Dungeon[6][5] = right;
        d->Dungeon_Enemigos[6][5] = "";
        enter(5, 5, rm::room_Inicial, against ? 438 : 312, against ? 168 : 168, frames);
        return door("derecha");
    }
    static bool shows(const obj_Puerta* p, double frame) { return eng::eq(p->image_index, frame); }
    int plays(int snd) { return eng::audio_voices_of(snd); }
    // A fight room (6, 5) with two enemies standing still, entered from the start room.
    void fight_room() {
        d->Dungeon_Enemigos[6][5] = "3|5|";
        enter(6, 5, rm::room_Normal, 194, 164, 0);
        eng::with(obj::obj_Enemigo_Spawner, [](eng::Instance& m) { eng::instance_destroy(m); });
        w->create<Marker>(300, 132);
        w->create<Marker>(396, 180);
        run(1);
    }
};

// The set-up gives each door its first frame from the floor model: closed toward a room, a wall segment
// where there is none; doors of and toward the boss cell take the floor's boss-door look, walls included;
// a few special rooms take another floor type's door look.
TEST_F(Doors, SetUpFromTheFloor) {
    d->Dungeon[5][4] = CELL_BOSS;
    enter(5, 5, rm::room_Inicial, 312, 168, 0);
    struct Case {
        const char* side;
        double frame;
        int look;
    } cases[] = {{"derecha", DOOR_CLOSED, spr::sprDoorAlpha},
                 {"abajo", DOOR_CLOSED, spr::sprDoorAlpha},
                 {"izquierda", DOOR_WALL, spr::sprDoorAlpha},
                 {"arriba", DOOR_CLOSED, spr::sprBossDoorAlpha}};
    for (const Case& c : cases) {
        EXPECT_EQ(door(c.side)->image_index, c.frame) << c.side;
        EXPECT_EQ(door(c.side)->sprite_index, c.look) << c.side;
        EXPECT_EQ(door(c.side)->image_speed, 0);
        EXPECT_EQ(door(c.side)->Activada, 0);
    }
    d->Dungeon[6][5] = CELL_BOSS;
    enter(6, 5, rm::room_Jefe, 194, 164, 0);
    EXPECT_EQ(door("arriba")->image_index, DOOR_WALL);
    EXPECT_EQ(door("arriba")->sprite_index, spr::sprBossDoorAlpha);

    d->Dungeon[6][5] = CELL_NORMAL;
    for (auto [room, type] : {std::pair{rm::room_Tesoro, 7.0},
                              {rm::room_HealthShop, 2.0},
                              {rm::room_Bosskey, 8.0},
                              {rm::room_Tienda, 1.0}}) {
        enter(6, 5, room, 194, 164, 0);
        EXPECT_EQ(door("abajo")->sprite_index, int(get_map(type, MAP_PUERTA).num())) << room;
    }
}

// The doors of a fighting room start shut: the enemies exist before the first tick. After the last enemy
// dies the doors open at the next tick, up to 60 frames later.
TEST_F(Doors, ShutWhileEnemiesLive) {
    fight_room();
    obj_Puerta* way_back = door("izquierda");
    EXPECT_TRUE(shows(way_back, DOOR_CLOSED));
    EXPECT_TRUE(way_back->solid);
    run(9);
    eng::with(obj::parent_Enemigo, [](eng::Instance& e) { eng::instance_destroy(e); });
    run(50);  // 59 frames after the first tick
    EXPECT_TRUE(shows(way_back, DOOR_CLOSED));
    run(1);
    EXPECT_TRUE(shows(way_back, DOOR_OPEN));
    EXPECT_FALSE(way_back->solid);
    EXPECT_NEAR(way_back->xscale, 1.3 - 0.07, 1e-9);  // squashed, and easing back from this end step on
    EXPECT_TRUE(shows(door("arriba"), DOOR_WALL));
    EXPECT_TRUE(door("arriba")->solid);
    run(3);
    EXPECT_NEAR(way_back->xscale, 1.3 - 4 * 0.07, 1e-9);
    run(1);
    EXPECT_EQ(way_back->xscale, 1);
}

// Doors toward the treasure rooms, the shops and the boss cell are locked: the first tick at which the
// player stands against one with a key (the boss door: the boss key) unlocks and opens it.
TEST_F(Doors, LockedDoors) {
    struct Case {
        double code, keys, bosskey;
        bool opens;
        double keys_after;
        bool key_shake, boss_shake;
    } cases[] = {
        {CELL_TREASURE, 0, 0, false, 0, true, false},
        {CELL_TREASURE, 1, 0, true, 0, false, false},
        {CELL_TREASURE_REFUND, 1, 0, true, 1, false, false},  // the key is given back
        {CELL_SHOP, 2, 0, true, 1, false, false},
        {CELL_HEALTH_SHOP, 1, 0, true, 0, false, false},
        {CELL_BOSS, 3, 0, false, 3, false, true},
        {CELL_BOSS, 0, 1, true, 0, false, false},  // the boss key stays
        {CELL_NORMAL, 0, 0, true, 0, false, false},
    };
    control_UI* ui = still_hud();
    for (const Case& c : cases) {
        eng::audio::reset();
        ui->lockedsx = ui->lockedsy = ui->lockedbsx = ui->lockedbsy = 0;
        player->keys = c.keys;
        player->bosskey = c.bosskey;
        obj_Puerta* p = start_room(c.code, true);
        EXPECT_EQ(shows(p, DOOR_OPEN), c.opens) << c.code << " " << c.keys;
        EXPECT_EQ(p->solid, !c.opens);
        EXPECT_EQ(player->keys, c.keys_after) << c.code;
        EXPECT_EQ(player->bosskey, c.bosskey);
        EXPECT_EQ(ui->lockedsx, c.key_shake ? 3 : 0) << c.code;
        EXPECT_EQ(ui->lockedsy, c.key_shake ? 3 : 0) << c.code;
        EXPECT_EQ(ui->lockedbsx, c.boss_shake ? 3 : 0) << c.code;
        bool locked_out = !c.opens;
        EXPECT_EQ(plays(snd::snd_Error), locked_out ? 1 : 0);
        EXPECT_EQ(plays(snd::sndDoorLocked), locked_out ? 1 : 0);
        bool unlocked_by_touch = c.opens && !eng::eq(c.code, CELL_NORMAL);
        EXPECT_EQ(plays(snd::sndDoorUnlock), unlocked_by_touch ? 1 : 0) << c.code;
    }
    // Staying against a locked door: the shake on every tick, the sounds at most every 120 frames.
    player->keys = 0;
    eng::audio::reset();
    obj_Puerta* p = start_room(CELL_TREASURE, true);
    ui->lockedsx = 0;
    run(60);
    EXPECT_EQ(ui->lockedsx, 3);
    EXPECT_EQ(plays(snd::snd_Error), 1);
    run(60);
    EXPECT_EQ(plays(snd::snd_Error), 2);
    EXPECT_TRUE(shows(p, DOOR_CLOSED));

    // A visited treasure room needs no key; a key spent on a door not passed is asked for again.
    player->keys = 1;
    start_room(CELL_TREASURE, true);
    EXPECT_EQ(player->keys, 0);
    player->keys = 1;
    start_room(CELL_TREASURE, true);
    EXPECT_EQ(player->keys, 0);
    d->Dungeon_Visitado[6][5] = 1;
    EXPECT_TRUE(shows(start_room(CELL_TREASURE, false), DOOR_OPEN));
}

// Clockslime gives the key back about a quarter of the time.
TEST_F(Doors, ClockslimeKeys) {
    player->myPet = 67;
    int kept = 0;
    for (double seed = 1; seed <= 40; ++seed) {
        d->Dungeon_Seed[5][5] = seed;
        player->keys = 1;
        ASSERT_TRUE(shows(start_room(CELL_TREASURE, true), DOOR_OPEN));
        kept += eng::eq(player->keys, 1);
    }
    EXPECT_GT(kept, 3);
    EXPECT_LT(kept, 20);
}

// Items 317 and 318 unlock a shop's or a treasure room's door at the second tick; a player already against
// it at the first tick spends a key.
TEST_F(Doors, KeySavingItems) {
    for (auto [item, code] : {std::pair{317.0, double(CELL_SHOP)}, {318.0, double(CELL_TREASURE)}}) {
        d->Jugador_Items = {0, item};
        player->keys = 0;
        obj_Puerta* p = start_room(code, false);
        EXPECT_TRUE(shows(p, DOOR_CLOSED)) << item;
        EXPECT_EQ(p->islocked, 1);
        run(59);
        EXPECT_TRUE(shows(p, DOOR_CLOSED));
        run(1);
        EXPECT_TRUE(shows(p, DOOR_OPEN)) << item;
        player->keys = 1;
        start_room(code, true);
        EXPECT_EQ(player->keys, 0) << item;
    }
    d->Jugador_Items = {0, 317};  // not toward a treasure room
    EXPECT_TRUE(shows(start_room(CELL_TREASURE, false, 61), DOOR_CLOSED));
}

// A secret door looks like a wall from the first tick; a blast opens it at once; once the secret room was
// visited it stands open from the other side too, and inside the secret room every door that leads
// somewhere stands open; item 342 opens it at the second tick.
TEST_F(Doors, SecretDoors) {
    obj_Puerta* p = start_room(CELL_SECRET, false);
    EXPECT_TRUE(shows(p, DOOR_WALL));
    EXPECT_TRUE(p->solid);
    EXPECT_EQ(p->secretroom, 1);
    w->create<Explosion>(p->x, p->y);
    run(1);
    EXPECT_TRUE(shows(p, DOOR_SECRET_OPEN));
    EXPECT_FALSE(p->solid);
    run(60);
    EXPECT_TRUE(shows(p, DOOR_SECRET_OPEN));

    d->Jugador_Items = {0, 342};
    p = start_room(CELL_SECRET, false);
    EXPECT_TRUE(shows(p, DOOR_WALL));
    run(60);
    EXPECT_TRUE(shows(p, DOOR_SECRET_OPEN));
    EXPECT_FALSE(p->solid);
    d->Jugador_Items = {0};

    d->Dungeon_Enemigos[6][5] = "";
    enter(6, 5, rm::room_Normal, 194, 164);
    EXPECT_TRUE(shows(door("izquierda"), DOOR_SECRET_OPEN));
    EXPECT_TRUE(shows(door("derecha"), DOOR_WALL));
    EXPECT_TRUE(door("derecha")->solid);
    EXPECT_TRUE(shows(start_room(CELL_SECRET, false), DOOR_SECRET_OPEN));  // visited now
}

// A blast shows a closed unlocked door open at once, though enemies live; it becomes passable at the next
// tick, except in the boss arena while the boss lives, where that tick shuts it again. A locked door opens
// to a blast only with item 327.
TEST_F(Doors, Explosions) {
    fight_room();
    obj_Puerta* p = door("izquierda");
    auto* blast = w->create<Explosion>(p->x, p->y);
    run(1);
    eng::instance_destroy(blast);
    EXPECT_TRUE(shows(p, DOOR_OPEN));
    EXPECT_TRUE(p->solid);
    run(59);
    EXPECT_TRUE(shows(p, DOOR_OPEN));
    EXPECT_FALSE(p->solid);
    EXPECT_EQ(count(obj::parent_Enemigo), 2);

    d->Dungeon[6][5] = CELL_BOSS;
    d->Dungeon_Boss = 4;
    enter(6, 5, rm::room_Jefe, 194, 164);
    p = door("izquierda");
    blast = w->create<Explosion>(p->x, p->y);
    run(1);
    eng::instance_destroy(blast);
    EXPECT_TRUE(shows(p, DOOR_OPEN));
    run(59);
    EXPECT_TRUE(shows(p, DOOR_CLOSED));
    EXPECT_TRUE(p->solid);

    d->Dungeon_Visitado[6][5] = 0;
    for (bool bomb_keys : {false, true}) {
        d->Jugador_Items = bomb_keys ? std::vector<double>{0, 327} : std::vector<double>{0};
        p = start_room(CELL_TREASURE, false);
        w->create<Explosion>(p->x, p->y);
        run(1);
        EXPECT_EQ(shows(p, DOOR_OPEN), bomb_keys);
        EXPECT_EQ(p->islocked, 1);
    }
}

// Rooms with rules of their own: the challenge slime opens every closed door; the tip room shows no door
// where there is no room; the arenas keep their doors shut.
TEST_F(Doors, RoomsOfTheirOwn) {
    d->Dungeon[4][5] = CELL_TREASURE;  // a locked door, no key
    enter(5, 5, rm::room_Challenge, 312, 168, 0);
    w->create<ChallengeSlime>(300, 200);
    run(1);
    EXPECT_TRUE(shows(door("izquierda"), DOOR_OPEN));
    EXPECT_TRUE(shows(door("derecha"), DOOR_OPEN));
    EXPECT_TRUE(shows(door("arriba"), DOOR_WALL));

    for (int room : {rm::room_Tip, rm::room_Inicial}) {
        enter(5, 5, room);
        EXPECT_EQ(door("arriba")->visible, room == rm::room_Inicial) << room;
    }
    for (int room : {rm::room_Jefe_Murkmaw, rm::room_Jefe_BasementParty, rm::room_Jefe_Mimic}) {
        enter(5, 5, room);
        EXPECT_TRUE(shows(door("derecha"), DOOR_CLOSED)) << room;
        EXPECT_TRUE(door("derecha")->solid);
    }
}

// Other parts shut and open every door of a room at once; a door whose set-up never completes keeps its
// set-up frame; a door that opens while a slide runs does so without its squash.
TEST_F(Doors, FromOutside) {
    start_room(CELL_NORMAL, false);
    eng::audio::reset();
    doors_shut_all();
    EXPECT_TRUE(shows(door("derecha"), DOOR_CLOSED));
    EXPECT_TRUE(door("derecha")->solid);  // shut means shut at once
    EXPECT_TRUE(shows(door("arriba"), DOOR_WALL));
    EXPECT_EQ(plays(snd::sprSpikeBlockHit), 2);  // the two doors toward rooms
    doors_open_all();
    EXPECT_TRUE(shows(door("derecha"), DOOR_OPEN));
    EXPECT_EQ(door("derecha")->xscale, 1.3);
    EXPECT_TRUE(door("derecha")->solid);  // passable from its next tick

    auto* lone = eng::instance_create(100, 100, obj::obj_Puerta);
    door_setup(*lone, "derecha");
    run(200);
    EXPECT_EQ(lone->image_index, DOOR_CLOSED);

    global.Quality = 2;
    d->Dungeon_Enemigos[6][5] = "";
    enter(5, 5, rm::room_Inicial, 456, 168);  // on the right door as it opens
    run(2);                                   // the move, then the new room's first tick
    ASSERT_TRUE(eng::instance_exists(obj::fxTransition2));
    ASSERT_EQ(w->room(), rm::room_Normal);
    EXPECT_TRUE(shows(door("izquierda"), DOOR_OPEN));
    EXPECT_EQ(door("izquierda")->xscale, 1);
}

}  // namespace
