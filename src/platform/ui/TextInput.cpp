/*
 * Carries typed text and editing keys to one receiver at a time. Push, which TranslateSdl also
 * uses, queues events only while a receiver is set, and Dispatch delivers them as a batch. Begin
 * and End change the receiver, empty the queue and run the platform hooks.
 */
#include "platform/ui/TextInput.h"

#include <exception>

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace platform {

TextInput::TextInput() : _start([] { SDL_StartTextInput(); }), _stop([] { SDL_StopTextInput(); }) {}

void TextInput::SetPlatformHooks(Hook start, Hook stop) {
    _start = std::move(start);
    _stop = std::move(stop);
}

void TextInput::Begin(ITextInputReceiver& receiver) {
    if (_receiver == &receiver) {
        return;
    }
    const bool wasActive = _receiver != nullptr;
    _receiver = &receiver;
    // Keys typed for the previous field must not land in this one.
    _queue.clear();
    // Passing input straight from one field to another leaves the platform's input running, so
    // start runs only when nothing was active.
    if (!wasActive && _start) {
        _start();
    }
}

void TextInput::End(ITextInputReceiver& receiver) {
    if (_receiver != &receiver) {
        return;
    }
    _receiver = nullptr;
    _queue.clear();
    if (_stop) {
        _stop();
    }
}

void TextInput::Push(TextInputEvent event) {
    if (_receiver != nullptr) {
        _queue.push_back(std::move(event));
    }
}

void TextInput::Dispatch() {
    _dispatching.clear();
    // The batch is swapped out so that a receiver can push, or clear _queue through Begin or End,
    // without disturbing the loop; new events wait for the next Dispatch.
    std::swap(_dispatching, _queue);
    for (const TextInputEvent& event : _dispatching) {
        // A receiver may end input (submit) or hand it to another one midway.
        if (_receiver == nullptr) {
            break;
        }
        try {
            _receiver->OnTextInput(event);
        } catch (const std::exception& error) {
            Log::Error("TextInput", "Dispatch", error.what());
        }
    }
}

bool TextInput::TranslateSdl(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        // Text is reported as handled even with no receiver, when Push drops it; keys are handled
        // only while there is one.
        Push({TextInputKind::Text, event.text.text});
        return true;
    }
    if (event.type != SDL_KEYDOWN || _receiver == nullptr) {
        return false;
    }
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            Push({TextInputKind::Backspace, {}});
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            Push({TextInputKind::Submit, {}});
            return true;
        default:
            return false;
    }
}

}  // namespace platform
