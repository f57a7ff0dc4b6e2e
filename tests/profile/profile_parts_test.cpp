// Parts other folders attach to the profile's object during its creation.
#include "profile/profile_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/rendering.h"
#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;

// Adds a part that records its name and the object it was given.
void AddRecordingPart(Engine& engine, const std::string& name, std::vector<std::string>& calls,
                      std::vector<GameObject*>& objects) {
  // The name is copied into the part, because the part runs later, inside the profile's creation,
  // when the caller's string may be gone. The two lists are captured by reference, so they must
  // outlive that creation.
  AddProfilePart(engine, name, [name, &calls, &objects](GameObject& object) {
    calls.push_back(name);
    objects.push_back(&object);
  });
}

TEST(ProfilePartsTest, CreationAttachesEachPartOnceInTheOrderAddedToTheProfilesObject) {
  Device device;
  ProfileWorld world(device);
  std::vector<std::string> calls;
  std::vector<GameObject*> objects;
  AddRecordingPart(world.engine(), "first", calls, objects);
  AddRecordingPart(world.engine(), "second", calls, objects);
  AddRecordingPart(world.engine(), "first", calls, objects);  // replaces, keeps its place
  AddProfilePart(world.engine(), "light", [](GameObject& object) { object.AddComponent<Light>(); });

  UserData& profile = world.MakeProfile();
  // Both parts called "first" would record the same name, so a re-added part that ran beside the
  // old one would show as a third entry. The part called "light" records nothing and is checked by
  // its component instead.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(objects, (std::vector<GameObject*>{&profile.gameObject(), &profile.gameObject()}));
  EXPECT_NE(profile.gameObject().GetComponent<Light>(), nullptr);
  // A part attached again by a frame step would push its name once more, so the count stays 2 only
  // if stepping leaves the parts alone.
  world.Frames(3);
  EXPECT_EQ(calls.size(), 2u) << "parts are attached at creation only";
}

TEST(ProfilePartsTest, AProfileWithoutPartsCarriesOnlyItsOwnComponentsAndPartsStayWithTheirEngine) {
  Device device;
  std::vector<std::string> calls;
  std::vector<GameObject*> objects;
  {
    ProfileWorld withPart(device);
    AddRecordingPart(withPart.engine(), "part", calls, objects);
    withPart.MakeProfile();
  }
  ProfileWorld fresh(device);
  UserData& profile = fresh.MakeProfile();
  // The lists and the device are shared by both worlds and only the engine differs. The one call
  // comes from the first world, and parts kept per process instead of per engine would make it
  // two.
  EXPECT_EQ(calls.size(), 1u) << "another engine's profile gets no parts";
  EXPECT_EQ(profile.gameObject().GetComponentByType("Ads"), nullptr) << "the profile adds no ad manager itself";
  EXPECT_TRUE(fresh.Logged("UserData created"));
}

}  // namespace
}  // namespace sv
