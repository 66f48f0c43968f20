// The fold-out header: its label shows the arrow of its state before the title, and a click flips
// the state and the arrow.
#include "platform/devpanel/GUIFoldout.h"

#include <gtest/gtest.h>

#include "support/RecordingDevToolGui.h"

namespace platform {
namespace {

TEST(GUIFoldoutTest, TheLabelShowsTheStatesArrowAndAClickFlipsBoth) {
    struct Case {
        bool state;
        const char* label;
        const char* clickedLabel;
    };
    const Case cases[] = {
        {true, "\u25BC Rewards", "\u25B6 Rewards"},
        {false, "\u25B6 Rewards", "\u25BC Rewards"},
    };
    for (const Case& c : cases) {
        GUIFoldout foldout(c.state, "Rewards");
        testing_support::RecordingDevToolGui gui;
        EXPECT_EQ(foldout.Label(), c.label);

        EXPECT_EQ(foldout.Draw(gui), c.state) << "no click keeps the state";
        gui.clicks.insert(c.label);
        const bool after = foldout.Draw(gui);

        EXPECT_EQ(after, !c.state);
        EXPECT_EQ(foldout.State(), !c.state);
        EXPECT_EQ(foldout.Label(), c.clickedLabel);
        EXPECT_TRUE(gui.Drew(std::string("button:") + c.label)) << "drawn as a button with the label";
    }
}

}  // namespace
}  // namespace platform
