/*
 * Builds live scene objects from JSON templates and checks both the resulting components and the
 * warnings logged on the way. Text is parsed into a shared, constant template, which is then
 * instantiated into the fixture's scene with a registry that ties type and field names to members.
 * Nested templates are looked up by key in a map, so a test fills that map before it instantiates
 * anything that refers to the key. Mistakes in the data are observed through a log capture created
 * ahead of the calls it listens to.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

using testing_support::LogCapture;
using Journal = std::vector<std::string>;

// The values have a gap, so the JSON number 2 has to arrive as the enum's value. Read as a
// position in the list, 2 would match nothing.
enum class Mood { Calm = 0, Angry = 2 };

// Carries one member for each kind of value the tests write from JSON: numbers, text, vectors,
// colours, an enum, arrays and references. The defaults are part of the checks, because a refused
// field has to leave its member as it was, such as count at 0.
class Widget : public Component {
public:
    int count = 0;
    // Narrow on purpose for the range check: 300 fits an int but not this type, whose largest
    // value is 127.
    std::int8_t small = 0;
    float speed = 0.0f;
    double precise = 0.0;
    bool flag = false;
    std::string label;
    glm::vec2 offset{0.0f};
    glm::vec4 tint{1.0f};
    Color color;
    Mood mood = Mood::Calm;
    std::vector<int> numbers;
    std::vector<glm::vec2> points;
    // The references below are written in JSON as node paths. A GameObject pointer takes the node
    // itself, while Widget* and Ref<Widget> take the Widget found on that node.
    GameObject* target = nullptr;
    Widget* peer = nullptr;
    Ref<Widget> peerRef;
    std::vector<GameObject*> targets;

    // Not registered as a field, so JSON cannot set it; only an injector callback does.
    bool injected = false;
    bool injectedBeforeAwake = false;

protected:
    // Copies the flag at the moment Awake runs. An injection that came later would still set
    // injected but leave injectedBeforeAwake false, which is how the tests tell the order.
    void Awake() override { injectedBeforeAwake = injected; }
};

// Registered without fields, so finding one on an object shows just that the component was built.
class Plain : public Component {};

// Adds a registry, a template library and the Templates under test to the scene fixture. The
// constructor body runs after _templates has been built, so the types registered there become
// known to it only through the shared _registry.
class TemplatesTest : public scene_tests::SceneFixture {
protected:
    TemplatesTest() {
        _registry.Register<Widget>("Widget")
            .Field("count", &Widget::count)
            .Field("small", &Widget::small)
            .Field("speed", &Widget::speed)
            .Field("precise", &Widget::precise)
            .Field("flag", &Widget::flag)
            .Field("label", &Widget::label)
            .Field("offset", &Widget::offset)
            .Field("tint", &Widget::tint)
            .Field("color", &Widget::color)
            .Field("mood", &Widget::mood)
            .Field("numbers", &Widget::numbers)
            .Field("points", &Widget::points)
            .Field("target", &Widget::target)
            .Field("peer", &Widget::peer)
            .Field("peerRef", &Widget::peerRef)
            .Field("targets", &Widget::targets);
        _registry.Register<Plain>("Plain");
    }

    // The source name is what warnings start with, as in "test.json: root: ...". Tests with nested
    // templates pass a different name to see which text a warning blames.
    std::shared_ptr<const Template> Parse(std::string_view text, std::string source = "test.json") {
        return Template::Parse(text, std::move(source));
    }

    // Returns null when the text does not parse, without touching the scene. The local pointer to
    // the parsed template is dropped on return, so callers inspect objects that have to stand
    // without it.
    GameObject* Instantiate(std::string_view text, const Templates::Injector& inject = {}) {
        auto parsed = Parse(text);
        return parsed ? _templates.Instantiate(*parsed, _scene, nullptr, inject) : nullptr;
    }

    ComponentRegistry _registry;
    // The transparent comparator std::less<> lets find take the string_view key directly, with no
    // temporary std::string. Declared ahead of _templates, whose lookup reads it, and therefore
    // destroyed after it.
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> _library;
    // The lookup answers an unknown key with null, which Templates turns into an "unknown
    // template" warning. It reads the map at call time, so entries added inside a test are seen.
    Templates _templates{_registry, [this](std::string_view key) -> std::shared_ptr<const Template> {
                             auto found = _library.find(key);
                             return found != _library.end() ? found->second : nullptr;
                         }};
};

// One node sets a value of each plain kind; references have their own test. Note that "precise" is
// given the integer 3, so whole numbers must be accepted for floating-point fields.
TEST_F(TemplatesTest, SetsFieldsOfEveryKind) {
    GameObject* root = Instantiate(R"({
        "name": "root",
        "components": [{"type": "Widget", "fields": {
            "count": 7, "small": -5, "speed": 2.5, "precise": 3, "flag": true, "label": "hi",
            "offset": [1, -2], "tint": "#FF000080", "color": "#10203040", "mood": 2, "numbers": [1, 2, 3],
            "points": [[0, 1], [2, 3]]
        }}]
    })");
    ASSERT_NE(root, nullptr);
    const Widget& widget = *root->GetComponent<Widget>();
    EXPECT_EQ(widget.count, 7);
    EXPECT_EQ(widget.small, -5);
    EXPECT_FLOAT_EQ(widget.speed, 2.5f);
    EXPECT_DOUBLE_EQ(widget.precise, 3.0);
    EXPECT_TRUE(widget.flag);
    EXPECT_EQ(widget.label, "hi");
    EXPECT_EQ(widget.offset, glm::vec2(1, -2));
    EXPECT_FLOAT_EQ(widget.tint.r, 1.0f);
    EXPECT_FLOAT_EQ(widget.tint.g, 0.0f);
    // The last hex pair is alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the tolerance
    // in place of an exact match.
    EXPECT_NEAR(widget.tint.a, 128.0f / 255.0f, 1e-6f);
    // The same hex notation also fills a Color, with the bytes in red, green, blue, alpha order.
    EXPECT_EQ(widget.color, Color::Rgb(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(widget.mood, Mood::Angry);
    EXPECT_EQ(widget.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(widget.points, (std::vector<glm::vec2>{{0, 1}, {2, 3}}));
}

// A glm::vec4 colour can be written as hex text or as an array of components from 0 to 1. Both
// forms may leave out alpha, which then becomes 1.
TEST_F(TemplatesTest, ColoursAcceptHexAndComponentArrays) {
    struct Case {
        const char* json;
        glm::vec4 expected;
    };
    // In the first case 0x33 is 51, so red is 51 / 255 = 0.2, and the missing fourth pair gives
    // alpha 1. The last case has an explicit alpha of 0, which must not be taken for a missing
    // one.
    const Case cases[] = {
        {R"("#336699")", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}},
        {R"("#aabbccdd")", {0xaa / 255.0f, 0xbb / 255.0f, 0xcc / 255.0f, 0xdd / 255.0f}},
        {R"([0.5, 0.25, 1])", {0.5f, 0.25f, 1.0f, 1.0f}},
        {R"([0, 0, 0, 0])", {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The node has no "name" here, which is allowed. The text appended after the value closes
        // the fields object, the component, the array and the node.
        GameObject* root = Instantiate(
            std::string(R"({"components": [{"type": "Widget", "fields": {"tint": )") + c.json + "}}]}");
        const glm::vec4 tint = root->GetComponent<Widget>()->tint;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(tint[i], c.expected[i], 1e-6f) << c.json;
        }
    }
}

// Puts one faulty field beside a good one, three levels down the tree. The fault must be reported
// with its source and node path, and cost nothing but that field.
TEST_F(TemplatesTest, BadValuesAreReportedWithFileAndNodePathAndSkipped) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // The integer cases cover three separate faults: a fraction, a text holding a digit, and a
    // number beyond the member's range. 99999999999 exceeds the int limit of 2147483647. In
    // "numbers" the bad entry is "item 1" because items are counted from 0, and a colour component
    // of 2 is refused for lying above 1.
    const Case cases[] = {
        {R"("count": 2.5)", "field 'count': expected an integer"},
        {R"("count": "7")", "field 'count': expected an integer"},
        {R"("count": 99999999999)", "field 'count': integer out of range"},
        {R"("small": 300)", "field 'small': integer out of range"},
        {R"("speed": "fast")", "field 'speed': expected a number"},
        {R"("flag": 1)", "field 'flag': expected true or false"},
        {R"("label": 3)", "field 'label': expected a text"},
        {R"("offset": [1])", "field 'offset': expected [x, y]"},
        {R"("tint": "#12345")", "field 'tint': expected \"#RRGGBB\""},
        {R"("tint": [2, 0, 0])", "field 'tint': expected \"#RRGGBB\""},
        {R"("numbers": 4)", "field 'numbers': expected an array"},
        {R"("numbers": [1, "x"])", "field 'numbers': item 1: expected an integer"},
        {R"("target": 5)", "field 'target': expected a node path or null"},
        {R"("x": 1)", "unknown field 'x' in Widget"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps a warning from an earlier case from satisfying this
        // one.
        LogCapture log;
        GameObject* root =
            Instantiate(std::string(R"({"name": "root", "children": [{"name": "panel", "children": [
            {"name": "button", "components": [{"type": "Widget", "fields": {"precise": 1.5, )") +
                        c.fields + "}}]}]}]}");
        ASSERT_NE(root, nullptr) << c.fields;
        // The path in the warning begins with the root's own name, while Find below starts under
        // the root and so leaves it out. The failure text tests for an empty list first, since
        // front() on an empty vector is undefined.
        EXPECT_TRUE(log.AnyWarningContains(
            std::string("Templates->Instantiate: test.json: root/panel/button: ") + c.message))
            << c.fields << " -> " << (log.Warnings().empty() ? "" : log.Warnings().front());
        // The neighbouring field must have been applied although the other one was refused.
        EXPECT_DOUBLE_EQ(root->Find("panel/button")->GetComponent<Widget>()->precise, 1.5) << c.fields;
        // For the "count" cases this proves that a refused value is not written in part, such as
        // 2.5 cut down to 2.
        EXPECT_EQ(root->Find("panel/button")->GetComponent<Widget>()->count, 0) << c.fields;
    }
}

// A type name missing from the registry drops that one component. The component after it and the
// child nodes are still created.
TEST_F(TemplatesTest, UnknownComponentsAreSkippedAndTheRestBuilt) {
    LogCapture log;
    GameObject* root = Instantiate(R"({"name": "root", "components": [{"type": "Missing"}, {"type": "Plain"}],
                                      "children": [{"name": "child"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(
        log.AnyWarningContains("Templates->Instantiate: test.json: root: unknown component 'Missing'"));
    EXPECT_NE(root->GetComponent<Plain>(), nullptr);
    EXPECT_NE(root->Find("child"), nullptr);
}

// The node "first" points at "second", which comes later in the text, so the paths can be resolved
// only once all nodes and components exist.
TEST_F(TemplatesTest, ReferencesResolveByPathAfterTheWholeTreeExists) {
    GameObject* root = Instantiate(R"({"name": "root", "children": [
        {"name": "first", "components": [{"type": "Widget", "fields": {
            "target": "second/leaf", "peer": "second", "peerRef": "second", "targets": [".", null, "first"]}}]},
        {"name": "second", "components": [{"type": "Widget"}], "children": [{"name": "leaf"}]}
    ]})");
    const Widget& first = *root->Find("first")->GetComponent<Widget>();
    Widget* second = root->Find("second")->GetComponent<Widget>();
    EXPECT_EQ(first.target, root->Find("second/leaf"));
    EXPECT_EQ(first.peer, second);
    EXPECT_EQ(first.peerRef.Get(), second);
    // Paths count from the template's root, not from the node that holds the field, so "." gives
    // the root. A null entry stays in the list as a null pointer and keeps the positions of the
    // others.
    EXPECT_EQ(first.targets, (std::vector<GameObject*>{root, nullptr, root->Find("first")}));
}

// Two different faults: "nowhere" names no node at all, while "plain" is a real node without a
// Widget on it. Each gets its own message, and the pointer stays null.
TEST_F(TemplatesTest, BrokenReferencesAreReported) {
    LogCapture log;
    GameObject* root = Instantiate(R"({"name": "root", "children": [{"name": "plain"}],
        "components": [{"type": "Widget", "fields": {"target": "nowhere", "peer": "plain"}}]})");
    EXPECT_TRUE(log.AnyWarningContains("root: field 'target': no node 'nowhere'"));
    EXPECT_TRUE(
        log.AnyWarningContains("root: field 'peer': node 'plain' has no component of the field's type"));
    EXPECT_EQ(root->GetComponent<Widget>()->peer, nullptr);
}

// The callback must see a node's components in their written order, and a parent's before those of
// its children. Being inactive does not exempt a node: "c" is injected as well.
TEST_F(TemplatesTest, InjectionRunsOnEveryComponentBeforeAwake) {
    Journal injected;
    GameObject* root = Instantiate(
        R"({"name": "a", "components": [{"type": "Widget"}, {"type": "Plain"}],
            "children": [{"name": "b", "components": [{"type": "Widget"}]},
                         {"name": "c", "active": false, "components": [{"type": "Widget"}]}]})",
        [&](Component& component) {
            // Builds a short tag from the object's name and the component's kind, so the Widget on
            // "a" becomes "aW" and the Plain beside it "aP".
            injected.push_back(component.GetGameObject().Name() +
                               (dynamic_cast<Widget*>(&component) ? "W" : "P"));
            if (auto* widget = dynamic_cast<Widget*>(&component)) {
                widget->injected = true;
            }
        });
    EXPECT_EQ(injected, (Journal{"aW", "aP", "bW", "cW"}));
    EXPECT_TRUE(root->GetComponent<Widget>()->injectedBeforeAwake);
    EXPECT_TRUE(root->Find("b")->GetComponent<Widget>()->injectedBeforeAwake);
    EXPECT_FALSE(root->Find("c")->ActiveSelf());
    EXPECT_FALSE(root->Find("c")->GetComponent<Widget>()->IsActiveAndEnabled());
}

// An exception from the injector must not escape Instantiate or leave the object half built. Its
// what() text ends up in the warning, and the component is activated all the same.
TEST_F(TemplatesTest, ThrowingInjectionIsReportedAndTheInstanceStillActivates) {
    LogCapture log;
    GameObject* root = Instantiate(R"({"name": "r", "components": [{"type": "Widget"}]})",
                                   [](Component&) { throw std::runtime_error("no binding"); });
    EXPECT_TRUE(log.AnyWarningContains("r: injection failed: no binding"));
    EXPECT_TRUE(root->GetComponent<Widget>()->IsActiveAndEnabled());
}

TEST_F(TemplatesTest, ActiveFlagsEnabledFlagsAndTransformsComeFromTheNodes) {
    GameObject* hidden =
        Instantiate(R"({"name": "hidden", "active": false, "components": [{"type": "Widget"}]})");
    EXPECT_FALSE(hidden->ActiveSelf());
    // The component's own enabled flag was not set here; it is inactive because its object is.
    EXPECT_FALSE(hidden->GetComponent<Widget>()->IsActiveAndEnabled());

    // The opposite case: the object is active and the component is switched off by its own
    // "enabled" key.
    GameObject* shown = Instantiate(R"({"name": "shown", "position": [1, 2], "rotation": 45, "scale": [2, 3],
        "layer": 4, "components": [{"type": "Widget", "enabled": false}]})");
    const Transform& transform = shown->GetTransform();
    EXPECT_EQ(transform.LocalPosition(), glm::vec2(1, 2));
    EXPECT_FLOAT_EQ(transform.LocalRotation(), 45.0f);
    EXPECT_EQ(transform.LocalScale(), glm::vec2(2, 3));
    EXPECT_FLOAT_EQ(transform.LocalLayer(), 4.0f);
    const Widget& widget = *shown->GetComponent<Widget>();
    EXPECT_FALSE(widget.IsEnabled());
    EXPECT_FALSE(widget.IsActiveAndEnabled());
}

// The position in the template is local. With the parent at (10, 0) and the child at (1, 0), the
// world position is (11, 0).
TEST_F(TemplatesTest, InstantiatesUnderAParentKeepingLocalPlacement) {
    GameObject& parent = _scene.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0});
    auto parsed = Parse(R"({"name": "child", "position": [1, 0]})");
    GameObject* child = _templates.Instantiate(*parsed, _scene, &parent);
    EXPECT_EQ(child->Parent(), &parent);
    EXPECT_EQ(child->GetTransform().Position(), glm::vec2(11, 0));
}

// A node that names a template may override its name, position and active flag and add components
// and children. Paths written inside the nested template are resolved within that instance.
TEST_F(TemplatesTest, NestedTemplatesTakeOverridesAndKeepTheirOwnReferenceScope) {
    _library["ui/button"] = Parse(R"({"name": "button", "position": [5, 5], "children": [{"name": "label"}],
        "components": [{"type": "Widget", "fields": {"target": "label", "label": "default"}}]})",
                                  "button.json");
    // The first use overrides nearly everything; the second overrides nothing and must keep the
    // name "button" and the position (5, 5), showing that overrides do not leak into the shared
    // template.
    GameObject* root = Instantiate(R"({"name": "popup", "children": [
        {"template": "ui/button", "name": "ok", "position": [1, 2], "active": false,
         "components": [{"type": "Plain"}], "children": [{"name": "badge"}]},
        {"template": "ui/button"}
    ], "components": [{"type": "Widget", "fields": {"target": "ok/label"}}]})");
    GameObject* ok = root->Find("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->ActiveSelf());
    EXPECT_EQ(ok->GetTransform().LocalPosition(), glm::vec2(1, 2));
    EXPECT_NE(ok->GetComponent<Plain>(), nullptr);
    EXPECT_NE(ok->Find("badge"), nullptr);
    // Both instances say "label", and this one must get the label under "ok", not one looked up
    // from the popup's root.
    EXPECT_EQ(ok->GetComponent<Widget>()->target, ok->Find("label"));
    EXPECT_EQ(ok->GetComponent<Widget>()->label, "default");
    GameObject* plain = root->Find("button");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTransform().LocalPosition(), glm::vec2(5, 5));
    // The outer template can reach into a nested instance, using the name that the override gave
    // it.
    EXPECT_EQ(root->GetComponent<Widget>()->target, ok->Find("label"));
}

// Here the root node itself is a reference to a template. The name comes from the nested template
// because the outer node gives none, while the outer "active" wins.
TEST_F(TemplatesTest, NestedTemplateAtTheTopTakesTheOuterActiveFlag) {
    _library["piece"] = Parse(R"({"name": "piece", "components": [{"type": "Widget"}]})");
    GameObject* root = Instantiate(R"({"template": "piece", "active": false})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "piece");
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(root->GetComponent<Widget>()->IsActiveAndEnabled());
}

// An unknown key and a cycle both drop the offending node and leave the rest. The template "loop"
// is built once and refused when it meets itself inside, so "loop" exists and "loop/loop" does
// not.
TEST_F(TemplatesTest, UnknownAndSelfIncludingNestedTemplatesAreReported) {
    LogCapture log;
    _library["loop"] = Parse(R"({"name": "loop", "children": [{"template": "loop"}]})", "loop.json");
    GameObject* root =
        Instantiate(R"({"name": "root", "children": [{"template": "missing"}, {"template": "loop"}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.AnyWarningContains("test.json: root/missing: unknown template 'missing'"));
    // Inside a nested template the path starts anew at that template's root and the source is its
    // own, hence "loop.json: loop/loop" with no "root" in front.
    EXPECT_TRUE(log.AnyWarningContains("loop.json: loop/loop: template 'loop' includes itself"));
    EXPECT_NE(root->Find("loop"), nullptr);
    EXPECT_EQ(root->Find("loop/loop"), nullptr);
    // Instantiating directly by key has no outer object to return, so an unknown key gives null.
    EXPECT_EQ(_templates.Instantiate("missing", _scene), nullptr);
}

// Separates fatal input from faults that are merely reported. Broken JSON, a root that is not an
// object and too deep nesting give null; wrong keys or values inside a valid object give warnings
// and a usable template.
TEST_F(TemplatesTest, ParseRejectsNonTemplatesAndReportsShapeProblems) {
    LogCapture log;
    EXPECT_EQ(Parse("{not json"), nullptr);
    EXPECT_EQ(Parse("[1, 2]"), nullptr);
    // The brackets alone use up MaxDepth levels, and the enclosing object adds one more, which
    // takes the text just over the limit.
    EXPECT_EQ(Parse(R"({"name": "deep", "notes": )" + std::string(Json::MaxDepth, '[') +
                    std::string(Json::MaxDepth, ']') + "}"),
              nullptr);
    auto parsed = Parse(R"({"name": "root", "colour": 1, "active": "yes", "position": [1],
        "children": [{"name": "kid", "components": [{"fields": {}}, {"type": "Plain", "extra": 1}]}, 3]})");
    ASSERT_NE(parsed, nullptr);
    // The stray 3 among the children has no name to show, so the path uses its index counted from
    // 0: "#1" is the second child.
    for (const char* expected : {
             "Template->Parse: test.json: root: unknown key 'colour'",
             "root: 'active' must be true or false",
             "root: 'position' must be [x, y]",
             "root/kid: a component without a 'type' is skipped",
             "root/kid: unknown component key 'extra'",
             "root/#1: a node must be an object",
         }) {
        EXPECT_TRUE(log.AnyWarningContains(expected)) << expected;
    }
    GameObject* root = _templates.Instantiate(*parsed, _scene);
    // The unusable "active" value falls back to active.
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_NE(root->Find("kid")->GetComponent<Plain>(), nullptr);
}

// Line comments are not part of standard JSON. The text is an ordinary literal with \n escapes,
// since the comment ends only at a line break.
TEST_F(TemplatesTest, CommentsAreAllowedInTemplates) {
    GameObject* root = Instantiate("{\n// a note for designers\n\"name\": \"commented\"}");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "commented");
}

// Registers the same name twice and expects the later entry to win as a whole, fields included. It
// builds its own scene and registry because the fixture's registry already has its types in place.
TEST(ComponentRegistryTest, SecondRegistrationReplacesTheFirstAndFactoriesAreUsed) {
    LogCapture log;
    testing_support::FrameStepper stepper;
    SceneManager manager(stepper.Loop());
    Scene& scene = manager.CreateScene("s");
    ComponentRegistry registry;
    registry.Register<Widget>("Thing").Field("count", &Widget::count);
    int made = 0;
    registry
        .Register<Widget>("Thing",
                          [&](GameObject& object) -> Component& {
                              // A factory has to add the component to the object it is handed and
                              // return that component; the counter shows it was used once for the
                              // one component in the text.
                              ++made;
                              return object.AddComponent<Widget>();
                          })
        .Field("speed", &Widget::speed);
    EXPECT_TRUE(log.AnyWarningContains("'Thing' is registered twice"));
    Templates templates(registry);
    auto parsed =
        Template::Parse(R"({"components": [{"type": "Thing", "fields": {"speed": 1, "count": 2}}]})", "t");
    GameObject* root = templates.Instantiate(*parsed, scene);
    EXPECT_EQ(made, 1);
    EXPECT_FLOAT_EQ(root->GetComponent<Widget>()->speed, 1.0f);
    // "count" belonged to the first registration only, so it is now an unknown field and the value
    // 2 is not applied.
    EXPECT_EQ(root->GetComponent<Widget>()->count, 0);
    EXPECT_TRUE(log.AnyWarningContains("unknown field 'count' in Thing"));
    EXPECT_EQ(registry.Find("Other"), nullptr);
}

}  // namespace
}  // namespace platform
