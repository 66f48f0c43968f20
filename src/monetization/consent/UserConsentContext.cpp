/*
 * Keeps the consent answers in the settings store, so they outlast the run, while the status
 * fields stay in memory. Yes-or-no answers are stored as an integer or as the mere presence of a
 * key. The consent form's answer is stored as a UTC time text that CmpEverShown parses back to
 * judge its age.
 */
#include "monetization/consent/UserConsentContext.h"

#include <cstdio>

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"

namespace Kelvo {
namespace {

// The invariant culture's general date-time text, month first.
bool TryParseInvariant(const std::string& text, app::DateTime& out) {
    int month = 0;
    int day = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    char tail = 0;
    // Exactly six conversions are required. A missing field gives fewer, and any trailing
    // character, such as the blank before "PM", fills tail and gives seven, so both are rejected.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second,
                    &tail) != 6) {
        return false;
    }
    return app::DateTime::TryCreate(year, month, day, hour, minute, second, 0, app::DateTimeKind::Utc, out);
}

}  // namespace

UserConsentContext::UserConsentContext(platform::ISettingsStore& store,
                                       const Dravik::AppInfo::IDateTimeProvider& clock, std::string version)
    : _store(store), _clock(clock), _version(std::move(version)) {}

bool UserConsentContext::GdprConsent() const {
    return _store.GetInt(GdprConsentKey, 0) > 0;
}

void UserConsentContext::SetGdprConsent(bool accepted) {
    if (accepted) {
        _store.SetInt(GdprConsentKey, 1);
    } else {
        // GdprEverAnswered tests only for this key, so after a refusal it returns false, just as
        // if the question had never been asked.
        _store.DeleteKey(GdprConsentKey);
    }
    _store.Save();
}

bool UserConsentContext::GdprEverAnswered() const {
    return _store.HasKey(GdprConsentKey);
}

bool UserConsentContext::AttEverAnswered() const {
    return _store.HasKey(AttAnsweredKey);
}

void UserConsentContext::SetAttAnswered() {
    _store.SetInt(AttAnsweredKey, 1);
    _store.Save();
}

bool UserConsentContext::CmpEverShown() const {
    const std::string text = _store.GetString(CmpAnsweredKey, "");
    if (text.empty()) {
        return false;
    }
    app::DateTime answered;
    if (!TryParseInvariant(text, answered)) {
        ConsentLog::LogWarning(
            fmt::format("Unreadable consent form answer date '{}', counted as never answered.", text));
        return false;
    }
    const std::int64_t elapsed = _clock.Now().ToUniversalTime().Ticks() - answered.Ticks();
    // The limit is exclusive: 29 days and 23 hours still count, exactly 30 days do not. A stamp
    // later than the current time gives a negative difference and counts as answered.
    return elapsed < static_cast<std::int64_t>(CmpAnswerValidDays) * app::DateTime::TicksPerDay;
}

void UserConsentContext::SetCmpAnswered() {
    const app::DateTime now = _clock.Now().ToUniversalTime();
    // The field order and separators must match TryParseInvariant, or CmpEverShown would treat
    // each new answer as unreadable.
    _store.SetString(CmpAnsweredKey,
                     fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", now.Month(), now.Day(), now.Year(),
                                 now.Hour(), now.Minute(), now.Second()));
    _store.Save();
}

void UserConsentContext::ResetCmpAnswered() {
    _store.DeleteKey(CmpAnsweredKey);
    _store.Save();
}

void UserConsentContext::SaveVersionOfKelvoAsCurrent() {
    _store.SetString(VersionKey, _version);
    _store.Save();
    ConsentLog::Log(fmt::format("Save current version of Kelvo: {}!", _version));
}

void UserConsentContext::SaveTermsPrivacyVersion(std::string_view version) {
    _store.SetString(TermsPrivacyVersionKey, version);
    _store.Save();
}

bool UserConsentContext::IsTermsPrivacyVersionMatch(std::string_view version) const {
    const std::string saved = _store.GetString(TermsPrivacyVersionKey, "");
    // The empty check keeps a missing key from matching when the version asked for is itself
    // empty.
    return !saved.empty() && saved == version;
}

}  // namespace Kelvo
