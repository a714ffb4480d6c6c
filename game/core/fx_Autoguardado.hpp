// The autosave icon: it grows and fades at the view's bottom-right corner for 20 frames.
#pragma once

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

class fx_Autoguardado : public eng::Instance {
public:
    TOWER_OBJECT(fx_Autoguardado)

    fx_Autoguardado();
    void create() override;
    void step() override;
};

}  // namespace game
