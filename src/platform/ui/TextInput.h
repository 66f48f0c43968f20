// TextInput: typed text on its way to the focused input field.
//
// The app feeds it: TranslateSdl turns SDL text and editing-key events into
// TextInputEvents (tests Push them directly). Events queue until the next
// Dispatch (early in Update) and go to the receiver that began input; with
// none they are dropped. Begin and End switch the platform's text input (the
// on-screen keyboard, SDL_StartTextInput) through hooks, so tests run
// without a window. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

enum class TextInputKind { Text, Backspace, Submit, Cancel };

struct TextInputEvent {
    TextInputKind kind = TextInputKind::Text;
    std::string text;  // UTF-8, for Text
};

class ITextInputReceiver {
public:
    virtual ~ITextInputReceiver() = default;
    virtual void OnTextInput(const TextInputEvent& event) = 0;
};

class TextInput {
public:
    using Hook = std::function<void()>;

    TextInput();
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    // Replaces the calls that show and hide the platform's text input.
    void SetPlatformHooks(Hook start, Hook stop);

    // Makes receiver the target; ends the previous one's input.
    void Begin(ITextInputReceiver& receiver);
    // Ends input if receiver is the target; anything else does nothing.
    void End(ITextInputReceiver& receiver);
    [[nodiscard]] bool IsActive() const { return _receiver != nullptr; }
    [[nodiscard]] ITextInputReceiver* Receiver() const { return _receiver; }

    void Push(TextInputEvent event);
    // Hands queued events to the receiver, in order.
    void Dispatch();
    // Queues what an SDL event means for text input; false when it means nothing here.
    bool TranslateSdl(const SDL_Event& event);

private:
    ITextInputReceiver* _receiver = nullptr;
    std::vector<TextInputEvent> _queue;
    std::vector<TextInputEvent> _dispatching;
    Hook _start;
    Hook _stop;
};

}  // namespace platform
