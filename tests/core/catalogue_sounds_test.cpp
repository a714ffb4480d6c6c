// Every sound the game names can be played once the game is installed, and the fallback voices follow the
// catalogue's descriptions.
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
    w.reset();
    eng::set_current_world(nullptr);
}

TEST(CatalogueSounds, DescriptionsChooseTheirPreset) {
    using eng::audio::SfxKind;
    const struct {
        const char* look;
        SfxKind kind;
    } cases[] = {
        {"player hurt: short grunt", SfxKind::Hurt},
        {"heavy boss-kill blast", SfxKind::Explosion},
        {"shot hitting an enemy, short pop", SfxKind::Bubble},
        {"shot hitting a wall or the floor", SfxKind::Hit},
        {"player shot fired, second pew", SfxKind::Shoot},
        {"item fanfare", SfxKind::PowerUp},
        {"key turning in a lock", SfxKind::Door},
        {"tiny chime of an experience orb", SfxKind::Coin},
        {"something nobody described", SfxKind::Blip},
        {nullptr, SfxKind::Blip},
    };
    for (const auto& c : cases) EXPECT_EQ(game::sfx_kind_for(c.look), c.kind) << (c.look ? c.look : "(none)");
}

}  // namespace
