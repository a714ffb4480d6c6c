// A co-op guest's copy of one of the host's enemies or bosses. It eases toward the position "monsterSync"
// gave, shows the host enemy's sprite, health bar, height, hurt flash and the action slime's glow, and is
// removed, after its kind's death effects, by "monsterDeath". The player's contact with it is reported to
// the host ("hitByMonster"); the damage rule reads its `AI` (HitPartnerFields) to know whether it pushes
// players away.
//
// Events:
//   step        easing by a third, depth -y; the first step shows it (spawn effects, sndEnemySpawn); AI
//               filled from the enemy or boss catalogue while -1
//   alarmEvent  2 the hurt flash ends
//   draw        grey while frozen (alarm 11); lifted by its height over a shadow; the flash; the glow; the
//               health bar
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"
#include "player/hit_partner_fields.hpp"

namespace game {

class obj_Enemigo_Networking : public eng::Instance, public HitPartnerFields {
public:
    TOWER_OBJECT(obj_Enemigo_Networking)

    static constexpr int kAlarmFlash = 2, kAlarmFrozen = 11;
    static constexpr int kFlashColour = 255 | (100 << 8) | (100 << 16);  // light red (255, 100, 100)

    void create() override;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;

    double x2 = 0, y2 = 0;
    double ID = 0, IsBoss = 0;
    double hp = 1, hpMax = 1, hpVisible = 1;
    double Altura = 0;
    double actionTime = 0, actionTimeMax = 0;
    int actionColor = 16777215;
    int flashColor = kFlashColour;
    bool shown = false;

private:
    void draw_body(double dy, double angle, int colour, bool flat);
};

}  // namespace game
