// The jingles that the game scores as music are the ones that play, whichever owner registers its sounds
// first: the big item's fanfare and the mushroom's tune, which lasts as long as its power.
#include <gtest/gtest.h>

#include "assets.hpp"
#include "core/music_tracks.hpp"
#include "engine/audio/audio.hpp"
#include "support/whole_game.hpp"

namespace {

namespace snd = game::snd;

class ScoredSounds : public wholegame::WholeGame {
protected:
    void SetUp() override { make_game("scored_sounds", 1); }
};

TEST_F(ScoredSounds, TheScoredJinglesAreTheSoundsThatPlay) {
    for (int s : {snd::snd_Get_Item_Big, snd::snd_Odd_Mushroom}) {
        SCOPED_TRACE(s);
        const eng::audio::MusicDef score = game::music_score(s);
        ASSERT_FALSE(score.lead.empty());
        EXPECT_FALSE(score.loop);
        // A short effect preset lasts well under a second; the scores last several.
        EXPECT_GT(eng::audio_sound_length(s), 2.0);
    }
}

}  // namespace
