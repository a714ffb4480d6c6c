// The item viewer: its pages, the selection, DROP (offline and outside challenge runs) and EXIT.
#include "core/globals.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/gfx/image.hpp"
#include "hud_fixture.hpp"
#include "items/item_catalogue.hpp"

using namespace game;
using hudtest::HudWorld;

namespace {

class ItemViewer : public HudWorld {
protected:
    // The viewer opened over a pause, the player holding `n` items (ids 1 to n) after the list's leading 0.
    objItemViewer* open(int n) {
        std::vector<double> items{0};
        for (int k = 1; k <= n; ++k) items.push_back(k);
        held() = items;
        global.Pausado = 1;
        objItemViewer* v = w->create<objItemViewer>(0, 0);
        viewer_id = v->id;
        frame();
        return v;
    }
    objItemViewer* v() { return w->find<objItemViewer>(viewer_id); }
    void click_cell(int k) { click(objItemViewer::cell_x(k), objItemViewer::cell_y(k)); }
    void next() { click(387, 276); }
    void drop() { click(500, 214); }
    void exit() { click(500, 276); }
    double viewer_id = eng::noone;
};

TEST_F(ItemViewer, Pages) {
    open(0);
    EXPECT_TRUE(v()->pItems.empty());
    EXPECT_EQ(v()->max_page, 0);
    drop();  // nothing to drop
    EXPECT_EQ(v()->Selected, -1);

    w->destroy(v());
    open(23);  // two pages, the second empty
    EXPECT_EQ(v()->max_page, 1);
    next();
    EXPECT_EQ(v()->current_page, 1);
    EXPECT_EQ(v()->dsListSize, 0);
    next();
    EXPECT_EQ(v()->current_page, 0);

    w->destroy(v());
    open(24);  // one item on the second page
    next();
    click_cell(2);  // no cell there
    EXPECT_EQ(v()->Selected, -1);
    click_cell(1);
    EXPECT_EQ(v()->Selected, 1);
    EXPECT_EQ(v()->selectedName, get_item(24, ITEM_NAME).str());
    EXPECT_EQ(v()->selectedDesc, get_item(24, ITEM_DESC_LONG).str());
    // A pad's confirm presses where the pointer is; a new page clears the selection.
    next();
    EXPECT_EQ(v()->Selected, -1);
    point(objItemViewer::cell_x(1), objItemViewer::cell_y(1));
    pad(eng::gp::face1, true);
    frame();
    pad(eng::gp::face1, false);
    frame();
    EXPECT_EQ(v()->Selected, 1);
    EXPECT_EQ(v()->selectedName, get_item(1, ITEM_NAME).str());
}

TEST_F(ItemViewer, Drop) {
    open(24);
    drop();  // nothing selected: nothing dropped
    EXPECT_EQ(v()->pItems.size(), 24u);
    // Dropping the only item of the last page leaves that page empty until NEXT.
    global.Jugador_Item_Usable = 24;
    next();
    click_cell(1);
    drop();
    EXPECT_EQ(v()->pItems.size(), 23u);
    EXPECT_EQ(held()[24], 0);
    EXPECT_EQ(global.Jugador_Item_Usable, -1);  // the dropped active item is no longer held
    EXPECT_EQ(v()->current_page, 1);
    EXPECT_EQ(v()->max_page, 1);
    EXPECT_EQ(v()->dsListSize, 0);
    EXPECT_EQ(v()->Selected, -1);
    next();
    EXPECT_EQ(v()->current_page, 0);
    // In a challenge run, or online, nothing can be dropped.
    for (auto [challenge, online] : {std::pair{1.0, 0.0}, {0.0, 1.0}}) {
        global.Modo_Challenge_Activo = challenge;
        global.NETWORKING = online;
        click_cell(3);
        drop();
        EXPECT_EQ(v()->pItems.size(), 23u) << challenge << " " << online;
    }
}

// EXIT answers after the viewer's first 50 frames; it ends the pause without bringing the menu back and
// stores the settings, as every way out of the pause does.
TEST_F(ItemViewer, Exit) {
    open(3);
    global.Quality = 0;
    exit();
    EXPECT_NE(v(), nullptr);
    EXPECT_EQ(global.Pausado, 1);
    frames(50);
    exit();
    EXPECT_EQ(v(), nullptr);
    EXPECT_EQ(global.Pausado, 0);
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(saved("QA"), 0);
}

// The viewer drawn in a headless frame and read back: on its panel, "NO ITEMS" and NEXT stand on the cells'
// inset, EXIT on its button left of the panel's right edge (628), no white text strays elsewhere, and
// nothing of the viewer is drawn right of the panel.
TEST_F(ItemViewer, TextsStandOnThePanel) {
    game::register_hud_sprites();
    eng::gfx::install(*w);
    eng::gfx::set_raster(true);
    open(0);
    frame();
    const eng::Image& shot = eng::gfx::frame();
    int in_shelf = 0, on_exit = 0, astray = 0;
    for (int y = 24; y <= 318; ++y)
        for (int x = 36; x <= 628; ++x) {
            const uint32_t p = shot.get(x, y);
            if (eng::px_r(p) < 200 || eng::px_g(p) < 200 || eng::px_b(p) < 200) continue;
            if (x >= 46 && x <= 418 && y >= 60 && y <= 310)
                ++in_shelf;
            else if (x > 433 && x < 616 && y > 252 && y < 300)
                ++on_exit;
            else
                ++astray;
        }
    // Right of the panel the screen is as below it: the wide buttons no longer reach the screen's edge.
    int beside = 0;
    for (int y = 190; y < 300; ++y)
        for (int x = 630; x < 640; ++x) beside += shot.get(x, y) != shot.get(x, 340);
    eng::gfx::set_raster(false);
    EXPECT_EQ(beside, 0);
    EXPECT_GT(in_shelf, 0) << "NO ITEMS and NEXT";
    EXPECT_GT(on_exit, 0) << "EXIT";
    EXPECT_EQ(astray, 0);
}

}  // namespace
