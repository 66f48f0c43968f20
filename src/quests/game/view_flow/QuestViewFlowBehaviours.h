// GO actions that drive the UI flow, always executable: the shell's back-button action, a signal on
// a named stream, and a button's press as the flow graphs hear it (the signal of the button's id).
#pragma once

#include <memory>
#include <string>

#include "platform/di/Inject.h"
#include "quests/library/model/BaseQuestClickData.h"
#include "quests/library/systems/BaseQuestModuleInstaller.h"
#include "quests/library/targets/BaseQuestClickBehaviour.h"

namespace platform {
// Forward declarations are enough here because this header only stores and passes references; the
// source file, which calls these objects, includes the full types.
class SignalService;
}
namespace brevok::Menu {
class BackButtonWrapper;
}

namespace Dravik::Quests::ViewFlow {

// A UI signal stream's or button's id.
struct UiSignalId {
    // Brace initialisation fills Category first: {"Quests", "Open"} gives the category "Quests"
    // and the name "Open".
    std::string Category;
    std::string Name;
};

// Has no fields, because the action needs no parameters; the type alone ties a config entry to the
// back-button behaviour through that behaviour's template argument.
class QuestViewFlowBackButtonClickDataData final : public BaseQuestClickData {
public:
    [[nodiscard]] std::string GetName() const override { return "Back Button Click"; }
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        // Copying as the concrete type keeps the entry's real type behind the base pointer, so a
        // clone still matches the same behaviour.
        return std::make_shared<QuestViewFlowBackButtonClickDataData>(*this);
    }
};

class QuestViewFlowEventDispatcherData final : public BaseQuestClickData {
public:
    // Taken by value and moved, so a temporary id is stored without copying its strings.
    explicit QuestViewFlowEventDispatcherData(UiSignalId streamId) : _streamId(std::move(streamId)) {}
    [[nodiscard]] const UiSignalId& StreamId() const { return _streamId; }
    [[nodiscard]] std::string GetName() const override { return "Event Dispatcher"; }
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        // The clone gets its own copies of both id strings and does not depend on the original
        // staying alive.
        return std::make_shared<QuestViewFlowEventDispatcherData>(*this);
    }

private:
    UiSignalId _streamId;
};

// Same shape as the event dispatcher's data, yet a separate type, since each behaviour is tied to
// its data by type; merging the two would leave two behaviours for one data type.
class QuestViewFlowUiButtonClickData final : public BaseQuestClickData {
public:
    explicit QuestViewFlowUiButtonClickData(UiSignalId buttonId) : _buttonId(std::move(buttonId)) {}
    [[nodiscard]] const UiSignalId& ButtonId() const { return _buttonId; }
    [[nodiscard]] std::string GetName() const override { return "UI Button"; }
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        return std::make_shared<QuestViewFlowUiButtonClickData>(*this);
    }

private:
    UiSignalId _buttonId;
};

// The Inject alias lists the constructor's parameter types, so a change to the one needs the same
// change to the other.
class QuestViewFlowBackButtonClickBehaviour final
    : public BaseQuestClickBehaviour<QuestViewFlowBackButtonClickDataData> {
public:
    using Interfaces = platform::di::Interfaces<IQuestClickExecute>;
    using Inject = platform::di::Inject<brevok::Menu::BackButtonWrapper&>;
    explicit QuestViewFlowBackButtonClickBehaviour(brevok::Menu::BackButtonWrapper& backButton)
        : _backButton(backButton) {}

    void Execute(const QuestViewFlowBackButtonClickDataData& data) override;
    // Consults neither the data nor the wrapper, so true says nothing about how the menu will
    // react.
    [[nodiscard]] bool CanExecute(const QuestViewFlowBackButtonClickDataData& /*data*/) const override {
        return true;
    }

private:
    // Borrowed, not owned: the wrapper must outlive this behaviour.
    brevok::Menu::BackButtonWrapper& _backButton;
};

class QuestViewFlowEventDispatcherBehaviour final
    : public BaseQuestClickBehaviour<QuestViewFlowEventDispatcherData> {
public:
    using Interfaces = platform::di::Interfaces<IQuestClickExecute>;
    using Inject = platform::di::Inject<platform::SignalService&>;
    explicit QuestViewFlowEventDispatcherBehaviour(platform::SignalService& signals) : _signals(signals) {}

    void Execute(const QuestViewFlowEventDispatcherData& data) override;
    [[nodiscard]] bool CanExecute(const QuestViewFlowEventDispatcherData& /*data*/) const override {
        return true;
    }

private:
    platform::SignalService& _signals;
};

// Touches no button object; it works from the id alone, so the button need not be on screen for
// the signal to be raised.
class QuestViewFlowUiButtonClickBehaviour final
    : public BaseQuestClickBehaviour<QuestViewFlowUiButtonClickData> {
public:
    using Interfaces = platform::di::Interfaces<IQuestClickExecute>;
    using Inject = platform::di::Inject<platform::SignalService&>;
    explicit QuestViewFlowUiButtonClickBehaviour(platform::SignalService& signals) : _signals(signals) {}

    void Execute(const QuestViewFlowUiButtonClickData& data) override;
    [[nodiscard]] bool CanExecute(const QuestViewFlowUiButtonClickData& /*data*/) const override {
        return true;
    }

private:
    // Borrowed, not owned: the service must outlive this behaviour.
    platform::SignalService& _signals;
};

// Binds the back-button, the UI-button and the event-dispatcher behaviours, in that order.
class QuestViewFlowModuleInstaller final : public BaseQuestModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Quests::ViewFlow
