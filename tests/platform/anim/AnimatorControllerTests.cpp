/*
 * Turns animator descriptions, given as JSON text or built in code, into controllers and checks
 * the compiled clips, states and transitions as well as the warnings given on the way. Loading
 * does not stop at bad content: it warns with the source name, drops or repairs the faulty part
 * and still returns a controller that an Animator can run. Warnings are seen through a LogCapture,
 * which has to exist before the parse it watches. The example from the format document is both the
 * sample of good input and the fixture for reading keys.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/anim/Anim.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"
#include <BrevokSourceDir.h>

namespace platform {
namespace {

// The example of docs/formats/animator.md, so the document cannot drift from what loads.
std::string DocumentedExample() {
    // The macro must be a string literal, since it is joined to the path at compile time. The file
    // is then found whatever the working directory is.
    std::ifstream file(BREVOK_SOURCE_DIR "/docs/formats/animator.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string doc = text.str();
    const std::string open = "```json\n";
    const std::size_t begin = doc.find(open);
    // When the opening fence is missing, begin is npos and adding the 8 characters of the fence
    // wraps round to 7. The search is still well defined, and the check below then turns the
    // result down. A file that cannot be opened takes the same way out, because its text is empty.
    const std::size_t end = doc.find("```", begin + open.size());
    if (begin == std::string::npos || end == std::string::npos) {
        return {};
    }
    // Leaves out both fences. Only the first JSON block of the document is used, so the full
    // example has to come first there.
    return doc.substr(begin + open.size(), end - begin - open.size());
}

using testing_support::LogCapture;

TEST(AnimatorControllerTest, TheDocumentedExampleLoadsCleanlyAndPlays) {
    LogCapture log;
    const std::string example = DocumentedExample();
    // Stops here when the document or its block is not found, so that the failure does not show up
    // as a parse error.
    ASSERT_FALSE(example.empty());
    auto controller = AnimatorController::Parse(example, "animator.md");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    ASSERT_EQ(controller->States().size(), 3u);
    // Properties are listed by first use, and the key test relies on the same order when it takes
    // track 0 as scale and track 1 as alpha.
    EXPECT_EQ(controller->Properties(), (std::vector<std::string>{"scale", "alpha"}));
    EXPECT_FLOAT_EQ(controller->Clips()[1].length, 0.3f);

    Animator animator(controller);
    float scale = 0.0f;
    float alpha = 0.0f;
    std::vector<std::string> events;
    animator.BindProperty("scale", [&](float v) { scale = v; });
    animator.BindProperty("alpha", [&](float v) { alpha = v; });
    // Declared after the animator and the list it fills, so it is destroyed first and the handler
    // is gone before either of them.
    SubscriptionBag bag;
    bag.Add(animator.AnimationEvent, [&](std::string_view name) { events.emplace_back(name); });

    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(scale, 1.1f);
    animator.SetTrigger(Animator::Hash("Show"));
    animator.Update(0.1f);  // Pop plays at 1.5x: 0.15 s in
    EXPECT_TRUE(animator.IsInState("Pop"));
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    animator.Update(0.2f);  // reaches 0.3 at 0.1 s, the rest goes to Idle
    EXPECT_TRUE(animator.IsInState("Idle"));
    // The list spans all the updates so far, so it checks the order and also that neither event
    // fired twice.
    EXPECT_EQ(events, (std::vector<std::string>{"beat", "completed"}));
    animator.SetBool(Animator::Hash("Open"), true);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.IsInState("Opened"));
}

TEST(AnimatorControllerTest, KeysReadTheirEaseInterpolationAndTangents) {
    LogCapture log;
    auto controller = AnimatorController::Parse(DocumentedExample(), "animator.md");
    // The sizes are asserted before anything is indexed, so a shorter example fails cleanly.
    ASSERT_EQ(controller->Clips().size(), 2u);
    const auto& alpha = controller->Clips()[1].tracks[1].curve.Keys();
    ASSERT_EQ(alpha.size(), 3u);
    // The three alpha keys each use a different interpolation. An ease is checked only on keys
    // that are eased, here and for the second scale key at the end.
    EXPECT_EQ(alpha[0].interpolation, KeyInterpolation::Eased);
    EXPECT_EQ(alpha[0].ease, Ease::Linear);
    EXPECT_EQ(alpha[1].interpolation, KeyInterpolation::Smooth);
    EXPECT_EQ(alpha[2].interpolation, KeyInterpolation::Step);
    EXPECT_EQ(controller->Clips()[1].tracks[0].curve.Keys()[1].ease, Ease::OutBack);
}

TEST(AnimatorControllerTest, BadContentIsReportedWithItsPathAndRepaired) {
    // The brackets balance, so depth is the only fault. The root object is one level itself, which
    // puts the innermost array at MaxDepth + 1. The string must outlive the table below, which
    // keeps only a pointer to its characters.
    const std::string tooDeep = R"({"states": [{"name": "A"}], "notes": )" + std::string(Json::MaxDepth, '[') +
                                std::string(Json::MaxDepth, ']') + "}";
    struct BadCase {
        const char* name;
        const char* json;
        const char* message;
    };
    // Each message is a part of the expected warning, not the whole of it. Where the fault lies in
    // one value, the path leads to it from root with indexes counted from zero, so keys[0].ease is
    // the ease of the first key.
    const std::vector<BadCase> cases{
        {"unknown key", R"({"states": [{"name": "A", "colour": 3}]})",
         "root.states[0]: unknown key 'colour'"},
        {"wrong type", R"({"states": [{"name": "A", "speed": "fast"}]})",
         "root.states[0].speed: expected a number"},
        {"unknown ease",
         R"({"clips": [{"name": "c", "tracks": [{"property": "p", "keys": [{"time": 1, "value": 1, "ease": "Wobbly"}]}]}]})",
         "root.clips[0].tracks[0].keys[0].ease: unknown ease 'Wobbly'"},
        {"unknown type", R"({"parameters": [{"name": "P", "type": "int"}]})", "unknown type 'int'"},
        {"unknown clip", R"({"states": [{"name": "A", "clip": "nothing"}]})", "unknown clip 'nothing'"},
        {"unknown state",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "'A' -> 'B' names an unknown state"},
        {"unknown parameter",
         R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go"}]}]})",
         "unknown parameter 'Go'"},
        {"duplicate state", R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "state 'A' is unnamed, reserved or defined twice"},
        {"no condition",
         R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
         "neither a condition nor an exit time"},
        {"late event", R"({"clips": [{"name": "c", "length": 1, "events": [{"time": 2, "name": "e"}]}]})",
         "event 'e' lies outside the clip"},
        {"unknown default", R"({"states": [{"name": "A"}], "defaultState": "Z"})",
         "unknown default state 'Z'"},
        {"not json", R"({"states": [)", "not valid JSON"},
        {"nested too deeply", tooDeep.c_str(), "not valid JSON"},
        {"not an object", R"([1, 2])", "root: expected an object"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row, so a warning from an earlier one cannot satisfy the check.
        LogCapture log;
        auto controller = AnimatorController::Parse(c.json, "bad.json");
        EXPECT_TRUE(log.AnyWarningContains(c.message))
            << (log.Warnings().empty() ? "no message" : log.Warnings().front());
        // The name passed to Parse has to appear in a warning too, or a reader could not tell
        // which asset is at fault.
        EXPECT_TRUE(log.AnyWarningContains("bad.json"));
        // Whatever was wrong, the result is usable.
        Animator animator(controller);
        animator.Update(0.5f);
    }
}

TEST(AnimatorControllerTest, RepairsKeepWhatIsSound) {
    LogCapture log;
    // Several faults in one document, to show that one repair does not spoil another. The second A
    // is dropped and B stays, so two states remain. The transition to Nowhere is dropped, and the
    // one from A to B is kept although it has neither a condition nor an exit time.
    auto controller = AnimatorController::Parse(R"({
        "parameters": [{"name": "Go"}],
        "clips": [{"name": "c", "length": 1, "events": [{"time": 2, "name": "late"}, {"time": 0.5, "name": "mid"}]}],
        "states": [{"name": "A", "clip": "c", "speed": -2}, {"name": "A"}, {"name": "B", "clip": "missing"}],
        "transitions": [{"from": "A", "to": "B"}, {"from": "A", "to": "Nowhere", "conditions": [{"parameter": "Go"}]}],
        "defaultState": "Z"
    })",
                                                "repair.json");
    ASSERT_EQ(controller->States().size(), 2u);
    // The named default does not exist, so the first state takes its place.
    EXPECT_EQ(controller->DefaultState(), 0);
    // A negative speed becomes 0, which holds the state still instead of playing it backwards.
    EXPECT_FLOAT_EQ(controller->States()[0].speed, 0.0f);
    // The state survives without its clip, and -1 marks that it has none.
    EXPECT_EQ(controller->States()[1].clip, -1);
    const auto& events = controller->Clips()[0].events;
    ASSERT_EQ(events.size(), 2u);
    // The late event was listed first. Its time of 2 is pulled back to the clip's length of 1, and
    // the events are in time order afterwards, so the one at 0.5 now leads.
    EXPECT_EQ(events[0].name, "mid");
    EXPECT_FLOAT_EQ(events[1].time, 1.0f);
    ASSERT_EQ(controller->Transitions().size(), 1u);
    // Without a condition or an exit time the transition could not be told when to fire, so it
    // gets an exit time of 1, the end of the state.
    EXPECT_TRUE(controller->Transitions()[0].hasExitTime);
    EXPECT_FLOAT_EQ(controller->Transitions()[0].exitTime, 1.0f);
}

TEST(AnimatorControllerTest, ClipLengthDefaultsToTheLatestKeyOrEvent) {
    AnimatorDefinition definition;
    AnimationClip clip;
    clip.name = "c";
    // The tween's last key is at 0.75 s, and no length is set on the clip. With the event at 1.25
    // s the first clip becomes 1.25 s long.
    clip.tracks.push_back({"p", Curve::Tween(0.0f, 1.0f, 0.75f)});
    clip.events.push_back({1.25f, "e"});
    definition.clips.push_back(clip);
    // The same object is reused for the second clip. The list holds a copy of the first, so
    // clearing the events here leaves that one alone. Only the key at 0.75 s is left to set the
    // length.
    clip.name = "d";
    clip.events.clear();
    definition.clips.push_back(clip);
    auto controller = AnimatorController::Compile(definition, "code");
    EXPECT_FLOAT_EQ(controller->Clips()[0].length, 1.25f);
    EXPECT_FLOAT_EQ(controller->Clips()[1].length, 0.75f);
    // Both clips animate the same property, which gets one index. A name that is not found gives
    // -1.
    EXPECT_EQ(controller->FindProperty("p"), 0);
    EXPECT_EQ(controller->FindState("x"), -1);
}

}  // namespace
}  // namespace platform
