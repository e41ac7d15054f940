/*
 * Checks how JSON templates become objects and how bad content is refused. A test writes files
 * into its content folder, Prefab::Load reads and checks them, and Instantiate makes copies whose
 * references and event bindings lead into the copy itself. Loaded templates and resources are
 * remembered by path, so rewriting a file after a good load changes nothing, and tests use a new
 * path for new content. Refusals are ContentErrors whose text gives the file, the place in it and
 * the cause.
 */
#include "engine/assets/TemplateLoader.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentError.h"
#include "engine/math/Random.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/Scenes.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A component with a field that must be set, a resource, an event and a check of its own.
class Gate : public Component {
 public:
  // The names given here are the keys that a template may use; another key is refused as no such
  // field. A Required field that is left out is refused too, with a message that it must be set.
  static void Describe(Schema& schema) {
    schema.Required("target", &Gate::target)
        .Field("limit", &Gate::limit)
        .Field("text", &Gate::text)
        .Field("onOpen", &Gate::onOpen);
  }

  Ref<SceneObject> target;
  int limit = 0;
  Asset<TextAsset> text;
  Event<> onOpen;

 protected:
  // Runs once the fields are filled in. The error tells only the cause; the loader puts the file,
  // the component and the object's name in front, as in "Bad.json: Gate of Bad: the limit cannot
  // be negative".
  void Validate() const override {
    if (limit < 0) throw ContentError("the limit cannot be negative");
  }
};

class TemplateLoaderTest : public ProbeTest {
 protected:
  // The base call keeps the set-up that the other probe tests have. Gate must be added before any
  // template names it, or it would be refused as an unknown component.
  void Configure(EngineOptions& options) override {
    ProbeTest::Configure(options);
    options.components.Add<Gate>();
  }

  /// Writes a template and makes an instance of it.
  Ref<SceneObject> Make(const std::string& path, std::string_view json) {
    // The root gets its name from the last part of the path: "Things/Barrel" gives "Barrel".
    WriteContent(path + ".json", json);
    return Instantiate(Prefab::Load(path));
  }

  // The result is not checked, so the object must have a Probe. Where it has several, this is the
  // one that GetComponent picks.
  static Probe& ProbeOf(Ref<SceneObject> object) { return *object->GetComponent<Probe>(); }
};

TEST_F(TemplateLoaderTest, AnInstanceHasTheAuthoredFieldsAndTransform) {
  const Ref<SceneObject> barrel = Make("Things/Barrel", R"j({
    // Comments are allowed.
    "tag": "Barrel", "layer": "Objects", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
    "components": {
      "Probe": {"label": "barrel", "count": 3, "speed": 1.5, "tint": "cinnabar/0.5", "ease": "InBack",
                "curve": [[0, 0], [1, 2, 0]], "offset": 4, "steps": [1, 2], "span": {"high": 3}},
      "Probe#2": {"enabled": false, "tint": "#00ff0080"}
    }
  })j");
  EXPECT_EQ(barrel->Name(), "Barrel");
  EXPECT_EQ(barrel->Tag(), "Barrel");
  EXPECT_EQ(barrel->Layer(), LayerTable::NameToLayer("Objects"));
  EXPECT_EQ(barrel->LocalPosition(), Vector3(1, 2, 3));
  // A turn of 90 degrees about y takes the forward axis onto x.
  EXPECT_NEAR(barrel->Forward().x, 1, 1e-6);
  EXPECT_EQ(barrel->LocalScale(), kOne * 2.f);

  const std::vector<Ref<Probe>> probes = barrel->GetComponents<Probe>();
  ASSERT_EQ(probes.size(), 2u);
  const Probe& first = *probes[0];
  EXPECT_EQ(first.count, 3);
  EXPECT_EQ(first.speed, 1.5f);
  // A named colour may be followed by a slash and its alpha. The name gives red, green and blue,
  // and "/0.5" the last part.
  EXPECT_EQ(first.tint, (Color{200 / 255.f, 64 / 255.f, 46 / 255.f, 0.5f}));
  EXPECT_EQ(first.ease, Ease::InBack);
  EXPECT_EQ(first.curve.Evaluate(1), 2);
  // A single number fills all three parts of a vector, as it does for the scale above.
  EXPECT_EQ(first.offset, kOne * 4.f);
  EXPECT_THAT(first.steps, ElementsAre(1, 2));
  EXPECT_EQ(first.span.high, 3);
  EXPECT_TRUE(first.IsEnabled());
  EXPECT_FALSE(probes[1]->IsEnabled());
  // In the eight-digit form the last pair is the alpha: hexadecimal 80 is 128, hence 128 / 255.
  EXPECT_EQ(probes[1]->tint, (Color{0, 1, 0, 128 / 255.f}));
}

// The search for a name starts beneath the object that holds the reference and takes the
// shallowest match. The root thus finds "shallow", one level down, before "deep", two levels down.
// If there is nothing beneath, the search moves up: D has no children and finds "shallow" through
// the root.
TEST_F(TemplateLoaderTest, AReferenceFindsTheNearestObjectAndLeadsIntoEachCopy) {
  WriteContent("Things/Tree.json", R"j({
    "components": {"Probe": {"label": "root", "other": "#Leaf", "peer": "#B"}},
    "children": [
      {"name": "A", "children": [{"name": "Leaf", "tag": "deep"}]},
      {"name": "Leaf", "tag": "shallow"},
      {"name": "B", "components": {"Probe": {"label": "b", "other": "#Leaf"}},
       "children": [{"name": "C", "children": [{"name": "Leaf", "tag": "inB"}]}]},
      {"name": "D", "components": {"Probe": {"label": "d", "other": "#Leaf"}}},
      {"name": "E", "components": {"Probe": {"label": "e", "other": "#A/Leaf"}}},
      {"name": "F", "components": {"Probe": {"label": "f", "other": "#.."}}},
      {"name": "G", "components": {"Probe": {"label": "g", "other": "#", "peer": null}}}
    ]
  })j");
  // Two copies of one template show that references are led anew into each copy. Had they been
  // carried over as they were, both copies would point to the same objects, and IsWithin would
  // fail.
  const Prefab tree = Prefab::Load("Things/Tree");
  const Ref<SceneObject> first = Instantiate(tree);
  const Ref<SceneObject> second = Instantiate(tree);

  for (const Ref<SceneObject>& copy : {first, second}) {
    const auto otherOf = [&](std::string_view path) {
      const Ref<SceneObject> holder = path.empty() ? copy : copy->Find(path);
      const Ref<SceneObject> other = ProbeOf(holder).other;
      EXPECT_TRUE(other->IsWithin(*copy)) << path;
      return other;
    };
    EXPECT_EQ(otherOf("")->Tag(), "shallow");
    // B has a Leaf of its own two levels down, which wins over the root's Leaf although that one
    // is B's sibling.
    EXPECT_EQ(otherOf("B")->Tag(), "inB");
    EXPECT_EQ(otherOf("D")->Tag(), "shallow");
    // With a path, the search looks for A first and then for Leaf directly in it, which reaches
    // the one that the plain name passes over.
    EXPECT_EQ(otherOf("E")->Tag(), "deep");
    // "#.." is the parent and "#" alone the holder itself.
    EXPECT_EQ(otherOf("F"), copy);
    EXPECT_EQ(otherOf("G"), copy->Find("G"));
    // A reference to a component is written like one to an object and yields that object's
    // component of the field's type. A null leaves it empty.
    EXPECT_EQ(ProbeOf(copy).peer, copy->Find("B")->GetComponent<Probe>());
    EXPECT_FALSE(ProbeOf(copy->Find("G")).peer);
  }
}

TEST_F(TemplateLoaderTest, AwakeComesOnceTheWholeInstanceIsSetUp) {
  // Each of the two looks at the other's label and count in its Awake. The first to wake can
  // report the second's values only if all fields and references were set before any Awake ran,
  // which would fail if objects were finished one by one.
  Probe::When("*.Awake", [](Probe& self) {
    Probe::Note(self.Label() + " sees " +
                (self.peer ? self.peer->Label() + " with " + std::to_string(self.peer->count) : "nothing"));
  });
  Make("Things/Pair", R"j({
    "components": {"Probe": {"label": "first", "count": 1, "peer": "#Second"}},
    "children": [{"name": "Second", "components": {"Probe": {"label": "second", "count": 2, "peer": "#.."}}}]
  })j");
  EXPECT_THAT(Probe::Take("Awake"), ElementsAre("first.Awake", "second.Awake"));
  EXPECT_THAT(Probe::Take(), testing::IsSupersetOf({"first sees second with 2", "second sees first with 1"}));
}

TEST_F(TemplateLoaderTest, EventsCallTheOperationsThatTheyName) {
  // The raw strings have the delimiter j because the content can contain a closing bracket
  // followed by a quote, as in "Signal(7)", which would end a plain raw string.
  const Ref<SceneObject> panel = Make("UI/Panel", R"j({
    "components": {"Probe": {"label": "panel"}},
    "children": [
      {"name": "Door", "components": {"Gate": {"target": "#", "onOpen": ["Ping", "Signal(7)", "#Bell.Ping"]}}},
      {"name": "Bell", "components": {"Probe": {"label": "bell", "onSignal": "#...Signal", "onPoke": "Signal(3)"}}}
    ]
  })j");
  const Ref<SceneObject> another = Instantiate(Prefab::Load("UI/Panel"));
  Probe::Take();

  // A bare operation goes to the nearest object that offers it, from the holder upwards. Door has
  // only a Gate, so "Ping" and "Signal(7)" reach the panel's Probe, while "#Bell.Ping" names its
  // target. The bindings run in the order written.
  panel->Find("Door")->GetComponent<Gate>()->onOpen();
  EXPECT_THAT(Probe::Take(), ElementsAre("panel.Ping", "panel.Signal", "bell.Ping"));
  Probe& bell = ProbeOf(panel->Find("Bell"));
  // "#...Signal" is the reference "#..", a dot and the operation. The binding has no argument of
  // its own, so the event's value 5 is passed on to the panel.
  bell.onSignal(5);
  // The bell offers Signal itself, so the bare "Signal(3)" stays there and does not climb to the
  // panel.
  bell.onPoke();
  Probe::Take();
  EXPECT_THAT(ProbeOf(panel).signals, ElementsAre(7, 5));
  EXPECT_THAT(bell.signals, ElementsAre(3));
  EXPECT_THAT(ProbeOf(another).signals, testing::IsEmpty()) << "a copy calls into itself";

  // What code adds comes after the bindings, and ends with its owner.
  const Ref<SceneObject> listener = SceneObject::Create("Listener");
  bell.onSignal.Add(listener, [](int value) { Probe::Note("heard " + std::to_string(value)); });
  bell.onSignal(9);
  EXPECT_THAT(Probe::Take(), ElementsAre("panel.Signal", "heard 9"));
  // The handler belongs to the listener. Destruction completes at the end of a frame, so a Step is
  // needed before the handler is gone.
  Destroy(listener);
  Step();
  Probe::Take();
  bell.onSignal(10);
  EXPECT_THAT(Probe::Take(), ElementsAre("panel.Signal"));
}

TEST_F(TemplateLoaderTest, ATemplateReusesAnotherAndChangesOnlyWhatItNames) {
  // This base leaves out the target that Gate requires. Being abstract it is never made into an
  // object, so the template built on it may supply the field.
  WriteContent("Base/Enemy.json", R"j({
    "abstract": true, "tag": "Enemy",
    "components": {"Probe": {"label": "body", "count": 1, "steps": [1, 2, 3], "span": {"low": 1, "high": 2}},
                   "Gate": {"limit": 4}},
    "children": [{"name": "Weapon", "components": {"Probe": {"label": "weapon", "speed": 2}},
                  "children": [{"name": "Tip", "scale": 1}]}]
  })j");
  // Changes merge key by key: "count" is replaced, "label" stays, and "span" keeps its low of 1
  // while high becomes 7. An array is taken as a whole, so "steps" becomes just 9. Overrides reach
  // inherited descendants by their path, and "children" adds new ones.
  WriteContent("Foes/Bamboo.json", R"j({
    "template": "Base/Enemy",
    "components": {"Probe": {"count": 5, "steps": [9], "span": {"high": 7}}, "Gate": {"target": "#Tip"}},
    "overrides": {"Weapon/Tip": {"scale": 0.5}, "Weapon": {"components": {"Probe": {"count": 2}}}},
    "children": [{"name": "Hat"}]
  })j");
  EXPECT_THROW(Prefab::Load("Base/Enemy"), ContentError) << "an abstract template makes no instances";

  const Ref<SceneObject> foe = Instantiate(Prefab::Load("Foes/Bamboo"));
  EXPECT_EQ(foe->Name(), "Bamboo");
  EXPECT_EQ(foe->Tag(), "Enemy");
  const Probe& body = ProbeOf(foe);
  EXPECT_EQ(body.label, "body");
  EXPECT_EQ(body.count, 5);
  EXPECT_THAT(body.steps, ElementsAre(9));
  EXPECT_EQ(body.span.low, 1);
  EXPECT_EQ(body.span.high, 7);
  EXPECT_EQ(foe->GetComponent<Gate>()->limit, 4);
  // The reference is written in the derived file but leads to an object that only the base
  // describes, so references are looked up after the two are joined.
  EXPECT_EQ(foe->GetComponent<Gate>()->target, foe->Find("Weapon/Tip"));
  EXPECT_EQ(foe->Find("Weapon/Tip")->LocalScale(), kOne * 0.5f);
  const Probe& weapon = ProbeOf(foe->Find("Weapon"));
  EXPECT_EQ(weapon.speed, 2);
  EXPECT_EQ(weapon.count, 2);
  // The inherited child keeps its place and the added one comes after it.
  EXPECT_EQ(foe->ChildCount(), 2);
  EXPECT_EQ(foe->Child(1)->Name(), "Hat");
}

TEST_F(TemplateLoaderTest, ATemplateFieldNamesAFileOrAnObjectOfTheInstance) {
  // A template may name its own file in a field. Unlike a child made from itself, this contains
  // nothing and so does not recurse.
  WriteContent("Things/Shot.json",
               R"j({"components": {"Probe": {"label": "shot", "spawn": "Things/Shot"}}})j");
  const Ref<SceneObject> gun = Make("Things/Gun", R"j({
    "components": {"Probe": {"label": "gun", "spawn": "#Muzzle"}},
    "children": [{"name": "Muzzle", "active": false, "components": {"Probe": {"label": "muzzle",
                                                                              "spawn": "Things/Shot"}}}]
  })j");
  // A value that begins with "#" makes an object of the instance serve as the template. The field
  // then leads to the inactive Muzzle itself, not to a file.
  const Prefab muzzle = ProbeOf(gun).spawn;
  EXPECT_EQ(muzzle.Root(), gun->Find("Muzzle"));
  const Prefab shot = ProbeOf(gun->Find("Muzzle")).spawn;
  // A path yields the same loaded template as a direct load, so the two compare equal.
  EXPECT_EQ(shot, Prefab::Load("Things/Shot"));
  const Ref<SceneObject> fired = Instantiate(shot);
  EXPECT_EQ(ProbeOf(fired).spawn, shot) << "a template that names itself goes on naming its file";
}

TEST_F(TemplateLoaderTest, MakingInstancesReadsNoFileAgain) {
  WriteContent("Base/Crate.json", R"j({"components": {"Probe": {"label": "crate"}}})j");
  WriteContent("Things/Box.json", R"j({"template": "Base/Crate", "components": {"Gate": {"target": "#"}}})j");
  WriteContent("Texts/Note.txt", "first");
  const Prefab box = Prefab::Load("Things/Box");
  const Asset<TextAsset> note = Resources::Load<TextAsset>("Texts/Note");

  // Both the template and its base vanish from the disk, and the note changes. The box must still
  // load, be found and make copies, and the note must still hold its first text, so everything
  // needed was read the first time.
  RemoveContent("Base/Crate.json");
  RemoveContent("Things/Box.json");
  WriteContent("Texts/Note.txt", "second");
  EXPECT_EQ(Prefab::Load("Things/Box"), box);
  EXPECT_EQ(Prefab::Find("Things/Box"), box);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ProbeOf(Instantiate(box)).label, "crate");
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Note"), note);
  EXPECT_EQ(note->text, "first");
}

TEST_F(TemplateLoaderTest, AFailedLoadLeavesNothingBehind) {
  WriteContent("Things/Good.json", R"j({"components": {"Probe": {"label": "good"}}})j");
  // The child is sound and the component is not, so the load fails with part of its work possibly
  // done. That part must not stay behind.
  WriteContent("Things/Broken.json", R"j({"children": [{"name": "Part", "template": "Things/Good"}],
                                         "components": {"Probe": {"count": "many"}}})j");
  EXPECT_THROW(Prefab::Load("Things/Broken"), ContentError);
  EXPECT_THROW(Prefab::Load("Things/Broken"), ContentError) << "it is read again, not remembered as good";

  // The same path now has good content. It can load only because the failed attempts were not
  // remembered.
  WriteContent("Things/Broken.json", R"j({"children": [{"name": "Part", "template": "Things/Good"}]})j");
  const Ref<SceneObject> mended = Instantiate(Prefab::Load("Things/Broken"));
  EXPECT_EQ(ProbeOf(mended->Find("Part")).label, "good");
  // The two are the mended root and its Part. Neither the failed loads nor the loaded templates
  // count as objects of a scene.
  EXPECT_EQ(Scenes::ObjectCount(), 2);
  // Find gives an empty result for what has not been loaded, where Load would throw.
  EXPECT_FALSE(Prefab::Find("Things/Missing"));
}

TEST_F(TemplateLoaderTest, MalformedContentIsRefusedWithItsFilePlaceAndCause) {
  // Cycle has itself as a child. Ping is based on Pong, whose child is made from Ping, so that
  // loop shows only when both files are followed. The error names the file in which the loop
  // closes, here Pong.
  WriteContent("Things/Cycle.json", R"j({"children": [{"name": "Loop", "template": "Things/Cycle"}]})j");
  WriteContent("Things/Ping.json", R"j({"template": "Things/Pong"})j");
  WriteContent("Things/Pong.json", R"j({"children": [{"name": "Back", "template": "Things/Ping"}]})j");
  struct Case {
    const char* json;
    const char* error;
  };
  // The text after the file name is the path of keys to the faulty value, with array places in
  // square brackets: "components.Probe.curve[1]" is the second key of the curve. Faults that show
  // only in the finished object name the component and the object instead.
  const Case cases[] = {
      {R"j({"components": {"Nope": {}}})j", "Bad.json: components.Nope: there is no such component"},
      {R"j({"components": {"Probe#3": {}}})j",
       "Bad.json: components.Probe#3: a Probe is numbered past the next one"},
      {R"j({"components": {"Probe": {"colour": 1}}})j",
       "Bad.json: components.Probe.colour: there is no such field"},
      {R"j({"colour": 1})j", "Bad.json: colour: an object has no such key"},
      {R"j({"name": "Other"})j", "Bad.json: name: a template's root is named after its file"},
      {R"j({"components": {"Probe": {"other": "#Nobody"}}})j",
       "Bad.json: components.Probe.other: there is no object #Nobody"},
      {R"j({"components": {"Probe": {"other": "Nobody"}}})j",
       "Bad.json: components.Probe.other: a reference to an object begins with #"},
      {R"j({"components": {"Probe": {"peer": "#Plain"}}, "children": [{"name": "Plain"}]})j",
       "Bad.json: components.Probe.peer: #Plain has no Probe"},
      {R"j({"components": {"Probe": {"other": "#Twin"}}, "children": [{"name": "Twin"}, {"name": "Twin"}]})j",
       "Bad.json: components.Probe.other: more than one Twin is equally near"},
      {R"j({"components": {"Probe": {"onPoke": "Explode"}}})j",
       "Bad.json: components.Probe.onPoke: nothing there offers the operation Explode"},
      {R"j({"components": {"Probe": {"onPoke": "Signal"}}})j",
       "Bad.json: components.Probe.onPoke: Signal needs an argument"},
      {R"j({"components": {"Probe": {"onPoke": ["Ping", "Ping(true)"]}}})j",
       "Bad.json: components.Probe.onPoke[1]: the operation takes no argument"},
      {R"j({"components": {"Probe": {"onPoke": "Signal(1.5)"}}})j",
       "Bad.json: components.Probe.onPoke: expected a whole number"},
      {R"j({"components": {"Gate": {"target": "#", "text": "Texts/Nope"}}})j",
       "Bad.json: components.Gate.text: there is no resource Texts/Nope.txt"},
      {R"j({"components": {"Gate": {"target": "#", "text": "../../secret"}}})j",
       "Bad.json: components.Gate.text: the path ../../secret leaves the content folder"},
      {R"j({"template": "../Outside"})j",
       "Bad.json: template: the path ../Outside leaves the content folder"},
      {R"j({"template": "Things/Nope"})j", "Bad.json: template: there is no resource Things/Nope.json"},
      {R"j({"components": {"Probe": {"spawn": "Things/Nope"}}})j",
       "Bad.json: components.Probe.spawn: there is no resource Things/Nope.json"},
      {R"j({"components": {"Probe": {"count": "three"}}})j",
       "Bad.json: components.Probe.count: expected a whole number"},
      {R"j({"components": {"Probe": {"count": 1.5}}})j",
       "Bad.json: components.Probe.count: expected a whole number"},
      {R"j({"components": {"Probe": {"speed": "fast"}}})j",
       "Bad.json: components.Probe.speed: expected a number"},
      {R"j({"components": {"Probe": {"speed": 1e300}}})j",
       "Bad.json: components.Probe.speed: the number is too large"},
      {R"j({"components": {"Probe": {"label": 5}}})j", "Bad.json: components.Probe.label: expected a text"},
      {R"j({"components": {"Probe": {"tint": "#12"}}})j",
       "Bad.json: components.Probe.tint: there is no colour #12"},
      {R"j({"components": {"Probe": {"ease": "Wobbly"}}})j",
       "Bad.json: components.Probe.ease: expected one of Linear, InSine"},
      {R"j({"components": {"Probe": {"tint": "ink/1.5"}}})j",
       "Bad.json: components.Probe.tint: an alpha lies between 0 and 1"},
      {R"j({"components": {"Probe": {"tint": "ink/x"}}})j", "Bad.json: components.Probe.tint: parse error"},
      {R"j({"components": {"Probe": {"curve": []}}})j",
       "Bad.json: components.Probe.curve: a curve needs a key at least"},
      {R"j({"components": {"Probe": {"curve": [[1, 0], [0, 1]]}}})j",
       "Bad.json: components.Probe.curve[1]: the times must rise"},
      {R"j({"components": {"Probe": {"span": {"middle": 1}}}})j",
       "Bad.json: components.Probe.span.middle: there is no such field"},
      {R"j({"components": {"Probe": {"steps": 3}}})j", "Bad.json: components.Probe.steps: expected an array"},
      {R"j({"components": {"Probe": {"enabled": "no"}}})j",
       "Bad.json: components.Probe.enabled: expected true or false"},
      {R"j({"position": [1, 2]})j", "Bad.json: position: expected 3 numbers"},
      {R"j({"layer": "Sky"})j", "Bad.json: layer: there is no layer Sky"},
      {R"j({"active": 1})j", "Bad.json: active: expected true or false"},
      {R"j({"children": {"name": "Child"}})j", "Bad.json: children: expected an array"},
      {R"j({"overrides": {"Nope": {}}})j", "Bad.json: overrides.Nope: Bad has no Nope"},
      {R"j({"children": [{"name": "Part"}], "overrides": {"Part": {"template": "Things/Cycle"}}})j",
       "Bad.json: overrides.Part.template: an override cannot change the template"},
      {R"j({"children": [{"name": "Inner", "abstract": true}]})j",
       "Bad.json: children[0].abstract: an object has no such key"},
      {R"j({"template": "Things/Cycle"})j",
       "Things/Cycle.json: children[0].template: Things/Cycle would contain itself"},
      {R"j({"template": "Things/Ping"})j",
       "Things/Pong.json: children[0].template: Things/Ping would contain itself"},
      {R"j({"abstract": true})j", "Bad.json: is only a base for other templates"},
      {R"j({"components": {"Gate": {}}})j", "Bad.json: Gate of Bad: \"target\" must be set"},
      {R"j({"components": {"Gate": {"target": "#", "limit": -1}}})j",
       "Bad.json: Gate of Bad: the limit cannot be negative"},
      {"{\"components\": {", "Bad.json: parse error at line 1, column 17"},
      {R"j([1, 2])j", "Bad.json: expected an object"},
      {R"j({"components": {"Probe": {"count": 1, "count": 2}}})j",
       "Bad.json: the key \"count\" is written twice in one object"},
  };
  int number = 0;
  for (const auto& [json, error] : cases) {
    SCOPED_TRACE(json);
    // Each case has a file of its own, named "Bad" in a folder of its own.
    const std::string folder = "Case" + std::to_string(++number);
    WriteContent(folder + "/Bad.json", json);
    // Only a ContentError is caught, so any other exception fails the test, and a load that
    // succeeds is reported by ADD_FAILURE.
    try {
      Prefab::Load(folder + "/Bad");
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& refusal) {
      std::string expected = error;
      // An error in the case's own file gets the folder of that case in front. Those that name
      // another file, such as Things/Cycle.json, are expected as they stand.
      if (expected.starts_with("Bad.json")) expected = folder + "/" + expected;
      EXPECT_THAT(refusal.what(), HasSubstr(expected));
    }
  }
  // 500 arrays inside one another must be turned down for their depth, with a message of its own,
  // before the field's type comes into question.
  WriteContent("Deep/Bad.json", R"j({"components": {"Probe": {"steps": )j" + std::string(500, '[') +
                                    std::string(500, ']') + "}}}");
  EXPECT_THAT([] { Prefab::Load("Deep/Bad"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("Deep/Bad.json: nested too deeply")));
  // After all the refusals no object may be left over.
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

// Damages a sound template in 400 ways. Each result must either load and make an instance or be
// refused with a ContentError; any other exception ends the test as a failure.
TEST_F(TemplateLoaderTest, AnyDamageToATemplateIsRefusedAsBadContent) {
  WriteContent("Base/Part.json", R"j({"components": {"Probe": {"label": "part"}}})j");
  // This covers most kinds of value the loader reads, so that a blow can fall on any of them.
  // ordered_json keeps the keys in the order written.
  const nlohmann::ordered_json sound = nlohmann::ordered_json::parse(R"j({
    "tag": "Thing", "layer": "Objects", "position": [1, 2, 3], "rotation": 45, "scale": 2,
    "components": {
      "Probe": {"label": "root", "count": 2, "tint": "jade/0.5", "ease": "OutBack", "curve": [[0, 1], [1, 2, 0]],
                "steps": [1, 2], "span": {"low": 1}, "peer": "#Child", "other": "#..", "spawn": "Base/Part",
                "onSignal": ["Signal", "#Child.Ping"], "onPoke": "Ping"},
      "Gate": {"target": "#Child", "limit": 1, "onOpen": "Signal(4)"}
    },
    "children": [{"name": "Child", "template": "Base/Part", "components": {"Probe": {"count": 3}}}],
    "overrides": {"Child": {"scale": 0.5}}
  })j");
  // The json library makes an array of {1, 2, 3} but an object of {{"a", 1}}, since that is a list
  // of pairs that begin with a text.
  const nlohmann::ordered_json damage[] = {1,
                                           -1,
                                           1.5,
                                           1e40,
                                           "x",
                                           "#",
                                           "#..",
                                           "#Nope",
                                           "../x",
                                           "Signal(x)",
                                           nullptr,
                                           true,
                                           nlohmann::ordered_json::array(),
                                           nlohmann::ordered_json::object(),
                                           {1, 2, 3},
                                           {{"a", 1}}};

  // The fixed seed makes the same damage in each run, so a failure can be repeated.
  RandomGenerator random(2024);
  int refused = 0;
  for (int attempt = 0; attempt < 400; ++attempt) {
    nlohmann::ordered_json damaged = sound;
    std::vector<nlohmann::ordered_json::json_pointer> places;
    // Notes the place of the value it is given and then of everything inside it. The lambda is
    // passed to itself as "self" because it has no name of its own to call.
    const auto collect = [&](const auto& self, const nlohmann::ordered_json& value,
                             const nlohmann::ordered_json::json_pointer& place) -> void {
      places.push_back(place);
      if (value.is_object()) {
        for (const auto& [key, item] : value.items()) self(self, item, place / key);
      } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) self(self, value[i], place / i);
      }
    };
    collect(collect, damaged, nlohmann::ordered_json::json_pointer());
    // One to three blows in turn: attempts 0, 1 and 2 get 1, 2 and 3, and attempt 3 gets 1 again.
    for (int blow = 0; blow < 1 + attempt % 3; ++blow) {
      // The upper bound is not drawn, as the index into "damage" below also relies on. Starting at
      // 1 passes over the first place, the root, so the document as a whole is never replaced.
      const auto& place = places[random.Range(1, static_cast<int>(places.size()))];
      // An earlier blow may have replaced a parent, and the places beneath it went with it.
      // Writing there without this check could add new keys or throw inside the json library.
      if (damaged.contains(place))
        damaged[place] = damage[random.Range(0, static_cast<int>(std::size(damage)))];
    }
    const std::string path = "Damaged/T" + std::to_string(attempt);
    WriteContent(path + ".json", damaged.dump());
    try {
      // Instances are made as well, so damage that loading lets through must still give a usable
      // object.
      Instantiate(Prefab::Load(path));
    } catch (const ContentError& refusal) {
      ++refused;
      // The blame must fall on the damaged file, not on Base/Part, which it uses and which is
      // sound.
      EXPECT_THAT(refusal.what(), testing::StartsWith(path + ".json: ")) << damaged.dump();
    }
  }
  // Some damage is harmless, such as a count of 2 replaced by 1, so not every attempt is refused.
  // The bound catches a loader that begins to let most of it pass.
  EXPECT_GT(refused, 300);
}

TEST_F(TemplateLoaderTest, AScenesFileHoldsOnlyItsObjects) {
  WriteContent("Scenes/Odd.json", R"j({"objects": [], "camera": 1})j");
  // LoadNow takes the bare name and finds the file in the Scenes folder.
  EXPECT_THAT([] { Scenes::LoadNow("Odd"); }, testing::ThrowsMessage<ContentError>(HasSubstr(
                                                  "Scenes/Odd.json: camera: a scene has only \"objects\"")));
}

TEST_F(TemplateLoaderTest, UnusedResourcesCanBeLetGo) {
  WriteContent("Texts/Kept.txt", "kept");
  WriteContent("Texts/Dropped.txt", "dropped");
  const Asset<TextAsset> kept = Resources::Load<TextAsset>("Texts/Kept");
  // The returned Asset is dropped at once, so nothing holds this resource when UnloadUnused runs.
  // The other is held by "kept".
  Resources::Load<TextAsset>("Texts/Dropped");
  WriteContent("Texts/Kept.txt", "changed");
  WriteContent("Texts/Dropped.txt", "changed");
  Resources::UnloadUnused();
  // The held resource stays the same one although its file has changed; the dropped one is read
  // again and shows the new text.
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Kept"), kept);
  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Dropped")->text, "changed");
}

TEST_F(TemplateLoaderTest, AResourcePathStaysInsideTheContent) {
  // These climb out directly, start at the root of the disk, go one folder in and two out, are
  // empty, or contain a backslash. Locate and Find answer with nothing and do not throw.
  for (const char* path : {"../Outside", "/etc/hostname", "Settings/../../x", "", "a\\b"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::Locate(path, ".json"));
    EXPECT_FALSE(Resources::Find<TextAsset>(path));
  }
  EXPECT_TRUE(Resources::Locate("Settings/Layers", ".json"));
  EXPECT_THAT(Resources::List("Settings", ".json"), testing::Contains("Settings/Layers"));
  // Load, unlike Find, throws when there is no such file.
  EXPECT_THROW(Resources::Load<TextAsset>("Texts/Nope"), ContentError);

  // The first content folder that has the file wins.
  WriteContent("Settings/Layers.json", R"j({"layers": ["Default", "Sky"], "collisions": {}})j");
  EXPECT_EQ(LayerTable::NameToLayer("Sky"), 1);
  WriteContent("Settings/Layers.json", R"j({"layers": ["Default"], "collisions": {"Default": ["Sky"]}})j");
  // The table was read at its first use above and lasts for the run, so the new file takes effect
  // only after a relaunch, and its fault shows at the next lookup.
  Relaunch();
  EXPECT_THAT([] { LayerTable::NameToLayer("Default"); },
              testing::ThrowsMessage<ContentError>(
                  HasSubstr("Settings/Layers.json: collisions.Default[0]: there is no layer Sky")));
}

}  // namespace
}  // namespace drevomil
