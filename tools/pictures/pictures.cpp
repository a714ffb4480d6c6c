// tower_pictures: writes the developer's pictures of the game's art and screens into a folder, headless and
// in software, the whole game started as the program starts it: contact sheets of the painted art and
// screenshots of the screens. `tower_pictures DIR` writes every family; names after DIR pick some.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets.hpp"
#include "bosses/boss_catalogue.hpp"
#include "bosses/boss_sprites.hpp"
#include "bosses/murkmaw_king.hpp"
#include "bosses/objJefeBigsnakePart.hpp"
#include "bosses/objJefeBombslime.hpp"
#include "bosses/objJefeMasterMimic.hpp"
#include "bosses/objJefeSkeletonKing.hpp"
#include "bosses/obj_Jefe_PurpleSlime.hpp"
#include "bosses/obj_Jefe_RedSlime.hpp"
#include "bosses/parent_Jefe.hpp"
#include "bosses/phase_boss.hpp"
#include "core/boot.hpp"
#include "core/globals.hpp"
#include "dungeon/cells.hpp"
#include "dungeon/control_Dungeon.hpp"
#include "dungeon/floor_advance.hpp"
#include "dungeon/grid_queries.hpp"
#include "dungeon/register_arenas.hpp"
#include "enemies/enemy_spawn.hpp"
#include "enemies/objFallingRock.hpp"
#include "enemies/obj_ActionSlime.hpp"
#include "enemies/obj_Conejo.hpp"
#include "enemies/obj_Mimic.hpp"
#include "enemies/obj_Slime.hpp"
#include "enemies/obj_StompSlime.hpp"
#include "enemies/obj_Tomahawk.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "engine/core/mathx.hpp"
#include "engine/gfx/font.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_bank.hpp"
#include "engine/services/system_info.hpp"
#include "engine/store/files.hpp"
#include "engine/store/ini.hpp"
#include "frontend/cutscene.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Info.hpp"
#include "frontend/select_carousel.hpp"
#include "game.hpp"
#include "items/item_icons.hpp"
#include "loot/chests.hpp"
#include "loot/loot_art.hpp"
#include "loot/objCofreMini.hpp"
#include "objects.hpp"
#include "online/account_login.hpp"
#include "online/control_Networking.hpp"
#include "online/ranking_screen.hpp"
#include "player/control_UI.hpp"
#include "player/inventory.hpp"
#include "player/level_up.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms/do_room_layout.hpp"
#include "rooms/obj_Bloqueador_Laser.hpp"
#include "rooms/obj_Pinchos_Suelo.hpp"
#include "rooms/rooms_art.hpp"
#include "rooms_index.hpp"
#include "texts/controls_cards.hpp"

namespace {

using namespace game;

std::string out_dir;
std::filesystem::path data_dir;
bool failed = false;

std::string out(const std::string& name) {
    return (std::filesystem::path(out_dir) / name).string();
}

void shot(const std::string& name) {
    if (!eng::gfx::save_screenshot(out(name))) {
        std::fprintf(stderr, "tower_pictures: cannot write %s\n", name.c_str());
        failed = true;
    }
}

void png(const std::string& name, const eng::Image& img) {
    if (!eng::write_png(out(name), img)) {
        std::fprintf(stderr, "tower_pictures: cannot write %s\n", name.c_str());
        failed = true;
    }
}

bool check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "tower_pictures: %s\n", what);
        failed = true;
    }
    return ok;
}

// The painted frame of a sprite, read back from the bank's atlas.
eng::Image frame_of(int sprite, int frame = 0) {
    const eng::SpriteInfo* s = eng::sprites().get(sprite);
    eng::Image img(s->width, s->height, 0);
    const eng::SpriteFrame& at = s->art[size_t(frame)];
    const eng::Image* page = eng::sprites().page(at.page);
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x) img.set(x, y, page->get(at.x + x, at.y + y));
    return img;
}

// The whole game headless with its art and sound, in a data folder of its own without a save file, a
// virtual clock and fresh globals; the world made but not started.
struct Game {
    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    eng::RawInput raw;

    explicit Game(bool developer_run, double launch_seed = 0) {
        eng::log_set_quiet(true);
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
        eng::set_data_dir(data_dir.string());
        eng::ini_forget_cache();
        eng::clock_use_virtual(true);
        eng::set_launch_seed(launch_seed);
        global = Globals{};
        register_objects(reg);
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::gfx::install(*w);
        eng::audio::install(*w);
        LaunchOptions opt;
        opt.headless = true;
        opt.developer_run = developer_run;
        install(*w, opt);
    }
    ~Game() {
        eng::gfx::set_raster(false);
        eng::ini_forget_cache();
        w.reset();
        eng::set_current_world(nullptr);
        global = Globals{};
    }
    void run(int n) {
        for (int k = 0; k < n; ++k) {
            eng::input().begin_frame(raw);
            w->frame();
        }
    }
    // The program's start, then a developer run up to its first room.
    bool start_run() {
        w->start(first_room(*w));
        for (int k = 0; k < 600 && w->room() != rm::room_Inicial; ++k) run(1);
        return check(w->room() == rm::room_Inicial, "the developer run never reached its first room");
    }
    void enter(int room) {
        w->room_goto(room);
        w->settle();
    }
    // The next frame drawn and saved as `name` (only that frame is drawn).
    void shoot_next(const std::string& name) {
        eng::gfx::set_raster(true);
        run(1);
        shot(name);
        eng::gfx::set_raster(false);
    }

    // From the logo into the intro, and two taps skip it to the title, as a player does.
    // A save of a player named HERO, the pictures drawn, the game started in the logo.
    void start_as_hero() {
        eng::ini_open("save.ini");
        eng::ini_write_string("S", "N", "HERO");
        eng::ini_close();
        eng::gfx::set_raster(true);
        w->start(rm::room_Logo);
    }
    void through_intro() {
        for (int k = 0; k < 400 && w->room() != rm::cutscene01; ++k) run(1);
        for (int tap = 0; tap < 2; ++tap) {
            raw.pointer[0].down[0] = true;
            run(1);
            raw.pointer[0].down[0] = false;
            run(1);
        }
        check(w->room() == rm::room_Title, "the intro was not skipped to the title");
    }
};

// The player stands in the last cell of the floor holding `code`.
void stand_in_cell(double code) {
    control_Dungeon* d = dungeon();
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (eng::eq(d->cell(i, j), code)) {
                global.Posicion_i = i;
                global.Posicion_j = j;
            }
}

// The player kept at (px, py) and unhurt.
void hold_player(double px, double py) {
    if (obj_Jugador* p = player()) {
        p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        p->x = px;
        p->y = py;
    }
}

// `n` frames with the player kept at (px, py) and unhurt.
void run_held(Game& g, int n, double px, double py) {
    for (int k = 0; k < n; ++k) {
        hold_player(px, py);
        g.run(1);
    }
}

// Frames with the player kept at (px, py) until `boss` is out of the freeze it comes in with.
void wait_out_spawn_freeze(Game& g, const parent_Enemigo& boss, double px, double py) {
    while (boss.alarm[parent_Enemigo::ENEMY_ALARM_SPAWN_FREEZE] > 0) {
        hold_player(px, py);
        g.run(1);
    }
}

// The boss `id` in the arena of a fresh developer run, drawn from its introduction on.
parent_Jefe* boss_in_arena(Game& g, double id) {
    if (!g.start_run()) return nullptr;
    eng::gfx::set_raster(true);
    stand_in_cell(CELL_BOSS);
    dungeon()->Dungeon_Boss = id;
    g.enter(rm::room_Transicion_Jefe);
    for (int k = 0; k < 600 && bosses().empty(); ++k) g.run(1);
    return bosses().empty() ? nullptr : bosses().back();
}

// The floor's own boss `boss` on the first floor of `type` in its arena, in a fresh developer run, drawn
// from its introduction on.
eng::Instance* floor_boss_in_arena(Game& g, double type, eng::ObjIndex boss) {
    if (!g.start_run()) return nullptr;
    dungeon_goto_level(type, 1);
    g.run(2);
    eng::gfx::set_raster(true);
    stand_in_cell(CELL_BOSS);
    g.enter(rm::room_Transicion_Jefe);
    for (int k = 0; k < 600 && !eng::instance_exists(boss); ++k) g.run(1);
    return eng::instance_find(boss, 0);
}

// The first ordinary cell of the floor that holds enemies, in the grid's order (ci stays -1 where there is
// none).
void first_fight_cell(const control_Dungeon& d, int& ci, int& cj) {
    for (int i = 0; i < kDungeonSize && ci < 0; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (eng::eq(d.Dungeon[i][j], CELL_NORMAL) && !d.Dungeon_Enemigos[i][j].empty()) {
                ci = i;
                cj = j;
                break;
            }
}

// A fresh run's first floor dressed as floor type 6, drawn at the best quality, in its start room with the
// room's enemies taken away; answers the player (none where the run did not start).
obj_Jugador* empty_start_room(Game& g) {
    g.w->start(rm::room_Logo);
    new_game();
    global.Quality = 2;
    g.enter(rm::init_Game);
    obj_Jugador* p = player();
    if (!check(dungeon() && p, "no floor or no player")) return nullptr;
    global.Mapa_Tipo = 6;
    g.enter(room_for_cell(CELL_START));
    for (parent_Enemigo* e : enemies()) g.w->destroy(e, false);
    return p;
}

// Every frame of each sprite of `sprites` (up to `columns` of them), one sprite a row, at four times their
// size.
template <size_t N>
void sprite_rows_sheet(const std::string& name, const int (&sprites)[N], int columns) {
    const int scale = 4, cell = 56 * scale;
    eng::Image sheet(columns * cell, int(N) * cell, eng::rgba(60, 80, 70));
    for (size_t r = 0; r < N; ++r) {
        const eng::SpriteInfo* info = eng::sprites().get(sprites[r]);
        for (int f = 0; info && f < info->frames && f < columns; ++f) {
            eng::Image img = frame_of(sprites[r], f);
            for (int y = 0; y < img.h * scale && y < cell; ++y)
                for (int x = 0; x < img.w * scale && x < cell; ++x) {
                    uint32_t p = img.get(x / scale, y / scale);
                    if (p >> 24) sheet.set(f * cell + x, int(r) * cell + y, p | 0xFF000000u);
                }
        }
    }
    png(name, sheet);
}

std::vector<int> boss_types() {
    std::vector<int> types;
    for (size_t i = 0; i < kObjectNameCount; ++i)
        if (std::string(kObjectNames[i].parent) == "parent_Jefe") types.push_back(kObjectNames[i].index);
    return types;
}

// Every boss body, portrait, death splash and boss effect, eight to a row at three times their size.
void boss_sheet() {
    register_boss_sprites();
    std::vector<int> sprites;
    for (int type : boss_types()) sprites.push_back(boss_body_sprite(type));
    for (const BossRow* r = boss_rows_begin(); r != boss_rows_end(); ++r)
        sprites.push_back(boss_portrait_sprite(r->id));
    for (int k = 0; k < spr::kBossSplashCount; ++k) sprites.push_back(spr::sprBossSplash + k);
    sprites.push_back(spr::sprBossSplashOrange);
    for (int s : {spr::sprBossAppear, spr::sprBossKill, spr::sprBossGore}) sprites.push_back(s);
    const int scale = 3, cell_w = 80 * scale + 6, cell_h = 72 * scale + 6, columns = 8;
    const int rows = int((sprites.size() + columns - 1) / columns);
    eng::Image sheet(columns * cell_w, rows * cell_h, eng::rgba(60, 80, 70));
    for (size_t i = 0; i < sprites.size(); ++i) {
        eng::Image img = frame_of(sprites[i]);
        int ox = int(i % columns) * cell_w + 3, oy = int(i / columns) * cell_h + 3;
        for (int y = 0; y < img.h * scale && y < cell_h - 6; ++y)
            for (int x = 0; x < img.w * scale && x < cell_w - 6; ++x) {
                uint32_t p = img.get(x / scale, y / scale);
                if (p >> 24) sheet.set(ox + x, oy + y, p | 0xFF000000u);
            }
    }
    png("boss_sheet.png", sheet);
}

// The start room, the mini-boss room's ambush, and the introduction and arena of bosses of a few shapes.
void boss_screens() {
    Game g(true);
    if (!g.start_run()) return;
    eng::gfx::set_raster(true);
    g.run(30);
    shot("start_room.png");
    stand_in_cell(CELL_MINIBOSS);
    player()->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    g.enter(rm::room_Bosskey);
    g.run(90);
    shot("miniboss_room.png");
    stand_in_cell(CELL_BOSS);
    for (double boss : {1.0, 12.0, 99.0, 102.0, 104.0}) {
        dungeon()->Dungeon_Boss = boss;
        g.enter(rm::room_Transicion_Jefe);
        g.run(120);
        const std::string id = std::to_string(int(boss));
        shot("intro_" + id + ".png");
        g.run(200);
        player()->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        g.run(100);
        shot("arena_" + id + ".png");
        for (parent_Jefe* b : bosses()) eng::instance_destroy(b);
    }
}

// Every frame of the charger family's own sprites, one sprite a row, at four times their size.
void charger_sprite_sheet() {
    const int sprites[] = {spr::sprJefeGigadusaCharge, spr::sprJefeGreenGigadusaCharge,
                           spr::sprGiantSlimeCharge,   spr::sprGiantSlimeShoot,
                           spr::sprGiantSlimeEye,      spr::sprGiantSlimeBall,
                           spr::sprFireWallWarning,    spr::sprBossCastFlash};
    sprite_rows_sheet("charger_sprites_4x.png", sprites, 8);
}

// The charger family's attacks in the boss's arena: the Red Slime's fire wall crossing after its warning,
// and the Purple Slime bursting into its slime balls.
void charger_attacks() {
    Game g(true);
    if (!g.start_run()) return;
    charger_sprite_sheet();
    stand_in_cell(CELL_BOSS);
    auto arena = [&](double id) -> parent_Jefe* {
        dungeon()->Dungeon_Boss = id;
        g.enter(rm::room_Transicion_Jefe);
        g.run(320);
        player()->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player()->x = 200;
        player()->y = 200;
        std::vector<parent_Jefe*> b = bosses();
        return check(!b.empty(), "no boss in the arena") ? b.front() : nullptr;
    };
    if (auto* red = dynamic_cast<obj_Jefe_RedSlime*>(arena(5))) {
        red->alarm[4] = 1000;
        red->wall_warning();
        g.run(110);
        g.shoot_next("red_slime_fire_wall.png");
        for (parent_Jefe* b : bosses()) eng::instance_destroy(b);
    }
    if (auto* purple = dynamic_cast<obj_Jefe_PurpleSlime*>(arena(2))) {
        purple->attack_timer = -1;
        for (int k = 0; k < 200 && purple->sprite_index != spr::sprGiantSlimeShoot; ++k) g.run(1);
        g.run(8);
        g.shoot_next("purple_slime_burst.png");
    }
}

// The chargers with a state of their own in the boss arena: the Aqua Slime with its aura while the player
// keeps away, and the Shadow Slime's darkness closed around the player.
void special_chargers() {
    {
        Game g(true);
        parent_Jefe* aqua = boss_in_arena(g, 9);
        if (check(aqua != nullptr, "no Aqua Slime in the arena")) {
            // The player in the floor's lower left corner, beyond the aura of the slime held in the middle.
            for (int k = 0; k < 70; ++k) {
                hold_player(172, 214);
                aqua->x = 330;
                aqua->y = 150;
                aqua->HP = aqua->Max_HP / 2;
                g.run(1);
            }
            // Shown between two blinks of its invulnerability.
            for (int k = 0; k < 12 && player()->image_alpha < 1; ++k) {
                hold_player(172, 214);
                aqua->x = 330;
                aqua->y = 150;
                g.run(1);
            }
            shot("aqua_slime_aura.png");
        }
    }
    {
        Game g(true);
        parent_Jefe* shadow = boss_in_arena(g, 11);
        if (check(shadow != nullptr, "no Shadow Slime in the arena")) {
            // The player's lit window just reaching the boss.
            run_held(g, 75, 258, 182);
            shot("shadow_slime_darkness.png");
        }
    }
}

// The jumping bosses and The Great Papasa in the boss arena: a Mad Slime in mid-jump over its shadow, and a
// Papasa's spiral of single fireballs with its first crosses.
void jump_bosses() {
    {
        Game g(true);
        parent_Jefe* mad = boss_in_arena(g, 14);
        if (check(mad != nullptr, "no Mad Slime in the arena")) {
            bool high = false;
            for (int k = 0; k < 2400 && !high; ++k) {
                hold_player(150, 270);
                g.run(1);
                high = mad->Altura > 12;
            }
            check(high, "the Mad Slime never jumped");
            shot("jump_mad_slime.png");
        }
    }
    {
        Game g(true);
        parent_Jefe* papasa = boss_in_arena(g, 15);
        if (check(papasa != nullptr, "no Great Papasa in the arena")) {
            while (papasa->alarm[3] > 0) g.run(1);
            run_held(g, 15 * 10 + 7 + 80, 150, 270);
            shot("jump_papasa_pattern.png");
        }
    }
}

// The tower king's fight in its arena on floor type 6: the king dashing beside its sub-boss (below 500 hit
// points), then, below 250, calling its Charge Slimes.
void king_fight() {
    Game g(true);
    auto* king = dynamic_cast<MurkmawKing*>(floor_boss_in_arena(g, 6, obj::obj_Jefe_Murkmaw));
    if (!check(king != nullptr, "no king in the arena")) return;
    wait_out_spawn_freeze(g, *king, 500, 200);
    king->HP = 450;
    king->charge_timer = 0;
    for (int k = 0; k < 200 && !(king->charging > 0 && king->charging < 52); ++k) {
        hold_player(500, 200);
        g.run(1);
    }
    check(king->charging > 0, "the king never dashed");
    shot("king_dash.png");
    king->HP = 240;
    run_held(g, 260, 500, 200);
    shot("king_charge_slimes.png");
}

// The tower king beaten in its arena: the crown lying beside the room centre, where it fell and bounced,
// with the player standing by.
void king_crown() {
    Game g(true);
    auto* king = dynamic_cast<MurkmawKing*>(floor_boss_in_arena(g, 6, obj::obj_Jefe_Murkmaw));
    if (!check(king != nullptr, "no king in the arena")) return;
    wait_out_spawn_freeze(g, *king, 250, 200);
    for (parent_Jefe* b : bosses())
        if (b != king) b->HP = 0;
    g.run(1);
    king->HP = 0;
    run_held(g, 90, 250, 200);
    check(eng::instance_exists(obj::objMurkmawCrown), "no crown after the king fell");
    shot("king_crown.png");
}

// The Skeleton King on floor type 15: its crawler's rise under the slow fade (the screen half dark), and the
// crawler's bone volleys turning out across the arena.
void skeleton_king() {
    Game g(true);
    auto* king = dynamic_cast<objJefeSkeletonKing*>(floor_boss_in_arena(g, 15, obj::objJefeSkeletonKing));
    if (!check(king != nullptr, "no Skeleton King in the arena")) return;
    wait_out_spawn_freeze(g, *king, 420, 230);
    king->HP = 0;
    hold_player(420, 230);
    g.run(1);
    auto* crawler = eng::instance_find<objJefeSkeletonKingCrawl>();
    if (!check(crawler != nullptr, "no crawler after the King")) return;
    run_held(g, 110, 420, 230);
    shot("skeleton_crawler_rise.png");
    for (int k = 0; k < 400 && eng::eq(crawler->phase, 1); ++k) {
        hold_player(420, 230);
        g.run(1);
    }
    for (eng::Instance* e : eng::world().list(obj::parent_Enemigo))
        if (e != crawler) eng::instance_destroy(e);
    crawler->alarm[objJefeSkeletonKingCrawl::kAlarmSeries] = -1;
    crawler->Thrown_Bones = 6;
    crawler->alarm[objJefeSkeletonKingCrawl::kAlarmBones] = 1;
    run_held(g, 75, 420, 230);
    shot("skeleton_crawler_bones.png");
}

// The Master Mimic on floor type 16: its idle phase's coin-rock rain over the arena, the chest in mid-hop
// above its shadow, an awake Mimic beside it.
void master_mimic() {
    Game g(true);
    if (!g.start_run()) return;
    dungeon_goto_level(16, 1);
    g.run(2);
    eng::gfx::set_raster(true);
    stand_in_cell(CELL_BOSS);
    g.enter(rm::room_Transicion_Jefe);
    for (int k = 0; k < 600 && !eng::instance_exists(obj::objJefeMasterMimic); ++k) g.run(1);
    auto* chest = eng::instance_find<objJefeMasterMimic>();
    if (!check(chest != nullptr, "no Master Mimic in the arena")) return;
    auto hold = [] {
        if (obj_Jugador* p = player()) {
            p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            p->alarm[obj_Jugador::kAlarmBlink] = 1e9;  // unhurt, and seen
            p->image_alpha = 1;
            p->x = 250;
            p->y = 200;
        }
        // Three of its Mimics at most, so that the rain shows.
        const std::vector<eng::Instance*> mimics = eng::world().list(obj::obj_Mimic);
        for (size_t k = 3; k < mimics.size(); ++k) eng::world().destroy(mimics[k - 3], false);
    };
    for (int k = 0; k < 600 && !eng::eq(chest->phase, 2); ++k) {
        hold();
        g.run(1);
    }
    // In the idle phase, the first moment with three coins in sight below the top wall while the chest is
    // up in a hop.
    const auto coins_in_sight = [] {
        const eng::View& v = eng::view();
        int n = 0;
        for (eng::Instance* r : eng::world().list(obj::objFallingRock)) {
            const double y2 = static_cast<objFallingRock*>(r)->y2;
            n += r->x > v.x + 40 && r->x < v.x + v.w - 40 && y2 > v.y + 30 && y2 < v.y + v.h - 30;
        }
        return n;
    };
    for (int k = 0; k < 3000 && !(coins_in_sight() >= 3 && chest->Y < -8 && eng::eq(chest->phase, 2)); ++k) {
        hold();
        g.run(1);
    }
    check(coins_in_sight() >= 2, "no coin rocks falling in sight");
    shot("master_mimic_coin_rain.png");
}

// The bouncing and snake bosses in the boss arena: an Orange Slime in mid-split (a body of the second size
// just split, beside its twin), and each snake chasing with its body trailing in a curve.
void bouncing_bosses() {
    auto sheet_of_sprites = [] {
        // Their sprites at four times their size, a row each: the snake heads, the segments (body, tail), the
        // puff, the two slimes.
        const int sprites[] = {spr::sprJefeBigsnake,     spr::sprJefeEaterslimeHead,
                               spr::sprJefeBigsnakeBody, spr::sprJefeEaterslimeBody,
                               spr::sprSnakePartPuff,    spr::spr_Jefe_OrangeSlime,
                               spr::spr_Jefe_SnowSlime};
        sprite_rows_sheet("bouncing_snake_sprites_4x.png", sprites, 5);
    };
    {
        Game g(true);
        parent_Jefe* orange = boss_in_arena(g, 3);
        sheet_of_sprites();
        if (check(orange != nullptr, "no Orange Slime in the arena")) {
            run_held(g, 90, 200, 200);
            eng::instance_destroy(orange);
            run_held(g, 40, 200, 200);
            std::vector<parent_Jefe*> b = bosses();
            check(b.size() == 2, "the first body did not split in two");
            if (!b.empty()) eng::instance_destroy(b.front());
            run_held(g, 5, 200, 200);
            shot("orange_slime_split.png");
        }
    }
    for (const auto& [id, name] : {std::pair<double, const char*>{25, "big_snake_body.png"},
                                   std::pair<double, const char*>{26, "eater_slime_body.png"}}) {
        Game g(true);
        parent_Jefe* head = boss_in_arena(g, id);
        if (!check(head != nullptr, "no snake boss in the arena")) continue;
        // Until the head and its whole body are inside the walls (the Big Snake's head crosses them).
        auto inside = [](const eng::Instance& i) { return i.x > 196 && i.x < 428 && i.y > 112 && i.y < 232; };
        for (int k = 0; k < 1200; ++k) {
            hold_player(312 + 90 * eng::dcos(k * 1.5), 168 + 45 * eng::dsin(k * 1.5));
            g.run(1);
            bool all_in = k >= 240 && inside(*head);
            for (eng::Instance* s : eng::world().list(obj::objJefeBigsnakePart))
                all_in = all_in && inside(*s);
            if (all_in) break;
        }
        check(eng::instance_number(obj::objJefeBigsnakePart) == 6, "the snake lost its body");
        shot(name);
    }
}

// The phase-timer bosses in the boss arena: the Bulb Slime's red phase with its pointer and its blue bolt
// pairs, the Planet Slime's moons, the Spider Slime's spike trails and the Bomb Slime's place exchange.
void phase_bosses() {
    auto arena = [](Game& g, double id) -> PhaseBoss* {
        auto* b = dynamic_cast<PhaseBoss*>(boss_in_arena(g, id));
        while (b && b->alarm[3] > 0) g.run(1);
        return b;
    };
    // Runs until `done` or `limit` frames, the player held at (px, py).
    auto until = [&](Game& g, double px, double py, int limit, const std::function<bool()>& done) {
        for (int k = 0; k < limit && !done(); ++k) {
            hold_player(px, py);
            g.run(1);
        }
        return done();
    };
    {
        Game g(true);
        PhaseBoss* bulb = arena(g, 23);
        if (check(bulb != nullptr, "no Bulb Slime in the arena")) {
            check(until(g, bulb->x - 100, bulb->y - 25, 300,
                        [] { return eng::instance_number(obj::objJefeBulbslimeLazer) >= 1; }),
                  "no red bolt");
            until(g, bulb->x - 100, bulb->y - 25, 14, [] { return false; });
            shot("phase_bulb_red.png");
            check(until(g, bulb->x - 100, bulb->y - 25, 700,
                        [&] {
                            return eng::eq(bulb->phase, 2) &&
                                   eng::instance_number(obj::objJefeBulbslimeLazer) >= 4;
                        }),
                  "no blue bolt pairs");
            until(g, bulb->x - 100, bulb->y - 25, 12, [] { return false; });
            shot("phase_bulb_blue.png");
        }
    }
    {
        Game g(true);
        PhaseBoss* planet = arena(g, 22);
        if (check(planet != nullptr, "no Planet Slime in the arena")) {
            check(until(g, planet->x - 80, planet->y + 30, 300,
                        [] { return eng::instance_number(obj::objJefePlanetSlimeMoon) >= 3; }),
                  "no moons");
            until(g, planet->x - 80, planet->y + 30, 20, [] { return false; });
            shot("phase_planet_moons.png");
        }
    }
    {
        Game g(true);
        PhaseBoss* spider = arena(g, 30);
        if (check(spider != nullptr, "no Spider Slime in the arena")) {
            until(g, spider->x - 60, spider->y + 90, 140, [] { return false; });
            shot("phase_spider_trails.png");
        }
    }
    {
        Game g(true);
        PhaseBoss* bomb = arena(g, 21);
        if (check(bomb != nullptr, "no Bomb Slime in the arena")) {
            // The player kept in the arena's corner farthest from the boss, so that the exchange spans the
            // room.
            bool exchanged = false;
            for (int k = 0; k < 700 && !exchanged; ++k) {
                const int bombs = eng::instance_number(obj::objBomb);
                const double cx = bomb->x < 312 ? 440 : 185, cy = bomb->y < 175 ? 240 : 110;
                hold_player(cx, cy);
                g.run(1);
                exchanged = eng::instance_number(obj::objBomb) >= bombs + 3;
            }
            check(exchanged, "no exchange");
            g.run(6);
            shot("phase_bomb_exchange.png");
        }
    }
}

// The two mode arenas: the arcade with the pedestal's bar half full and in its third round, the boss rush
// before its first boss and during the fight.
void arena_shots(const std::string& mode) {
    Game g(false);
    global.Quality = 2;
    g.w->start(first_room(*g.w));
    new_game();
    global.Modo_Juego = mode;
    global.characterSelected = 0;
    g.enter(rm::init_Game);
    g.w->settle();
    bool shielded = false;  // the player blinks while it cannot be hurt
    auto run = [&](int n) {
        for (int k = 0; k < n; ++k) {
            if (obj_Jugador* p = player(); p && shielded) p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
            g.run(1);
        }
    };
    auto stand = [&](double x, double y) {
        player()->x = x;
        player()->y = y;
    };
    const std::string name = mode == "Arcade" ? "arcade" : "boss_rush";
    eng::gfx::set_raster(true);
    stand(kArenaPedestalX, kArenaPedestalY);
    run(30);
    shot("arena_" + name + "_pedestal.png");
    eng::gfx::set_raster(false);
    if (mode == "Arcade") {
        shielded = true;
        if (control_Dungeon* d = dungeon()) d->Ronda = 2;
        run(40);
        stand(312, 168);
        run(400);
    } else {
        run(40);
        stand(260, 200);
        run(150);
    }
    eng::gfx::set_raster(true);
    run(1);
    shot("arena_" + name + "_fight.png");
}

void arenas() {
    arena_shots("Arcade");
    arena_shots("BossRush");
}

// The co-op overlay of a guest in the arcade arena, as the relay's "connected" with netid 2 and host 0
// leaves it (no relay here: the controller stays without a socket).
void coop_overlay() {
    Game g(false);
    global.Quality = 2;
    g.w->start(first_room(*g.w));
    new_game();
    global.Modo_Juego = "Arcade";
    global.characterSelected = 0;
    g.enter(rm::init_Game);
    g.w->settle();
    eng::instance_create<control_Networking>(0, 0);
    global.NETWORKING = 1;
    global.NETID = 2;
    global.NETWORK_HOST = 0;
    g.run(30);
    eng::gfx::set_raster(true);
    g.run(1);
    shot("coop_overlay.png");
}

// The fire key toward the nearest enemy along the axis it is farther off on, released every fourth frame.
eng::RawInput aim(const eng::Instance& p) {
    eng::RawInput raw;
    static int beat = 0;
    ++beat;
    if (eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo)) {
        double dx = e->x - p.x, dy = e->y - p.y;
        int key = std::abs(dx) > std::abs(dy) ? (dx > 0 ? eng::vk::right : eng::vk::left)
                                              : (dy > 0 ? eng::vk::down : eng::vk::up);
        if (beat % 4 != 0) raw.key_down[key] = true;
    }
    return raw;
}

// A fight a second into it in the first ordinary cell with enemies of a fresh run; in the champions
// challenge, every enemy a champion.
void enemy_room_shot(double challenge, const std::string& name) {
    Game g(false, 4242);
    g.w->start(rm::room_Logo);
    new_game();
    global.Quality = 0;
    g.enter(rm::init_Game);
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    if (!check(d && p, "no floor or no player")) return;
    global.Modo_Challenge = challenge;
    int ci = -1, cj = -1;
    first_fight_cell(*d, ci, cj);
    if (!check(ci >= 0, "no fight room on the floor")) return;
    global.Posicion_i = ci;
    global.Posicion_j = cj;
    p->x = 320;
    p->y = 180;
    eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[ci][cj]);
    g.enter(room_for_cell(CELL_NORMAL));
    global.Quality = 2;
    for (int k = 0; k < 53; ++k) {
        if (k == 52) eng::gfx::set_raster(true);
        g.raw = aim(*p);
        g.run(1);
        g.w->settle();
    }
    shot(name);
}

void enemy_room() {
    enemy_room_shot(-1, "enemy_room.png");
    enemy_room_shot(19, "enemy_room_champions.png");
}

// The player's special weapons in a fight of a fresh run: the laser, the scythe mid-swing, the static orb,
// the soul with its tether, rockets in flight and the aura, each a fresh game in the first ordinary cell.
void weapon_shot(const std::string& name, const std::function<void(obj_Jugador&)>& arm, int frames,
                 const std::function<eng::RawInput(obj_Jugador&, int)>& input) {
    Game g(true, 4242);
    if (!g.start_run()) return;
    g.run(10);
    global.Quality = 0;
    control_Dungeon* d = dungeon();
    obj_Jugador* p = player();
    if (!check(d && p, "no floor or no player")) return;
    int ci = -1, cj = -1;
    first_fight_cell(*d, ci, cj);
    if (!check(ci >= 0, "no fight room on the floor")) return;
    global.Posicion_i = ci;
    global.Posicion_j = cj;
    p->x = 320;
    p->y = 180;
    arm(*p);
    p->alarm[obj_Jugador::kAlarmPose] = -1;  // no pick-up pose: the weapon is in hand at once
    p->Show_Item_ID = -1;
    p->refresh_item_cache();
    eng::random_set_seed(global.UNIQUE_MAP_SEED + d->Dungeon_Seed[ci][cj]);
    g.enter(room_for_cell(CELL_NORMAL));
    global.Quality = 2;
    for (int k = 0; k < frames; ++k) {
        if (k == frames - 1) eng::gfx::set_raster(true);
        g.raw = input(*p, k);
        g.run(1);
        g.w->settle();
    }
    shot(name);
}

void weapons() {
    {
        // The weapons' sprites at four times their size, every frame side by side.
        Game g(true);
        const int sprites[] = {
            spr::sprDisparoFinger,  spr::sprDisparoRocket, spr::sprDisparoScythe, spr::sprDisparoScytheWhite,
            spr::sprStaticOrbBlade, spr::sprFleshSoul,     spr::sprFlyingSkull,   spr::sprBulletNovaOrb,
            spr::sprToxicPuddle,    spr::sprCthulhuAura,   spr::sprFire};
        eng::Image sheet(4 * 44 * 4 + 8, 4 * 48 * 3, eng::rgba(58, 54, 72));
        int cx = 4, cy = 4, row_h = 0;
        for (int sp : sprites) {
            const eng::SpriteInfo* info = eng::sprites().get(sp);
            if (!check(info && !info->art.empty(), "a weapon sprite is not painted")) continue;
            for (int f = 0; f < info->frames; ++f) {
                const eng::Image img = frame_of(sp, f);
                if (cx + img.w * 4 > sheet.w) {
                    cx = 4;
                    cy += row_h + 4;
                    row_h = 0;
                }
                for (int y = 0; y < img.h * 4; ++y)
                    for (int x = 0; x < img.w * 4; ++x) {
                        const uint32_t px = img.get(x / 4, y / 4);
                        if (px >> 24) sheet.set(cx + x, cy + y, px);
                    }
                cx += img.w * 4 + 4;
                row_h = std::max(row_h, img.h * 4);
            }
        }
        png("weapon_sprites_4x.png", sheet);
    }
    auto fire_at_enemies = [](obj_Jugador& p, int) { return aim(p); };
    weapon_shot(
        "weapon_laser.png", [](obj_Jugador&) { player_get_item(122); }, 70, fire_at_enemies);
    weapon_shot(
        "weapon_scythe.png", [](obj_Jugador&) { player_get_item(501); }, 72,
        [](obj_Jugador&, int k) {
            eng::RawInput raw;
            if (k >= 60) raw.key_down[eng::vk::right] = true;
            return raw;
        });
    weapon_shot(
        "weapon_static_orb.png", [](obj_Jugador&) { player_get_item(114); }, 80,
        [](obj_Jugador&, int k) {
            eng::RawInput raw;
            if (k % 8 == 0) raw.key_down[k < 40 ? eng::vk::right : eng::vk::up] = true;
            return raw;
        });
    weapon_shot(
        "weapon_soul.png", [](obj_Jugador&) { global.characterSelected = 10; }, 80,
        [](obj_Jugador&, int k) {
            eng::RawInput raw;
            if (k % 6 == 0) raw.key_down[k < 40 ? eng::vk::left : eng::vk::down] = true;
            return raw;
        });
    weapon_shot(
        "weapon_rockets.png", [](obj_Jugador& p) { p.Rockets = 5; }, 45,
        [](obj_Jugador&, int) { return eng::RawInput{}; });
    weapon_shot(
        "weapon_aura.png", [](obj_Jugador&) { player_get_item(504); }, 60,
        [](obj_Jugador& p, int k) {
            eng::RawInput raw = aim(p);
            if (eng::Instance* e = eng::instance_nearest(p.x, p.y, obj::parent_Enemigo)) {
                const eng::View& v = eng::view();
                raw.pointer[0].gui_x = (e->x - v.x) * 640 / v.w;
                raw.pointer[0].gui_y = (e->y - v.y) * 360 / v.h;
            }
            (void)k;
            return raw;
        });
}

// The thief slime in the challenge room on its first visit, and ghost rivals of the Avarice floor with their
// names, around the player.
void thief_ghost() {
    Game g(true, 18);
    if (!g.start_run()) return;
    stand_in_cell(CELL_CHALLENGE);
    if (!check(eng::eq(dungeon()->cell(int(global.Posicion_i), int(global.Posicion_j)), CELL_CHALLENGE),
               "no challenge room on the floor of seed 18"))
        return;
    obj_Jugador* p = player();
    p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    p->x = 312;
    p->y = 216;
    g.enter(rm::room_Challenge);
    g.run(59);
    check(eng::instance_exists(obj::obj_ChallengeSlime), "the thief slime is not in its room");
    g.shoot_next("enemy_thief_slime.png");

    dungeon_goto_level(16, 1);
    for (int k = 0; k < 600 && !(g.w->room() == rm::room_Inicial && eng::eq(global.Mapa_Tipo, 16)); ++k)
        g.run(1);
    g.run(400);  // the floor's name has faded
    // A fight room whose ghosts stand apart, so that their names do not overlap.
    auto spread = [] {
        std::vector<eng::Instance*> ghosts;
        eng::with(obj::obj_EnemyPlayer, [&](eng::Instance& e) { ghosts.push_back(&e); });
        if (ghosts.size() < 2) return false;
        for (size_t a = 0; a < ghosts.size(); ++a)
            for (size_t b = a + 1; b < ghosts.size(); ++b)
                if (eng::point_distance(ghosts[a]->x, ghosts[a]->y, ghosts[b]->x, ghosts[b]->y) < 48)
                    return false;
        return true;
    };
    control_Dungeon* d = dungeon();
    for (int i = 0; i < kDungeonSize && !spread(); ++i)
        for (int j = 0; j < kDungeonSize && !spread(); ++j) {
            if (!eng::eq(d->cell(i, j), CELL_NORMAL) || d->Dungeon_Enemigos[i][j].empty()) continue;
            global.Posicion_i = i;
            global.Posicion_j = j;
            p = player();
            p->x = 312;
            p->y = 228;
            g.enter(rm::room_Normal);
            g.run(3);
        }
    if (!check(eng::instance_exists(obj::obj_EnemyPlayer), "no ghost rival on the Avarice floor")) return;
    p = player();
    p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    g.run(29);
    eng::gfx::set_raster(true);
    g.run(1);
    shot("enemy_ghost_rival.png");
}

// The slime-bodied kinds and the snake in a fight room, each in a state of its own: action slimes glowing
// toward their action, a Charge Slime winding up, a Tomahawk with its skull away, a Hardmahawk holding its
// skull, the Chain Slime with its ball, the Samurai Slime with its sword, the Jumping Bomb trembling.
void slimes() {
    Game g(false, 4242);
    obj_Jugador* p = empty_start_room(g);
    if (!p) return;
    p->x = 320;
    p->y = 195;
    struct Placed {
        double id, x, y, glow;
    };
    // Rows inside the view around the player; the glows are set where 24 frames leave them short of the
    // action.
    const Placed placed[] = {{38, 210, 140, 0.75}, {41, 265, 140, 0.7},  {46, 375, 140, 0.6},
                             {48, 430, 140, 0.75}, {67, 210, 190, 0.78}, {66, 430, 190, 0},
                             {1, 265, 240, 0},     {19, 320, 140, 0},    {22, 375, 240, 0},
                             {25, 430, 240, 0},    {36, 210, 240, 0},    {21, 320, 255, 0}};
    for (const Placed& c : placed) {
        parent_Enemigo* e = enemy_create(c.x, c.y, c.id);
        if (!check(e != nullptr, "an enemy was not made")) return;
    }
    g.run(1);
    g.w->settle();
    for (parent_Enemigo* e : enemies()) {
        if (auto* a = eng::as<obj_ActionSlime>(e))
            for (const Placed& c : placed)
                if (eng::eq(c.id, a->ID) && c.glow > 0) a->actionTime = c.glow * a->actionTimeMax;
        if (auto* s = eng::as<obj_Slime>(e)) s->charge_timer = 40;
        if (auto* t = dynamic_cast<obj_Tomahawk*>(e)) t->charge_timer = eng::eq(t->ID, 19) ? 1 : 400;
    }
    for (int k = 0; k < 24; ++k) {
        if (k == 23) eng::gfx::set_raster(true);
        g.run(1);
        g.w->settle();
    }
    shot("slimes.png");
}

// The jumpers in a fight room: a Stomp Slime and a Planetoid in mid-leap over their blood trails, a Magic
// Sword flat on the floor, a Rabbitslime and a Slime Jockey hopping, a sleeping Mimic under the floor's
// treasure icon and an awake one biting in mid-air.
void jumpers() {
    Game g(false, 4343);
    obj_Jugador* p = empty_start_room(g);
    if (!p) return;
    dungeon()->Dungeon_Tesoro = 12;
    p->x = 320;
    p->y = 200;
    p->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    // The camera settles on the player first: an enemy made outside the view would leave at once.
    g.run(60);
    g.w->settle();
    struct Placed {
        double id, x, y;
        int jump_in;  // frames to its first jump (-1: none in the picture)
    };
    const Placed placed[] = {{3, 215, 150, 6},   {34, 420, 235, 12}, {73, 265, 225, -1}, {11, 430, 130, 20},
                             {72, 205, 215, 22}, {15, 320, 150, -1}, {15, 380, 190, 16}};
    std::vector<parent_Enemigo*> made;
    for (const Placed& c : placed) {
        parent_Enemigo* e = enemy_create(c.x, c.y, c.id);
        if (!check(e != nullptr, "an enemy was not made")) return;
        made.push_back(e);
    }
    auto* awake = eng::as<obj_Mimic>(made.back());
    if (!check(awake != nullptr, "no mimic")) return;
    awake->Fase = 1;
    for (size_t k = 0; k < made.size(); ++k) {
        const Placed& c = placed[k];
        made[k]->alarm[0] = c.jump_in > 0 ? c.jump_in : 1000;
    }
    // The trails of the stomp slimes and the awake Mimic, laid down as if they had been at it a while.
    for (parent_Enemigo* e : made) {
        if (eng::eq(e->ID, 11) || eng::eq(e->ID, 72) || eng::eq(e->ID, 73)) continue;
        if (auto* m = eng::as<obj_Mimic>(e); m && eng::eq(m->Fase, 0)) continue;
        e->alarm[1] = 1;
    }
    for (int k = 0; k < 30; ++k) {
        if (k == 29) eng::gfx::set_raster(true);
        g.run(1);
        g.w->settle();
    }
    shot("jumpers.png");
}

// The road's screens: the title of a first start, the modes, the characters, the challenges, the daily run
// with its answer from the server and the game-over screen of a run.
void road() {
    Game g(false, 42);
    eng::DateTime start;
    start.year = 2026;
    start.month = 12;
    start.day = 5;
    eng::clock_set_virtual_start(start);
    auto enter = [&](int room) {
        g.enter(room);
        g.run(1);
    };
    auto store = [](const std::string& section, const std::string& key, double value) {
        eng::ini_open("save.ini");
        eng::ini_write_real(section, key, value);
        eng::ini_close();
    };
    eng::gfx::set_raster(true);
    g.w->start(rm::room_Logo);
    g.through_intro();
    g.run(40);
    shot("road_title_first_run.png");
    // The longest nickname over the largest bank the box shows.
    eng::ini_open("save.ini");
    eng::ini_write_string("S", "N", "WMWMWMWMWM");
    eng::ini_close();
    global.Comprobar_Primera_Vez = 0;
    global.Monedas_General = 999999999;
    enter(rm::room_Title);
    g.run(40);
    shot("road_title_long_name.png");
    store("CHAL2", "0", 1);
    store("SC1", "0", 1);
    enter(rm::room_Modos_Juego);
    g.run(30);
    shot("road_modes.png");
    enter(rm::room_Character_Select);
    g.run(60);
    shot("road_characters.png");
    enter(rm::room_Challenge_Select);
    g.run(80);
    room_carousel()->turn_back();
    room_carousel()->turn_back();
    g.run(30);
    shot("road_challenges.png");
    global.Modo_Juego = "Endless";
    global.Modo_Sub_Juego = "Daily";
    enter(rm::room_DailyRun_Mode);
    eng::AsyncEvent e;
    e.kind = eng::AsyncKind::Http;
    e.data["id"] = eng::Value(eng::instance_find<obj_Menu_Nuevo_DailyRun_Info>(0)->request);
    e.data["status"] = eng::Value(0.0);
    e.data["result"] = eng::Value(std::string("5|17|230|"));
    g.w->post_async(e);
    g.run(30);
    shot("road_daily.png");
    global.Jugador_Items_Obtenidos = "-1|3|17|40|77|120|200|230|301|";
    global.Tiempo_Juego = 60 * 754;
    global.DEBUG_ENEMIGOS_DERROTADOS = 37;
    global.DEBUG_MONEDAS = 12;
    global.DEBUG_SALUD = 3;
    global.Mapa_Tipo = 2;
    enter(rm::room_GameOver);
    g.run(30);
    shot("road_game_over.png");
}

// The options screen, the item library (a discovered item chosen, undiscovered ones beside it) and the pets
// shop (a pet at level 5 chosen and equipped, then a locked one with the defeats it still needs).
void shops() {
    Game g(false, 42);
    eng::DateTime start;
    start.year = 2026;
    start.month = 12;
    start.day = 5;
    eng::clock_set_virtual_start(start);
    std::string items = "-1|";
    for (int id = 1; id < 351; ++id) items += (id % 3 == 0 || id < 6) && id != 4 ? "1|" : "0|";
    std::string pets = "5|0|2|1|";
    for (int id = 4; id < 95; ++id) pets += id % 5 == 0 ? "1|" : "0|";
    eng::ini_open("save.ini");
    eng::ini_write_string("S", "N", "HERO");
    eng::ini_write_real("S", "MG", 260);
    eng::ini_write_string("S", "I", items);
    eng::ini_write_string("S", "IPS", pets);
    eng::ini_write_real("S", "PPT", 0);
    eng::ini_write_real("S", "PUNC1", 4);
    eng::ini_close();
    eng::gfx::set_raster(true);
    g.w->start(rm::room_Logo);
    g.through_intro();
    auto pointer_at = [&](double x, double y) {
        g.raw.pointer[0].gui_x = x;
        g.raw.pointer[0].gui_y = y;
    };
    auto press_at = [&](double x, double y) {
        pointer_at(x, y);
        g.run(1);
        g.raw.pointer[0].down[0] = true;
        g.run(1);
        g.raw.pointer[0].down[0] = false;
        g.run(1);
    };
    g.enter(rm::room_Opciones);
    pointer_at(334, 222);
    g.run(40);
    shot("road_options.png");
    g.enter(rm::room_Biblioteca);
    g.run(2);
    press_at(66 + 64 * 3, 234);  // item 3, discovered
    pointer_at(600, 120);
    g.run(40);
    shot("road_library.png");
    g.enter(rm::room_Pets);
    g.run(2);
    press_at(66, 234);  // pet 0, level 5, equipped
    pointer_at(600, 120);
    g.run(40);
    shot("road_pets.png");
    press_at(66 + 64, 234);  // pet 1, locked, four defeats so far
    pointer_at(600, 120);
    g.run(20);
    shot("road_pets_locked.png");
}

// The ranking screen with a full table from the server, the player's own row in orange, and the options
// with the promotional-code button under the pointer.
void ranking() {
    Game g(false, 42);
    g.start_as_hero();
    for (int k = 0; k < 3000 && g.w->room() != rm::room_Title; ++k) {
        const int r = g.w->room();
        const bool cutscene =
            (r >= rm::cutscene01 && r <= rm::cutscene04) || (r >= rm::cutscene05 && r <= rm::cutscene07);
        g.raw.pointer[0].down[0] = cutscene && !g.raw.pointer[0].down[0];
        g.run(1);
    }
    g.raw.pointer[0].down[0] = false;
    g.run(40);
    g.raw.pointer[0].gui_x = 600;
    g.raw.pointer[0].gui_y = 200;
    g.enter(rm::room_Ranking);
    g.run(1);
    eng::AsyncEvent e;
    e.kind = eng::AsyncKind::Http;
    e.data["id"] = eng::Value(eng::instance_find<control_Ranking>(0)->HTTP);
    e.data["status"] = eng::Value(0.0);
    e.data["result"] = eng::Value(std::string(
        "10|GRIMWALD|Murkmaw "
        "Chamber|412|201345|ANN|Gamma|233|152220|HERO|Gamma|198|160003|BOB|Beta|187|98765|"
        "ZED|Beta|150|120000|KIM|Alpha|141|77777|LEE|Alpha|99|65432|DEE|Alpha|80|54321|MAX|Alpha|42|43210|"
        "TOM|Alpha|7|9000|"));
    g.w->post_async(e);
    g.run(40);
    shot("ranking.png");
    g.enter(rm::room_Opciones);
    g.raw.pointer[0].gui_x = 440;
    g.raw.pointer[0].gui_y = 85;
    g.run(40);
    shot("ranking_options_code.png");
}

// Every item icon, 24 to a row at four times its size.
void item_icons() {
    png("item_icons_sheet_4x.png", item_icon_contact_sheet(24, 4));
}

// The loot's sprites, one row per sprite, frames side by side at four times their size on a checkerboard.
void loot_sheet() {
    register_loot_sprites();
    const int sprites[] = {spr::sprMoneda,        spr::sprKey,
                           spr::sprBossKey,       spr::sprPickupBomb,
                           spr::sprSalud,         spr::sprHalfHeart,
                           spr::sprShieldHeart,   spr::sprTimeHeart,
                           spr::sprSkullHeart,    spr::sprGoldHeart,
                           spr::sprBatteryHeart,  spr::sprPickUpHeartShine,
                           spr::sprBomb,          spr::sprBombExplosion,
                           spr::sprExperienceOrb, spr::sprPickupBurst,
                           spr::sprBombSpark,     spr::spr_Sombras,
                           spr::spr_Cofre_Mini,   spr::spr_Cofre_Blue,
                           spr::spr_Cofre_Gold,   spr::spr_Cofre_Experience,
                           spr::spr_Cofre_Keys,   spr::spr_Cofre_Bombs,
                           spr::sprCofreGeneral,  spr::sprChestSparkle,
                           spr::sprChestPuff};
    const int scale = 4, gap = 4;
    int width = 0, height = gap;
    for (int index : sprites) {
        const eng::SpriteInfo* s = eng::sprites().get(index);
        width = std::max(width, gap + s->frames * (s->width * scale + gap));
        height += s->height * scale + gap;
    }
    eng::Image sheet(width, height, eng::rgba(40, 36, 52));
    int oy = gap;
    for (int index : sprites) {
        const eng::SpriteInfo* s = eng::sprites().get(index);
        for (int f = 0; f < s->frames; ++f) {
            eng::Image img = frame_of(index, f);
            const int ox = gap + f * (s->width * scale + gap);
            for (int y = 0; y < s->height * scale; ++y)
                for (int x = 0; x < s->width * scale; ++x) {
                    uint32_t p = img.get(x / scale, y / scale);
                    bool light = ((x / (scale * 2)) + (y / (scale * 2))) % 2 == 0;
                    sheet.set(ox + x, oy + y,
                              (p >> 24) ? p : (light ? eng::rgba(58, 54, 72) : eng::rgba(50, 46, 62)));
                }
        }
        oy += s->height * scale + gap;
    }
    png("loot_sprites_4x.png", sheet);
}

// The interface layer: the HUD in a boss fight, the pause menu with the pause map, the item viewer with an
// item selected, and the pause map of a floor mostly explored.
void hud() {
    Game g(true);
    if (!g.start_run()) return;
    eng::gfx::set_raster(true);
    g.run(20);
    // A player some way into a run: hearts lost, two special hearts, a life to spare, an active item half
    // charged and a few passive items.
    obj_Jugador* p = player();
    p->HP_Max = 10;
    p->HP = 7;
    p->HP_Extra = {210, 213};
    p->HP_Extra_Q = {2, 1};
    p->HP_Extra_S = 1;
    p->Lives = 1;
    p->keys = 3;
    p->bombs = 12;
    p->Level = 4;
    p->Experience = p->Experience2 = 62;
    global.Jugador_Monedas = 27;
    for (double item : {3.0, 17.0, 40.0, 58.0, 93.0, 121.0, 150.0, 201.0}) player_get_item(item, 0);
    player_get_item(14, 0);  // an active item
    p->Cargas = 1;
    p->Cargas_Max = 3;

    // The boss cell: the introduction, then the fight with the boss hurt.
    control_Dungeon* d = dungeon();
    stand_in_cell(CELL_BOSS);
    d->Dungeon_Boss = 1;
    g.enter(rm::room_Transicion_Jefe);
    g.run(320);
    player()->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
    g.run(60);
    for (parent_Jefe* b : bosses()) b->HP = b->Max_HP * 0.55;
    g.run(12);
    game::hud()->alarm[control_UI::kAlarmHeartFlash] = 10;
    g.run(2);
    shot("hud_in_a_fight.png");

    global.Quality = 1;
    game::hud()->TogglePause();
    g.run(40);
    shot("pause_menu.png");
    game::hud()->TogglePause();
    g.run(2);
    eng::set_os_language_override("es");
    game::hud()->TogglePause();
    g.run(40);
    shot("pause_menu_es.png");
    game::hud()->TogglePause();
    g.run(2);
    eng::set_os_language_override(std::nullopt);
    game::hud()->TogglePause();
    g.run(40);

    // The item viewer, an item selected.
    eng::RawInput& raw = g.raw;
    raw.pointer[0].gui_x = 460;
    raw.pointer[0].gui_y = 260;
    raw.pointer[0].down[0] = true;
    g.run(1);
    raw.pointer[0].down[0] = false;
    g.run(1);
    raw.pointer[0].gui_x = 77 + 62 * 2;
    raw.pointer[0].gui_y = 90;
    raw.pointer[0].down[0] = true;
    g.run(1);
    raw.pointer[0].down[0] = false;
    raw.pointer[0].gui_x = 600;
    raw.pointer[0].gui_y = 340;
    g.run(10);
    shot("item_viewer.png");

    // Out of the viewer, every room of the floor visited but two, and the pause map again.
    game::hud()->TogglePause();
    g.run(2);
    int left = 2;
    for (int i = 0; i < kDungeonSize; ++i)
        for (int j = 0; j < kDungeonSize; ++j)
            if (!eng::eq(d->Dungeon[i][j], CELL_EMPTY) && !eng::eq(d->Dungeon[i][j], CELL_SECRET)) {
                if (eng::eq(d->Dungeon[i][j], CELL_NORMAL) && left > 0 && --left >= 0) continue;
                d->Dungeon_Visitado[i][j] = 1;
            }
    game::hud()->TogglePause();
    g.run(40);
    shot("pause_map.png");

    // The item viewer of a player who holds nothing.
    game::hud()->TogglePause();
    g.run(2);
    if (control_Dungeon* dd = dungeon())
        for (double& item : dd->Jugador_Items) item = 0;
    game::hud()->TogglePause();
    g.run(40);
    raw.pointer[0].gui_x = 460;
    raw.pointer[0].gui_y = 260;
    raw.pointer[0].down[0] = true;
    g.run(1);
    raw.pointer[0].down[0] = false;
    raw.pointer[0].gui_x = 600;
    raw.pointer[0].gui_y = 340;
    g.run(10);
    shot("item_viewer_empty.png");
}

// The three level-up cards with their pad hints, two points to spend.
void level_up() {
    Game g(true);
    if (!g.start_run()) return;
    g.raw.pad[0].connected = true;
    player()->lang29 = -1;  // no controls card in the first room
    g.run(20);
    player_level_up();
    player_level_up();
    g.run(40);
    eng::gfx::set_raster(true);
    g.run(1);
    shot("level_up_cards.png");
    // A card picked a moment after the level-up: the banner, and the two floating texts over the player.
    eng::gfx::set_raster(false);
    player_level_up();
    g.run(10);
    if (auto* card = eng::instance_find<objLevelUpStat>(0)) card->pick();
    g.run(12);
    eng::gfx::set_raster(true);
    g.run(1);
    shot("level_up_pick.png");
}

// The start room with the controls card painted on its floor, the player standing on it beside a
// bomb's blast.
void start_room() {
    Game g(true);
    if (!g.start_run()) return;
    g.run(20);
    player()->x = eng::room_width() / 2 - 30;
    player()->y = eng::room_height() / 2 + 6;
    eng::instance_create(eng::room_width() / 2 + 20, eng::room_height() / 2 + 10, obj::objBomb);
    g.run(30);
    g.shoot_next("start_room_controls.png");
    for (int k = 0; k < 400 && !eng::instance_exists(obj::objBombExplosion); ++k) g.run(1);
    g.run(4);
    eng::gfx::set_raster(true);
    g.run(1);
    shot("start_room_blast.png");
}

// The start room holding every chest kind: the six small chests in a row, one of them just opened with its
// loot lying about, and the item chest full, empty and locked.
void chest_room() {
    Game g(true);
    if (!g.start_run()) return;
    g.run(20);
    const double cx = eng::room_width() / 2, cy = eng::room_height() / 2;
    player()->x = cx - 150;
    player()->y = cy;
    const char* kinds[] = {"mini", "blue", "gold", "experience", "keys", "bombs"};
    for (int k = 0; k < 6; ++k) create_chest(cx - 100 + 40 * k, cy - 30, kinds[k]);
    create_chest_big(cx - 60, cy + 20, 12);
    create_chest_big(cx, cy + 20, -1);
    if (eng::Instance* c = create_chest_big(cx + 60, cy + 20, 40)) set_item_chest(*c, 40, 1);
    g.run(50);
    eng::with<objCofreMini>([](objCofreMini& c) {
        if (c.object_index == obj::objCofreMiniGold) c.open();
    });
    g.run(12);
    g.shoot_next("chest_room.png");
}

// The mimic room with its coin mimic awake beside the player, the choice room's three chests and the rush
// room's four item chests on their first visit.
void special_rooms() {
    Game g(true);
    if (!g.start_run()) return;
    g.run(20);
    struct Room {
        double cell;
        int room;
        const char* name;
    };
    const Room kRooms[] = {{CELL_MIMIC, rm::room_Mimic, "mimic_room.png"},
                           {CELL_SPECIAL_12, rm::room_Eleccion, "choice_room.png"},
                           {CELL_SPECIAL_30, rm::room_Rush, "rush_room.png"}};
    for (const Room& r : kRooms) {
        // A floor without that cell shows it in place of a fight cell, as a first visit.
        control_Dungeon* d = dungeon();
        bool found = false;
        for (int i = 0; i < kDungeonSize && !found; ++i)
            for (int j = 0; j < kDungeonSize && !found; ++j) found = eng::eq(d->cell(i, j), r.cell);
        for (int i = 0; i < kDungeonSize && !found; ++i)
            for (int j = 0; j < kDungeonSize && !found; ++j)
                if (eng::eq(d->cell(i, j), CELL_NORMAL)) {
                    d->Dungeon[size_t(i)][size_t(j)] = r.cell;
                    found = true;
                }
        stand_in_cell(r.cell);
        d->Dungeon_Visitado[size_t(global.Posicion_i)][size_t(global.Posicion_j)] = 0;
        g.enter(r.room);
        player()->x = eng::room_width() / 2 - 40;
        player()->y = eng::room_height() / 2 + 28;
        player()->alarm[obj_Jugador::kAlarmInvulnerable] = 1e9;
        player()->lang29 = -1;  // no controls card
        global.Jugador_Monedas = 3;
        g.run(40);
        g.shoot_next(r.name);
    }
}

// The three shops with their pedestals, stands and labels: the shop with a pedestal sold (empty) and a purse
// that falls short of one price, the health shop, the god shop with a level that reaches one price.
void shop_rooms() {
    Game g(true);
    if (!g.start_run()) return;
    g.run(20);
    struct Shop {
        int room;
        double cell;
        const char* name;
    };
    const Shop shops[] = {{rm::room_Tienda, 7, "shop_room.png"},
                          {rm::room_HealthShop, 17, "health_shop_room.png"},
                          {rm::room_GodShop, 24, "god_shop_room.png"}};
    for (const Shop& s : shops) {
        control_Dungeon* d = dungeon();
        d->Dungeon_Shop[1] = -1;
        global.Jugador_Monedas = 7;
        player()->Level = 4;
        // The picture's cell is the shop, whatever shop the floor drew.
        stand_in_cell(CELL_START);
        d->Dungeon[size_t(global.Posicion_i)][size_t(global.Posicion_j)] = s.cell;
        g.enter(s.room);
        player()->x = 312;
        player()->y = 180;
        g.run(90);
        g.shoot_next(s.name);
    }
}

// Every glyph of the three font designs, and a few lines set in them, at three times their size.
void fonts() {
    const std::vector<std::string> lines = {
        "THE MURKMAW'S TOWER", "WE ARE THE CHAMPIONS", "MEDIUM VISIBLE INVISIBLE HOLD",
        "Audio All  Hold  wavy mummy window", "0O 8B 1Il 5S 2Z 6G 9g QO MNHW mnhw vwuy"};
    png("font_plain_3x.png", eng::font_contact_sheet(eng::FontDesignId::Plain, 3, lines));
    png("font_bold_3x.png", eng::font_contact_sheet(eng::FontDesignId::Bold, 3, lines));
    png("font_small_3x.png", eng::font_contact_sheet(eng::FontDesignId::Small, 3,
                                                     {"TAP TO CHOOSE YOUR NICKNAME", "WMWMWMWMWM 999.999.999",
                                                      "0O 8B 1I 5S 2Z MNHW UV"}));
}

// A room of the first floor built with layout `layout` on floor type `type` (through the developer's layout
// choice of the room set-up), seen without the run's persistent instances (the player and the interface).
void room_shot(Game& g, double type, int room, double layout) {
    global.Mapa_Tipo = type;
    global.DEBUG_MODE = 1;
    global.DEBUG_MAP = layout;
    stand_in_cell(CELL_START);
    g.enter(room);
    for (size_t t = 0; t < kObjectNameCount; ++t)
        for (eng::Instance* i : g.w->list(kObjectNames[t].index))
            if (i->persistent) i->visible = false;
}

// The normal and big rooms of four floor types, a normal room holding every kind of furniture, and the two
// tile sheets at twice their size.
void rooms() {
    Game g(true);
    if (!g.start_run()) return;
    struct Shot {
        double type;
        int room;
        double layout;
        const char* name;
    };
    const Shot shots[] = {{1, rm::room_Normal, 16, "room_normal_alpha.png"},
                          {7, rm::room_Bigger, 200, "room_big_pi.png"},
                          {11, rm::room_Normal, 37, "room_normal_sigma.png"},
                          {3, rm::room_Bigger, 176, "room_big_delta.png"}};
    for (const Shot& s : shots) {
        room_shot(g, s.type, s.room, s.layout);
        // The normal room fits the view; the big one is seen from its top-left corner.
        const bool big = s.room == rm::room_Bigger;
        g.run(3);
        g.w->view.x = big ? 128 : 312 - 160;
        g.w->view.y = big ? 56 : 168 - 90;
        g.shoot_next(s.name);
    }

    // Every kind of furniture, built by the layout builder from a layout of its own: props, blocks, spikes,
    // the spike block, floor spikes (one raised), switch blocks, the laser turret with its beam down its
    // column, the four skull flames, belts, warp pads, the melody blocks and the bomb flowers.
    static const RoomLayout kFurnitureRoom[] = {
        {"pr_Sala_1",
         1,
         true,
         {1, 1, 1, 1, 11, 35},
         5,
         {"uv4vu0lmlmk", "789a0o0qr00", "2E2n0n0st00", "ABCD0KL0MN0", "FGHIJ0y0y00"}},
    };
    static const LayoutLibrary lib(kFurnitureRoom);
    room_shot(g, 2, rm::room_Normal, 9999);  // no such layout: the room is built empty, and ours goes in
    dungeon()->Dungeon_Visitado[int(global.Posicion_i)][int(global.Posicion_j)] = 0;
    do_room_layout(1, lib);
    if (auto* laser = eng::instance_find<obj_Bloqueador_Laser>(0)) laser->Direccion = 270;
    if (auto* raised = eng::instance_find<obj_Pinchos_Suelo>(0)) {
        raised->Abierto = 1;
        raised->Damage = 1;
        raised->image_index = 0;
    }
    g.run(3);
    g.w->view.x = 312 - 160;
    g.w->view.y = 168 - 90;
    eng::gfx::set_raster(true);
    g.run(1);
    shot("room_furniture.png");

    const eng::Image floor = paint_room_frame(spr::sprFloorTiles, 0);
    const eng::Image walls = paint_room_frame(spr::sprWallTiles, 0);
    eng::Image sheet((floor.w + 8 + walls.w) * 2, floor.h * 2, eng::rgba(0, 0, 0));
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x) {
            const int sx = x / 2, sy = y / 2;
            if (sx < floor.w)
                sheet.set(x, y, floor.get(sx, sy));
            else if (sx >= floor.w + 8)
                sheet.set(x, y, walls.get(sx - floor.w - 8, sy));
        }
    png("room_tile_sheets.png", sheet);
}

// The four controls cards at three times their size.
void controls_cards() {
    register_controls_cards();
    png("controls_cards_sheet_3x.png", controls_cards_sheet(3));
}

// The online screens: the save transfer screen (the pointer on Export) and the options screen with its
// Migrate button.
void online_screens() {
    Game g(false, 42);
    g.start_as_hero();
    g.through_intro();
    g.enter(rm::room_Saving);
    g.raw.pointer[0].gui_x = 230;
    g.raw.pointer[0].gui_y = 170;
    g.run(40);
    shot("online_saving.png");
    // The account form: a name typed, a masked password, the pointer near Log-in.
    g.enter(rm::room_Login);
    g.run(1);
    eng::with<objTextbox>([](objTextbox& f) { f.text = f.identifier == "name" ? "HERO" : "secret"; });
    g.raw.pointer[0].gui_x = login_place::kLogin[0] + 4;
    g.raw.pointer[0].gui_y = login_place::kLogin[1];
    g.run(40);
    shot("online_login.png");
    // The store sign-in waiting (drawn at five times its size).
    g.enter(rm::room_SignIn);
    g.run(20);
    shot("online_sign_in.png");
}

// The cutscenes: three moments of each of the twelve rooms, and one contact sheet of them all in story order
// (a row a room, the pictures at half the screen's size).
void cutscenes() {
    Game g(false, 42);
    eng::gfx::set_raster(true);
    g.w->start(rm::room_Logo);
    g.run(1);
    const int rooms[] = {rm::cutscene01, rm::cutscene03,    rm::cutscene01_02, rm::cutscene03_02,
                         rm::cutscene02, rm::cutscene01_03, rm::cutscene04,    rm::cutscene05,
                         rm::cutscene06, rm::cutscene01_04, rm::cutscene03_03, rm::cutscene07};
    std::vector<eng::Image> shots;
    for (int room : rooms) {
        const int timer = cutscene_timer(room);
        g.enter(room);
        int at = 0;
        // The tavern's first room shows its label in the middle shot (the door opens on frame 283).
        const int middle = room == rm::cutscene03 ? 410 : 300;
        for (int when : {40, middle, timer - 10}) {
            g.run(when - at);
            at = when;
            const std::string name = "cutscene_" + std::to_string(room) + "_" + std::to_string(when) + ".png";
            shot(name);
            eng::Image img;
            if (eng::read_png(out(name), img)) shots.push_back(std::move(img));
        }
    }
    if (!check(shots.size() == 36, "a cutscene screenshot is missing")) return;
    const int w = shots[0].w / 2, h = shots[0].h / 2;
    eng::Image sheet(w * 3 + 8, h * 12 + 26, eng::rgba(20, 20, 24));
    for (size_t k = 0; k < shots.size(); ++k) {
        const int ox = int(k % 3) * (w + 4), oy = int(k / 3) * (h + 2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) sheet.set(ox + x, oy + y, shots[k].get(x * 2, y * 2));
    }
    png("cutscenes_sheet.png", sheet);
}

struct Family {
    const char* name;
    void (*write)();
};

const Family kFamilies[] = {
    {"boss-sheet", boss_sheet},
    {"boss-screens", boss_screens},
    {"charger-attacks", charger_attacks},
    {"arenas", arenas},
    {"coop-overlay", coop_overlay},
    {"enemy-room", enemy_room},
    {"weapons", weapons},
    {"thief-ghost", thief_ghost},
    {"slimes", slimes},
    {"jumpers", jumpers},
    {"jump-bosses", jump_bosses},
    {"king-fight", king_fight},
    {"king-crown", king_crown},
    {"skeleton-king", skeleton_king},
    {"master-mimic", master_mimic},
    {"bouncing-bosses", bouncing_bosses},
    {"special-chargers", special_chargers},
    {"phase-bosses", phase_bosses},
    {"road", road},
    {"cutscenes", cutscenes},
    {"shops", shops},
    {"ranking", ranking},
    {"item-icons", item_icons},
    {"loot-sheet", loot_sheet},
    {"hud", hud},
    {"level-up", level_up},
    {"rooms", rooms},
    {"controls-cards", controls_cards},
    {"start-room", start_room},
    {"chests", chest_room},
    {"shop-rooms", shop_rooms},
    {"special-rooms", special_rooms},
    {"fonts", fonts},
    {"online", online_screens},
};

void usage() {
    std::fputs("usage: tower_pictures DIR [FAMILY...]\n  families:", stderr);
    for (const Family& f : kFamilies) std::fprintf(stderr, " %s", f.name);
    std::fputs("\n", stderr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        usage();
        return 2;
    }
    out_dir = argv[1];
    std::filesystem::create_directories(out_dir);
    data_dir = std::filesystem::temp_directory_path() / ("tower_pictures." + std::to_string(::getpid()));
    std::vector<const Family*> chosen;
    for (int i = 2; i < argc; ++i) {
        const Family* found = nullptr;
        for (const Family& f : kFamilies)
            if (std::string(argv[i]) == f.name) found = &f;
        if (!found) {
            std::fprintf(stderr, "tower_pictures: no family %s\n", argv[i]);
            usage();
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Family& f : kFamilies) chosen.push_back(&f);
    for (const Family* f : chosen) f->write();
    std::filesystem::remove_all(data_dir);
    return failed ? 1 : 0;
}
