// Play on the two select screens. Its creation clears the selection. A release with nothing in front, with
// a locked character in front, or with character 11 in the arcade or the boss rush is refused: the character
// cards shake and the error sound plays. On the challenge select the release puts the challenge in front in
// force; the action starts the run (a challenge run with character 0).
#pragma once
#include "frontend/parent_Menu_Nuevo.hpp"

namespace game {

class obj_Menu_Nuevo_CharacterSelect : public parent_Menu_Nuevo {
public:
    TOWER_OBJECT(obj_Menu_Nuevo_CharacterSelect)
    obj_Menu_Nuevo_CharacterSelect();
    void create() override;
    void leftReleased() override;
    void MenuAction() override;

private:
    void refuse();
};

}  // namespace game
