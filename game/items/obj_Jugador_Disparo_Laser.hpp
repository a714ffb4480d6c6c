// The laser beam (object 47): the ammunition of item 122 and the beam of an active item. It runs 301 px
// from its owner (or from where it was made) through walls, water and pits, hits every enemy on its line
// whose hurt flash is idle, and breaks the first prop on it (the first spikes too with item 53). It lives
// the player's range, then 60 frames more; its drawing and hits run in the draw pass, also while paused.
#pragma once
#include "items/parent_Bullet.hpp"

namespace game {

class obj_Jugador_Disparo_Laser : public parent_Bullet {
public:
    TOWER_OBJECT(obj_Jugador_Disparo_Laser)

    static constexpr double kLength = 301;

    void create() override;
    void alarmEvent(int n) override;
    void draw() override;
    void destroy() override;
    void fields(eng::Archive& a) override;

    double Parent = -1;     // the owner whose position and Laser_Direction the beam follows; -1 none
    double x2 = 0, y2 = 0;  // the fixed origin of a beam without owner
};

// The beam's owner (its field Parent): the instance id of the player who fired it.
void set_laser_parent(eng::Instance& beam, double parent);

// The five layers of a beam from (x1, y1) to (x2, y2), additive, at alphas 0.1, 0.2, 0.2, 0.3 and 0.3 times
// `alpha`, each with a disc at the start: three wide ones in `colour`, two inner ones in `core`.
struct BeamLayers {
    double width[5];
    double disc[5];
};
constexpr BeamLayers kLaserLayers{{20, 16, 12, 8, 5}, {18, 17, 16, 13, 10}};
constexpr BeamLayers kMiniBeamLayers{{5, 4, 3, 2, 1}, {8, 7, 6, 5, 4}};
void draw_beam_layers(double x1, double y1, double x2, double y2, int colour, int core, const BeamLayers& l,
                      double alpha);

}  // namespace game
