/*
 * Runs the consent panel against a scripted country answer and checks where the result lands: the
 * panel's visibility, the shared ConsentFlags and the stored kAgreeBool preference. A test first
 * scripts the web or fills the store, then builds a ConsentScene, then steps frames so that the
 * answer can arrive. The later tests cover the two buttons, consent that is already stored, and
 * the window flag being reset by a new panel.
 */
#include "ads/consent.h"

#include <gtest/gtest.h>

#include "ads/ad_pref_keys.h"
#include "ads_world.h"
#include "platform/rendering.h"

namespace sv {
namespace {

using test::AdsWorld;

constexpr const char* kCountryUrl = "http://127.0.0.1:8787/verer/country-code.php";

// A consent panel with its hidden terms panel and text, as the slot scene holds them.
struct ConsentScene {
  // Both references are set after the component is added but before a test runs its first frame.
  explicit ConsentScene(AdsWorld& world) {
    Engine& engine = world.engine();
    GameObject& panel = engine.CreateObject("TermsOfServicePanel");
    text = &engine.CreateObject("ChangeText").AddComponent<TextMesh>();
    panel.SetActive(false);
    consent = &engine.CreateObject("Consent").AddComponent<Consent>();
    consent->TermsOfServicePanel = panel.ref();
    consent->ChangeText = text->RefTo(text);
    this->panel = &panel;
  }
  Consent* consent;
  TextMesh* text;
  GameObject* panel;
};

TEST(ConsentTest, TheCountryAnswerDecidesWhetherThePanelAsks) {
  const struct {
    const char* answer;
    bool fail;
    bool asked;
  } cases[] = {{"1|1", false, true},  {"DE|0", false, false}, {"no bars", false, false},
               {"DE|1 ", false, false}, {"", true, false},     {"1", false, false}};
  // The panel asks just when field one is exactly "1". So "1|1" shows it and leaves the preference
  // at 0, while "DE|1 " has a trailing space and counts as agreement. A failed request also agrees
  // but leaves the state at ERROR.
  for (const auto& c : cases) {
    AdsWorld world;
    if (c.fail)
      world.web.Fail(kCountryUrl, "Couldn't resolve host");
    else
      world.web.Reply(kCountryUrl, c.answer);
    ConsentScene scene(world);
    world.Frames(3);
    EXPECT_EQ(scene.panel->activeSelf(), c.asked) << c.answer;
    EXPECT_EQ(world.consent().windowClosed, !c.asked) << c.answer;
    EXPECT_EQ(world.consent().AgreeBool, !c.asked) << c.answer;
    EXPECT_EQ(world.prefs.GetInt(kAgreeBool), c.asked ? 0 : 1) << c.answer;
    EXPECT_EQ(scene.consent->state, c.fail ? Consent::State::ERROR : Consent::State::None) << c.answer;
  }
}

TEST(ConsentTest, DecliningKeepsThePanelWithTheRefusalInYellowAndAcceptingClosesIt) {
  AdsWorld world;
  world.web.Reply(kCountryUrl, "1|1");
  ConsentScene scene(world);
  world.Frames(3);
  scene.consent->DisAgree();
  EXPECT_EQ(scene.text->text, Consent::kRefusalText);
  EXPECT_GT(scene.text->color.r, 0.9f);
  EXPECT_GT(scene.text->color.g, 0.8f);
  EXPECT_LT(scene.text->color.b, 0.1f);
  EXPECT_TRUE(scene.panel->activeSelf());
  EXPECT_FALSE(world.consent().windowClosed);
  // Drops the lines logged so far, so the exact comparison below sees only what Agree() writes.
  world.log.TakeRecent();
  scene.consent->Agree();
  EXPECT_EQ(world.log.TakeRecent(), std::vector<std::string>{"AgreeBool=True"});
  EXPECT_FALSE(scene.panel->activeSelf());
  EXPECT_TRUE(world.consent().windowClosed);
  EXPECT_TRUE(scene.consent->GetValue());
}

TEST(ConsentTest, StoredConsentSendsNoRequestAndClosesAtOnce) {
  AdsWorld world;
  world.prefs.SetInt(kAgreeBool, 1);
  ConsentScene scene(world);
  world.Frames(2);
  EXPECT_TRUE(world.web.requestedUrls().empty());
  EXPECT_TRUE(world.consent().windowClosed);
  EXPECT_TRUE(world.consent().AgreeBool);
}

TEST(ConsentTest, ANewPanelReopensTheWindowUntilItsOwnCheckIsDone) {
  AdsWorld world;
  // Starts closed, so a false flag at the end shows that the new panel cleared it.
  world.consent().windowClosed = true;
  ConsentScene scene(world);  // its country check never answers
  world.Frames(10);
  EXPECT_FALSE(world.consent().windowClosed);
}

}  // namespace
}  // namespace sv
