// The choice chest of the choice room: the room's controller gives at most one of its chests a "treasure"
// item (ID) and the others an outcome (Index 0 very bad, 1 bad, 2 good; any other value none). The first
// chest the player steps onto (under 2 px, the get-item pose not waited for) decides for the floor:
// Especial_Usada is set and every choice chest of the room goes. The chests look alike and draw no icon,
// so which one holds the item cannot be seen, and a tap shows nothing.
#pragma once
#include "loot/item_pedestal.hpp"
#include "objects.hpp"

namespace game {

class obj_Cofre_Eleccion : public ItemPedestal {
public:
    TOWER_OBJECT(obj_Cofre_Eleccion)
    static constexpr double kChoicePose = 120;

    void create() override;
    void fields(eng::Archive& a) override;
    // The choice made on this chest.
    void choose_this();

    double Index = -1;  // the outcome without an item

protected:
    int pedestal_sprite() const override;
    void take_step() override;
    void draw_icon() override {}
    bool shows_info() const override { return false; }
};

// One outcome of a choice chest without an item: the coins it adds (before the purse's floor of 0), the
// pseudo-item the player holds up and the banner's two text ids. Null for an index without an outcome.
struct ChoiceOutcome {
    double coins;
    double shown_item;
    int title_text, subtitle_text;
};
const ChoiceOutcome* choice_outcome(double index);

}  // namespace game
