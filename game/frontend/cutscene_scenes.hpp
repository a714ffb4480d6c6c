// The twelve cutscene scenes: one scene controller per family of rooms (its clocks, the letterbox, the
// veil, the music it starts and what it drives), the actors with behaviour of their own, and the plain
// pictures the controllers move. The pictures are painted with shapes at draw time, each in its own
// `paint` case of cutscene_scenes.cpp; the rooms' layouts are `install_cutscene_rooms`.
#pragma once
#include <vector>

#include "engine/core/instance.hpp"
#include "engine/core/room.hpp"
#include "objects.hpp"

namespace eng {
class Registry;
}

namespace game {

void register_cutscene_objects(eng::Registry& reg);
// Every cutscene room: the timer, the opening fade, the scene's controller, its actors and pictures.
void install_cutscene_rooms(std::vector<eng::RoomDef>& rooms);

// What every scene controller shares.
class CutsceneScene : public eng::Instance {
public:
    CutsceneScene() { depth = -3000; }
    static constexpr double kStep = 0.0035;
    double time = 0;   // the scene clock, capped at 1: it reaches 1 on the 286th frame
    double time2 = 0;  // the second clock (house and fire families), from the frame after `time` is 1
    double border_margin_width = 80, border_margin_height = 50;
    double frames = 0;  // frames since the room's start

    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;

protected:
    virtual double veil_start() const { return 0.5; }
    virtual double veil_margin() const { return 0; }
    virtual double time2_step() const { return 0; }
    virtual void scene() {}
};

// A placed picture the controllers move: an offset from its placed position, an opacity, a frame.
class CutscenePicture : public eng::Instance {
public:
    double ox = 0, oy = 0;  // offset from (xstart, ystart)
    double frame = 0;
    double scale = 1;
    double fade = 1;  // opacity

    void create() override;
    void endStep() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

#define TOWER_CUTSCENE_PICTURE(Name)      \
    class Name : public CutscenePicture { \
    public:                               \
        TOWER_OBJECT(Name)                \
    };
TOWER_CUTSCENE_PICTURE(objCutscene01Background)
TOWER_CUTSCENE_PICTURE(objCutscene01Moon)
TOWER_CUTSCENE_PICTURE(objCutscene01Woods)
TOWER_CUTSCENE_PICTURE(objCutscene01Foreground)
TOWER_CUTSCENE_PICTURE(objCutscene01Mountains)
TOWER_CUTSCENE_PICTURE(objCutscene01MountainsF)
TOWER_CUTSCENE_PICTURE(objCutscene03Background)
TOWER_CUTSCENE_PICTURE(objCutscene03Bar)
TOWER_CUTSCENE_PICTURE(objCutscene03Cry)
TOWER_CUTSCENE_PICTURE(objCutscene03Door)
TOWER_CUTSCENE_PICTURE(objCutscene03Table)
TOWER_CUTSCENE_PICTURE(objCutscene03Bartender)
TOWER_CUTSCENE_PICTURE(objCutscene03WindowGlow)
TOWER_CUTSCENE_PICTURE(objCutscene03Overlay)
TOWER_CUTSCENE_PICTURE(objCutscene02Overlay)
TOWER_CUTSCENE_PICTURE(objCutscene02MurkmawBig)
TOWER_CUTSCENE_PICTURE(objCutscene04Background)
TOWER_CUTSCENE_PICTURE(objCutscene04Character)
TOWER_CUTSCENE_PICTURE(objCutscene05BG)
TOWER_CUTSCENE_PICTURE(objCutscene05Player)
TOWER_CUTSCENE_PICTURE(objCutscene05Stairs)
TOWER_CUTSCENE_PICTURE(objCutscene05Crown)
TOWER_CUTSCENE_PICTURE(objCutscene05Murkmaw)
TOWER_CUTSCENE_PICTURE(objCutscene06BG)
TOWER_CUTSCENE_PICTURE(objCutscene06Portal)
TOWER_CUTSCENE_PICTURE(objCutscene07BG)
TOWER_CUTSCENE_PICTURE(objCutscene07Player)
TOWER_CUTSCENE_PICTURE(objCutscene07Throne)
TOWER_CUTSCENE_PICTURE(objCutscene07Congratulations)
TOWER_CUTSCENE_PICTURE(objCutscene01House)
TOWER_CUTSCENE_PICTURE(objCutscene01MurkmawLaugh)
#undef TOWER_CUTSCENE_PICTURE

// The patrons: their two frames and their bobbing speed; alarm 0 turns the tavern to tears.
class objCutscene03People : public CutscenePicture {
public:
    TOWER_OBJECT(objCutscene03People)
    double img1 = 0, img2 = 1, g = 1, bob = 0;
    void step() override;
    void alarmEvent(int n) override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// The villain in the tavern door and his red copy.
class objCutscene03Murkmaw : public CutscenePicture {
public:
    TOWER_OBJECT(objCutscene03Murkmaw)
    double alpha2 = 0;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// The "NO MOUSTACHE" label: its two sounds once a cycle, only while shown.
class objCutscene03MurkmawMoustache : public CutscenePicture {
public:
    TOWER_OBJECT(objCutscene03MurkmawMoustache)
    double cycle_sound = -1;  // frames until the second sound of this cycle, -1 none
    double was_one = 0;
    void create() override;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// A white flash over the room: opacity 1, less `spd` a frame.
class objCutscene03Flash : public eng::Instance {
public:
    TOWER_OBJECT(objCutscene03Flash)
    double alpha = 1, spd = 0.2;
    void create() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};
objCutscene03Flash* cutscene_flash(bool half_speed);

// The villain's tower: it rises with the second clock, charges 120 frames, fires and holds the beam.
class objCutscene01Tower : public CutscenePicture {
public:
    TOWER_OBJECT(objCutscene01Tower)
    static constexpr int kCharge = 120;
    double shakeX = 0, shakeY = 0, lazer = 0, lazer2 = 1, prelazer = 0, s1 = 0, charge = 0;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

// The muzzle flash: 6 frames, white, black, green.
class sprCutscene01Muzzy : public eng::Instance {
public:
    TOWER_OBJECT(sprCutscene01Muzzy)
    double life = 0;
    void step() override;
    void draw() override;
    void fields(eng::Archive& a) override;
};

class objCutscene01Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene01Controller)
    void create() override;

protected:
    double veil_start() const override { return 0.8; }
    double time2_step() const override { return kStep; }
    void scene() override;
};

class objCutscene03Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene03Controller)
    double door = -1;  // the door counter: frames since the villain opened the door (0..552), -1 closed
    double sn = 0;
    double moustachesBack = 0;
    double changed = 0;  // 1 once the beam struck (cutscene03_02)
    static constexpr double kDoorEnd = 552;
    void create() override;
    void fields(eng::Archive& a) override;

protected:
    double veil_start() const override { return 0.8; }
    double veil_margin() const override { return 50; }
    void scene() override;
};

class objCutscene02Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene02Controller)
    double flashy = 0, sn = 0;
    void create() override;
    void fields(eng::Archive& a) override;

protected:
    void scene() override;
};

class objCutscene04Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene04Controller)
    void create() override;

protected:
    double time2_step() const override { return kStep / 2; }
    void scene() override;
};

class objCutscene05Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene05Controller)
    void create() override;

protected:
    void scene() override;
};

class objCutscene06Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene06Controller)
    void create() override;

protected:
    void scene() override;
};

class objCutscene07Controller : public CutsceneScene {
public:
    TOWER_OBJECT(objCutscene07Controller)

protected:
    void scene() override;
};

}  // namespace game
