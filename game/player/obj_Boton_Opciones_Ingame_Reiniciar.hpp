// One of the nine buttons of the pause menu, made by TogglePause at the middle of the room and gliding to its
// slot in a 3 x 3 grid on the right half of the interface layer. Its `index` says which button it is (and
// is the frame of its picture). Pointer devices 0 to 3 press it within 32 px of its centre; a gamepad's
// confirm presses it where the menu navigator put the pointer.
//
// Events: step glides, and once a restart or an exit has been asked for and the full-screen fade is over,
// tears the run down and changes the room; drawGui draws it, reads its input and acts.
#pragma once
#include <string>

#include "engine/core/instance.hpp"
#include "objects.hpp"

namespace game {

// A pause button's setting text as it is drawn in the current font: in capitals, at the font's size when
// it fits on the plate, else at half size with its lines broken at spaces where they still do not fit.
struct FittedSetting {
    std::string text;
    double scale = 1;
};
FittedSetting fit_setting_text(const std::string& text);

class obj_Boton_Opciones_Ingame_Reiniciar : public eng::Instance {
public:
    TOWER_OBJECT(obj_Boton_Opciones_Ingame_Reiniciar)

    // The buttons by index.
    static constexpr int kContinue = 0, kQuality = 1, kSound = 2, kRestart = 3, kExit = 4, kBombMode = 5,
                         kItems = 6, kSaveMe = 7, kPet = 8, kFullscreen = 11;
    static constexpr int kHoldFrame = 12;  // the restart button's hold overlay
    static constexpr double kDestinoRestart = 4, kDestinoTitle = 5;
    static constexpr double kHalfSize = 32;  // the pointer presses within this distance of the centre

    double index = 0;
    double dx = 0, dy = 0;
    double Destino = -1;
    double restart_charge = 0;
    // Texts, looked up at creation.
    std::string lang34, lang62, lang59, lang60, lang61, lang5010, lang5008, lang5009, lang5013, lang28,
        lang7021, lang7022, lang7029, lang7030, lang35, lang7028, lang36, lang97, lang94, lang98, lang99,
        lang89;

    void create() override;
    void step() override;
    void drawGui() override;
    void fields(eng::Archive& a) override;

    // The button's main text and sub-text as they read now.
    std::string main_text() const;
    std::string sub_text() const;
    // The button's press action.
    void press();

private:
    void tear_down_and_leave();
    // One press acts on one button: buttons still gliding out of the room's middle overlap, and a press
    // (pointer device 0 to 3, or the pad's confirm) that one of them took in this frame presses no other.
    bool take_press(int source);
    double taken_frame = -1;
    unsigned taken_by = 0;
};

// The nine buttons of a pause, in the order TogglePause makes them: their index and slot. The top-right slot
// is FULLSCREEN on desktop systems and Bomb Mode elsewhere.
struct PauseButtonSlot {
    int index;
    double x, y;
};
const PauseButtonSlot* pause_button_slots(bool desktop);
constexpr int kPauseButtonCount = 9;

// What every way out of the pause by a button does (CONTINUE, the pad's pause button, SAVE ME, the item
// viewer's EXIT): the pause flag cleared and the five settings written.
void resume_and_save_settings();
// Every pause button and the map overlay removed.
void remove_pause_menu();

// The window closes (between two frames) during a run: the run is kept as the pause menu's EXIT keeps it
// (paused with the pause menu open, if it was not, and the continue snapshot taken), then left as EXIT
// leaves it (the settings stored, the run's instances swept). Answers whether there was a run to keep: not
// without a living player and the HUD, nor once the run is ending or EXIT or a restart is under way.
bool leave_run_on_window_close();

}  // namespace game
