// The character panel of the character select: for the character in front, its name (or "???" while it is
// locked), its description (or its unlock hint), its first two starting items and its six progress marks.
// It performs the character set-up on itself to learn the starting items.
#pragma once
#include "engine/core/instance.hpp"
#include "frontend/frontend_fields.hpp"
#include "objects.hpp"

namespace game {

class objCharacterInfo : public eng::Instance, public CharacterPerformer {
public:
    TOWER_OBJECT(objCharacterInfo)

    // The six progress marks of the character in front, -1 until first set.
    double unlocked = -1, murkmaw = -1, basement = -1, portal = -1, skeleton = -1, mimic = -1;

    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;
};

}  // namespace game
