/*
 * Initialize finds the template's parts by path, adapts their style to the language, fills in the
 * texts and connects the buttons. Update then counts down the invisible frames before showing the
 * window. Accept, Close and OnDestroy all lead to Finish, whose closed flag keeps the callback
 * from running twice. Most template parts are optional, and a missing one is skipped.
 */
#include "monetization/consent/window/GDPRWindowController.h"

#include <algorithm>

#include "monetization/consent/ConsentWeb.h"
#include "monetization/consent/window/HeaderBlockController.h"
#include "monetization/consent/window/HindiBlockController.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"

namespace Kelvo {
namespace {

using platform::Color;
using platform::Text;

// Only ever lowers the size: with a maximum of 80, a label at 96 becomes 80 and one at 50 stays as
// it is.
void CapSize(Text* label, float maximum) {
    if (label != nullptr) {
        label->SetFontSize(std::min(label->FontSize(), maximum));
    }
}

// Edits a copy of the current style and sets it back, so the other style settings are kept.
void SetOutline(Text* label, float width, Color color) {
    if (label == nullptr) {
        return;
    }
    platform::TextStyle style = label->Style();
    style.outlineWidth = width;
    style.outlineColor = color;
    label->SetStyle(style);
}

void SetText(Text* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

void OpenLink(platform::DeviceLocale* links, const std::string& url) {
    if (links == nullptr) {
        platform::Log::Info("GDPRWindowController", "OpenLink", "no link opener for " + url);
        return;
    }
    links->OpenLink(url);
}

}  // namespace

// "Terms \n\n of use" gives the pieces "Terms", "" and "of use", and the result "Terms of use"; an
// empty piece adds no blank.
std::string GDPRWindowController::OneLine(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    // When no line break is left, end becomes the text's size and start moves one past it, which
    // ends the loop. Empty text makes one pass and returns empty.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string piece = Trimmed(std::string_view(text).substr(start, end - start));
        if (!out.empty() && !piece.empty()) {
            out.push_back(' ');
        }
        out += piece;
        start = end + 1;
    }
    return out;
}

void GDPRWindowController::Initialize(OnClose onClose, const GdprWindowTexts& texts,
                                      platform::DeviceLocale* links, bool debugBuild) {
    platform::GameObject& root = GetGameObject();
    _onClose = std::move(onClose);
    _isClosed = false;
    _accepted = false;
    _canvasGroup = root.GetComponent<platform::CanvasGroup>();
    if (_canvasGroup == nullptr) {
        _canvasGroup = &root.AddComponent<platform::CanvasGroup>();
    }
    _canvasGroup->SetAlpha(0.0f);
    _framesUntilShown = InvisibleFrames;

    Text* header = platform::FindPart<Text>(root, "panel/title");
    Text* description = platform::FindPart<Text>(root, "panel/description");
    Text* terms = platform::FindPart<Text>(root, "panel/terms/label");
    Text* privacy = platform::FindPart<Text>(root, "panel/privacy/label");
    Text* accept = platform::FindPart<Text>(root, "panel/accept/label");

    if (platform::GameObject* headerBlock = root.Find("panel/header")) {
        HeaderBlockController(*headerBlock).Setup(texts.companyLogo, texts.topImage);
    }
    platform::GameObject* hindiBlock = root.Find("panel/hindi_block");
    // The Hindi block and the description are alternatives: Hindi hides the description, and every
    // other language hides the block.
    if (texts.isHindi) {
        if (hindiBlock != nullptr) {
            HindiBlockController(*hindiBlock).Setup(texts.companyName);
        }
        if (description != nullptr) {
            description->GetGameObject().SetActive(false);
        }
    } else if (hindiBlock != nullptr) {
        hindiBlock->SetActive(false);
    }
    if (texts.isThai) {
        CapSize(header, ThaiHeaderMaxSize);
        CapSize(accept, ThaiHeaderMaxSize);
        CapSize(description, ThaiDescriptionMaxSize);
        CapSize(terms, ThaiLinkSize);
        CapSize(privacy, ThaiLinkSize);
    }
    if (texts.isHindi || texts.isThai || texts.isArabic) {
        SetOutline(terms, 0.3f, Color::Rgb(27, 81, 232, 128));
        SetOutline(privacy, 0.3f, Color::Rgb(27, 81, 232, 128));
        SetOutline(accept, 1.0f, Color::Rgb(56, 165, 36, 255));
    }
    // Only a description that brings its own lines (the built-in Hebrew one) may run past the box;
    // any other now wraps, since the renderer breaks right-to-left text in reading order.
    if (texts.goesOverflow && description != nullptr && texts.mainText.find('\n') != std::string::npos) {
        platform::TextStyle style = description->Style();
        style.wrap = false;
        description->SetStyle(style);
    }
    SetText(header, texts.header);
    SetText(description, texts.mainText);
    SetText(terms, OneLine(texts.termsButton));
    SetText(privacy, OneLine(texts.privacyButton));
    SetText(accept, texts.accept);

    if (auto* button = platform::FindPart<platform::Button>(root, "panel/accept")) {
        // The listener captures this, so the button must not fire once the controller is gone.
        button->Clicked.Subscribe([this] { Accept(); });
    }
    if (auto* button = platform::FindPart<platform::Button>(root, "panel/privacy")) {
        // The address is copied because texts is only a reference, while links is kept as a
        // pointer and must stay valid as long as the button can be clicked.
        button->Clicked.Subscribe([links, url = texts.privacyLink] { OpenLink(links, url); });
    }
    if (auto* button = platform::FindPart<platform::Button>(root, "panel/terms")) {
        button->Clicked.Subscribe([links, url = texts.termsLink] { OpenLink(links, url); });
    }
    if (platform::GameObject* iso = root.Find("panel/iso_text")) {
        iso->SetActive(!debugBuild);
        if (auto* label = iso->GetComponent<Text>()) {
            label->SetText(texts.languageCode);
        }
    }
}

// The action is added beside the existing Accept listener and does not replace it.
void GDPRWindowController::AddOnClickListener(std::function<void()> action) {
    if (auto* button = platform::FindPart<platform::Button>(GetGameObject(), "panel/accept")) {
        button->Clicked.Subscribe(std::move(action));
    }
}

// From a start of 4, four updates count down to 0 with the window still invisible; the fifth sets
// full alpha and leaves -1, after which each update returns at once.
void GDPRWindowController::Update() {
    if (_framesUntilShown < 0) {
        return;
    }
    if (_framesUntilShown == 0 && _canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(1.0f);
    }
    --_framesUntilShown;
}

void GDPRWindowController::Accept() {
    // Set before Finish so that the callback already sees IsAccepted as true.
    _accepted = true;
    Finish(true);
}

void GDPRWindowController::Close() {
    Finish(_accepted);
}

// Lets an owner that still waits for the callback get its answer when the window is destroyed
// without a click.
void GDPRWindowController::OnDestroy() {
    Finish(_accepted);
}

void GDPRWindowController::Finish(bool accepted) {
    if (_isClosed) {
        return;
    }
    // Set before the callback runs, so a callback that closes the window comes back here and
    // returns at once.
    _isClosed = true;
    // Moving the callback into a local keeps it alive while it runs, even if it leads to the
    // window's destruction. A moved-from function has an unspecified state, hence the explicit
    // null below.
    if (OnClose onClose = std::move(_onClose)) {
        _onClose = nullptr;
        onClose(accepted);
    }
}

}  // namespace Kelvo
