// The nickname box of the title: it shows the nickname (or the invitation to choose one) and the coin bank.
// A left press on it opens the text prompt; a confirmed, non-empty answer is kept as letters and digits in
// upper case, ten at most (an answer with none of them keeps the old nickname), stored in the save file, and
// lifts the first-run lock.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class obj_Perfil : public eng::Instance {
public:
    TOWER_OBJECT(obj_Perfil)
    obj_Perfil();

    double w = 0;            // 1 while its prompt waits for an answer
    std::string Pre_Nombre;  // the nickname before the prompt
    double request = -1;     // the id of its own prompt

    void create() override;
    void leftPressed() override;
    void asyncEvent(const eng::AsyncEvent& e) override;
    void draw() override {}
    void drawEnd() override;
    void fields(eng::Archive& a) override;
};

// A typed nickname as it is kept: its letters and digits, upper case, the first ten.
std::string nickname_from_answer(const std::string& answer);

}  // namespace game
