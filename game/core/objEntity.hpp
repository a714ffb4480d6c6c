// A walking member of the movement family: steers its velocity toward a wanted direction with an
// acceleration and a friction, and is pushed apart from the entities it touches. Every enemy and boss is
// one.
#pragma once
#include "core/objObject.hpp"
#include "engine/gfx/colour.hpp"

namespace game {

class objEntity : public objObject {
public:
    TOWER_OBJECT(objEntity)

    void create() override;
    // The root movement first, then the steering; what the steering decides moves the next frame.
    void endStep() override;
    // Collision with any other entity: a push away from it, while both stand on the ground.
    void onEntity(objEntity& other);
    void fields(eng::Archive& a) override;

    double move_x = 0, move_y = 0;  // intent; often a unit vector, longer for faster bosses
    double move_speed = 1;          // wanted velocity = move_speed x intent; also the acceleration band
    double ground_acc = 0.4;        // change per frame within the band
    double ground_frict = 0.4;      // change per frame beyond the band, or toward 0 without intent
    double Friccion_Entre_Entidades = 0.4;
    int blood_colour = eng::make_colour_rgb(172, 50, 50);
    double Altura = 0;  // height above the ground; 2 or more counts as in the air

protected:
    void steer();
};

}  // namespace game
