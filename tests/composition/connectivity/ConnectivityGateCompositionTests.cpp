// The connectivity gate as a template authors it, in the composed game: instantiating it injects
// the game's connectivity check and ads controller, and its panels follow the status from then on.
#include <gtest/gtest.h>

#include "app/connectivity/InternetCheckHandler.h"
#include "composition/AppComposition.h"
#include "composition/support/HeadlessComposedApp.h"
#include "platform/assets/Assets.h"
#include "platform/connectivity/Connectivity.h"
#include "platform/di/Container.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"

namespace project {
namespace {

// Builds a small gate object from JSON inside the composed game and flips the connectivity check
// to see which of its two child panels is active. The template names the children that its
// component switches, and the container supplies the component's dependencies while the object is
// instantiated. The test forces the check offline first, so that the gate starts in that state,
// and then releases it.
constexpr const char* GateTemplate = R"({
  "name": "gate",
  "components": [{"type": "InternetCheckHandler", "fields": {
      "_onlinePanels": ["play"], "_offlinePanels": ["no_internet"], "_isIgnoreAdvertisementStatus": false}}],
  "children": [{"name": "play"}, {"name": "no_internet"}]
})";

TEST(ConnectivityGateCompositionTest, ATemplatedGateWatchesTheGamesConnectivityCheck) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    auto& check = container.Resolve<platform::ConnectivityCheck>();
    // Set before the gate exists, so the first pair of checks covers the state the gate picks up
    // on creation and not a change it was told about.
    check.SetForcedOffline(true);

    const auto source = platform::Template::Parse(GateTemplate, "gate");
    ASSERT_NE(source, nullptr);
    // The callback injects the container's services into the components as the object is built.
    // Without it the gate would have no link to the check resolved above.
    platform::GameObject* gate = platform::Templates(game.App().Registry())
                                     .Instantiate(*source, game.App().Scenes().PersistentScene(), nullptr,
                                                  [&](platform::Component& component) {
                                                      game.App().Injectors().Inject(component, container);
                                                  });
    ASSERT_NE(gate, nullptr);
    platform::GameObject& play = *gate->Find("play");
    platform::GameObject& offline = *gate->Find("no_internet");
    EXPECT_FALSE(play.ActiveSelf());
    EXPECT_TRUE(offline.ActiveSelf());

    // No frame is stepped between this call and the checks below, so the panels have to switch
    // within the call itself.
    check.SetForcedOffline(false);

    EXPECT_TRUE(gate->GetComponent<Connectivity::InternetCheckHandler>()->IsAvailable());
    EXPECT_TRUE(play.ActiveSelf());
    EXPECT_FALSE(offline.ActiveSelf());
}

}  // namespace
}  // namespace project
