// The consent flow's state in one run (the consent-form status the steps share, the SDK's
// initialisation error, what was shown this time) and the library's keys in the settings store:
// "cons" (GDPR accepted), "consatt", "conscmp" (when the consent form was last answered, UTC),
// "consver" and "constpver". Every write is saved at once. Lives as long as the manager.
#pragma once

#include <string>
#include <string_view>

#include "app/info/IDateTimeProvider.h"
#include "platform/store/ISettingsStore.h"

namespace Kelvo {

class UserConsentContext {
public:
    static constexpr int CmpConsentUnknown = 0;
    static constexpr int CmpConsentNotRequired = 1;
    static constexpr int CmpConsentRequired = 2;
    static constexpr int CmpConsentObtained = 3;

    static constexpr std::string_view GdprConsentKey = "cons";
    static constexpr std::string_view AttAnsweredKey = "consatt";
    static constexpr std::string_view CmpAnsweredKey = "conscmp";
    static constexpr std::string_view VersionKey = "consver";
    static constexpr std::string_view TermsPrivacyVersionKey = "constpver";
    // How long a consent-form answer counts.
    static constexpr int CmpAnswerValidDays = 30;

    UserConsentContext(platform::ISettingsStore& store, const Dravik::AppInfo::IDateTimeProvider& clock,
                       std::string version);

    int CmpConsentStatus = CmpConsentUnknown;
    bool CmpInitializationError = false;

    [[nodiscard]] bool IsAttShownThisTime() const { return _isAttShownThisTime; }
    [[nodiscard]] bool IsGdprShownThisTime() const { return _isGdprShownThisTime; }
    [[nodiscard]] bool IsCmpShownThisTime() const { return _isCmpShownThisTime; }
    void SetAttShownThisTime() { _isAttShownThisTime = true; }
    void SetGdprShownThisTime() { _isGdprShownThisTime = true; }
    void SetCmpShownThisTime() { _isCmpShownThisTime = true; }

    // GDPR accepted; setting false deletes the key.
    [[nodiscard]] bool GdprConsent() const;
    void SetGdprConsent(bool accepted);
    [[nodiscard]] bool GdprEverAnswered() const;

    [[nodiscard]] bool AttEverAnswered() const;
    void SetAttAnswered();

    // The consent form was answered less than 30 days ago (an unreadable date counts as never).
    [[nodiscard]] bool CmpEverShown() const;
    // Stamps the answer with the current UTC time ("MM/dd/yyyy HH:mm:ss").
    void SetCmpAnswered();
    void ResetCmpAnswered();

    void SaveVersionOfKelvoAsCurrent();
    [[nodiscard]] const std::string& Version() const { return _version; }
    void SaveTermsPrivacyVersion(std::string_view version);
    // False when no version was saved; otherwise whether it equals version.
    [[nodiscard]] bool IsTermsPrivacyVersionMatch(std::string_view version) const;

private:
    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    std::string _version;
    bool _isAttShownThisTime = false;
    bool _isGdprShownThisTime = false;
    bool _isCmpShownThisTime = false;
};

}  // namespace Kelvo
