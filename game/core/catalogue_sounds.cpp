#include "core/catalogue_sounds.hpp"

#include "assets.hpp"
#include "engine/audio/audio.hpp"

namespace game {

void add_table_sound(int sound) {
    const SoundEntry* s = sound_row(sound);
    if (s && !eng::audio::sound_exists(sound)) eng::audio::add_sfx(s->name, sound, s->kind, uint32_t(sound));
}

std::size_t register_catalogue_sounds() {
    std::size_t made = 0;
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        const SoundEntry& s = kSounds[i];
        if (eng::audio::sound_exists(s.index)) continue;
        // Seeded apart from the owners' sounds, so each keeps its own variation of the preset from run to
        // run.
        eng::audio::add_sfx(s.name, s.index, s.kind, uint32_t(s.index) * 2654435761u);
        ++made;
    }
    return made;
}

}  // namespace game
