// The options screens, the item library and the pets shop in the whole game, headless: the settings and
// their gains, frames and save keys, the default bindings, the mapping room, the library's purchases,
// pages and press areas, the pets' prices, equipping and locked line, the gamepad's points on the buttons
// and cells; and a whole visit of the three screens from the boot with pointer and gamepad.
#include <algorithm>

#include "assets.hpp"
#include "core/save_file.hpp"
#include "engine/audio/audio.hpp"
#include "engine/collide/collide.hpp"
#include "engine/services/message.hpp"
#include "frontend/catalogue_screen.hpp"
#include "frontend/control_Biblioteca.hpp"
#include "frontend/control_Menu.hpp"
#include "frontend/control_Pets.hpp"
#include "frontend/gamepad_MenuNav.hpp"
#include "frontend/obj_Biblioteca_Nuevo_Pagina.hpp"
#include "frontend/obj_Menu_Nuevo_Audio.hpp"
#include "frontend/obj_Menu_Nuevo_Quality.hpp"
#include "frontend/road_rooms.hpp"
#include "road_fixture.hpp"

namespace roadtest {
namespace {

using namespace game;
namespace grid = catalogue_grid;

// Presses the buttons and cells of the options, library and pets screens and compares the globals,
// the screen's own object and the keys in the save file. Items and pets are kept as text with one
// number and a closing bar per id, 351 items and 95 pets; this helper builds such a text, so 3
// entries with id 1 set to 5 give "0|5|0|". Settings reach the file when the options room ends,
// purchases at once. Whether a purchase was taken or refused is told by the sound that plays, so
// hush() has to run before the press.
std::string entries_text(int n, const std::vector<std::pair<int, int>>& set) {
    std::string text;
    for (int id = 0; id < n; ++id) {
        int v = 0;
        for (auto [k, value] : set)
            if (k == id) v = value;
        text += std::to_string(v) + "|";
    }
    return text;
}

int count_entries(const std::string& text) {
    return int(std::count(text.begin(), text.end(), '|'));
}

class Shops : public RoadWorld {
protected:
    void TearDown() override {
        // The hook goes first: the restore test's lambda refers to a string local to that test,
        // which is already destroyed when this runs.
        eng::set_message_box(nullptr);
        RoadWorld::TearDown();
    }
    // A player with a nickname and `extra` lines of section "S", straight into `room` after the boot.
    void open(int room, const std::string& extra = "") {
        // extra continues section S because it follows the N line, and it has to carry its own
        // line ends. The file is written before boot_into since the boot reads it.
        write_save("[S]\nN=\"HERO\"\n" + extra);
        boot_into(room);
    }
    // For buttons that lead to another room: runs until the fade is gone and one frame more. A
    // button without a fade costs just the click and that frame.
    void press_button(double x, double y) {
        click_at(x, y);
        frames_until([] { return eng::instance_number(obj::fx_Transition_Out) == 0; }, 30);
        frame();
    }
    // k counts cells 0 to 15 on the page shown, not ids: the id is 16 times Pagina plus k. press_y
    // is used because the second row's press areas lie lower than the spacing of the drawn cells
    // suggests.
    void press_cell(int k) { click_at(grid::cell_x(k), grid::press_y(k)); }
    void wheel(int by) {
        raw.wheel = by;
        frame();
        // frame() does not reset the wheel, so a value left here would be fed again in each later
        // frame.
        raw.wheel = 0;
    }
    bool buzzed() { return eng::audio_is_playing(snd::snd_Error); }
    bool paid() { return eng::audio_is_playing(snd::snd_Comprar); }
    // A sound can outlast the click that started it, so a purchase test stops both first and then
    // knows that what plays came from the buy button.
    void hush() {
        eng::audio_stop_sound(snd::snd_Error);
        eng::audio_stop_sound(snd::snd_Comprar);
    }
};

// ------------------------------------------------------------------ options

TEST_F(Shops, AudioCyclesThroughItsFourStatesWithTheirGainsAtOnce) {
    open(rm::room_Opciones);
    ASSERT_TRUE(in(rm::room_Opciones));
    struct Step {
        double state, master, effects, music;
        const char* label;
    };
    // State 3 silences the master gain alone: the groups keep what state 2 set.
    const Step steps[] = {{1, 1, 1, 0, "AUDIO#SOUNDS"},
                          {2, 1, 0, 1, "AUDIO#MUSIC"},
                          {3, 0, 0, 1, "AUDIO#OFF"},
                          {0, 1, 1, 1, "AUDIO#ALL"}};
    auto* audio = first<obj_Menu_Nuevo_Audio>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->menu_text, "AUDIO#ALL");
    for (const Step& s : steps) {
        // Each click builds on the one before, from the 0 of a new save through 1, 2 and 3 back to
        // 0; the gains are read right after it, with the room still open.
        click_at(road_place::kOptionsAudio[0], road_place::kOptionsAudio[1]);
        EXPECT_EQ(global.Control_Sonido, s.state);
        EXPECT_EQ(audio->Opcion, s.state);
        EXPECT_EQ(eng::audio_get_master_gain(), s.master) << s.label;
        EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupEffects), s.effects) << s.label;
        EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupMusic), s.music) << s.label;
        EXPECT_EQ(audio->menu_text, s.label);
        EXPECT_EQ(audio->image_index, 0) << "no frame change under the pointer";
        EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0) << "acts without the fade-out";
        EXPECT_TRUE(in(rm::room_Opciones));
    }
}

TEST_F(Shops, QualityTurnsWithItsFramePairAndIsReadFromThenOn) {
    open(rm::room_Opciones, "QA=1\n");
    auto* quality = first<obj_Menu_Nuevo_Quality>();
    auto* embers = first<control_Menu>();
    ASSERT_NE(quality, nullptr);
    ASSERT_NE(embers, nullptr);
    EXPECT_EQ(quality->image_index, 2);
    EXPECT_EQ(embers->surf, -1) << "medium quality draws the embers straight";
    const double x = road_place::kOptionsQuality[0], y = road_place::kOptionsQuality[1];
    struct Step {
        double level;
        const char* label;
    };
    for (const Step& s : {Step{2, "QUALITY#HIGH"}, Step{0, "QUALITY#LOW"}, Step{1, "QUALITY#MEDIUM"}}) {
        // The button has two frames for a level, 2 * level at rest and one more under the pointer:
        // medium is 2 and 3, high 4 and 5, low 0 and 1. click_at leaves the pointer on the button,
        // so the odd frame is expected.
        click_at(x, y);
        EXPECT_EQ(global.Quality, s.level);
        EXPECT_EQ(quality->menu_text, s.label);
        EXPECT_EQ(quality->image_index, 2 * s.level + 1) << "under the pointer";
        if (s.level == 2) {
            frame();
            EXPECT_GE(embers->surf, 0) << "the embers read the new level in the next draw";
        }
    }
    px = 10;
    py = 10;
    frame();
    EXPECT_EQ(quality->image_index, 2) << "at rest";
}

TEST_F(Shops, SettingsIgnoreTheFirstRunLockAndAreWrittenWhenTheRoomEnds) {
    open(rm::room_Opciones, "AS=1\nS=0\nQA=2\n");
    // Set after open(), as a save with a nickname starts with the lock off.
    global.Comprobar_Primera_Vez = 1;
    click_at(road_place::kOptionsAutosave[0], road_place::kOptionsAutosave[1]);
    click_at(road_place::kOptionsAudio[0], road_place::kOptionsAudio[1]);
    click_at(road_place::kOptionsQuality[0], road_place::kOptionsQuality[1]);
    // One click each has moved autosave from 1 to 0, audio from 0 to 1 and quality from 2 to 0, in
    // memory alone.
    EXPECT_EQ(global.Control_Autosave, 0);
    EXPECT_EQ(stored("S", "AS"), "1") << "nothing written before the room ends";
    // Two further clicks go to 1 and back to 0; the last value is what has to reach the file.
    click_at(road_place::kOptionsAutosave[0], road_place::kOptionsAutosave[1]);
    click_at(road_place::kOptionsAutosave[0], road_place::kOptionsAutosave[1]);
    EXPECT_EQ(global.Control_Autosave, 0);
    global.Comprobar_Primera_Vez = 0;
    press_button(road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    ASSERT_TRUE(in(rm::room_Title));
    EXPECT_EQ(stored_real("S", "AS"), 0);
    EXPECT_EQ(stored_real("S", "S"), 1);
    EXPECT_EQ(stored_real("S", "QA"), 0);
    EXPECT_EQ(stored_real("S", "C"), 1);
    EXPECT_EQ(stored_real("S", "M"), 1);
}

TEST_F(Shops, RestoreWritesTheTwelveDefaultBindingsAndSaysSo) {
    open(rm::room_Opciones);
    std::string told;
    // With this hook the text lands in told; the whole visit at the end leaves it unset and meets
    // a dialog instead, which has to be closed.
    eng::set_message_box([&](const std::string& t) { told = t; });
    global.GP_SHOOT_RIGHT = -1;  // skipped in the wizard
    // 32769 is the default of gp_face1, so up starts out with the code of another action;
    // restoring has to undo that clash.
    global.GP_UP = 32769;
    global.GP_ACTION = 32780;
    global.Comprobar_Primera_Vez = 1;
    click_at(road_place::kOptionsRestore[0], road_place::kOptionsRestore[1]);
    EXPECT_EQ(told, "All control buttons reset to default");
    const std::pair<const char*, double> keys[] = {
        {"gp_padu", 32781},  {"gp_padd", 32782},      {"gp_padl", 32783},       {"gp_padr", 32784},
        {"gp_face4", 32772}, {"gp_face3", 32771},     {"gp_face2", 32770},      {"gp_face1", 32769},
        {"gp_start", 32778}, {"gp_shoulderr", 32774}, {"gp_shoulderrb", 32776}, {"gp_shoulderl", 32773}};
    for (auto [key, code] : keys) EXPECT_EQ(stored_real("MCTRL", key), code) << key;
    // The bindings in use change along with the file, so no restart is needed: gp_face2, gp_padu
    // and gp_shoulderl hold the same codes as these three.
    EXPECT_EQ(global.GP_SHOOT_RIGHT, 32770);
    EXPECT_EQ(global.GP_UP, 32781);
    EXPECT_EQ(global.GP_ACTION, 32773);
    EXPECT_TRUE(in(rm::room_Opciones));
}

TEST_F(Shops, TheMappingRoomHasNoPadNavigationAndItsBackLeadsToTheTitle) {
    open(rm::room_Opciones);
    press_button(road_place::kOptionsMap[0], road_place::kOptionsMap[1]);
    ASSERT_TRUE(in(rm::room_GamepadMapping));
    // The game itself moved the pointer to the corner; frame() copies such a move back into px and
    // py.
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    EXPECT_EQ(first<gamepad_MenuNav>(), nullptr);
    pad_tap(0, int(global.GP_SHOOT_RIGHT));  // binding shoot-right must not leave the room
    frames(12);
    EXPECT_TRUE(in(rm::room_GamepadMapping));
    press_button(road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    EXPECT_TRUE(in(rm::room_Title)) << "not back to the options";
}

// Every cursor point of the three screens lies on the button or cell it stands for.
TEST_F(Shops, ThePadsPointsFallOnTheButtonsAndCells) {
    open(rm::room_Opciones);
    std::vector<gamepad_MenuNav::Point> pts;
    ASSERT_TRUE(gamepad_MenuNav::points_for_room(pts));
    // The buttons in the order the right key visits them; the whole visit at the end relies on it
    // when it counts steps.
    const eng::ObjIndex row[] = {obj::obj_Menu_Nuevo_Audio, obj::obj_Menu_Nuevo_Autosave,
                                 obj::obj_Menu_Nuevo_Quality, obj::obj_Menu_Nuevo_ControllerMap,
                                 obj::obj_Menu_Nuevo_DefaultControllerMap};
    for (int k = 0; k < 5; ++k) {
        eng::Instance* b =
            eng::instance_position(pts[size_t(k)].first, pts[size_t(k)].second, obj::parent_Menu_Nuevo);
        ASSERT_NE(b, nullptr) << k;
        EXPECT_EQ(b->object_index, row[k]) << k;
    }
    for (int room : {rm::room_Biblioteca, rm::room_Pets}) {
        enter(room);
        frame();
        ASSERT_TRUE(gamepad_MenuNav::points_for_room(pts));
        ASSERT_EQ(pts.size(), 19u);
        // The point's index is the cell's number, so on a freshly entered screen n steps to the
        // right reach cell n - 1. After the 16 cells come buy, page and back, 19 points in all.
        for (int k = 0; k < 16; ++k) EXPECT_EQ(grid::cell_at(pts[size_t(k)].first, pts[size_t(k)].second), k);
        const eng::ObjIndex buy = room == rm::room_Pets ? obj::obj_Pets_Comprar : obj::obj_Biblioteca_Comprar;
        EXPECT_NE(eng::instance_position(pts[16].first, pts[16].second, buy), nullptr) << room;
        eng::Instance* page = eng::instance_position(pts[17].first, pts[17].second, obj::parent_Menu_Nuevo);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->object_index, obj::obj_Biblioteca_Nuevo_Pagina);
        eng::Instance* back = eng::instance_position(pts[18].first, pts[18].second, obj::parent_Menu_Nuevo);
        ASSERT_NE(back, nullptr) << "Back at scale 1 still under its point";
        EXPECT_EQ(back->object_index, obj::obj_Menu_Nuevo_Back);
    }
}

// ------------------------------------------------------------------ the item library

TEST_F(Shops, TheLibraryPressAreasOfBothRows) {
    open(rm::room_Biblioteca);
    auto* lib = first<control_Biblioteca>();
    ASSERT_NE(lib, nullptr);
    struct Case {
        double x, y, selected;  // -1: the selection stays where it was
    };
    // The second row's area is centred 76 px below the first though its cells are drawn 64 px below.
    const Case cases[] = {{66, 234, 0},   {37, 205, 0},   {66, 204, -1}, {36, 234, -1},
                          {514, 263, 7},  {66, 273, -1},  {66, 281, 8},  {514, 339, 15},
                          {514, 340, -1}, {322, 310, 12}, {600, 234, -1}};
    // An area reaches 29 px from its centre. The first is centred on (66, 234), so 37 and 205
    // still hit while 36 and 204 miss; the next columns follow every 64 px, which puts cell 7 at
    // 514. The second row is centred on 310 and spans 281 to 339, so 273 falls into the gap
    // between the rows and 340 lies below.
    for (const Case& c : cases) {
        lib->Item = 99;
        click_at(c.x, c.y);
        EXPECT_EQ(lib->Item, c.selected < 0 ? 99 : c.selected) << c.x << "," << c.y;
    }
    lib->Pagina = 21;  // the last page: 336 to 350 and one placeholder
    // 16 * 21 + 14 = 350 is the last item. Cell 15 would be 351, which does not exist, so the
    // selection has to stay.
    press_cell(14);
    EXPECT_EQ(lib->Item, 350);
    press_cell(15);
    EXPECT_EQ(lib->Item, 350) << "the placeholder takes no input";
    lib->Item = 0;
    pad_tap(0, int(global.GP_SHOOT_DOWN));  // the pointer still on cell 15
    px = grid::cell_x(2);
    py = grid::press_y(2);
    pad_tap(0, int(global.GP_SHOOT_DOWN));
    EXPECT_EQ(lib->Item, 16 * 21 + 2) << "the pad's confirm chooses too";
}

TEST_F(Shops, LibraryPurchasesPricesAndTheirWrites) {
    struct Case {
        const char* what;
        bool discovered;
        double coins, coins_after, closet_after;
        bool ok;
    };
    const Case cases[] = {{"unlock with 49", false, 49, 49, -1, false},
                          {"unlock with 50", false, 50, 0, -1, true},
                          {"closet with 60", true, 60, 60, -1, false},
                          {"closet with 100", true, 100, 0, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run by hand for each case, to get a new data folder, new globals and a new world; coins,
        // closet and save of one case must not reach the next.
        TearDown();
        SetUp();
        // Item 0 carries -1 to show that a rewrite of the list keeps an entry that is neither 0
        // nor 1; item 7 is the one bought.
        const std::string items = entries_text(351, {{0, -1}, {7, c.discovered ? 1 : 0}});
        open(rm::room_Biblioteca, "MG=" + eng::string(c.coins) + "\nI=\"" + items + "\"\n");
        auto* lib = first<control_Biblioteca>();
        ASSERT_NE(lib, nullptr);
        EXPECT_EQ(lib->obtained(), c.discovered ? 1 : 0);
        press_cell(7);
        frame();
        ASSERT_EQ(lib->Item, 7);
        EXPECT_EQ(lib->item_name.empty(), false);
        hush();
        // The same button has two meanings: for an undiscovered item it unlocks for 50 coins, for
        // a discovered one it fills the closet for 100. With 49 or 60 coins the price is not
        // reached, and coins, closet and file stay as they were.
        click_at(road_place::kShopBuy[0], road_place::kShopBuy[1]);
        EXPECT_EQ(paid(), c.ok);
        EXPECT_EQ(buzzed(), !c.ok);
        EXPECT_EQ(global.Monedas_General, c.coins_after);
        EXPECT_EQ(global.Armario_Item, c.closet_after);
        EXPECT_EQ(stored_real("S", "MG", 0), c.ok ? c.coins_after : c.coins);
        if (c.ok && !c.discovered) {
            EXPECT_TRUE(lib->discovered(7)) << "shown at once";
            EXPECT_EQ(unlock_string_entry(global.Items_Desbloqueados, 7), 1);
            const std::string saved = stored("S", "I");
            EXPECT_EQ(count_entries(saved), 351);
            EXPECT_EQ(unlock_string_entry(saved, 7), 1);
            EXPECT_EQ(unlock_string_entry(saved, 0), -1);
            EXPECT_EQ(lib->obtained(), 1);
        } else {
            EXPECT_EQ(stored("S", "I"), items);
        }
        EXPECT_EQ(stored("S", "A"), c.ok && c.discovered ? "7" : "");
    }
}

TEST_F(Shops, TheClosetBoughtTwiceCostsTwoHundred) {
    open(rm::room_Biblioteca, "MG=250\nI=\"" + entries_text(351, {{3, 1}}) + "\"\n");
    press_cell(3);
    click_at(road_place::kShopBuy[0], road_place::kShopBuy[1]);
    // Buying the item already in the closet is charged again: 250 - 100 - 100 = 50.
    click_at(road_place::kShopBuy[0], road_place::kShopBuy[1]);
    EXPECT_EQ(global.Monedas_General, 50);
    EXPECT_EQ(stored_real("S", "A"), 3);
    EXPECT_EQ(stored_real("S", "MG"), 50);
}

TEST_F(Shops, PagesWrapBothWaysAndTheLabelFollows) {
    global.Modo_Dificultad = "Hard";
    open(rm::room_Biblioteca);
    EXPECT_EQ(global.Modo_Dificultad, "Normal") << "the page button's creation";
    auto* lib = first<control_Biblioteca>();
    auto* page = first<obj_Biblioteca_Nuevo_Pagina>();
    ASSERT_NE(lib, nullptr);
    ASSERT_NE(page, nullptr);
    // 351 items at 16 a page fill 21 pages and part of a 22nd; the label shows Pagina plus one.
    EXPECT_EQ(page->menu_text, "PAGE#1/22");
    wheel(-1);
    EXPECT_EQ(lib->Pagina, 21);
    EXPECT_EQ(page->menu_text, "PAGE#22/22");
    click_at(road_place::kShopPage[0], road_place::kShopPage[1]);
    EXPECT_EQ(lib->Pagina, 0);
    EXPECT_EQ(eng::instance_number(obj::fx_Transition_Out), 0) << "no fade-out";
    wheel(1);
    wheel(1);
    EXPECT_EQ(lib->Pagina, 2);
    EXPECT_EQ(page->menu_text, "PAGE#3/22");
    // One page button on the screen: a release turns one page.
    EXPECT_EQ(eng::instance_number(obj::obj_Biblioteca_Nuevo_Pagina), 1);
}

// ------------------------------------------------------------------ the pets shop

TEST_F(Shops, PetLevelUpPricesAndRefusals) {
    struct Case {
        double level, coins, level_after, coins_after;
    };
    const Case cases[] = {{1, 199, 1, 199}, {1, 200, 2, 0},     {2, 299, 2, 299},
                          {2, 300, 3, 0},   {3, 400, 4, 0},     {4, 499, 4, 499},
                          {4, 500, 5, 0},   {5, 9999, 5, 9999}, {0, 9999, 0, 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.coins);
        TearDown();
        SetUp();
        const std::string ips = entries_text(95, {{5, int(c.level)}});
        open(rm::room_Pets, "MG=" + eng::string(c.coins) + "\nIPS=\"" + ips + "\"\n");
        auto* shop = first<control_Pets>();
        ASSERT_NE(shop, nullptr);
        press_cell(5);
        ASSERT_EQ(shop->Item, 5);
        hush();
        // A level-up costs 100 times the level reached: 200 for level 2, up to 500 for level 5.
        // Level 5 is the top and level 0 is a locked pet, so both are refused even with 9999
        // coins.
        click_at(road_place::kShopBuy[0], road_place::kShopBuy[1]);
        const bool ok = c.level_after > c.level;
        EXPECT_EQ(paid(), ok);
        EXPECT_EQ(buzzed(), !ok);
        EXPECT_EQ(shop->entry(5), c.level_after);
        EXPECT_EQ(global.Monedas_General, c.coins_after);
        const std::string saved = stored("S", "IPS");
        if (ok) {
            EXPECT_EQ(count_entries(saved), 95);
            EXPECT_EQ(unlock_string_entry(saved, 5), c.level_after);
            EXPECT_EQ(unlock_string_entry(global.Pets_Desbloqueados, 5), c.level_after);
            EXPECT_EQ(stored_real("S", "MG"), c.coins_after);
        } else {
            EXPECT_EQ(saved, ips);
        }
    }
}

TEST_F(Shops, ASecondPressEquipsAnUnlockedPetOnly) {
    open(rm::room_Pets, "IPS=\"" + entries_text(95, {{2, 1}, {9, 3}}) + "\"\n");
    auto* shop = first<control_Pets>();
    ASSERT_NE(shop, nullptr);
    press_cell(2);
    EXPECT_EQ(shop->Item, 2);
    EXPECT_EQ(global.Jugador_Pet, -1) << "the first press selects";
    // The cell is the selected one now, so this press equips, and the choice is written at once.
    press_cell(2);
    EXPECT_EQ(global.Jugador_Pet, 2);
    EXPECT_EQ(stored_real("S", "PPT"), 2);
    press_cell(9);
    EXPECT_EQ(shop->Item, 9);
    EXPECT_EQ(global.Jugador_Pet, 2) << "another cell is only selected";
    press_cell(4);
    press_cell(4);
    EXPECT_EQ(global.Jugador_Pet, 2) << "a locked pet cannot be equipped";
    EXPECT_EQ(stored_real("S", "PPT"), 2);
}

TEST_F(Shops, TheShopNormalisesTheLevelsWithoutWritingThem) {
    open(rm::room_Pets, "IPS=\"1|2|\"\n");
    auto* shop = first<control_Pets>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->level.size(), 95u);
    // The two entries are filled up to 95 in memory, the new ones not counting as obtained, so
    // obtained() gives 2. The file keeps its short text.
    EXPECT_EQ(count_entries(global.Pets_Desbloqueados), 95);
    EXPECT_EQ(shop->obtained(), 2);
    EXPECT_EQ(stored("S", "IPS"), "1|2|");
    auto* page = first<obj_Biblioteca_Nuevo_Pagina>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->menu_text, "PAGE#1/6");
    shop->Pagina = 5;  // ids 80 to 94 and one placeholder
    // Cell 15 of page 5 would be pet 95, one past the last id, 94; Item keeps its starting 0.
    press_cell(15);
    EXPECT_EQ(shop->Item, 0);
}

// The defeats still needed: 11 less the counter, never below 0 (a counter keeps rising past 11, and a save
// from elsewhere can pair a high counter with a locked pet).
TEST_F(Shops, TheLockedLineNeverShowsFewerThanNoDefeats) {
    const std::pair<double, double> cases[] = {{0, 11}, {4, 7}, {10, 1}, {11, 0}, {40, 0}};
    for (auto [kills, left] : cases) EXPECT_EQ(pet_defeats_left(kills), left) << kills;
}

// ------------------------------------------------------------------ the whole visit

TEST_F(Shops, FromTheBootThroughTheOptionsLibraryAndPetsBackToTheTitle) {
    write_save("[S]\nN=\"HERO\"\nMG=400\nIPS=\"" + entries_text(95, {{3, 1}}) + "\"\n");
    boot();
    through_intro();
    ASSERT_TRUE(in(rm::room_Title));
    const int confirm = int(global.GP_SHOOT_DOWN), right = int(global.GP_RIGHT),
              back = int(global.GP_SHOOT_RIGHT);
    auto rights = [&](int n) {
        for (int k = 0; k < n; ++k) pad_tap(0, right);
    };

    // The options by the pad: every setting changed once, the bindings restored, back by the back button.
    rights(3);  // Continue, Play, Options
    pad_tap(0, confirm);
    run_to(rm::room_Opciones, 30);
    ASSERT_TRUE(in(rm::room_Opciones));
    // One step and one confirm per setting, from left to right: audio 0 to 1, autosave 1 to 0,
    // quality 2 to 0.
    for (int k = 0; k < 3; ++k) {
        rights(1);
        pad_tap(0, confirm);
    }
    // From quality, the third point, past the controller map to the fifth, restore.
    rights(2);
    pad_tap(0, confirm);  // restore
    ASSERT_TRUE(eng::dialog_showing()) << "the restore's message";
    key_tap(eng::vk::enter);
    ASSERT_FALSE(eng::dialog_showing());
    EXPECT_EQ(global.Control_Sonido, 1);
    EXPECT_EQ(global.Control_Autosave, 0);
    EXPECT_EQ(global.Quality, 0);
    EXPECT_EQ(eng::audio_group_get_gain(eng::audio::kGroupMusic), 0) << "sounds only: the music is muted";
    pad_tap(0, int(global.GP_LEFT));  // Config controller
    pad_tap(0, confirm);
    run_to(rm::room_GamepadMapping, 30);
    ASSERT_TRUE(in(rm::room_GamepadMapping));
    press_button(road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    ASSERT_TRUE(in(rm::room_Title));
    press_button(470, 189);  // Options once more, to leave by the pad's back button
    ASSERT_TRUE(in(rm::room_Opciones));
    pad_tap(0, back);
    run_to(rm::room_Title, 30);
    ASSERT_TRUE(in(rm::room_Title));

    // The library by the pointer: unlock item 0, then put it in the closet.
    press_button(572, 186);
    ASSERT_TRUE(in(rm::room_Biblioteca));
    ASSERT_TRUE(in(rm::room_Biblioteca));
    press_cell(0);
    click_at(road_place::kShopBuy[0], road_place::kShopBuy[1]);
    // The first press unlocked item 0 for 50 coins, so this one finds it discovered and puts it in
    // the closet for 100.
    click_at(road_place::kShopBuy[0], road_place::kShopBuy[1]);
    press_button(road_place::kShopBack[0], road_place::kShopBack[1]);
    ASSERT_TRUE(in(rm::room_Title));

    // The pets by the pad: pet 3 chosen, equipped, raised to level 2.
    rights(6);  // the title's sixth point: Pets
    pad_tap(0, confirm);
    run_to(rm::room_Pets, 30);
    ASSERT_TRUE(in(rm::room_Pets));
    rights(4);  // cell 3
    pad_tap(0, confirm);
    // The first confirm selected pet 3; this second one equips it.
    pad_tap(0, confirm);
    // From point 3 thirteen steps lead to point 16, the buy button right after cells 0 to 15.
    rights(13);  // the level-up button
    pad_tap(0, confirm);
    pad_tap(0, back);
    run_to(rm::room_Title, 30);
    ASSERT_TRUE(in(rm::room_Title));

    // What the three screens wrote.
    EXPECT_EQ(stored_real("S", "S"), 1);
    EXPECT_EQ(stored_real("S", "AS"), 0);
    EXPECT_EQ(stored_real("S", "QA"), 0);
    EXPECT_EQ(stored_real("S", "C"), 1);
    EXPECT_EQ(stored_real("S", "M"), 1);
    EXPECT_EQ(stored_real("MCTRL", "gp_face1"), 32769);
    EXPECT_EQ(stored_real("MCTRL", "gp_shoulderl"), 32773);
    const std::string items = stored("S", "I");
    EXPECT_EQ(count_entries(items), 351);
    EXPECT_EQ(unlock_string_entry(items, 0), 1);
    // The 0 is item 0 itself: a missing key would read -999.
    EXPECT_EQ(stored_real("S", "A"), 0);
    const std::string pets = stored("S", "IPS");
    EXPECT_EQ(count_entries(pets), 95);
    EXPECT_EQ(unlock_string_entry(pets, 3), 2);
    EXPECT_EQ(stored_real("S", "PPT"), 3);
    // 50 for the unlock, 100 for the closet and 200 for pet 3's second level, which leaves 50.
    EXPECT_EQ(stored_real("S", "MG"), 400 - 50 - 100 - 200);
}

}  // namespace
}  // namespace roadtest
