// The speech box: the typing's timing and blips, its command characters, the hold during a sliding
// transition, "#" as an ordinary character, and the tip draw.
#include <algorithm>
#include <cmath>

#include "assets.hpp"
#include "bosses/parent_Jefe.hpp"
#include "bosses/register_bosses.hpp"
#include "core/control_Chatbox.hpp"
#include "core/register_presentation.hpp"
#include "enemies/register_enemies.hpp"
#include "services_fixture.hpp"
#include "texts/lang.hpp"

namespace {

using namespace servtest;
namespace snd = game::snd;

class SpeechBox : public ServicesWorld {
protected:
    // The real enemies and bosses, for the boss call.
    void add_enemy_types(eng::Registry& r) override {
        game::register_core_presentation(r);
        game::register_enemy_objects(r);
        game::register_boss_objects(r);
    }
    // The bosses in the room, oldest first: their types and where each was made.
    struct Made {
        eng::ObjIndex type;
        double x, y;
        bool operator==(const Made&) const = default;
    };
    std::vector<Made> bosses() {
        std::vector<std::pair<eng::InstanceId, Made>> found;
        eng::with(game::obj::parent_Jefe, [&](eng::Instance& b) {
            found.push_back({b.id, {b.object_index, b.xstart, b.ystart}});
        });
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Made> out;
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }
    // A blip started in the frame just run (the mixer has moved it on by one frame since).
    bool blipped() {
        return eng::audio_is_playing(snd::sndTextboxCharacter) &&
               std::fabs(eng::audio_sound_get_track_position(snd::sndTextboxCharacter) - 1.0 / 60) < 1e-9;
    }
    bool done(const game::control_Chatbox& b) { return b.text == b.text_to && b.started == 1; }
    // Frames until the box is done (at most `limit`).
    int type_out(game::control_Chatbox& b, int limit = 2000) {
        int n = 0;
        while (!done(b) && n < limit) frame(), ++n;
        return n;
    }
};

TEST_F(SpeechBox, TypingTimingFollowsTheCharacterAboutToShow) {
    game::global.Pausado = 1;  // the pause does not stop the box
    auto* b = game::create_textbox(100, 60, "AB,C");
    std::vector<std::pair<int, std::string>> shown;
    std::vector<int> blips;
    for (int f = 1; f <= 80; ++f) {
        frame();
        if (blipped()) blips.push_back(f);
        if (shown.empty() || shown.back().second != b->shown_text()) shown.push_back({f, b->shown_text()});
        if (f == 59) {
            EXPECT_EQ(b->started, 0);
        }
    }
    // A and B together after 60 frames, the comma 6 frames later, C 3 after it; one more blip completes it.
    const std::vector<std::pair<int, std::string>> want = {{1, ""}, {60, "AB"}, {66, "AB,"}, {69, "AB,C"}};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(blips, (std::vector<int>{60, 66, 69, 72}));
    EXPECT_TRUE(done(*b));
    EXPECT_EQ(b->pos, 5);
}

TEST_F(SpeechBox, AFullStopWaitsEightStepsAndAnExclamationOneFrame) {
    auto* b = game::create_textbox(0, 0, "AB.C!D");
    std::vector<int> blips;
    for (int f = 1; f <= 120; ++f) {
        frame();
        if (blipped()) blips.push_back(f);
    }
    // "AB" at 60, the full stop 24 frames later, C 3 after it, "!" 1 after that, D 3 later, a last blip.
    EXPECT_EQ(blips, (std::vector<int>{60, 84, 87, 88, 91, 94}));
    EXPECT_TRUE(done(*b));
}

TEST_F(SpeechBox, CommandCharactersActWhenTheCharacterBeforeThemShows) {
    struct Case {
        int text;
        double floor;  // the floor type it moves on to; 0: it calls the four slimes and shuts the doors
    };
    for (const Case& c : {Case{4309, 0}, Case{6508, 14}, Case{6509, 16}}) {
        game::global.Mapa_Tipo = 5;
        game::global.Mapa_Nivel = 2;
        eng::with<Door>([](Door& d) { eng::instance_destroy(d); });
        auto* open = w->create<Door>(0, 0);
        auto* closed = w->create<Door>(0, 0);
        auto* wall = w->create<Door>(0, 0);
        open->image_index = 2;
        closed->image_index = 0;
        wall->image_index = 3;
        const std::string& text = game::lang(c.text);
        const int n = eng::string_length(text);
        auto* b = game::create_textbox(120, 80, text);
        int frames = 0, changed_at = 0;
        std::string shown;
        auto acted = [&] { return !bosses().empty() || !eng::eq(game::global.Mapa_Tipo, 5); };
        while (!acted() && frames < 2000) {
            const std::string was = b->shown_text();
            frame();
            ++frames;
            if (acted()) break;  // a floor change has taken the box away with its room
            if (b->shown_text() != was) {
                shown = b->shown_text();
                changed_at = frames;
            }
        }
        // In the step that shows the last full stop, 24 frames after the one before it, and not earlier: the
        // step before showed all but the last full stop and the command.
        EXPECT_EQ(shown, eng::string_copy(text, 1, n - 2)) << c.text;
        EXPECT_EQ(frames - changed_at, 24) << c.text;
        if (c.floor > 0) {
            EXPECT_TRUE(bosses().empty());
            EXPECT_EQ(game::global.Mapa_Tipo, c.floor) << c.text;
            EXPECT_EQ(game::global.Mapa_Nivel, 1) << c.text;
            EXPECT_EQ(w->room(), game::rm::room_Inicial) << c.text;
            w->room_goto(kRoom);
            w->settle();
            continue;
        }
        EXPECT_EQ(b->shown_text(), eng::string_copy(text, 1, n - 1));
        namespace obj = game::obj;
        EXPECT_EQ(bosses(), (std::vector<Made>{{obj::obj_Jefe_BlackSlime, 120, 80},
                                               {obj::obj_Jefe_PurpleSlime, 120, 80},
                                               {obj::obj_Jefe_GreenSlime, 120, 80},
                                               {obj::obj_Jefe_RedSlime, 120, 80}}));
        // The slimes go (without their Destroy event), so that a second call would show.
        eng::with(obj::parent_Jefe, [this](eng::Instance& s) { w->destroy(&s, false); });
        EXPECT_EQ(open->image_index, 1);
        EXPECT_EQ(closed->image_index, 1);
        EXPECT_EQ(wall->image_index, 3);
        EXPECT_EQ(eng::audio_voices_of(snd::sprSpikeBlockHit), 2);
        type_out(*b);
        frame(30);
        EXPECT_TRUE(bosses().empty()) << "once only";
        EXPECT_EQ(b->text.back(), ' ');  // the command character is typed as a blank
        eng::instance_destroy(b);
        eng::audio_stop_all();
    }
    // Too early to be looked ahead at, or not there at all: the box only types.
    for (const char* t : {"~\u00C4 HELLO.", "NO COMMAND HERE."}) {
        auto* b = game::create_textbox(0, 0, t);
        type_out(*b);
        EXPECT_TRUE(done(*b)) << t;
    }
    EXPECT_TRUE(bosses().empty());
    EXPECT_EQ(game::global.Mapa_Tipo, 16);
    EXPECT_EQ(eng::instance_find<game::control_Chatbox>(0)->shown_text().substr(0, 4), "   H");
}

TEST_F(SpeechBox, ASlidingTransitionHoldsTheWaitAndTheDrawing) {
    auto* t = w->create<Transition>(0, 0);
    auto* b = game::create_textbox(0, 0, "HI");
    frame(30);
    EXPECT_EQ(b->width, 0);  // not drawn, so not grown
    eng::instance_destroy(t);
    int first = 0;
    for (int f = 1; f <= 70 && !first; ++f) {
        frame();
        if (blipped()) first = f;
    }
    EXPECT_EQ(first, 60);  // the 60-frame wait starts only once the transition has gone
    EXPECT_GT(b->width, 0);
}

TEST_F(SpeechBox, AHashIsAnOrdinaryCharacterAndOnlyTheWrapBreaksLines) {
    auto* hash = game::create_textbox(0, 0, "A#B");
    auto* plain = game::create_textbox(0, 0, "AXB");
    type_out(*hash);
    frame(2);
    EXPECT_EQ(hash->shown_text(), "A#B");
    EXPECT_EQ(hash->height_to, plain->height_to);  // one line
    auto* wrapped = game::create_textbox(0, 0, game::lang(4318));
    type_out(*wrapped);
    frame(2);
    EXPECT_NE(wrapped->shown_text().find('\n'), std::string::npos);
    EXPECT_GT(wrapped->height_to, 2 * (plain->height_to - 5));
    EXPECT_LE(wrapped->width_to, 200 + 5);
}

TEST_F(SpeechBox, TheTipIsOneDrawOfTheGamesGenerator) {
    for (double seed : {1.0, 2.0, 3.0, 44.0}) {
        eng::random_set_seed(seed);
        const std::string tip = game::get_random_tip();
        const double after = eng::random(1);
        eng::random_set_seed(seed);
        const int t = int(eng::irandom(18));
        EXPECT_EQ(tip, game::lang(4300 + t));
        EXPECT_EQ(after, eng::random(1));
    }
}

}  // namespace
