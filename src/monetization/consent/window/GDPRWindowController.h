// The GDPR window on its template instance ("ui/consent/gdpr_window"): header logos, a header, a
// description (or the Hindi company block), terms and privacy buttons that open their links and
// an accept button. Initialize sets the window up for its language (the Hindi company block,
// font-size caps for Thai, outlines for Hindi, Thai and Arabic, no wrapping for an Arabic or Hebrew
// description that has its own lines)
// and keeps it invisible for four frames; the texts go to their labels in logical order and the
// text renderer shapes and orders them. The close callback runs at most once: with true on Accept, with
// the accepted flag on Close or when the window is destroyed. A component of the window's root;
// main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/sdk/DeviceLocale.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace Kelvo {

struct GdprWindowTexts {
    std::string header;
    std::string mainText;
    std::string termsButton;
    std::string privacyButton;
    std::string termsLink;
    std::string privacyLink;
    std::string accept;
    bool isHindi = false;
    bool goesOverflow = false;
    bool isThai = false;
    bool isArabic = false;
    std::string companyName;
    std::string companyLogo;
    std::string topImage;
    std::string languageCode;
};

class GDPRWindowController final : public platform::Component {
public:
    static constexpr int InvisibleFrames = 4;
    static constexpr float ThaiHeaderMaxSize = 80.0f;
    static constexpr float ThaiDescriptionMaxSize = 60.0f;
    static constexpr float ThaiLinkSize = 80.0f;

    using OnClose = std::function<void(bool accepted)>;

    // links may be null (no browser): the link buttons then only log.
    void Initialize(OnClose onClose, const GdprWindowTexts& texts, platform::DeviceLocale* links,
                    bool debugBuild);
    void Accept();
    void Close();
    // Forgets the close callback (its owner is going); closing then calls nothing.
    void DropCloseCallback() { _onClose = nullptr; }
    // Adds a listener to the accept button.
    void AddOnClickListener(std::function<void()> action);

    [[nodiscard]] bool IsClosed() const { return _isClosed; }
    [[nodiscard]] bool IsAccepted() const { return _accepted; }

    // The text on one line: split at line breaks, each piece trimmed, joined with single blanks.
    [[nodiscard]] static std::string OneLine(const std::string& text);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(bool accepted);

    OnClose _onClose;
    platform::CanvasGroup* _canvasGroup = nullptr;
    int _framesUntilShown = -1;
    bool _isClosed = false;
    bool _accepted = false;
};

}  // namespace Kelvo
