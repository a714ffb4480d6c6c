// The gamepad mapping wizard in the whole game, headless: the pad path and the tap path, the start with
// nothing mapped, the lowest pad and first button winning, a tap and a press in one frame, Back before the
// end, the two lines at every step, and "MCTRL" after each path.
#include <array>

#include "core/save_file.hpp"
#include "frontend/parent_Menu_Nuevo.hpp"
#include "frontend/road_rooms.hpp"
#include "player/control_GamepadMapping.hpp"
#include "player/gamepad.hpp"
#include "road_fixture.hpp"
#include "texts/lang.hpp"
#include "texts/text_ids.hpp"

namespace roadtest {
namespace {

using namespace game;
namespace gp = eng::gp;

// The save key of each action, in mapping order.
constexpr std::array<const char*, kGamepadActions> kKeys = {
    "gp_padu",  "gp_padd",  "gp_padl",  "gp_padr",      "gp_face4",      "gp_face1",
    "gp_face3", "gp_face2", "gp_start", "gp_shoulderr", "gp_shoulderrb", "gp_shoulderl"};

class MappingWizard : public RoadWorld {
protected:
    control_GamepadMapping* open() {
        write_save("[S]\nN=\"HERO\"\n");
        boot_into(rm::room_GamepadMapping);
        raw.pad[0].connected = raw.pad[1].connected = true;
        return first<control_GamepadMapping>();
    }
    // One frame with these buttons pressed (slot, code), then one frame with all released.
    void press(std::initializer_list<std::pair<int, int>> buttons, bool tap = false) {
        for (auto [slot, code] : buttons) raw.pad[slot].down[code - gp::kFirstButton] = true;
        left_down = tap;
        frame();
        left_down = false;
        frame();
    }
    void tap() { press({}, true); }
    void expect_lines(const control_GamepadMapping* m, int step) {
        EXPECT_EQ(m->step_, step);
        EXPECT_EQ(m->text, lang(gamepad_mapping_text(step))) << "step " << step;
        EXPECT_EQ(m->text2, lang(gamepad_mapping_text(12))) << "step " << step;
    }
    bool back_due() {
        auto* b = dynamic_cast<parent_Menu_Nuevo*>(eng::instance_find(obj::obj_Menu_Nuevo_Back, 0));
        return b && eng::eq(b->Activado, 1);
    }
};

TEST_F(MappingWizard, PadPathBindsTwelveButtonsSavesThemAndReturnsToTheTitle) {
    control_GamepadMapping* m = open();
    ASSERT_NE(m, nullptr);
    expect_lines(m, 0);
    EXPECT_EQ(lang(gamepad_mapping_text(0)), "TAP THE SCREEN TO START MAPPING");
    press({{0, int(global.GP_ACTION)}});
    expect_lines(m, 1);
    EXPECT_EQ(global.GP_UP, gp::padu) << "the starting press is not a binding";
    // Slot 1 alone, then both slots at once (the lowest wins), then several buttons on one pad (the first
    // in the search order wins), then a button already bound to an earlier action.
    const std::array<std::vector<std::pair<int, int>>, 12> presses = {{
        {{1, gp::padr}},
        {{1, gp::face1}, {0, gp::face2}},
        {{0, gp::padu}, {0, gp::stickr}, {0, gp::start}},
        {{0, gp::shoulderl}, {0, gp::shoulderrb}},
        {{0, gp::face3}},
        {{0, gp::face4}},
        {{0, gp::select}},
        {{0, gp::stickl}},
        {{0, gp::padd}},
        {{0, gp::padl}},
        {{0, gp::shoulderr}},
        {{0, gp::padr}},
    }};
    const std::array<int, 12> bound = {gp::padr,  gp::face2, gp::start,     gp::shoulderl,
                                       gp::face3, gp::face4, gp::select,    gp::stickl,
                                       gp::padd,  gp::padl,  gp::shoulderr, gp::padr};
    for (int k = 0; k < 12; ++k) {
        for (auto [slot, code] : presses[size_t(k)]) raw.pad[slot].down[code - gp::kFirstButton] = true;
        frame();
        frame();
        EXPECT_EQ(gp_binding(k), bound[size_t(k)]) << "action " << k;
        if (k < 11) expect_lines(m, k + 2);
        EXPECT_EQ(back_due(), k == 11);
    }
    expect_lines(m, 13);
    EXPECT_TRUE(eng::instance_exists(obj::fx_Transition_Out));
    press({{0, gp::face1}}, true);
    EXPECT_EQ(m->step_, 13) << "no input after the finish";
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(stored_real("MCTRL", kKeys[size_t(k)]), bound[size_t(k)]) << kKeys[k];
    EXPECT_GT(run_to(rm::room_Title, 120), 0);
    EXPECT_TRUE(in(rm::room_Title));
}

TEST_F(MappingWizard, TapPathFromNothingMappedSavesSkipsAsUnmappedThroughARestart) {
    control_GamepadMapping* m = open();
    for (int k = 0; k < kGamepadActions; ++k) gp_binding(k) = -1;
    const double before = stored_real("MCTRL", "gp_padd");
    press({{0, gp::face1}, {1, gp::start}});
    expect_lines(m, 0);  // no mapped button to press
    tap();
    expect_lines(m, 1);
    // A tap and a press in one frame: the tap skips up, the press binds down.
    press({{0, gp::face1}}, true);
    expect_lines(m, 3);
    EXPECT_EQ(gp_binding(0), -1);
    EXPECT_EQ(gp_binding(1), gp::face1);
    for (int k = 3; k <= 12; ++k) tap();
    expect_lines(m, 13);
    EXPECT_EQ(lang(gamepad_mapping_text(13)), "PRESS ANY BUTTON");
    EXPECT_FALSE(back_due());
    press({{0, gp::face2}});
    expect_lines(m, 13);  // pad buttons do nothing at step 13
    EXPECT_EQ(stored_real("MCTRL", "gp_padd"), before) << "saved only at the finish";
    tap();
    expect_lines(m, 14);
    EXPECT_TRUE(back_due());
    EXPECT_TRUE(eng::instance_exists(obj::fx_Transition_Out));
    for (int k = 0; k < 12; ++k) EXPECT_EQ(stored_real("MCTRL", kKeys[size_t(k)]), k == 1 ? gp::face1 : -1);
    // The next start-up reads them back unmapped; the restore brings the defaults.
    for (int k = 0; k < kGamepadActions; ++k) gp_binding(k) = gp::face4;
    save_read_gamepad_bindings();
    EXPECT_EQ(global.GP_UP, -1);
    EXPECT_EQ(global.GP_DOWN, gp::face1);
    EXPECT_EQ(global.GP_ACTION, -1);
    gamepad_bindings_default();
    save_write_gamepad_bindings();
    EXPECT_EQ(stored_real("MCTRL", "gp_padu"), gp::padu);
}

TEST_F(MappingWizard, BackBeforeTheEndSavesNothingButKeepsTheAnswersInMemory) {
    control_GamepadMapping* m = open();
    const double before = stored_real("MCTRL", "gp_padu");
    tap();
    press({{0, gp::face3}});
    press({{0, gp::face4}});
    expect_lines(m, 3);
    click_at(road_place::kOptionsBack[0], road_place::kOptionsBack[1]);
    run_to(rm::room_Title, 60);
    ASSERT_TRUE(in(rm::room_Title));
    EXPECT_EQ(global.GP_UP, gp::face3);
    EXPECT_EQ(global.GP_DOWN, gp::face4);
    EXPECT_EQ(global.GP_LEFT, -1) << "skipped by the press on Back";
    EXPECT_EQ(global.GP_RIGHT, gp::padr);
    EXPECT_EQ(stored_real("MCTRL", "gp_padu"), before);
}

}  // namespace
}  // namespace roadtest
