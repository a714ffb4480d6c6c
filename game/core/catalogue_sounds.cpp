#include "core/catalogue_sounds.hpp"

#include <cstring>

#include "assets.hpp"
#include "engine/audio/audio.hpp"

namespace game {

using eng::audio::SfxKind;

SfxKind sfx_kind_for(const char* description) {
    struct Rule {
        SfxKind kind;
        const char* words[8];
    };
    // Earlier rules are the more telling words: "player hurt: short grunt" is a hurt, not a hit, and a
    // "boss-kill blast" an explosion rather than a death.
    static const Rule rules[] = {
        {SfxKind::Hurt, {"hurt", "scream", "grunt", "yelp", "oof", "cry", nullptr}},
        {SfxKind::Explosion, {"explosion", "blast", "rumble", "crumbl", "boom", nullptr}},
        {SfxKind::PowerUp, {"jingle", "fanfare", "arpeggio", "roar", "charg", nullptr}},
        {SfxKind::Laser, {"laser", "beam", "buzz", "crackle", nullptr}},
        {SfxKind::Shoot, {"shot fired", "pew", "fireball", "bolt", "zap", nullptr}},
        {SfxKind::Death, {"death", "dying", "vanish", nullptr}},
        {SfxKind::Bubble, {"slime", "splat", "squelch", "burst", "wet", "pop", nullptr}},
        {SfxKind::Hit, {"hit", "thwack", "striking", "crack", "clatter", "shatter", "collaps", "chomp"}},
        {SfxKind::Thud, {"thud", "knock", "clang", "drop", "slam", nullptr}},
        {SfxKind::Door, {"door", "creak", "lid", "rattle", "lock", nullptr}},
        {SfxKind::Step, {"step", "tick", nullptr}},
        {SfxKind::Jump, {"whoosh", "swish", "leap", "fuse", "hiss", nullptr}},
        {SfxKind::Alarm, {"refused", "error", "alarm", nullptr}},
        {SfxKind::Magic, {"magic", "shimmer", "whisper", "prayer", "choir", "swell", "hum", "psychedelic"}},
        {SfxKind::Coin, {"coin", "chime", "sparkle", "golden", "clink", nullptr}},
        {SfxKind::Pickup, {"pickup", "picked", "collected", "heal", nullptr}},
        {SfxKind::Select, {"click", "switch", "select", nullptr}},
    };
    if (!description) return SfxKind::Blip;
    for (const Rule& r : rules)
        for (const char* w : r.words)
            if (w && std::strstr(description, w)) return r.kind;
    return SfxKind::Blip;
}

std::size_t register_catalogue_sounds() {
    std::size_t made = 0;
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        const SoundSpec& s = kSounds[i];
        if (eng::audio::sound_exists(s.index)) continue;
        // Seeded by the index, so each sound keeps its own variation of the preset from run to run.
        eng::audio::add_sfx(s.name, s.index, sfx_kind_for(s.look), uint32_t(s.index) * 2654435761u);
        ++made;
    }
    return made;
}

}  // namespace game
