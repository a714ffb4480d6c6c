// A text popping up over the play field (damage, pickups, level-up lines): it rises toward 16 pixels above
// where it was made, grows in, and once its timer 0 has run out shrinks away and is removed.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_FloatingText : public eng::Instance {
public:
    TOWER_OBJECT(fx_FloatingText)

    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    std::string text;
    int color = 0xFFFFFF;
    double outline = 0;  // not 0: a dark outline (quality levels 0 and 1)
    double scale = 0;    // size of the letters at quality level 2
    double destroy = 0;  // 1 once it has begun to shrink away
};

}  // namespace game
