// The minimap of the floor controller: the run timer's text, the four passes over the 5 x 5 window, the
// room-start refresh of the entry list, and the pause input (the tap zone, Escape and M), once per frame.
#include "dungeon/minimap.hpp"

#include "assets.hpp"
#include "dungeon_fixture.hpp"
#include "player/control_UI.hpp"

using namespace game;
using dungeontest::DungeonWorld;

namespace {

// The HUD as far as the minimap needs it: it draws nothing, and its pause switch only flips the pause and
// counts.
struct CountingUI : game::control_UI {
    void create() override {}
    void drawGui() override {}
    int toggles = 0;
    void userEvent(int n) override {
        if (n != 0) return;
        ++toggles;
        global.Pausado = eng::truthy(global.Pausado) ? 0 : 1;
    }
};
// Asks for a room change after the interface drawing of the frame (as a fade ending there does).
struct LateRoomChange : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1201;
    static constexpr const char* kName = "LateRoomChange";
    int target = -1;
    void drawGuiEnd() override {
        if (target >= 0) eng::room_goto(target);
        target = -1;
    }
};

class Minimap : public DungeonWorld {
protected:
    void register_more(eng::Registry& r) override {
        r.add<CountingUI>();
        r.add<LateRoomChange>();
    }
    void SetUp() override {
        DungeonWorld::SetUp();
        player = make_player();
        d = make_dungeon();
        d->x = kMinimapControllerX;
        ui = w->create<CountingUI>(0, 0);
        ui->persistent = true;
        clear();
    }
    void clear() {
        for (int i = 0; i < kDungeonSize; ++i)
            for (int j = 0; j < kDungeonSize; ++j) cell(i, j, CELL_EMPTY, false);
        d->map_revealed = 0;
        global.Modo_Juego = "Normal";
    }
    void cell(int i, int j, int code, bool visited) {
        d->Dungeon[i][j] = code;
        d->Dungeon_Visitado[i][j] = visited ? 1 : 0;
    }
    void at(int i, int j) {
        global.Posicion_i = i;
        global.Posicion_j = j;
    }
    // The pass's drawing of `sprite` for window cell (wi, wj): outlines and the pass-3 overlays are found at
    // B, icons at B moved by their scale; -1 alpha when absent.
    const MinimapEntry* entry(int sprite, int wi, int wj, double frame = -1) {
        static MinimapEntry found;
        const MinimapEntry* hit = nullptr;
        entries = minimap_passes(*d);
        for (const MinimapEntry& m : entries) {
            const double s = m.s, bx = m.x - 4 * (2 - s), by = m.y - 4 * (2 - s);
            const bool here = sprite == spr::spr_UI_Map ? (m.x == 542 + 19 * wi && m.y == 8 + 15 * wj)
                                                        : (std::abs(bx - (542 + 19 * wi)) < 1e-9 &&
                                                           std::abs(by - (8 + 15 * wj)) < 1e-9);
            if (int(m.spr) == sprite && here && (frame < 0 || m.index == frame)) {
                found = m;
                hit = &found;
            }
        }
        return hit;
    }
    double outline(int wi, int wj) {
        const MinimapEntry* m = entry(spr::spr_UI_Map, wi, wj);
        return m ? m->alpha : -1;
    }
    double icon(int wi, int wj) {
        const MinimapEntry* m = entry(spr::spr_UI_Map_Icons, wi, wj);
        return m ? m->alpha : -1;
    }
    void frame_with(const eng::RawInput& raw) {
        eng::input().begin_frame(raw);
        w->frame();
    }

    dungeontest::TestPlayer* player = nullptr;
    control_Dungeon* d = nullptr;
    CountingUI* ui = nullptr;
    std::vector<MinimapEntry> entries;
};

TEST_F(Minimap, RunTimerText) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},       {7 * 60 + 5, "07:05"}, {59 * 60 + 59, "59:59"},
        {3600, "01:00:00"}, {3723, "01:02:03"},    {123 * 3600, "123:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(run_timer_text(c.seconds * 60), c.text) << c.seconds;
    // Alarm 7 writes it from the player's run time, and the drawing arms it again every 45 frames.
    player->runTime = (7 * 60 + 5) * 60;
    d->alarm[control_Dungeon::kTimerRefresh] = 1;
    frame();
    EXPECT_EQ(d->timer_stamp, "07:05");
    EXPECT_EQ(d->alarm[control_Dungeon::kTimerRefresh], 45);
}

TEST_F(Minimap, Passes) {
    // The player's cell in the top row: window rows 0 and 1 lie outside the grid.
    cell(7, 0, CELL_NORMAL, true);
    cell(7, 1, CELL_NORMAL, false);
    at(7, 0);
    for (const MinimapEntry& m : minimap_passes(*d)) EXPECT_GE(m.y, 8 + 15 * 2 - 8) << m.index;
    EXPECT_EQ(outline(2, 2), 1);
    EXPECT_EQ(entry(spr::spr_UI_Map, 2, 2)->index, map_tile_frame(false, true, false, false));
    EXPECT_EQ(icon(2, 3), 0.5);   // next to a visited room: its icon at half strength
    EXPECT_EQ(outline(2, 3), 0);  // and no outline
    // A room in row 1 with a room above it in row 0 opens upward.
    at(7, 1);
    EXPECT_EQ(entry(spr::spr_UI_Map, 2, 2)->index, map_tile_frame(true, false, false, false));

    // The secret room: never outlined, its icon hidden until visited (also with the map), and no opening
    // toward it.
    clear();
    cell(5, 5, CELL_NORMAL, true);
    cell(6, 5, CELL_SECRET, false);
    cell(5, 6, CELL_NORMAL, false);
    cell(7, 7, CELL_NORMAL, false);
    at(5, 5);
    d->map_revealed = 1;
    EXPECT_EQ(outline(3, 2), -1);
    EXPECT_EQ(icon(3, 2), 0);
    EXPECT_EQ(entry(spr::spr_UI_Map, 2, 2)->index, map_tile_frame(false, true, false, false));
    // With the map, the unvisited rooms show at half strength, a quarter on the window's border.
    EXPECT_EQ(outline(2, 3), 0.5);
    EXPECT_EQ(icon(2, 3), 0.5);
    EXPECT_EQ(outline(4, 4), 0.25);
    EXPECT_EQ(icon(4, 4), 0.25);
    d->map_revealed = 0;
    EXPECT_EQ(icon(4, 4), 0);  // not next to anything visited
    cell(6, 5, CELL_SECRET, true);
    EXPECT_EQ(icon(3, 2), 1);
    EXPECT_EQ(outline(3, 2), -1);

    // The player's cell and its four neighbours pulse; the marker stands on normal, big and start cells only.
    for (const MinimapEntry& m : minimap_passes(*d))
        if (int(m.spr) == spr::spr_UI_Map_Icons && m.index == CELL_NORMAL && m.x > 542 + 19 * 3) {
            EXPECT_EQ(m.s, 2);
        }
    EXPECT_NE(entry(spr::spr_UI_Map_Icons, 2, 2, 20), nullptr);
    cell(5, 5, CELL_TREASURE, true);
    EXPECT_EQ(entry(spr::spr_UI_Map_Icons, 2, 2, 20), nullptr);
    EXPECT_EQ(icon(2, 2), 1);
    // Arcade and boss rush: only the marker.
    cell(5, 5, CELL_START, true);
    for (const char* mode : {"Arcade", "BossRush"}) {
        global.Modo_Juego = mode;
        const std::vector<MinimapEntry> only = minimap_passes(*d);
        ASSERT_EQ(only.size(), 1u) << mode;
        EXPECT_EQ(only[0].index, 20) << mode;
    }
}

// At quality 0 and 1 the entries are worked out at room start only: a change during the stay shows at the
// next room start.
TEST_F(Minimap, RoomStartRefresh) {
    global.Quality = 0;
    cell(5, 5, CELL_NORMAL, true);
    cell(6, 5, CELL_NORMAL, false);
    cell(7, 5, CELL_NORMAL, false);
    at(5, 5);
    auto far_outline = [] {
        for (const MinimapEntry& m : *global.Dungeon_Map)
            if (int(m.spr) == spr::spr_UI_Map && m.x == 542 + 19 * 4 && m.y == 8 + 15 * 2) return m.alpha;
        return -1.0;
    };
    d->alarm[control_Dungeon::kTimerRefresh] = -1;
    w->room_goto(rm::room_Normal);
    w->settle();
    EXPECT_NEAR(d->room_easing, 0.265, 1e-9);
    EXPECT_EQ(d->alarm[control_Dungeon::kTimerRefresh], 45);
    EXPECT_EQ(far_outline(), 0);  // drawings of alpha 0 are kept in the list
    d->map_revealed = 1;
    for (int k = 0; k < 5; ++k) frame();
    EXPECT_EQ(far_outline(), 0);
    w->room_goto(rm::room_Normal);
    w->settle();
    EXPECT_EQ(far_outline(), 0.25);
    // Without a player the room start leaves the entries as they were.
    w->destroy(player);
    d->map_revealed = 0;
    w->room_goto(rm::room_Normal);
    w->settle();
    EXPECT_EQ(d->room_easing, 0.25);
    EXPECT_EQ(far_outline(), 0.25);
}

TEST_F(Minimap, PauseInput) {
    eng::RawInput raw;
    auto tap = [&](double x, double y, int dev) {
        raw.pointer[dev].gui_x = x;
        raw.pointer[dev].gui_y = y;
        raw.pointer[dev].down[0] = true;
        frame_with(raw);
        raw.pointer[dev].down[0] = false;
        frame_with(raw);
    };
    // The zone: 36 px either side of the controller's x + 59, between y 12 and 58, bounds excluded.
    struct Case {
        double x, y;
        bool toggles;
    } cases[] = {{586, 30, true},  {550, 30, false}, {551, 30, true}, {621, 57, true},
                 {622, 30, false}, {586, 12, false}, {586, 58, false}};
    for (const Case& c : cases) {
        ui->toggles = 0;
        tap(c.x, c.y, 2);
        EXPECT_EQ(ui->toggles, c.toggles ? 1 : 0) << c.x << "," << c.y;
    }
    // Escape and M in the same frame toggle once; Escape while paused resumes.
    ui->toggles = 0;
    global.Pausado = 0;
    raw.key_down[eng::vk::escape] = raw.key_down[eng::vk::key('M')] = true;
    frame_with(raw);
    raw = eng::RawInput{};
    frame_with(raw);
    EXPECT_EQ(ui->toggles, 1);
    EXPECT_EQ(global.Pausado, 1);
    raw.key_down[eng::vk::escape] = true;
    frame_with(raw);
    raw = eng::RawInput{};
    frame_with(raw);
    EXPECT_EQ(global.Pausado, 0);
}

// A room start in a frame whose interface drawing already took the key press tests it no second time:
// Escape pressed to resume while a room change comes at the end of that frame leaves the game running.
TEST_F(Minimap, OneToggleInARoomStartFrame) {
    auto* late = w->create<LateRoomChange>(0, 0);
    late->persistent = true;
    global.Pausado = 1;
    late->target = rm::room_Normal;
    eng::RawInput raw;
    raw.key_down[eng::vk::escape] = true;
    frame_with(raw);
    EXPECT_EQ(w->room(), rm::room_Normal);
    EXPECT_EQ(ui->toggles, 1);
    EXPECT_EQ(global.Pausado, 0);
}

}  // namespace
