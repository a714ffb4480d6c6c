// The system's dialogs, drawn by the engine as overlays on the interface layer and typed with the keyboard.
//
// Asynchronous dialogs (a message box, a text prompt) answer a request id at once and show one after another,
// in the order asked. While one shows it takes the keyboard and the pointer: the game sees no key press, no
// typed text and no click. Its answer arrives later as an asynchronous Dialog event for every instance that
// handles asynchronous events, with
//   "id"      the request id the call answered,
//   "status"  1 when confirmed (Enter or the OK button), 0 when cancelled (Escape or the Cancel button),
//   "result"  the text typed ("" for a message box and for a cancelled prompt).
// A masked prompt shows one "*" per character typed (passwords); its answer is the text itself.
//
// The number prompt is modal: the call returns only once the prompt is answered. A window back end supplies
// the loop that keeps the window alive meanwhile (set_modal_host); without one (headless runs) the prompt
// cannot be answered, which the game reads as a cancel.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/gfx/image.hpp"
#include "engine/input/input.hpp"

namespace eng {

class World;

double show_message_async(const std::string& text);
double get_string_async(const std::string& caption, const std::string& def, bool masked = false);
// The number typed, or nothing when the prompt was cancelled, left empty or given no number.
std::optional<double> get_integer(const std::string& caption, const std::string& def);

// Whether an asynchronous dialog is showing, and how many wait behind it.
bool dialog_showing();
int dialogs_waiting();

// Takes input and draws the overlay in this world's frame (once per world); dialogs of an earlier world
// are forgotten.
void dialogs_install(World& w);
// Forgets every open dialog without answering (tests, a new world); the ids start again from 1.
void dialogs_reset();

// What the modal prompt needs of a window: a pump that fills one frame's raw input (false when the user
// closed the window: the prompt is cancelled) and a way to show a picture of the interface canvas's size.
struct ModalHost {
    std::function<bool(RawInput&)> poll;
    std::function<void(const Image&)> present;
};
// Installs the host (an empty one takes it away).
void set_modal_host(ModalHost host);

}  // namespace eng
