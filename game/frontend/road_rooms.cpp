/*
 * Registers the objects of the menu screens with the engine and lays out the rooms they stand in.
 * register_road_objects() fills the registry, and install_road_rooms() fills the room table
 * through small builders that take a room from screen() and append instances to it with place().
 * Creation code and placement code are only stored here as functions, to run later on the live
 * room or instance. The registry is read again while the rooms are built, to see which enemy types
 * exist, so enemies have to be registered before install_road_rooms() is called. The table holds
 * its rooms by value, so a builder finishes one room before it asks for the next.
 */
#include "frontend/road_rooms.hpp"

#include <functional>
#include <initializer_list>

#include "core/boot.hpp"
#include "core/globals.hpp"
#include "enemies/parent_Enemigo.hpp"
#include "engine/core/api.hpp"
#include "engine/core/registry.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/gfx.hpp"
#include "frontend/catalogue_screen.hpp"
#include "frontend/challengeSelectionController.hpp"
#include "frontend/control_Biblioteca.hpp"
#include "frontend/control_GameOver.hpp"
#include "frontend/control_Intro_ModoTorre.hpp"
#include "frontend/control_Menu.hpp"
#include "frontend/control_Opciones.hpp"
#include "frontend/control_Pets.hpp"
#include "frontend/control_Primera.hpp"
#include "frontend/cutscene_scenes.hpp"
#include "frontend/fx_Game_End.hpp"
#include "frontend/library_decor.hpp"
#include "frontend/menu_music.hpp"
#include "frontend/objChallengeInfo.hpp"
#include "frontend/objChallengeSelect.hpp"
#include "frontend/objCharacterInfo.hpp"
#include "frontend/objCharacterSelect.hpp"
#include "frontend/objCharacterSelectNext.hpp"
#include "frontend/objCharacterSelectPrevious.hpp"
#include "frontend/obj_Biblioteca_Comprar.hpp"
#include "frontend/obj_Biblioteca_Nuevo_Pagina.hpp"
#include "frontend/obj_Logo.hpp"
#include "frontend/obj_Menu_Biblioteca.hpp"
#include "frontend/obj_Menu_Continuar.hpp"
#include "frontend/obj_Menu_Continuar_Arcade.hpp"
#include "frontend/obj_Menu_Continuar_Endless.hpp"
#include "frontend/obj_Menu_EnviarPuntuacion.hpp"
#include "frontend/obj_Menu_Exit.hpp"
#include "frontend/obj_Menu_GameOver_Play.hpp"
#include "frontend/obj_Menu_Icon_Editor.hpp"
#include "frontend/obj_Menu_Icon_ModoArcade.hpp"
#include "frontend/obj_Menu_Icon_ModoEndless.hpp"
#include "frontend/obj_Menu_Icon_ModoTorre.hpp"
#include "frontend/obj_Menu_Icon_Moneda.hpp"
#include "frontend/obj_Menu_Icon_Objetos.hpp"
#include "frontend/obj_Menu_Icon_Salir.hpp"
#include "frontend/obj_Menu_Icon_Time.hpp"
#include "frontend/obj_Menu_JugarDeNuevo.hpp"
#include "frontend/obj_Menu_MenuPrincipal.hpp"
#include "frontend/obj_Menu_ModoTorre.hpp"
#include "frontend/obj_Menu_ModoTorre_Play.hpp"
#include "frontend/obj_Menu_Modo_Arcade.hpp"
#include "frontend/obj_Menu_Modo_Dificultad.hpp"
#include "frontend/obj_Menu_Modo_Endless.hpp"
#include "frontend/obj_Menu_Modos.hpp"
#include "frontend/obj_Menu_Nuevo_Adventure_Mode.hpp"
#include "frontend/obj_Menu_Nuevo_Arcade_Mode.hpp"
#include "frontend/obj_Menu_Nuevo_Audio.hpp"
#include "frontend/obj_Menu_Nuevo_Autosave.hpp"
#include "frontend/obj_Menu_Nuevo_BossRush.hpp"
#include "frontend/obj_Menu_Nuevo_CharacterSelect.hpp"
#include "frontend/obj_Menu_Nuevo_ControllerMap.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Info.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Mode.hpp"
#include "frontend/obj_Menu_Nuevo_DailyRun_Mode_Play.hpp"
#include "frontend/obj_Menu_Nuevo_DefaultControllerMap.hpp"
#include "frontend/obj_Menu_Nuevo_Dificultad.hpp"
#include "frontend/obj_Menu_Nuevo_Endless_Info.hpp"
#include "frontend/obj_Menu_Nuevo_Endless_Mode.hpp"
#include "frontend/obj_Menu_Nuevo_Endless_Mode_Play.hpp"
#include "frontend/obj_Menu_Nuevo_Fake_Objetivo.hpp"
#include "frontend/obj_Menu_Nuevo_Quality.hpp"
#include "frontend/obj_Menu_Nuevo_Seed.hpp"
#include "frontend/obj_Menu_Opciones.hpp"
#include "frontend/obj_Menu_Ranking.hpp"
#include "frontend/obj_Menu_Volver_Menu.hpp"
#include "frontend/obj_Nuevo_Menu_GameOver_Play.hpp"
#include "frontend/obj_Perfil.hpp"
#include "frontend/obj_Pets_Comprar.hpp"
#include "frontend/obj_UI_Monedas.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "frontend/selectionController.hpp"
#include "frontend/title_screen.hpp"
#include "loot/objMurkmawCrown.hpp"
#include "loot/objMurkmawMoustache.hpp"
#include "objects.hpp"
#include "online/obj_Menu_Nuevo_Codigo.hpp"
#include "online/ranking_screen.hpp"
#include "player/obj_Jugador.hpp"
#include "rooms_index.hpp"

namespace game {

// A type is added here once, whichever rooms place it, and adding it puts nothing on a screen:
// that takes a place() call in one of the builders below. A new button therefore needs a line in
// both halves.
void register_road_objects(eng::Registry& reg) {
    // The cutscene types go into the same registry, and their rooms are added by
    // install_cutscene_rooms() at the end of install_road_rooms(), so the two calls belong
    // together.
    register_cutscene_objects(reg);
    // Boot, logo and title.
    reg.add<obj_Logo>();
    reg.add<control_Primera>();
    reg.add<obj_Perfil>();
    reg.add<control_Menu>();
    reg.add<control_Intro_ModoTorre>();
    reg.add<obj_Menu_ModoTorre>();
    reg.add<obj_Menu_Modos>();
    reg.add<obj_Menu_Ranking>();
    reg.add<obj_Menu_Biblioteca>();
    reg.add<obj_Menu_Opciones>();
    reg.add<obj_Menu_Volver_Menu>();
    reg.add<obj_Menu_Exit>();
    reg.add<obj_Menu_Icon_ModoEndless>();
    reg.add<obj_Menu_Icon_ModoArcade>();
    reg.add<obj_Menu_Icon_Editor>();
    reg.add<obj_Menu_Icon_Objetos>();
    reg.add<obj_Menu_Icon_Salir>();
    reg.add<obj_Menu_Icon_Moneda>();
    reg.add<obj_Menu_Icon_ModoTorre>();
    reg.add<obj_Menu_Icon_Time>();
    reg.add<obj_UI_Monedas>();
    reg.add<obj_Menu_Nuevo_Fake_Objetivo>();
    // Mode select and run set-up.
    reg.add<obj_Menu_Nuevo_Adventure_Mode, parent_Menu_Nuevo>();
    // The second type argument names parent_Menu_Nuevo as the parent. The older buttons further
    // down, such as obj_Menu_Modo_Endless, are added without it, so code that works through that
    // parent should not count on them.
    reg.add<obj_Menu_Nuevo_Endless_Mode, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_DailyRun_Mode, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Arcade_Mode, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_BossRush, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Endless_Mode_Play, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_DailyRun_Mode_Play, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Dificultad, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Seed, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Endless_Info>();
    reg.add<obj_Menu_Nuevo_DailyRun_Info>();
    reg.add<obj_Menu_ModoTorre_Play>();
    reg.add<obj_Menu_Modo_Endless>();
    reg.add<obj_Menu_Modo_Arcade>();
    reg.add<obj_Menu_Continuar>();
    reg.add<obj_Menu_Continuar_Endless>();
    reg.add<obj_Menu_Continuar_Arcade>();
    reg.add<obj_Menu_Modo_Dificultad>();
    // Character and challenge select.
    reg.add<selectionController>();
    reg.add<challengeSelectionController>();
    reg.add<objCharacterSelect>();
    reg.add<objChallengeSelect>();
    reg.add<objCharacterInfo>();
    reg.add<objChallengeInfo>();
    reg.add<obj_Menu_Nuevo_CharacterSelect, parent_Menu_Nuevo>();
    reg.add<objCharacterSelectPrevious, parent_Menu_Nuevo>();
    reg.add<objCharacterSelectNext, parent_Menu_Nuevo>();
    // The end of a run and the game-over screen.
    reg.add<fx_Game_End>();
    reg.add<control_GameOver>();
    reg.add<obj_Menu_EnviarPuntuacion>();
    reg.add<obj_Nuevo_Menu_GameOver_Play, parent_Menu_Nuevo>();
    reg.add<obj_Menu_GameOver_Play>();
    reg.add<obj_Menu_JugarDeNuevo>();
    reg.add<obj_Menu_MenuPrincipal>();
    // The options screens, the item library and the pets shop.
    reg.add<control_Opciones>();
    reg.add<obj_Menu_Nuevo_Audio, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Autosave, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_Quality, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_ControllerMap, parent_Menu_Nuevo>();
    reg.add<obj_Menu_Nuevo_DefaultControllerMap, parent_Menu_Nuevo>();
    reg.add<control_Biblioteca>();
    reg.add<obj_Biblioteca_Comprar>();
    reg.add<obj_Biblioteca_Nuevo_Pagina, parent_Menu_Nuevo>();
    reg.add<control_Pets>();
    reg.add<obj_Pets_Comprar>();
    reg.add<obj_Biblioteca_Item>();
    reg.add<obj_Biblioteca_Desbloqueados>();
    reg.add<obj_Biblioteca_Pagina_Icon>();
    // The trophies.
    reg.add<objMurkmawCrown>().collide(&objMurkmawCrown::onJugador);
    // collide() is chained on the entry that add() returns, so each trophy carries its own
    // onJugador handler. The other types in this function are added without a collision handler.
    reg.add<objMurkmawMoustache>().collide(&objMurkmawMoustache::onJugador);
}

namespace {

using RoomTable = std::vector<eng::RoomDef>;
using Code = std::function<void(eng::Instance&)>;

// Finds the table entry for a room number, making it if needed; the position in the table is the
// room number itself. The index must not be negative, because the cast to size_t would turn it
// into a huge size. The returned reference points into the vector, so a later call that grows the
// table leaves it dangling.
eng::RoomDef& room(RoomTable& rooms, int index) {
    // Growing to index + 1 fills any gap with default rooms: with 5 entries and index 8 the table
    // becomes 9 long, and entries 5 to 7 stay blank until they are built. An entry that already
    // exists is kept as it is.
    if (size_t(index) >= rooms.size()) rooms.resize(size_t(index) + 1);
    eng::RoomDef& r = rooms[size_t(index)];
    r.index = index;
    return r;
}

}  // namespace

namespace road_room {

// Gives a room the common 640 x 360 frame, with the view as large as the room, so the whole screen
// shows without scrolling. Instances already in the entry are not cleared: building the same index
// twice would place everything twice.
eng::RoomDef& screen(std::vector<eng::RoomDef>& rooms, int index, int background) {
    eng::RoomDef& r = room(rooms, index);
    r.width = r.view_w = 640;
    r.height = r.view_h = 360;
    r.background_colour = background;
    return r;
}

// Appends one instance to the room, after those already there, so the order of calls in a builder
// is the order of the list. The code function is kept with the placement and is handed the
// instance when it runs; it may be empty. It must capture by value whatever it needs, since the
// builder has returned by then.
void place(eng::RoomDef& r, eng::ObjIndex obj, double x, double y, std::function<void(eng::Instance&)> code) {
    eng::Placement p;
    p.obj = obj;
    p.x = x;
    p.y = y;
    p.code = std::move(code);
    r.instances.push_back(std::move(p));
}

}  // namespace road_room

namespace {

using road_room::place;
using road_room::screen;

// The seven wandering enemies of a screen with their catalogue ids (0 a skeleton, 1 a charging slime), and
// the markers they walk between; each only when its enemy type is in the build.
void decorative_enemies(eng::RoomDef& r, const eng::Registry& reg, std::initializer_list<double> ids) {
    // One spot per id, matched by position. There are seven rows and no bounds check, so a list
    // may hold at most seven ids; a shorter one uses the first spots only.
    const double spots[7][2] = {{60, 330},  {150, 345}, {250, 330}, {390, 345},
                                {480, 330}, {580, 345}, {620, 300}};
    int k = 0;
    for (double id : ids) {
        // Just two types are chosen between: id 1 gives a slime, and every other id gives a
        // skeleton.
        const eng::ObjIndex type = eng::eq(id, 1) ? obj::obj_Slime : obj::obj_Skeleton;
        if (reg.get(type))
            place(r, type, spots[k][0], spots[k][1], [id](eng::Instance& e) {
                // The id is written before user event 15 is raised, so the handler already finds
                // it set. The lambda holds its own copy of id, as the loop variable is gone when
                // the code runs.
                if (auto* enemy = eng::as<parent_Enemigo>(&e)) enemy->ID = id;
                e.event_user(15);
            });
        // Counts even when the type was not in the registry, so the remaining enemies keep their
        // own spots. With ids 0, 1, 0 and no slime type, the skeletons still stand at x 60 and
        // 250, and x 150 stays empty.
        ++k;
    }
    // The five markers are placed whatever the list holds, even if no enemy was added.
    for (double mx : {40.0, 160.0, 320.0, 480.0, 600.0}) place(r, obj::obj_Menu_Nuevo_Fake_Objetivo, mx, 336);
}

// Backdrop of the title, select, game-over, ranking, library and pets rooms; kDusk serves mode
// select, the endless and daily set-up, the options and the mapping room. The logo room alone is
// plain black.
const int kNight = eng::make_colour_rgb(22, 18, 36);
const int kDusk = eng::make_colour_rgb(30, 22, 44);

// Builds both title rooms, which differ only in their index and in the flag handed to
// title_room_create(). A change to the layout here reaches both.
void title_room(RoomTable& rooms, const eng::Registry& reg, int index, bool windows) {
    eng::RoomDef& r = screen(rooms, index, kNight);
    // The box is the room's first instance: drawn over the first-run veil.
    place(r, obj::obj_Perfil, 224, 8, [](eng::Instance& i) { i.depth = -11; });
    // The veil darkens the buttons too: it is drawn over them, under the box.
    place(r, obj::control_Primera, 330, 34, [](eng::Instance& i) { i.depth = -10; });
    place(r, obj::control_Menu, 0, 0);
    place(r, obj::obj_Menu_Nuevo_Logo, 200, 118);
    // Positions taken from road_place are shared constants, which the notes below tie to the
    // gamepad's points. Move such a button by changing the constant, not by typing a number here,
    // or the pad's point and the button could part.
    place(r, obj::obj_Menu_Nuevo_Continuar, road_place::kTitleContinue[0], road_place::kTitleContinue[1]);
    place(r, obj::obj_Menu_Nuevo_Play, road_place::kTitlePlay[0], road_place::kTitlePlay[1]);
    place(r, obj::obj_Menu_Nuevo_Opciones, 470, 189);
    place(r, obj::obj_Menu_Nuevo_Items, 572, 186);
    // Both stand 60 pixels further right on the desktop (their own creation moves them).
    place(r, obj::obj_Menu_Nuevo_Ranking, 368, 263);
    // With the shift of 60 the desktop positions are x 428 for the ranking button and x 528 for
    // this one, so leave that room free when moving their neighbours.
    place(r, obj::obj_Menu_Nuevo_Pets, 468, 264);
    place(r, obj::obj_Menu_Nuevo_Exit, 608, 30);
    place(r, obj::gamepad_MenuNav, 0, 0);
    decorative_enemies(r, reg, {0, 1, 0, 1, 0, 1, 0});
    // The flag is captured by value, because the creation code runs long after this function and
    // its parameter are gone.
    r.creation_code = [windows] { title_room_create(windows); };
}

void mode_select(RoomTable& rooms, const eng::Registry& reg) {
    eng::RoomDef& r = screen(rooms, rm::room_Modos_Juego, kDusk);
    // Depth -11 is the value that puts the nickname box over the veil in the title room; here it
    // brings the menu controller in front of instances with a larger depth.
    place(r, obj::control_Menu, 0, 0, [](eng::Instance& i) { i.depth = -11; });
    place(r, obj::obj_Menu_Nuevo_Adventure_Mode, road_place::kModeAdventure[0],
          road_place::kModeAdventure[1]);
    // The mode buttons stand in a zigzag: x grows by 95 to 98 each time (174, 271, 366, 464, 560)
    // while y swings between about 205 and 238.
    place(r, obj::obj_Menu_Nuevo_Endless_Mode, 174, 238);
    place(r, obj::obj_Menu_Nuevo_DailyRun_Mode, 271, 206);
    place(r, obj::obj_Menu_Nuevo_Arcade_Mode, 366, 236);
    place(r, obj::obj_Menu_Nuevo_BossRush, 464, 204);
    place(r, obj::obj_Menu_Nuevo_Challenges, 560, 240);
    place(r, obj::obj_Menu_Nuevo_Back, road_place::kModeBack[0], road_place::kModeBack[1]);
    place(r, obj::obj_Menu_Nuevo_Dificultad, road_place::kModeDifficulty[0], road_place::kModeDifficulty[1]);
    place(r, obj::obj_Menu_Nuevo_Seed, road_place::kModeSeed[0], road_place::kModeSeed[1]);
    place(r, obj::gamepad_MenuNav, 0, 0);
    // Slimes take the first three spots (x 60, 150, 250) and skeletons the other four (x 390, 480,
    // 580, 620). The endless, game-over, options, library and pets rooms use this same list.
    decorative_enemies(r, reg, {1, 1, 1, 0, 0, 0, 0});
    // Entering mode select starts a new game state each time, also when the player comes back to
    // it from a later screen. The seed is assigned after new_game(), so the fresh value stands
    // whatever that call does to the globals.
    r.creation_code = [] {
        menu_music();
        new_game();
        global.UNIQUE_MAP_SEED = new_map_seed();
    };
}

void endless_and_daily(RoomTable& rooms, const eng::Registry& reg) {
    eng::RoomDef& e = screen(rooms, rm::room_Endless_Mode, kDusk);
    place(e, obj::control_Menu, 0, 0);
    place(e, obj::obj_Menu_Nuevo_Endless_Info, 220, 150);
    place(e, obj::obj_Menu_Nuevo_Endless_Mode_Play, 466, 227);
    place(e, obj::obj_Menu_Nuevo_Back, 569, 227);
    place(e, obj::obj_Menu_Nuevo_Dificultad, 562, 120);
    place(e, obj::gamepad_MenuNav, 0, 0);
    decorative_enemies(e, reg, {1, 1, 1, 0, 0, 0, 0});
    // Draws a new map seed on each entry but does not call new_game(), unlike mode select.
    e.creation_code = [] {
        menu_music();
        global.UNIQUE_MAP_SEED = new_map_seed();
    };

    // The endless room is complete at this point; this call may grow the table, after which e must
    // not be used. The daily room is given no creation code, so its entry draws no random map seed
    // here.
    eng::RoomDef& d = screen(rooms, rm::room_DailyRun_Mode, kDusk);
    place(d, obj::control_Menu, 0, 0);
    place(d, obj::obj_Menu_Nuevo_DailyRun_Info, 220, 110);
    place(d, obj::obj_Menu_Nuevo_DailyRun_Mode_Play, 466, 227);
    place(d, obj::obj_Menu_Nuevo_Back, 569, 227);
    place(d, obj::gamepad_MenuNav, 0, 0);
}

void select_screens(RoomTable& rooms) {
    eng::RoomDef& c = screen(rooms, rm::room_Character_Select, kNight);
    place(c, obj::control_Menu, 0, 0);
    place(c, obj::selectionController, 320, 165);
    // The carousel's order is the order the cards are placed in.
    for (double id : {2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        place(c, obj::objCharacterSelect, 320, 190, [id](eng::Instance& i) {
            // Each card keeps its own copy of the id. All fourteen are placed at the same point,
            // so only the list order tells them apart in the row: the first card is player 2, then
            // 1, then 0, and from there the ids run upward from 3 to 13.
            if (auto* card = eng::as<objCharacterSelect>(&i)) card->playerID = id;
        });
    place(c, obj::objCharacterInfo, 165, 290);
    // The arrows stand evenly about the middle of the 640 wide screen: 320 - 190 = 130 and 320 +
    // 190 = 510. The challenge room uses the same two objects 220 away, at 100 and 540.
    place(c, obj::objCharacterSelectPrevious, 130, 190);
    place(c, obj::objCharacterSelectNext, 510, 190);
    place(c, obj::obj_Menu_Nuevo_CharacterSelect, road_place::kSelectPlay[0], road_place::kSelectPlay[1]);
    place(c, obj::obj_Menu_Nuevo_Back, road_place::kSelectBack[0], road_place::kSelectBack[1]);
    place(c, obj::gamepad_MenuNav, 0, 0);
    // No seed is assigned on entry here, so one drawn by an earlier room, such as mode select, is
    // not replaced by this code.
    c.creation_code = [] { menu_music(); };

    // The character room is finished before this call, which may move the table and leave c
    // dangling.
    eng::RoomDef& k = screen(rooms, rm::room_Challenge_Select, kNight);
    place(k, obj::control_Menu, 0, 0);
    place(k, obj::challengeSelectionController, 320, 160);
    place(k, obj::objChallengeInfo, 0, 290);
    place(k, obj::objCharacterSelectPrevious, 100, 190);
    place(k, obj::objCharacterSelectNext, 540, 190);
    place(k, obj::obj_Menu_Nuevo_CharacterSelect, road_place::kSelectPlay[0], road_place::kSelectPlay[1]);
    place(k, obj::obj_Menu_Nuevo_Back, road_place::kSelectBack[0], road_place::kSelectBack[1]);
    place(k, obj::gamepad_MenuNav, 0, 0);
    // Unlike the character room, this one draws its own map seed on entry, so each visit replaces
    // the seed held before.
    k.creation_code = [] {
        menu_music();
        global.UNIQUE_MAP_SEED = new_map_seed();
    };
}

void game_over(RoomTable& rooms, const eng::Registry& reg) {
    // No creation code is set for this room, so nothing here resets the run's globals on entry;
    // mode select does that with new_game().
    eng::RoomDef& r = screen(rooms, rm::room_GameOver, kNight);
    place(r, obj::control_GameOver, 0, 0);
    place(r, obj::obj_Menu_EnviarPuntuacion, 0, 0);
    place(r, obj::obj_Nuevo_Menu_GameOver_Play, road_place::kGameOverPlay[0], road_place::kGameOverPlay[1]);
    place(r, obj::obj_Menu_Nuevo_Back, road_place::kGameOverBack[0], road_place::kGameOverBack[1]);
    place(r, obj::gamepad_MenuNav, 0, 0);
    decorative_enemies(r, reg, {1, 1, 1, 0, 0, 0, 0});
}

// The ranking: the table's controller first (its backdrop under everything), the four filters on the pad's
// points along the top, Back under the table, and two decorative enemies.
void ranking_screen(RoomTable& rooms, const eng::Registry& reg) {
    namespace rp = ranking_place;
    eng::RoomDef& r = screen(rooms, rm::room_Ranking, kNight);
    place(r, obj::control_Ranking, 0, 0);
    place(r, obj::control_Menu, 0, 0);
    place(r, obj::obj_Menu_Nuevo_Boton_Tiempo, rp::kTiempo[0], rp::kTiempo[1]);
    place(r, obj::obj_Menu_Nuevo_Modo, rp::kModo[0], rp::kModo[1]);
    place(r, obj::obj_Menu_Nuevo_Boton_Tower, rp::kTower[0], rp::kTower[1]);
    place(r, obj::obj_Menu_Nuevo_Boton_Dificultad, rp::kDificultad[0], rp::kDificultad[1]);
    place(r, obj::obj_Menu_Nuevo_Back, rp::kBack[0], rp::kBack[1]);
    place(r, obj::gamepad_MenuNav, 0, 0);
    // Puts a slime at (60, 330) and a skeleton at (150, 345); the five markers still come with
    // them.
    decorative_enemies(r, reg, {1, 0});
    r.creation_code = [] { menu_music(); };
}

// A placement code shared by the options and catalogue rooms. Go by the number, not the name: in
// the title room -11 is drawn over -10, so this brings the instance to the front.
void deepest(eng::Instance& i) {
    i.depth = -11;
}

// The options: the five settings in a row on the gamepad's points, Back below them. The two points above
// the row are kept for the promotional-code and save-transfer buttons.
void options_screens(RoomTable& rooms, const eng::Registry& reg) {
    eng::RoomDef& r = screen(rooms, rm::room_Opciones, kDusk);
    // The plain function is passed where place() takes a std::function, and it is called with the
    // new instance like the lambdas elsewhere.
    place(r, obj::control_Menu, 0, 0, deepest);
    place(r, obj::control_Opciones, 320, 200);
    place(r, obj::obj_Menu_Nuevo_Audio, road_place::kOptionsAudio[0], road_place::kOptionsAudio[1]);
    place(r, obj::obj_Menu_Nuevo_Autosave, road_place::kOptionsAutosave[0], road_place::kOptionsAutosave[1]);
    place(r, obj::obj_Menu_Nuevo_Quality, road_place::kOptionsQuality[0], road_place::kOptionsQuality[1]);
    place(r, obj::obj_Menu_Nuevo_ControllerMap, road_place::kOptionsMap[0], road_place::kOptionsMap[1]);
    place(r, obj::obj_Menu_Nuevo_DefaultControllerMap, road_place::kOptionsRestore[0],
          road_place::kOptionsRestore[1]);
    place(r, obj::obj_Menu_Nuevo_Back, road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    place(r, obj::obj_Menu_Nuevo_Codigo, road_place::kOptionsCode[0], road_place::kOptionsCode[1]);
    place(r, obj::gamepad_MenuNav, 0, 0);
    decorative_enemies(r, reg, {1, 1, 1, 0, 0, 0, 0});
    r.creation_code = [] { menu_music(); };

    // The mapping wizard's room: no pad navigation here, whose back binding would leave the room while a
    // player binds the shoot-right action.
    eng::RoomDef& m = screen(rooms, rm::room_GamepadMapping, kDusk);
    // The mapping room repeats the controller and the Back button at the same point as in the
    // options room, so Back does not jump between the two screens. By now r is no longer used, as
    // the screen() call above may have moved the table.
    place(m, obj::control_Menu, 0, 0, deepest);
    place(m, obj::obj_Menu_Nuevo_Back, road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    place(m, obj::control_GamepadMapping, road_place::kMappingWizard[0], road_place::kMappingWizard[1]);
    // Besides the music, entry moves the mouse pointer to the window's top left corner, so it does
    // not stay where the player last clicked.
    m.creation_code = [] {
        menu_music();
        eng::window_mouse_set(0, 0);
    };
}

// The item library and the pets shop: the details above, the grid of 16 cells below, the purchase and page
// buttons at the right on the gamepad's points, Back under the big icon.
void catalogue_screen_room(RoomTable& rooms, const eng::Registry& reg, int index, eng::ObjIndex controller,
                           eng::ObjIndex buy) {
    // Both catalogue rooms share this layout and differ only in the index, the controller and the
    // purchase button passed in, so moving a piece here moves it in the library and in the pets
    // shop alike.
    eng::RoomDef& r = screen(rooms, index, kNight);
    place(r, obj::control_Menu, 0, 0, deepest);
    // Counted from top left corners, the board of 96 rows drawn at 2x runs from y 6 to 6 + 192 =
    // 198, just where the tray below is placed. Changing the height of one means moving the other.
    place(r, obj::obj_Biblioteca_Item, 8, 6);
    place(r, obj::obj_Biblioteca_Desbloqueados, kCounterX, kCounterY + 30);
    place(r, obj::obj_Biblioteca_Pagina_Icon, 28, 198);
    place(r, controller, 0, 0);
    place(r, buy, road_place::kShopBuy[0], road_place::kShopBuy[1]);
    place(r, obj::obj_Biblioteca_Nuevo_Pagina, road_place::kShopPage[0], road_place::kShopPage[1]);
    place(r, obj::obj_Menu_Nuevo_Back, road_place::kShopBack[0], road_place::kShopBack[1]);
    place(r, obj::gamepad_MenuNav, 0, 0);
    decorative_enemies(r, reg, {1, 1, 1, 0, 0, 0, 0});
    r.creation_code = [] { menu_music(); };
}

}  // namespace

// Fills the table entry by entry and is meant to run once per table, since place() only ever
// appends. The order of the builders does not matter to the rooms, as each one writes to its own
// index, but the registry must already hold the enemy types or the screens come out without them.
void install_road_rooms(RoomTable& rooms, const eng::Registry& reg) {
    // This reference is used up on the next line, before title_room() asks for another entry and
    // possibly reallocates the table.
    eng::RoomDef& logo = screen(rooms, rm::room_Logo, eng::c_black);
    place(logo, obj::obj_Logo, 420, 180);
    title_room(rooms, reg, rm::room_Title, false);
    title_room(rooms, reg, rm::room_Title_Windows, true);
    mode_select(rooms, reg);
    endless_and_daily(rooms, reg);
    select_screens(rooms);
    game_over(rooms, reg);
    options_screens(rooms, reg);
    catalogue_screen_room(rooms, reg, rm::room_Biblioteca, obj::control_Biblioteca,
                          obj::obj_Biblioteca_Comprar);
    // The same builder as for the library, given the pets' controller and level-up button in place
    // of the library's.
    catalogue_screen_room(rooms, reg, rm::room_Pets, obj::control_Pets, obj::obj_Pets_Comprar);
    ranking_screen(rooms, reg);
    install_cutscene_rooms(rooms);
}

}  // namespace game
