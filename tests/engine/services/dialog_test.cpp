// The dialogs: asynchronous overlays answering through the Dialog event, the masked prompt, and the modal
// number prompt that the caller waits on.
#include "engine/services/dialog.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/api.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/services/message.hpp"

namespace {

// Takes every asynchronous answer and every key the game would see.
struct Listener : eng::Instance {
    static constexpr eng::ObjIndex kIndex = 1;
    static constexpr const char* kName = "Listener";
    void asyncEvent(const eng::AsyncEvent& e) override {
        if (e.kind == eng::AsyncKind::Dialog) answers.push_back(e);
    }
    void keyPressed(int vk) override { keys.push_back(vk); }
    std::vector<eng::AsyncEvent> answers;
    std::vector<int> keys;
};

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true);
        reg.add<Listener>();
        ASSERT_TRUE(reg.finalize());
        w = std::make_unique<eng::World>(reg);
        eng::set_current_world(w.get());
        eng::gfx::install(*w);
        eng::dialogs_install(*w);
        eng::RoomDef r;
        r.index = 0;
        r.name = "room";
        w->add_room(r);
        w->start(0);
        l = w->create<Listener>(0, 0);
    }
    void TearDown() override {
        eng::dialogs_reset();
        eng::gfx::set_raster(false);
        w.reset();
        eng::set_current_world(nullptr);
    }
    // One frame with the given typed text and keys going down (released again the frame after).
    void frame(const std::string& text = "", std::vector<int> keys = {}) {
        eng::RawInput raw;
        raw.text = text;
        raw.key_events = keys;
        for (int k : keys) raw.key_down[k] = true;
        eng::input().begin_frame(raw);
        w->frame();
        eng::input().begin_frame(eng::RawInput{});
        w->frame();
    }

    eng::Registry reg;
    std::unique_ptr<eng::World> w;
    Listener* l = nullptr;
};

TEST_F(Dialogs, AnswersArriveInOrderAndTheGameSeesNoneOfTheTyping) {
    double name = eng::get_string_async("Choose your nickname", "");
    double msg = eng::show_message_async("Account created.");
    double code = eng::get_string_async("Enter your promotional code", "OLD");
    EXPECT_TRUE(eng::dialog_showing());
    EXPECT_EQ(eng::dialogs_waiting(), 2);

    frame("abc");
    frame("", {eng::vk::backspace});
    frame("dé");
    frame("", {eng::vk::enter});
    ASSERT_EQ(l->answers.size(), 1u);
    EXPECT_EQ(l->answers[0].num("id"), name);
    EXPECT_EQ(l->answers[0].num("status"), 1);
    EXPECT_EQ(l->answers[0].str("result"), "abdé");

    frame("", {eng::vk::escape});  // a message box has nothing to cancel: Escape closes it as OK
    ASSERT_EQ(l->answers.size(), 2u);
    EXPECT_EQ(l->answers[1].num("id"), msg);
    EXPECT_EQ(l->answers[1].num("status"), 1);

    frame("X");
    frame("", {eng::vk::escape});  // a cancelled prompt answers status 0 and no text
    ASSERT_EQ(l->answers.size(), 3u);
    EXPECT_EQ(l->answers[2].num("id"), code);
    EXPECT_EQ(l->answers[2].num("status"), 0);
    EXPECT_EQ(l->answers[2].str("result"), "");
    EXPECT_FALSE(eng::dialog_showing());

    EXPECT_TRUE(l->keys.empty());  // not even the Enter or Escape that closed a dialog
    frame("", {eng::vk::key('M')});
    EXPECT_EQ(l->keys, std::vector<int>{eng::vk::key('M')});
}

TEST_F(Dialogs, AClickOnAButtonAnswersAndTheOldMessageSeamStillHearsMessages) {
    std::string heard;
    eng::set_message_box([&](const std::string& t) { heard = t; });
    eng::show_message("All control buttons reset to default");
    eng::set_message_box(nullptr);
    EXPECT_EQ(heard, "All control buttons reset to default");
    EXPECT_TRUE(eng::dialog_showing());
    // The OK button sits at the panel's bottom right; a click elsewhere does nothing.
    auto click = [&](double gx, double gy) {
        eng::RawInput raw;
        raw.pointer[0].gui_x = gx;
        raw.pointer[0].gui_y = gy;
        raw.pointer[0].down[0] = true;
        eng::input().begin_frame(raw);
        w->frame();
        raw.pointer[0].down[0] = false;
        eng::input().begin_frame(raw);
        w->frame();
    };
    click(20, 20);
    EXPECT_TRUE(l->answers.empty());
    bool answered = false;
    for (double gy = 180; gy < 300 && !answered; gy += 4) {
        click(500, gy);
        answered = !l->answers.empty();
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(l->answers[0].num("status"), 1);
}

TEST_F(Dialogs, AMaskedPromptShowsOneStarPerCharacter) {
    eng::gfx::set_raster(true);
    auto picture = [&](const std::string& typed, bool masked) {
        eng::dialogs_reset();
        eng::get_string_async("Password", "", masked);
        eng::RawInput raw;
        raw.text = typed;
        eng::input().begin_frame(raw);
        w->frame();
        // The panel in the middle of the interface (leftovers of other pictures may lie outside it).
        std::vector<uint32_t> px;
        for (int y = 120; y < 240; ++y)
            for (int x = 100; x < 540; ++x) px.push_back(eng::gfx::frame().get(x, y));
        return px;
    };
    auto masked = picture("abc", true);
    EXPECT_EQ(masked, picture("***", false));
    EXPECT_NE(masked, picture("abc", false));
    EXPECT_NE(masked, picture("****", false));
}

// The modal prompt with a scripted window: one frame of input per poll, then the window closes.
class ModalPrompt : public ::testing::Test {
protected:
    void TearDown() override { eng::set_modal_host({}); }
    void script(std::vector<eng::RawInput> frames) {
        polls = 0;
        auto q = std::make_shared<std::deque<eng::RawInput>>(frames.begin(), frames.end());
        eng::ModalHost h;
        h.poll = [this, q](eng::RawInput& raw) {
            ++polls;
            if (q->empty()) return false;
            raw = q->front();
            q->pop_front();
            return true;
        };
        eng::set_modal_host(std::move(h));
    }
    static eng::RawInput typed(const std::string& t) {
        eng::RawInput r;
        r.text = t;
        return r;
    }
    static eng::RawInput key(int k, bool down) {
        eng::RawInput r;
        if (down) r.key_events = {k};
        r.key_down[k] = down;
        return r;
    }
    int polls = 0;
};

TEST_F(ModalPrompt, TheCallerWaitsForTheNumberTyped) {
    struct Case {
        std::vector<eng::RawInput> frames;
        std::optional<double> answer;
    };
    const int enter = eng::vk::enter, esc = eng::vk::escape;
    const std::vector<Case> cases = {
        {{typed("1"), typed("2"), key(enter, true), key(enter, false)}, 12},
        {{typed("-3"), key(enter, true), key(enter, false)}, -3},
        {{typed("7x"), key(eng::vk::backspace, true), key(enter, true)}, std::nullopt},  // "x" is no digit
        {{typed("4a5"), key(enter, true)}, 45},
        {{key(enter, true)}, std::nullopt},              // nothing typed
        {{typed("."), key(enter, true)}, std::nullopt},  // no number
        {{typed("9"), key(esc, true)}, std::nullopt},    // cancelled
        {{typed("9")}, std::nullopt},                    // the window closed
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        script(cases[i].frames);
        EXPECT_EQ(eng::get_integer("Spawn enemy id", ""), cases[i].answer) << "case " << i;
    }
    // The answering key is let go inside the prompt: the poll after Enter went down waits for its release.
    script({typed("5"), key(enter, true), key(enter, true), key(enter, false), typed("6")});
    EXPECT_EQ(eng::get_integer("boss id", ""), 5);
    EXPECT_EQ(polls, 4);
    // Without a window the prompt cannot be answered.
    eng::set_modal_host({});
    EXPECT_EQ(eng::get_integer("Map Level", ""), std::nullopt);
}

}  // namespace
