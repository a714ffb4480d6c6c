// What the two end-of-run trophies share (a C++ base, not an object type of the game): dropped where the
// villain fell, a trophy bounces in place with a coin sound and can be taken once it has lain for 180
// frames. The player's touch then holds it up, marks the villain beaten and starts the end-of-run fade.
// A trophy is never kept in the room memory.
#pragma once
#include "engine/core/instance.hpp"

namespace game {

class obj_Jugador;

class Trophy : public eng::Instance {
public:
    static constexpr int kAlarmUntouchable = 0;

    double y2 = 0;   // the drawn height
    double vs = -2;  // its vertical speed

    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;

    // The collision event with the player.
    void onJugador(obj_Jugador& player);

protected:
    // The banner id the player holds up (998 the crown, 999 the moustache).
    virtual double banner_id() const = 0;
    // Before the take: the crown's dark form moves the run on to the next floor.
    virtual void on_touch() {}
    // After the take, before the trophy goes: the moustache's daily reward.
    virtual void on_taken() {}
};

}  // namespace game
