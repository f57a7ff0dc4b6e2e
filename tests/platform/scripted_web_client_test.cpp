/*
 * Checks a web client that answers requests from rules set up by the test instead of from a
 * network. A rule pairs a URL prefix with a reply or an error, and a request takes the newest rule
 * that matches. Get and Post only queue and record; requests complete in Poll, so the tests call
 * it before they read a result. Being offline changes the outcome only for requests that no rule
 * matches.
 */
#include "platform/scripted_web_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sv {
namespace {

// A table row for AddRule. When error is set, text is ignored.
struct Rule {
  std::string prefix;
  std::string text;
  std::string error;  // non-empty makes it a Fail rule
};

// Call order matters: rules added later take precedence over earlier ones.
void AddRule(ScriptedWebClient& client, const Rule& rule) {
  if (rule.error.empty()) {
    client.Reply(rule.prefix, rule.text);
  } else {
    client.Fail(rule.prefix, rule.error);
  }
}

TEST(ScriptedWebClientTest, AnswersFromTheNewestMatchingRuleOrWaits) {
  struct Case {
    const char* name;
    std::vector<Rule> rules;
    bool offline;
    std::string url;
    std::optional<WebResult> expected;  // nullopt: still pending after Poll
  };
  const std::vector<Case> cases = {
      {"reply by prefix", {{"http://ads/", "a|b", ""}}, false, "http://ads/settings?bundle=x",
       WebResult{"a|b", ""}},
      {"fail by prefix", {{"http://geo/", "", "timed out"}}, false, "http://geo/country",
       WebResult{"", "timed out"}},
      {"newest of equal prefixes", {{"http://a/", "old", ""}, {"http://a/", "new", ""}}, false,
       "http://a/x", WebResult{"new", ""}},
      {"newer shorter prefix beats older longer",
       {{"http://a/x", "", "down"}, {"http://a/", "up", ""}}, false, "http://a/x/y",
       WebResult{"up", ""}},
      {"non-matching newer rule ignored", {{"http://a/", "mine", ""}, {"http://b/", "other", ""}},
       false, "http://a/1", WebResult{"mine", ""}},
      {"no rule stays pending", {{"http://b/", "other", ""}}, false, "http://a/1", std::nullopt},
      {"prefix is not a substring match", {{"a/", "x", ""}}, false, "http://a/", std::nullopt},
      {"offline fails unmatched", {}, true, "http://a/1",
       WebResult{"", ScriptedWebClient::kUnreachable}},
      {"offline still answers rules", {{"http://a/", "cached", ""}}, true, "http://a/1",
       WebResult{"cached", ""}},
  };
  for (const Case& c : cases) {
    // A new client for each case keeps rules and the offline state from leaking into the next one.
    ScriptedWebClient client;
    for (const Rule& rule : c.rules) AddRule(client, rule);
    client.SetOffline(c.offline);
    auto request = client.Get(c.url);
    EXPECT_FALSE(request->done()) << c.name << ": completes only in Poll";
    client.Poll();
    // An ASSERT, because the result is read below and exists only once the request is done.
    ASSERT_EQ(request->done(), c.expected.has_value()) << c.name;
    if (c.expected) {
      EXPECT_EQ(request->result().text, c.expected->text) << c.name;
      EXPECT_EQ(request->result().error, c.expected->error) << c.name;
    }
  }
}

TEST(ScriptedWebClientTest, PendingRequestCompletesOnThePollAfterAMatchingRuleArrives) {
  ScriptedWebClient client;
  auto request = client.Get("http://board/top");
  client.Poll();
  // A new rule that does not match must leave the waiting request alone.
  client.Reply("http://other/", "no");
  client.Poll();
  EXPECT_FALSE(request->done());

  client.Reply("http://board/", "ann|10");
  EXPECT_FALSE(request->done()) << "adding a rule does not complete anything by itself";
  client.Poll();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->result().text, "ann|10");
}

TEST(ScriptedWebClientTest, GoingOfflineFailsRequestsThatWereWaiting) {
  ScriptedWebClient client;
  auto request = client.Get("http://a/1");
  // This poll runs while still online, so the request is known to be waiting before the switch.
  client.Poll();
  ASSERT_FALSE(request->done());
  client.SetOffline(true);
  client.Poll();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->result().error, ScriptedWebClient::kUnreachable);
}

TEST(ScriptedWebClientTest, RulesPersistAndEveryUrlIsRecorded) {
  ScriptedWebClient client;
  client.Reply("http://a/", "same");
  auto first = client.Get("http://a/1");
  client.Poll();
  // The rule has already answered one request, so this one shows that answering does not use it
  // up.
  auto second = client.Get("http://a/2");
  auto unmatched = client.Get("http://z/");
  client.Poll();
  EXPECT_EQ(first->result().text, "same");
  EXPECT_EQ(second->result().text, "same");
  EXPECT_FALSE(unmatched->done());
  // The unanswered URL is listed too, and the order is that of the calls.
  EXPECT_EQ(client.requestedUrls(),
            (std::vector<std::string>{"http://a/1", "http://a/2", "http://z/"}));
}

TEST(ScriptedWebClientTest, PostsAreAnsweredByTheSameRulesAndRecordNoHeaders) {
  ScriptedWebClient client;
  client.Reply("http://a/", "posted");
  auto post = client.Post("http://a/entries", "{}", "application/json", {{"X-Private-Code", "s3cret"}});
  client.Poll();
  EXPECT_EQ(post->result().text, "posted");
  EXPECT_EQ(client.requestedUrls(), (std::vector<std::string>{"http://a/entries"}));
  EXPECT_EQ(client.postedBodies(), (std::vector<std::string>{"{}"}));
}

TEST(ScriptedWebClientTest, HeadersAreKeptOnlyWhenAskedFor) {
  ScriptedWebClient client;
  client.Reply("http://a/", "posted");
  // The returned request is dropped and Poll is never called: what was posted is recorded at the
  // call itself.
  client.Post("http://a/1", "{}", "application/json", {{"X-Private-Code", "before"}});
  client.RecordHeaders();
  client.Post("http://a/2", "{}", "application/json", {{"Authorization", "Bearer t"}});
  // Only the second post appears, since the first was made before RecordHeaders.
  EXPECT_EQ(client.postedHeaders(), (std::vector<WebHeaders>{{{"Authorization", "Bearer t"}}}));
}

// A once rule answers the next matching request and then gives way to the rules under it.
TEST(ScriptedWebClientTest, AOnceRuleAnswersOneRequest) {
  ScriptedWebClient client;
  client.Reply("http://a/", "ok");
  // Added after the lasting rule, so it is the newer match and is tried first.
  client.RefuseOnce("http://a/", 401, "unknown player");
  auto first = client.Get("http://a/1");
  auto second = client.Get("http://a/2");
  // One poll completes both requests in the order they were made: the first uses up the 401 rule,
  // and the second falls through to "ok" with status 200.
  client.Poll();
  EXPECT_EQ(first->result().status, 401);
  EXPECT_EQ(first->result().text, "unknown player");
  EXPECT_EQ(second->result().status, 200);
  EXPECT_EQ(second->result().text, "ok");
}

TEST(ScriptedWebClientTest, AbandonedRequestIsForgotten) {
  ScriptedWebClient client;
  // Only a weak pointer is kept, so the caller's ownership ends with this statement.
  std::weak_ptr<WebRequest> abandoned = client.Get("http://a/1");
  client.Poll();
  client.Reply("http://a/", "late");
  client.Poll();
  EXPECT_TRUE(abandoned.expired()) << "the client must not keep abandoned requests alive";
  // The record of URLs outlives the request.
  EXPECT_EQ(client.requestedUrls().size(), 1u);
}

}  // namespace
}  // namespace sv
