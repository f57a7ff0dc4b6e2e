// Timed sequences: timing in whole frames, nesting, web waits, and clean abandonment.
#include "platform/task.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scripted_web_client.h"

namespace sv {
namespace {

class Host final : public Component {
  SV_COMPONENT(Host)
};

// The engine's services hold the address of web, so web is declared first: members are destroyed
// in reverse order, and the engine goes before the client it points to.
struct TaskFixture : ::testing::Test {
  ScriptedWebClient web;
  std::unique_ptr<Engine> engine;
  Host* host = nullptr;
  void SetUp() override {
    EngineServices services;
    services.web = &web;
    engine = std::make_unique<Engine>(EngineConfig{}, services);
    host = &engine->CreateObject("Host").AddComponent<Host>();
  }
  // Steps until `done` or `limit` frames; returns the frames taken.
  int StepUntil(const bool& done, int limit = 1000) {
    // done is a reference, so the loop sees a sequence set the flag during Step. If that doesn't
    // happen, the result equals limit and the caller's frame count or flag check fails.
    int frames = 0;
    while (!done && frames < limit) {
      engine->Step();
      ++frames;
    }
    return frames;
  }
};

// The flag is written through the pointer after the wait, so it has to outlive the sequence.
Task WaitSeconds(float seconds, bool* done) {
  co_await Seconds(seconds);
  *done = true;
}

TEST_F(TaskFixture, WaitsLastWholeFramesAtSixtyFramesPerSecond) {
  struct Case {
    float seconds;
    int frames;
  };
  // 0.4f lies slightly above 0.4, so its exact product with 60 is just over 24, and rounding that
  // up would wait 25 frames instead of 24. Waits of 0 and 0.001 s still take one whole frame.
  const std::vector<Case> cases = {{0.0f, 1}, {1.0f / 60, 1}, {0.4f, 24}, {0.5f, 30}, {1.0f, 60},
                                   {2.0f, 120}, {3.1f, 186}, {0.3f, 18}, {0.001f, 1}};
  for (const Case& c : cases) {
    bool done = false;
    host->StartSequence(WaitSeconds(c.seconds, &done));
    EXPECT_EQ(StepUntil(done), c.frames) << c.seconds << " s";
  }
}

// Has no end of its own. The count goes up before each wait, so it equals one for the start plus
// one for each frame stepped.
Task Counter(int* steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame();
  }
}

TEST_F(TaskFixture, StartingRunsToTheFirstWaitAndNextFrameNeverResumesInTheSameFrame) {
  int steps = 0;
  host->StartSequence(Counter(&steps));
  EXPECT_EQ(steps, 1) << "runs at once up to its first wait";
  engine->Step();
  EXPECT_EQ(steps, 2);
  engine->Step();
  EXPECT_EQ(steps, 3);
}

Task Child(std::vector<int>* order) {
  order->push_back(1);
  co_await Seconds(0.5f);
  order->push_back(2);
}

Task Parent(std::vector<int>* order) {
  order->push_back(0);
  co_await Child(order);
  order->push_back(3);
}

TEST_F(TaskFixture, AwaitingAnotherSequenceContinuesWhenItEnds) {
  std::vector<int> order;
  host->StartSequence(Parent(&order));
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  // Half a second is 30 frames. After 29 the child is still waiting; on the 30th it ends and the
  // parent goes on within the same frame, so 2 and 3 arrive together.
  for (int i = 0; i < 29; ++i) engine->Step();
  EXPECT_EQ(order.size(), 2u);
  engine->Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

Task Fetch(WebClient& web, WebResult* out, bool* done) {
  *out = co_await web.Get("http://settings.example/ads?bundle=x");
  *done = true;
}

TEST_F(TaskFixture, AwaitingAWebRequestResumesOnTheFrameLoop) {
  WebResult result;
  bool done = false;
  host->StartSequence(Fetch(web, &result, &done));
  engine->Step();
  EXPECT_FALSE(done) << "no answer yet";
  // The reply is given just the start of the requested address, and it comes after a step, so the
  // request is already waiting when the answer arrives.
  web.Reply("http://settings.example/", "1|2|3");
  StepUntil(done, 5);
  EXPECT_TRUE(done);
  EXPECT_EQ(result.text, "1|2|3");
  EXPECT_EQ(result.error, "");
}

// Lives as a local inside a sequence. Its destructor lowers the count when the sequence's frame is
// destroyed, which makes freed locals visible to the test even though the sequence never reached
// its end.
struct Guard {
  int* alive;
  explicit Guard(int* a) : alive(a) { ++*alive; }
  ~Guard() { --*alive; }
};

Task Holding(int* alive) {
  Guard g(alive);
  co_await Seconds(10);
}

TEST_F(TaskFixture, StoppingOrDestroyingAbandonsSequencesCleanly) {
  int alive = 0;
  host->StartSequence(Holding(&alive));
  const SequenceId id = host->StartSequence(Holding(&alive));
  EXPECT_EQ(alive, 2);
  host->StopSequence(id);
  EXPECT_EQ(alive, 1);
  host->StopAllSequences();
  EXPECT_EQ(alive, 0);
  host->StartSequence(Holding(&alive));
  engine->DestroyImmediate(host->gameObject());
  EXPECT_EQ(alive, 0) << "destroying the component frees its sequences' locals";
}

Task StopsItself(Component* self, int* after) {
  co_await NextFrame();
  self->StopAllSequences();
  ++*after;  // still runs: the stop takes effect at this sequence's next wait
  co_await NextFrame();
  ++*after;
}

TEST_F(TaskFixture, ASequenceMayStopItsOwnComponentsSequences) {
  int after = 0;
  host->StartSequence(StopsItself(host, &after));
  // The first step resumes the sequence, which stops itself and counts once. The other three would
  // bring the count to 2 if it were still being resumed.
  for (int i = 0; i < 4; ++i) engine->Step();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(host->RunningSequences(), 0u);
}

Task Many(int* resumed) {
  co_await Seconds(0.1f);
  ++*resumed;
}

TEST_F(TaskFixture, TenThousandWaitingSequencesAllResume) {
  int resumed = 0;
  for (int i = 0; i < 10000; ++i) host->StartSequence(Many(&resumed));
  // 0.1 s is 6 frames, so the whole crowd has to resume by the sixth step, with none left over for
  // a later frame.
  for (int i = 0; i < 6; ++i) engine->Step();
  EXPECT_EQ(resumed, 10000);
  EXPECT_EQ(host->RunningSequences(), 0u);
}

}  // namespace
}  // namespace sv
