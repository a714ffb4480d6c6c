/*
 * Runs the fixtures of the special rooms: hearts, choice chests, one-visit markers, the piggy
 * bank, the closet, the tip sign and the rush room. Several ask current_cell_visited() in their
 * creation to tell a first entry from a return, which works only while the floor controller marks
 * the cell later than that. What must outlast a room is kept in globals, and the coin bank and the
 * closet are also written to the save. The two register functions at the end connect the types to
 * their collisions and the sprite numbers to their painters.
 */
#include "dungeon/special_fixtures.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets.hpp"
#include "bosses/spawn_boss.hpp"
#include "core/control_Chatbox.hpp"
#include "core/effects.hpp"
#include "core/fx_Sprite.hpp"
#include "core/globals.hpp"
#include "core/helpers.hpp"
#include "core/pools.hpp"
#include "core/save_file.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/obj_Puerta.hpp"
#include "engine/art/art.hpp"
#include "engine/art/painter.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/random/random.hpp"
#include "engine/store/archive.hpp"
#include "items/item_catalogue.hpp"
#include "items/item_pools.hpp"
#include "items/item_scripts.hpp"
#include "loot/chests.hpp"
#include "loot/item_pedestal.hpp"
#include "loot/obj_Cofre_Eleccion.hpp"
#include "player/inventory.hpp"
#include "player/obj_Jugador.hpp"

namespace game {

namespace fixture_spr {
// The fixtures' own pictures, painted by register_fixture_sprites (the dungeon block).
constexpr int sprBuildChanger = 2120, sprRepeatRoom = 2121, sprPiggyBank = 2122, sprArmario = 2123,
              sprTipster = 2124;
}  // namespace fixture_spr

// Without a floor controller, or with a position off the grid, the answer is false, so callers
// then act as on a first visit. The grid test must stay ahead of the array access, which it
// guards.
bool current_cell_visited() {
    control_Dungeon* d = dungeon();
    if (!d) return false;
    const int i = int(global.Posicion_i), j = int(global.Posicion_j);
    return in_grid(i, j) && eng::eq(d->Dungeon_Visitado[size_t(i)][size_t(j)], 1);
}

namespace {

// Four smoke puffs within 8 px, at quality 1 or 2.
void smoke_puffs(const eng::Instance& self) {
    if (!(eng::eq(global.Quality, 1) || eng::eq(global.Quality, 2))) return;
    for (int k = 0; k < 4; ++k)
        create_effect(self, self.x + eng::random_range(-8, 8), self.y + eng::random_range(-8, 8),
                      eng::choose({double(spr::sprFxSmoke), double(spr::sprFxSmoke2)}),
                      eng::random_range(0.1, 0.4));
}

}  // namespace

// ---- heart room ----

void sala_Heal_Control::create() {
    // Without this check each return to the room would lay out another full set of hearts.
    if (current_cell_visited()) return;
    for (int k = 0; k < kHearts; ++k) {
        // Named values fix the order of the draws, x and then y; as call arguments C++ would leave
        // that order open, and the same seed could give other places.
        const double hx = eng::irandom_range(kMinX, kMaxX), hy = eng::irandom_range(kMinY, kMaxY);
        eng::instance_create(hx, hy, obj::obj_Salud);
    }
}

// ---- choice room ----

void sala_Eleccion_Control::create() {
    // The chests must already stand when this is created, as they are gathered just once. The list
    // also lets them be destroyed after the walk over the instances has ended.
    std::vector<obj_Cofre_Eleccion*> chests;
    eng::with<obj_Cofre_Eleccion>([&](obj_Cofre_Eleccion& c) { chests.push_back(&c); });
    control_Dungeon* d = dungeon();
    // The choice on this floor has been made, so a return finds the room without its chests.
    if (d && eng::eq(d->Especial_Usada, 1)) {
        for (obj_Cofre_Eleccion* c : chests) eng::instance_destroy(c);
        return;
    }
    // One real item stands among three blanks. A drawn item leaves the list but a drawn -1 stays,
    // so until the item is out each chest has a 1 in 4 chance of it. With four chests, all miss it
    // with a chance of (3/4)^4, about 32 percent; three then take the gambles and the last stays
    // empty. Once the item is out, the later chests draw only blanks.
    std::vector<double> outcomes = {get_random_item_from_pool("treasure"), -1, -1, -1};
    std::vector<double> gambles = {0, 1, 2};
    for (obj_Cofre_Eleccion* c : chests) {
        eng::list_shuffle(outcomes);
        eng::list_shuffle(gambles);
        if (outcomes.empty()) break;
        const double first = outcomes.front();
        if (!eng::eq(first, -1)) {
            c->ID = first;
            outcomes.erase(outcomes.begin());
        } else if (!gambles.empty()) {
            // A chest that finds no gamble left holds nothing: taking it still ends the choice.
            c->Index = gambles.front();
            gambles.erase(gambles.begin());
        }
    }
}

// ---- build changer and repeat-floor marker ----

void OneVisitFixture::create() {
    sprite_index = fixture_sprite();
    image_speed = 0.2;
    depth = -y;
    // The fixture is destroyed last, so on a return it still leaves its smoke while it vanishes.
    const bool gone = current_cell_visited();
    smoke_puffs(*this);
    if (gone) eng::instance_destroy(this);
}

// The alive() test lets a second contact after the first pass without effect. touched() runs on an
// instance already destroyed and may read its x and y, so destroying must not free the object at
// once.
void OneVisitFixture::onPlayer() {
    if (!alive()) return;
    eng::instance_destroy(this);
    touched();
}

void objBuildChanger::touched() {
    change_build();
    create_effect(*this, x, y, spr::sprChestPuff, 0.4);
    eng::audio_play_sound(snd::sndChestAppears, 0, false);
    smoke_puffs(*this);
}

int objBuildChanger::fixture_sprite() const {
    return fixture_spr::sprBuildChanger;
}
int objRepeatRoom::fixture_sprite() const {
    return fixture_spr::sprRepeatRoom;
}

void objRepeatRoom::touched() {
    // At once, without a fade-out: a new floor of the same type with the next seed.
    dungeon_goto_level(global.Mapa_Tipo, 1);
}

// ---- piggy bank ----

void objPiggyBank::create() {
    sprite_index = fixture_spr::sprPiggyBank;
    image_speed = 0;
    xs = ys = 1;
}

void objPiggyBank::step() {
    depth = -y;
}

void objPiggyBank::onPlayer() {
    // The running alarm limits a player who stays in contact to one coin per kDepositFrames.
    if (global.Jugador_Monedas < 1 || alarm[kAlarmDeposit] > 0) return;
    global.Jugador_Monedas -= 1;
    // The new total starts from the saved bank, not from the global, which may be out of date. It
    // must be in Monedas_General before the write, which takes no argument. With 41 saved and 5
    // coins carried, the player keeps 4 and the bank becomes 42; the later read brings the global
    // in line with the save.
    global.Monedas_General = save_read_coin_bank() + 1;
    save_write_coin_bank();
    eng::audio_play_sound(snd::snd_Moneda, 0, false);
    alarm[kAlarmDeposit] = kDepositFrames;
    xs = ys = kSquash;
    global.Monedas_General = save_read_coin_bank();
    alarm[kAlarmFlash] = kFlashFrames;
}

// Pays one coin back per shot, with no waiting time between shots. At 99 coins or with an empty
// bank it returns early and leaves the shot alone; at 98 the coin is paid, the purse reaches 99
// and the shot is used up.
void objPiggyBank::onShot(eng::Instance& shot) {
    if (global.Jugador_Monedas >= 99) return;
    const double bank = save_read_coin_bank();
    if (bank <= 0) return;
    global.Jugador_Monedas += 1;
    global.Monedas_General = bank - 1;
    save_write_coin_bank();
    eng::audio_play_sound(snd::snd_Moneda, 0, false);
    xs = ys = kSquash;
    eng::instance_destroy(shot);
    global.Monedas_General = save_read_coin_bank();
    alarm[kAlarmFlash] = kFlashFrames;
}

// Eases the squash set by a deposit or a payout back to full size, a step of kSquashBack each
// frame.
void objPiggyBank::endStep() {
    xs = approach(xs, 1, kSquashBack);
    ys = approach(ys, 1, kSquashBack);
}

void objPiggyBank::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, xs, ys, 0, image_blend, image_alpha);
    // The white copy must come after the normal picture and use the same scale, or it would not
    // cover the squashed pig.
    if (alarm[kAlarmFlash] > 0)
        eng::draw_sprite_flat(sprite_index, image_index, x, y, xs, ys, 0, eng::c_white, 1);
}

void objPiggyBank::fields(eng::Archive& a) {
    // The stored names differ from the members xs and ys; renaming them would change the archive's
    // keys.
    a("xscale", xs)("yscale", ys);
}

// ---- starting closet ----

void obj_Armario::create() {
    sprite_index = fixture_spr::sprArmario;
    image_speed = 0;
    // Stays hidden until step() finds the room transition gone, so that its appearing effect can
    // be seen.
    visible = false;
    depth = -y;
    ID = global.Armario_Item;
    image_index = eng::eq(ID, -1) ? 1 : 0;
    // Floor type 6 still has a closet, 7 and above do not, nor does a running challenge.
    if (global.Mapa_Tipo > 6 || eng::eq(global.Modo_Challenge_Activo, 1)) eng::instance_destroy(this);
}

// Shows the closet once the transition is over, then swaps items with a player in reach. A full
// closet gives its item and keeps what the player gave up; an empty one takes the player's active
// item. With both empty nothing changes hands.
void obj_Armario::step() {
    if (eng::instance_exists(obj::fxTransition2)) return;
    if (!visible) {
        visible = true;
        stand_appear_effect(*this);
    }
    if (!eng::eq(ID, -1) && alarm[kAlarmSparkle] <= 0) {
        const double sx = x + eng::random_range(-14, 14), sy = y + eng::random_range(-14, 14);
        if (fx_Sprite* s = create_effect(*this, sx, sy, spr::sprChestSparkle, 0.1 + eng::random(0.2)))
            s->depth = depth - 1;
        // Three of the six entries are 15, two are 20 and one is 30, so half the waits are the
        // shortest.
        alarm[kAlarmSparkle] = eng::choose({15, 15, 15, 20, 20, 30});
    }
    obj_Jugador* p = player();
    // The pose timer holds off the next swap. Without it a player standing in reach would trade
    // back and forth frame after frame.
    if (!p || distance_to_instance(*p) >= kReach || p->alarm[obj_Jugador::kAlarmPose] > 0) return;
    if (!eng::eq(ID, -1)) {
        eng::with(obj::fx_Letras_Mapa, [](eng::Instance& b) { eng::instance_destroy(b); });
        // The closet keeps the active item the player gave up for it, or nothing.
        const double before = player_get_item(ID, 1);
        // An answer of 0 means nothing was given up and is stored as -1, the closet's mark for
        // empty. A closet holding 12 that meets a player with 30 ends up holding 30.
        ID = eng::eq(before, 0) ? -1 : before;
    } else if (!eng::eq(global.Jugador_Item_Usable, -1)) {
        ID = global.Jugador_Item_Usable;
        global.Jugador_Item_Usable = -1;
        // This branch must start the timer itself, or the next step would hand the item straight
        // back.
        p->alarm[obj_Jugador::kAlarmPose] = kTakeLockout;
        eng::audio_play_sound(snd::snd_Armario, 0, false);
    }
    image_index = eng::eq(ID, -1) ? 1 : 0;
    // The global is set before the save is written, and the next closet created reads its content
    // from it.
    global.Armario_Item = ID;
    save_write_wardrobe();
}

void obj_Armario::drawEnd() {
    if (eng::eq(ID, -1) || !visible) return;
    const int icon = bob.icon(ID);
    // An item without a picture draws nothing, but its bob still moves on below.
    if (icon >= 0) eng::draw_sprite_ext(icon, 0, x - 1, y - 24 - bob.Item_Y, 1, 1, 0, eng::c_white, 1);
    // The bob: its speed changes by 0.01 a frame and turns back past 0.25 either way.
    bob.Item_V += 0.01 * bob.Item_D;
    if (std::abs(bob.Item_V) > 0.25) bob.Item_D = -bob.Item_D;
    bob.Item_Y += bob.Item_V;
}

void obj_Armario::fields(eng::Archive& a) {
    a("ID", ID);
    bob.fields(a);
}

// ---- tip sign ----

void objTipster::create() {
    sprite_index = fixture_spr::sprTipster;
    image_speed = 0;
    depth = -y;
    // The map seed plus the cell's seed is the same on each visit, for example 1000 + 12 = 1012,
    // so the generator starts from the same point whenever this cell's sign is made. Later draws
    // in the room go on from there too.
    eng::random_set_seed(global.UNIQUE_MAP_SEED + current_cell_seed());
    create_textbox(x, y, get_random_tip());
}

// ---- rush room ----

void control_RushRoom::create() {
    spawned = 0;
    // On a return, item chests still standing mean the fight is yet to come, so this must be
    // created after they are put back. A first visit makes its own four chests; a return without
    // any ends the controller.
    boss_can_spawn = eng::instance_exists(obj::obj_Cofre_General) ? 1 : 0;
    if (!current_cell_visited()) {
        boss_can_spawn = 1;
        const double at[4][2] = {
            {x - kChestGap, y}, {x + kChestGap, y}, {x, y - kChestGap}, {x, y + kChestGap}};
        for (const auto& p : at) create_chest_big(p[0], p[1], get_random_item_from_pool("all"));
    }
    if (eng::eq(boss_can_spawn, 0)) eng::instance_destroy(this);
}

// Waits until no item chest is left, then starts the boss countdown and shuts the doors. The alarm
// test keeps the countdown from being set anew each frame, which would stop it from ever running
// out.
void control_RushRoom::step() {
    if (eng::instance_exists(obj::obj_Cofre_General) || !eng::eq(spawned, 0) || !eng::eq(boss_can_spawn, 1) ||
        alarm[kAlarmBosses] > 0)
        return;
    alarm[kAlarmBosses] = kBossFrames;
    doors_shut_all();
}

void control_RushRoom::alarmEvent(int n) {
    if (n != kAlarmBosses) return;
    // Each boss is drawn from the pool on its own, and all appear at the controller's position.
    for (int k = 0; k < kBosses; ++k) spawn_boss(x, y, get_random_boss_from_pool("rush"));
    spawned = 1;
    eng::instance_destroy(this);
}

void control_RushRoom::fields(eng::Archive& a) {
    a("spawned", spawned)("boss_can_spawn", boss_can_spawn);
}

// ---- registry and pictures ----

void register_fixture_objects(eng::Registry& reg) {
    reg.add<sala_Heal_Control>();
    reg.add<sala_Eleccion_Control>();
    reg.add<objTipster>();
    reg.add<control_RushRoom>();
    reg.add<obj_Armario>();
    // Both addresses are taken before the loop runs, so adding the second type must not move the
    // first within the registry. The cast inside holds because both types derive from
    // OneVisitFixture.
    for (eng::ObjectType* t : {&reg.add<objBuildChanger>(), &reg.add<objRepeatRoom>()})
        t->own_collisions.push_back({obj::obj_Jugador, [](eng::Instance& a, eng::Instance&) {
                                         static_cast<OneVisitFixture&>(a).onPlayer();
                                     }});
    eng::ObjectType& bank = reg.add<objPiggyBank>();
    bank.own_collisions.push_back({obj::obj_Jugador, [](eng::Instance& a, eng::Instance&) {
                                       static_cast<objPiggyBank&>(a).onPlayer();
                                   }});
    bank.own_collisions.push_back({obj::obj_Jugador_Disparo, [](eng::Instance& a, eng::Instance& b) {
                                       static_cast<objPiggyBank&>(a).onShot(b);
                                   }});
}

namespace {

using eng::art::Painter;
using eng::art::Ramp;

// Adds the sprite first, then a painter for each frame. The lambda captures by value because it
// may run after this function has returned, when f and the parameters are gone.
void add_painted(int index, int frames, int w, int h, double speed, void (*paint)(Painter&, int)) {
    eng::SpriteInfo info = painted_sprite(index, frames, w, h, speed, 1);
    eng::sprites().add(info);
    for (int f = 0; f < frames; ++f)
        eng::sprites().set_frame_painter(index, f, [paint, f, w, h](eng::Image& img) {
            Painter p(w, h);
            paint(p, f);
            p.resolve(img, true);
        });
}

// A swirling rune stone: a purple disc with a ring that turns over four frames.
void paint_build_changer(Painter& p, int f) {
    p.ellipse(10, 14, 8, 4, Ramp::Dark, true, 1);
    p.ellipse(10, 10, 7, 7, Ramp::Purple);
    p.glow(10, 10, 9, Ramp::Purple, 3, 0.4);
    // A quarter turn per frame closes the circle after four frames, and 2.094, a third of a turn,
    // spreads the three dots evenly. In frame 0 the first dot lands at (14, 10) and the second at
    // (8, 13).
    const double a = f * 1.5708;
    for (int k = 0; k < 3; ++k) {
        const double t = a + k * 2.094;
        p.px(int(10 + 4 * std::cos(t)), int(10 + 4 * std::sin(t)), Ramp::White, 3, 230, true);
    }
}

// A round stair-hatch with a looping arrow, teal.
void paint_repeat(Painter& p, int f) {
    p.ellipse(10, 11, 8, 6, Ramp::Stone);
    // f % 2 gives 0, 1, 0, 1, so the four frames alternate between two pictures.
    p.ellipse(10, 11, 6, 4, Ramp::Teal, true, 1 + f % 2);
    p.line(6, 11, 13, 11, Ramp::White, 3);
    p.line(13, 11, 11, 9, Ramp::White, 3);
    p.line(13, 11, 11, 13, Ramp::White, 3);
}

// A pink pig with a coin slot.
void paint_piggy(Painter& p, int) {
    p.ellipse(10, 10, 8, 6, Ramp::Pink);
    p.ellipse(17, 10, 2, 2, Ramp::Pink, true, 2);
    p.rect(5, 15, 6, 17, Ramp::Pink, false, 1);
    p.rect(13, 15, 14, 17, Ramp::Pink, false, 1);
    p.rect(8, 4, 12, 4, Ramp::Dark, false, 0);
    p.px(14, 8, Ramp::Dark, 0);
}

// A wooden wardrobe: shut with a glow at the seam when full (0), one door ajar when empty (1).
void paint_closet(Painter& p, int f) {
    p.rect(2, 2, 17, 23, Ramp::Brown);
    p.rect(3, 3, 9, 22, Ramp::Brown, true, 2);
    // These frame numbers must agree with the image_index that obj_Armario sets from its ID.
    if (f == 0) {
        p.rect(10, 3, 16, 22, Ramp::Brown, true, 2);
        p.line(10, 4, 10, 21, Ramp::Gold, 3);
    } else {
        p.rect(10, 3, 16, 22, Ramp::Dark, false, 0);
        p.rect(15, 3, 18, 22, Ramp::Brown, true, 1);
    }
    p.px(8, 12, Ramp::Gold, 3);
}

// A wooden signpost with a question mark.
void paint_tipster(Painter& p, int) {
    p.rect(9, 10, 10, 19, Ramp::Brown, false, 1);
    p.rect(2, 2, 17, 10, Ramp::Brown);
    p.line(8, 4, 11, 4, Ramp::White, 3);
    p.line(11, 4, 11, 6, Ramp::White, 3);
    p.px(10, 7, Ramp::White, 3);
    p.px(10, 9, Ramp::White, 3);
}

}  // namespace

// The sizes here must hold the coordinates the painters use, and the closet needs both its frames,
// since obj_Armario selects 0 or 1.
void register_fixture_sprites() {
    add_painted(fixture_spr::sprBuildChanger, 4, 20, 20, 0.2, paint_build_changer);
    add_painted(fixture_spr::sprRepeatRoom, 4, 20, 20, 0.2, paint_repeat);
    add_painted(fixture_spr::sprPiggyBank, 1, 20, 18, 0, paint_piggy);
    add_painted(fixture_spr::sprArmario, 2, 20, 26, 0, paint_closet);
    add_painted(fixture_spr::sprTipster, 1, 20, 20, 0, paint_tipster);
}

}  // namespace game
