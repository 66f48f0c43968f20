/*
 * Checks that the two view flow behaviours turn their data into signals on the matching stream.
 * Listeners on two streams write to one list, so its final content shows both which signals were
 * raised and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/ui/SignalService.h"
#include "quests/game/view_flow/QuestViewFlowBehaviours.h"

namespace {

namespace ViewFlow = Dravik::Quests::ViewFlow;

TEST(QuestViewFlowBehavioursTest, TheDispatcherAndTheButtonRaiseTheirSignalsAndAreAlwaysExecutable) {
    platform::Clock clock;
    platform::SignalService signals(clock);
    std::vector<std::string> raised;
    signals.Stream("Menu", "OpenShop").Raised.Subscribe([&] { raised.push_back("Menu/OpenShop"); });
    signals.Stream("UI", "GoToMenu").Raised.Subscribe([&] { raised.push_back("UI/GoToMenu"); });
    ViewFlow::QuestViewFlowUiButtonClickBehaviour button(signals);
    ViewFlow::QuestViewFlowEventDispatcherBehaviour dispatcher(signals);
    const ViewFlow::QuestViewFlowUiButtonClickData buttonData({"Menu", "OpenShop"});
    const ViewFlow::QuestViewFlowEventDispatcherData streamData({"UI", "GoToMenu"});

    EXPECT_TRUE(button.CanExecute(buttonData));
    EXPECT_TRUE(dispatcher.CanExecute(streamData));
    // The button refuses data of the dispatcher's type and raises nothing: the final list holds
    // "UI/GoToMenu" once, from the dispatcher's own call.
    EXPECT_FALSE(button.TryExecute(streamData));
    EXPECT_TRUE(button.TryExecute(buttonData));
    EXPECT_TRUE(dispatcher.TryExecute(streamData));

    EXPECT_EQ(raised, (std::vector<std::string>{"Menu/OpenShop", "UI/GoToMenu"}));
}

}  // namespace
