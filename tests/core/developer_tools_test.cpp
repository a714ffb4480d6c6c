// The developer controller: inert hotkeys without the developer mode, the room-start labels, each hotkey
// with its prompt and the one rule for prompt answers, the order of keys pressed together, unlock everything.
#include "core/control_Debugger.hpp"
#include "core/register_presentation.hpp"
#include "enemies/register_enemies.hpp"
#include "frontend/progression.hpp"
#include "services_fixture.hpp"

namespace {

using namespace servtest;
namespace rm = game::rm;
using Answers = std::vector<std::optional<std::string>>;

// The letter keys are the character codes of their capitals, so M is 77.
constexpr int kCtrl = 162, kM = 77, kC = 67, kE = 69, kN = 78, kQ = 81, kR = 82, kB = 66, kT = 84, kI = 73,
              kL = 76, kG = 71;

// Puts a controller and a player into the start room of a run with the developer mode on. Tests
// queue prompt answers, press keys and then read the globals, the floor, the held items or the
// save file. The controller is made before the room is entered, so that its room-start work runs
// once during SetUp.
class DeveloperTools : public ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        add_room(rm::room_Inicial, "room_Inicial");
        debugger = w->create<game::control_Debugger>(0, 0);
        player = w->create<Player>(50, 50);
        player->persistent = true;
        // One charge out of four lets a test tell a refill from no refill.
        player->Cargas = 1;
        player->Cargas_Max = 4;
        game::global.DEBUG_MODE = 1;
        w->room_goto(rm::room_Inicial);
        w->settle();
    }
    // The held list starts as {0}, so item 0 is found before any key has acted.
    bool holds(double id) {
        for (double h : held())
            if (eng::eq(h, id)) return true;
        return false;
    }
    // Enters a room of the run whose current cell has this code.
    void enter_cell(double code) {
        // The cell code must be set before the room change, because the label is chosen at room
        // start.
        cell(code);
        w->room_goto(rm::room_Inicial);
        w->settle();
    }
    game::control_Debugger* debugger = nullptr;
    Player* player = nullptr;
};

TEST_F(DeveloperTools, WithoutTheDeveloperModeNoKeyActsButTheLabelsAreWritten) {
    game::global.DEBUG_MODE = 0;
    // Answers are ready for five prompts, so a hotkey that did ask would get a usable number and
    // show up in the checks below.
    answer_prompts({"10", "3", "5", "20", "7"});
    press({kCtrl, kM, kC, kE, kN, kQ, kR, kB, kT, kI, kL, kG});
    // The second press leaves Ctrl out, since M, C, N, I, L and G also have an action of their own
    // without it.
    press({kM, kC, kN, kI, kL, kG});
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(eng::instance_number<Chest>(), 0);
    EXPECT_EQ(game::global.Monedas_General, 0);
    EXPECT_EQ(game::global.Language, 1);
    EXPECT_EQ(player->Cargas, 1);
    EXPECT_EQ(w->room(), rm::room_Inicial);
    EXPECT_EQ(game::global.Mapa_Tipo, 1);
    EXPECT_EQ(held(), std::vector<double>{0});

    struct Label {
        double cell;
        const char* label;
    };
    for (const Label& l : {Label{2, "_Sala Inicial"}, Label{3, "_Sala Jefe"}, Label{4, "_Sala Tesoro"},
                           Label{7, "_Sala Tienda"}, Label{1, "pr_Sala_12"}, Label{8, "pr_Sala_12"}}) {
        // An earlier round may have replaced the name, so it is set anew. Cells 1 and 8 keep it,
        // and without this line they would show the shop's label from the round before.
        game::global.DEBUG_NOMBRE_SALA = "pr_Sala_12";  // as the layout builder wrote it
        enter_cell(l.cell);
        EXPECT_EQ(game::global.DEBUG_NOMBRE_SALA, l.label) << l.cell;
    }
    // Outside the rooms of a run the controller goes.
    w->room_goto(rm::room_Title);
    w->settle();
    EXPECT_FALSE(eng::instance_exists(game::obj::control_Debugger));
}

TEST_F(DeveloperTools, EachPromptTakesOnlyWholeNumbersThatNameSomething) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        Answers answers;
        double floor;  // the floor type moved to, 0 for none
    };
    const std::vector<Case> cases = {
        {"a cancelled prompt", {kCtrl, kN}, {std::nullopt}, 0},
        {"an empty prompt", {kCtrl, kN}, {""}, 0},
        {"a part of a floor type", {kCtrl, kN}, {"2.5"}, 0},
        {"a floor type", {kCtrl, kN}, {"3"}, 3},
        {"floor type 16", {kCtrl, kN}, {"16"}, 16},
        {"no floor type 17", {kCtrl, kN}, {"17"}, 0},
        {"no floor type 0", {kCtrl, kN}, {"0"}, 0},
        {"N alone moves on without asking", {kN}, {}, 1},
    };
    for (const Case& c : cases) {
        game::global.Mapa_Tipo = 1;
        game::global.Mapa_Nivel = 1;
        // Read before the keys are pressed, because a floor change raises the seed by one and the
        // check below compares against the old value.
        const double seed = game::global.UNIQUE_MAP_SEED;
        answer_prompts(c.answers);
        press(c.keys);
        EXPECT_EQ(eng::instance_number<Chest>(), 0) << c.what;
        // The count is compared with this case's answers alone, so answer_prompts has to start it
        // again from zero each round.
        EXPECT_EQ(prompts, int(c.answers.size())) << c.what;
        // A floor change takes the next floor seed and leaves for the new floor's start room.
        EXPECT_EQ(game::global.UNIQUE_MAP_SEED, seed + (c.floor > 0 ? 1 : 0)) << c.what;
        // The lone N is marked 1: it must take a new seed, but the type it lands on is not
        // checked. Cases above 1 were typed in, so type and level are both known.
        if (c.floor > 1) {
            EXPECT_EQ(game::global.Mapa_Tipo, c.floor) << c.what;
            EXPECT_EQ(game::global.Mapa_Nivel, 1) << c.what;
        }
        if (c.floor == 0) {
            EXPECT_EQ(game::global.Mapa_Tipo, 1) << c.what;
        }
    }

    struct Pick {
        const char* what;
        int key;
        std::string answer;
        bool taken;
    };
    // Item 505 is taken while 351 is refused, so an upper limit alone cannot decide which items
    // exist.
    for (const Pick& p : {Pick{"boss 98", kB, "98", true}, Pick{"no boss 50", kB, "50", false},
                          Pick{"item 20", kI, "20", true}, Pick{"item 505", kI, "505", true},
                          Pick{"no item 351", kI, "351", false}, Pick{"layout 10", kL, "10", true},
                          Pick{"no layout 9999", kL, "9999", false}}) {
        // The old boss, layout and items are cleared to values that no answer here names, so a
        // match below can come from this round's key alone. Going back to the start room matters
        // too, as a taken layout moves to room_Normal.
        floor->Dungeon_Boss = -1;
        game::global.DEBUG_MAP = -1;
        held() = {0};
        w->room_goto(rm::room_Inicial);
        w->settle();
        answer_prompts({p.answer});
        press(p.key == kB ? std::vector<int>{kCtrl, kB} : std::vector<int>{p.key});
        const double v = std::stod(p.answer);
        // Comparing the match with p.taken covers both outcomes: an accepted answer must be stored
        // and a refused one must not.
        if (p.key == kB) {
            EXPECT_EQ(floor->Dungeon_Boss == v, p.taken) << p.what;
        }
        if (p.key == kI) {
            EXPECT_EQ(holds(v), p.taken) << p.what;
        }
        if (p.key == kL) {
            EXPECT_EQ(game::global.DEBUG_MAP == v, p.taken) << p.what;
            EXPECT_EQ(w->room() == rm::room_Normal, p.taken) << p.what;
        }
    }
}

TEST_F(DeveloperTools, TheOtherKeys) {
    press({kM});
    EXPECT_EQ(game::global.Monedas_General, 5000);
    eng::ini_open("save.ini");
    EXPECT_EQ(eng::ini_read_real("S", "MG", -1), 5000);  // written at once
    eng::ini_close();

    press({kCtrl, kQ});
    EXPECT_EQ(game::global.Language, 0);
    press({kCtrl, kQ});
    EXPECT_EQ(game::global.Language, 1);

    // Ctrl+C makes a chest from two draws and ends the frame's keys: C's refill does not happen with it.
    eng::random_set_seed(99);
    // The initialisers of one declaration run from left to right, so the first draw is the item
    // and the second the lock. Seeding again afterwards lets the chest take the same two numbers,
    // provided nothing else draws before it.
    const double id = eng::irandom(100), locked = eng::irandom(1);
    eng::random_set_seed(99);
    press({kCtrl, kC, kM});
    ASSERT_EQ(eng::instance_number<Chest>(), 1);
    const Chest* chest = eng::instance_find<Chest>(0);
    EXPECT_EQ(chest->x, 0);
    EXPECT_EQ(chest->y, 0);
    EXPECT_EQ(chest->ID, id);
    EXPECT_EQ(chest->locked, locked);
    EXPECT_EQ(chest->image_index, 0);
    EXPECT_EQ(player->Cargas, 1);
    EXPECT_EQ(game::global.Monedas_General, 10000);  // M comes before
    press({kC});
    EXPECT_EQ(player->Cargas, 4);

    // Keys pressed together act in the table's order: the boss's prompt before the item's.
    answer_prompts({"98", "21"});
    // The first answer goes to whichever prompt opens first. Were the item asked first, it would
    // be 98 and the boss 21.
    press({kCtrl, kB, kI});
    EXPECT_EQ(floor->Dungeon_Boss, 98);
    EXPECT_TRUE(holds(21));

    // Ctrl+T deletes the save file and starts the game again; Ctrl+R only starts it again.
    w->room_goto(rm::room_Normal);
    // Leaving for room_Normal first makes the restart visible as a move to kRoom.
    w->settle();
    press({kCtrl, kR});
    EXPECT_EQ(w->room(), kRoom);
    // The file exists because M wrote the coins to it earlier in this test; this is what sets
    // Ctrl+R apart from Ctrl+T.
    EXPECT_TRUE(eng::file_exists(eng::data_path("save.ini")));
    // The next key needs a controller in the room the restart led to, so the test makes one there.
    debugger = w->create<game::control_Debugger>(0, 0);
    press({kCtrl, kT});
    EXPECT_FALSE(eng::file_exists(eng::data_path("save.ini")));
}

TEST_F(DeveloperTools, GUnlocksEverything) {
    press({kG});
    // Character 0 is left out here but has its six marks checked below, under section SC0.
    for (int c = 1; c <= 13; ++c) EXPECT_EQ(game::check_character_unlocked(c, 0), 1) << c;
    eng::ini_open("save.ini");
    for (int c = 0; c <= 13; ++c)
        for (const char* mark : {"0", "1", "2", "3", "4", "5"})
            EXPECT_EQ(eng::ini_read_real("SC" + std::to_string(c), mark, 0), 1) << c << "/" << mark;
    // Of challenges 0 to 19, number 4 is the one that must stay unset.
    for (int ch = 0; ch < 20; ++ch)
        EXPECT_EQ(eng::ini_read_real("CHAL" + std::to_string(ch), "0", 0), ch != 4 ? 1 : 0) << ch;
    eng::ini_close();
    for (double item : {20, 23, 4, 0, 1, 6, 21, 35, 149, 202, 255}) EXPECT_TRUE(holds(item)) << item;
    // One unlock notice for each of the characters 1 to 13.
    EXPECT_EQ(eng::instance_number<game::objCharacterUnlock>(), 13);
}

// The enemy prompt with the real enemy kinds.
class DeveloperSpawn : public DeveloperTools {
protected:
    void add_enemy_types(eng::Registry& r) override {
        game::register_core_presentation(r);
        game::register_enemy_objects(r);
    }
};

TEST_F(DeveloperSpawn, CtrlEMakesTheEnemyOfAKnownIdAtTheMouse) {
    struct Case {
        std::optional<std::string> answer;
        int made;
    };
    // The accepted id comes last, because its enemy would otherwise be counted in the rounds after
    // it.
    for (const Case& c :
         {Case{"74", 0}, Case{"2.5", 0}, Case{"-1", 0}, Case{std::nullopt, 0}, Case{"10", 1}}) {
        answer_prompts({c.answer});
        eng::RawInput at;
        // The GUI has twice the view's scale, so 80 and 60 are halved.
        at.pointer[0].gui_x = 80;  // (40, 30) in the room
        at.pointer[0].gui_y = 60;
        at.key_down[kCtrl] = at.key_down[kE] = true;
        at.key_events = {kCtrl, kE};
        frame(1, at);
        // A frame without input releases the keys, so that the next round counts as a fresh press.
        frame(1);
        EXPECT_EQ(eng::instance_number(game::obj::parent_Enemigo), c.made)
            << (c.answer ? *c.answer : "cancel");
    }
    eng::Instance* e = eng::instance_find(game::obj::parent_Enemigo, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->xstart, 40);  // where it was made (it has moved on since)
    EXPECT_EQ(e->ystart, 30);
}

}  // namespace
