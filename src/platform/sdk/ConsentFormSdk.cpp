/*
 * Plays through a consent flow: update the status, load a form, show it and store the answer.
 * Results go out through After, which schedules them, and Poll runs the due ones in the Update
 * phase. _onFormClosed doubles as the mark of a form on screen: ShowConsentForm sets it,
 * IsFormShown tests it and FinishForm empties it. Showing needs a loaded form and uses it up, so
 * each further show needs another load; the privacy-options call marks the form as loaded itself.
 */
#include "platform/sdk/ConsentFormSdk.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

constexpr int OverlaySortOrder = 1000;

}  // namespace

ConsentFormSdk::ConsentFormSdk(FrameLoop& loop, ISettingsStore& store, UiSystem* ui, Scene* scene,
                               ConsentFormSdkOptions options)
    : SdkStandIn(loop, "consent_form", FileName, options.standIn),
      _store(store),
      _ui(ui),
      _scene(scene),
      _options(std::move(options)) {
    // Answers given in an earlier run stay with the device, as the real SDK keeps them.
    if (_store.HasKey(PurposeConsentsKey)) {
        _status = ConsentStatus::Obtained;
    }
    Start();
    // Runs the calls that After schedules. The callback captures this, so its id is kept for the
    // destructor to remove.
    _poll = Loop().Add(FramePhase::Update, [this] { Poll(); });
}

ConsentFormSdk::~ConsentFormSdk() {
    // Removed first, so that the loop can't call into a destroyed object. A form still open loses
    // its overlay here, but its done callback is not called.
    Loop().Remove(_poll);
    CloseOverlay();
}

ConsentFormSdk::PrivacyOptionsRequirementStatus ConsentFormSdk::GetPrivacyOptionsRequirementStatus() const {
    // Apart from Unknown, the result follows the formRequired option and not the status: Required
    // and Obtained both give Required, so a player who has answered still has a way back to the
    // form.
    if (_status == ConsentStatus::Unknown) {
        return PrivacyOptionsRequirementStatus::Unknown;
    }
    return _options.formRequired ? PrivacyOptionsRequirementStatus::Required
                                 : PrivacyOptionsRequirementStatus::NotRequired;
}

void ConsentFormSdk::RequestConsentInfoUpdate(Completed done) {
    // Acts out a lost request: the attempt is journalled and done is dropped uncalled, so a caller
    // that waits for it needs a timeout of its own.
    if (_options.neverAnswerUpdate) {
        Journal("consent_info_update", "no answer");
        return;
    }
    // Options and store are read when the answer falls due, so a switch changed during the delay
    // still affects it. failUpdate comes first and leaves the status as it was.
    After([this, done = std::move(done)] {
        std::string error;
        if (_options.failUpdate) {
            error = "consent information could not be updated (network)";
        } else if (_options.answerUnknown) {
            _status = ConsentStatus::Unknown;
        } else if (!_options.formRequired) {
            _status = ConsentStatus::NotRequired;
        } else {
            // The stored answer decides: Obtained while the purposes key exists, Required once
            // Reset has deleted it.
            _status = _store.HasKey(PurposeConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        // A success is journalled as the number of the status, for example "3" for Obtained, and a
        // failure as its error text.
        Journal("consent_info_update", error.empty() ? std::to_string(static_cast<int>(_status)) : error);
        done(error);
    });
}

void ConsentFormSdk::LoadConsentForm(Completed done) {
    After(
        [this, done = std::move(done)] {
            // Loading needs a known status, so an update must have been answered first unless the
            // constructor found stored answers.
            std::string error;
            if (_options.failLoad) {
                error = "the consent form could not be loaded";
            } else if (_status == ConsentStatus::Unknown) {
                error = "consent information is not up to date";
            } else {
                _formLoaded = true;
            }
            Journal("form_load", error.empty() ? "loaded" : error);
            done(error);
        },
        _options.loadDelaySeconds);
}

void ConsentFormSdk::ShowConsentForm(Completed done) {
    // Refusals are answered through After as well, not directly. The first reason that fits wins:
    // no loaded form, then a form already showing, then the failShow switch.
    if (!_formLoaded || _options.failShow || IsFormShown()) {
        const std::string error = !_formLoaded    ? "no form is loaded"
                                  : IsFormShown() ? "a form is already shown"
                                                  : "the consent form could not be shown";
        After([this, done = std::move(done), error] {
            Journal("form_show", error);
            done(error);
        });
        return;
    }
    _formLoaded = false;
    // Must be set before OpenOverlay, because a template that can't be made calls FinishForm at
    // once, which takes the callback from here. done must not be empty, since IsFormShown tests
    // whether this holds a callable.
    _onFormClosed = std::move(done);
    Journal("form_show", "shown");
    OpenOverlay();
}

void ConsentFormSdk::ShowPrivacyOptionsForm(Completed done) {
    // Bypasses LoadConsentForm and its checks, so this works with an Unknown status or failLoad
    // set; failShow and a form already on screen still refuse it.
    _formLoaded = true;
    ShowConsentForm(std::move(done));
}

void ConsentFormSdk::Reset() {
    _store.DeleteKey(PurposeConsentsKey);
    _store.DeleteKey(GdprAppliesKey);
    _store.Save();
    _status = ConsentStatus::Unknown;
    Journal("reset", "");
}

bool ConsentFormSdk::AnswerShownForm(bool acceptAll) {
    if (!IsFormShown()) {
        return false;
    }
    // One character per purpose: with a PurposeCount of 10, accepting stores "1111111111" and
    // rejecting "0000000000". Either one creates the key, so a rejection also counts as Obtained
    // in the next run.
    _store.SetString(PurposeConsentsKey, std::string(PurposeCount, acceptAll ? '1' : '0'));
    _store.SetInt(GdprAppliesKey, 1);
    _store.Save();
    _status = ConsentStatus::Obtained;
    Journal("form_answer", acceptAll ? "accept_all" : "reject_all");
    FinishForm({});
    return true;
}

bool ConsentFormSdk::DismissShownForm() {
    if (!IsFormShown()) {
        return false;
    }
    Journal("form_answer", "dismissed");
    // Nothing is stored, and done still gets an empty error: closing without an answer is not
    // reported as a failure.
    FinishForm({});
    return true;
}

void ConsentFormSdk::FinishForm(const std::string& error) {
    CloseOverlay();
    // Taken out before it is scheduled, so IsFormShown is already false when done runs and done
    // may show another form. The explicit reset is needed because a moved-from std::function isn't
    // guaranteed to be empty.
    Completed done = std::move(_onFormClosed);
    _onFormClosed = nullptr;
    After([done = std::move(done), error] { done(error); });
}

void ConsentFormSdk::After(std::function<void()> run, double delaySeconds) {
    // Any negative delay means the default: LoadConsentForm passes loadDelaySeconds straight on,
    // so its -1.0 becomes answerDelaySeconds, 0.1 unless set otherwise.
    const double delay = delaySeconds < 0.0 ? _options.answerDelaySeconds : delaySeconds;
    Schedule(delay, std::move(run));
}

void ConsentFormSdk::Poll() {
    RunDueCalls();
}

void ConsentFormSdk::Journal(std::string_view type, std::string_view result) {
    if (detail::JsonLineWriter* line = BeginCall(type)) {
        line->Key("result");
        line->String(result);
        EndCall();
    }
}

void ConsentFormSdk::OpenOverlay() {
    if (_ui == nullptr || _scene == nullptr) {
        return;
    }
    Canvas& canvas = _ui->CreateCanvas(*_scene, std::string(CanvasName), OverlaySortOrder);
    _overlay = Ref<GameObject>(canvas.GetGameObject());
    GameObject* form = _ui->Instantiate(TemplateKey, canvas.GetGameObject());
    if (form == nullptr) {
        Log::Error("ConsentFormSdk", "OpenOverlay", "the consent form template could not be made");
        // Removes the bare canvas and passes the error to done. Without this IsFormShown would
        // stay true with no button on screen to end it.
        FinishForm("the consent form could not be shown");
        return;
    }
    if (auto* accept = FindPart<Button>(*form, "panel/accept_all")) {
        accept->Clicked.Subscribe([this] { AnswerShownForm(true); });
    }
    if (auto* reject = FindPart<Button>(*form, "panel/reject_all")) {
        reject->Clicked.Subscribe([this] { AnswerShownForm(false); });
    }
}

void ConsentFormSdk::CloseOverlay() {
    if (GameObject* overlay = _overlay.Get()) {
        // Destroyed at the end of the frame, after the click that closed it has been handled.
        Destroy(*overlay);
    }
    // Cleared at once, so another CloseOverlay before the end of the frame finds nothing to
    // destroy a second time.
    _overlay = Ref<GameObject>();
}

}  // namespace platform
