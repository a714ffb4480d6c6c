// Every sound the game names can be played once the game is installed.
#include "core/catalogue_sounds.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/api.hpp"
#include "game.hpp"

namespace {

TEST(CatalogueSounds, EverySoundOfTheCatalogueExistsAfterInstall) {
    eng::log_set_quiet(true);
    eng::Registry reg;
    game::register_objects(reg);
    auto w = std::make_unique<eng::World>(reg);
    eng::set_current_world(w.get());
    game::install(*w, {});
    for (std::size_t i = 0; i < game::kSoundCount; ++i)
        EXPECT_TRUE(eng::audio::sound_exists(game::kSounds[i].index)) << game::kSounds[i].name;
    // The owners' own voices are kept: a second pass finds nothing left to make.
    EXPECT_EQ(game::register_catalogue_sounds(), 0u);
    // A sound made from its row's kind: by its owner, seeded by its number; by the catalogue, when no owner
    // makes it, seeded apart.
    const struct {
        int sound;
        uint32_t seed;
    } cases[] = {
        {game::snd::sndPlayerHurt1, game::snd::sndPlayerHurt1},
        {game::snd::sndBossKill, game::snd::sndBossKill},
        {game::snd::sndDoorUnlock, game::snd::sndDoorUnlock},
        {game::snd::sndSwordHit, uint32_t(game::snd::sndSwordHit) * 2654435761u},
        {game::snd::sndMimicEating, uint32_t(game::snd::sndMimicEating) * 2654435761u},
    };
    for (const auto& c : cases) {
        const game::SoundEntry* row = game::sound_row(c.sound);
        ASSERT_NE(row, nullptr) << c.sound;
        EXPECT_DOUBLE_EQ(eng::audio::sound_length(c.sound),
                         eng::audio::sfx_length(eng::audio::sfx_preset(row->kind, c.seed)))
            << row->name;
    }
    w.reset();
    eng::set_current_world(nullptr);
}

}  // namespace
