// The tower-mode text panel of the older title: a fixed Spanish sentence about climbing the tower, wrapped
// and outlined, and the two-line heading "Modo#Torre".
#pragma once
#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class control_Intro_ModoTorre : public eng::Instance {
public:
    TOWER_OBJECT(control_Intro_ModoTorre)
    void draw() override;
};

// The panel's sentence; it is not one of the translated texts.
extern const char* const kTowerModeSentence;

}  // namespace game
