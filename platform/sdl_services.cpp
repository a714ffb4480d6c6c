/*
 * Connects the engine's clipboard and modal prompts to SDL by handing it callbacks. The modal
 * callbacks hold the window by reference, so they must be uninstalled while it still exists.
 */
#include "platform/sdl_services.hpp"

#include <SDL.h>

#include "engine/services/clipboard.hpp"
#include "engine/services/dialog.hpp"
#include "platform/sdl_window.hpp"

namespace platform {

void install_services(Window& window) {
    eng::ClipboardBackend clip;
    clip.set = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    clip.get = [] {
        std::string out;
        if (char* t = SDL_GetClipboardText()) {
            // SDL allocates this text for the caller, so it is copied and then freed.
            out = t;
            SDL_free(t);
        }
        return out;
    };
    eng::set_clipboard_backend(std::move(clip));

    eng::ModalHost host;
    host.poll = [&window](eng::RawInput& raw) {
        // Paces the prompt's loop at roughly 60 rounds a second.
        SDL_Delay(16);
        if (window.poll(raw)) return true;
        // The close request is put back, so the game's own loop sees it once the prompt has given up.
        SDL_Event quit;
        SDL_zero(quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return false;
    };
    host.present = [&window](const eng::Image& picture) { window.present(picture); };
    eng::set_modal_host(std::move(host));
}

void uninstall_services() {
    // Empty back ends replace the callbacks, which drops the reference to the window.
    eng::set_modal_host({});
    eng::set_clipboard_backend({});
}

}  // namespace platform
