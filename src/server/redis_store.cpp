#include "server/redis_store.h"

#include <hiredis/hiredis.h>

#include <charconv>
#include <mutex>
#include <type_traits>
#include <vector>

namespace sv::server {
namespace {

constexpr timeval kConnectTimeout{0, 500'000};
constexpr timeval kCommandTimeout{2, 0};

// KEYS: the ranking set, the entry hash. ARGV: name, score, packed entry.
constexpr const char* kSubmitScript = R"(
local cur = redis.call('ZSCORE', KEYS[1], ARGV[1])
local improved = 0
if (not cur) or (-tonumber(cur) < tonumber(ARGV[2])) then
  redis.call('ZADD', KEYS[1], -tonumber(ARGV[2]), ARGV[1])
  redis.call('HSET', KEYS[2], ARGV[1], ARGV[3])
  improved = 1
end
return {improved, redis.call('ZRANK', KEYS[1], ARGV[1]), redis.call('HGET', KEYS[2], ARGV[1])}
)";
// ARGV: name. Nothing when the name is unknown, else {0-based rank, packed entry}.
constexpr const char* kFindScript = R"(
local rank = redis.call('ZRANK', KEYS[1], ARGV[1])
if not rank then return false end
return {rank, redis.call('HGET', KEYS[2], ARGV[1])}
)";
// ARGV: count. Name and packed entry of each of the first `count`.
constexpr const char* kTopScript = R"(
local out = {}
for _, name in ipairs(redis.call('ZRANGE', KEYS[1], 0, tonumber(ARGV[1]) - 1)) do
  local packed = redis.call('HGET', KEYS[2], name)
  if packed then
    out[#out + 1] = name
    out[#out + 1] = packed
  end
end
return out
)";

// Takes a token from the bucket at key `bucket` (`burst` tokens refilled at `rate` a second) and
// sets `taken` to 1, or to 0 when none is left. The clock is Redis's, the same for every server.
constexpr const char* kTakeToken = R"(
local now = redis.call('TIME')
now = tonumber(now[1]) + tonumber(now[2]) / 1000000
local held = redis.call('HMGET', bucket, 'tokens', 'at')
local tokens, at = tonumber(held[1]) or burst, tonumber(held[2]) or now
tokens = math.min(burst, tokens + math.max(0, now - at) * rate)
local taken = 0
if tokens >= 1 then
  tokens = tokens - 1
  taken = 1
end
redis.call('HSET', bucket, 'tokens', tostring(tokens), 'at', tostring(now))
redis.call('EXPIRE', bucket, math.ceil(burst / rate) + 1)
)";
// KEYS: the address's bucket. ARGV: tokens per second, burst. 1 when a token was taken.
const std::string kWriteTokenScript =
    std::string("local bucket, rate, burst = KEYS[1], tonumber(ARGV[1]), tonumber(ARGV[2])") + kTakeToken +
    "return taken\n";
// A submit that first takes the address's token, in one step: KEYS as the submit's, then the bucket;
// ARGV as the submit's, then tokens per second and burst. {-1} when the address is over its limit.
const std::string kLimitedSubmitScript =
    std::string("local bucket, rate, burst = KEYS[3], tonumber(ARGV[4]), tonumber(ARGV[5])") + kTakeToken +
    "if taken == 0 then return {-1} end\n" + kSubmitScript;

struct ReplyFree {
  void operator()(redisReply* r) const { freeReplyObject(r); }
};
using Reply = std::unique_ptr<redisReply, ReplyFree>;

// Entries are packed as "score \t seconds \t updated \t text": none of the fields holds a tab.
std::string Pack(const BoardEntry& e) {
  return std::to_string(e.score) + '\t' + std::to_string(e.seconds) + '\t' + std::to_string(e.updatedUnix) +
         '\t' + e.text;
}

bool ReadInt(std::string_view& rest, int64_t& out) {
  const size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return false;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + tab, out);
  rest.remove_prefix(tab + 1);
  return error == std::errc() && end == rest.data() - 1;
}

BoardEntry Unpack(const std::string& name, std::string_view packed) {
  BoardEntry e;
  e.name = name;
  if (!ReadInt(packed, e.score) || !ReadInt(packed, e.seconds) || !ReadInt(packed, e.updatedUnix)) {
    throw StoreUnavailable("redis: a stored entry is damaged");
  }
  e.text = std::string(packed);
  return e;
}

std::string StringOf(const redisReply* r) {
  return r && r->type == REDIS_REPLY_STRING ? std::string(r->str, r->len) : std::string();
}

// One connection with the scripts loaded on it.
class Link {
 public:
  explicit Link(const RedisTarget& target) {
    context_ = redisConnectWithTimeout(target.host.c_str(), target.port, kConnectTimeout);
    if (!context_ || context_->err) {
      const std::string why = context_ ? context_->errstr : "out of memory";
      if (context_) redisFree(context_);
      context_ = nullptr;
      throw StoreUnavailable("redis connect: " + why);
    }
    redisSetTimeout(context_, kCommandTimeout);
    if (!target.password.empty()) {
      std::vector<std::string> auth{"AUTH"};
      if (!target.user.empty()) auth.push_back(target.user);
      auth.push_back(target.password);
      Step("AUTH", auth);
    }
    if (target.database != 0) Step("SELECT", {"SELECT", std::to_string(target.database)});
    submit_ = Load(kSubmitScript);
    find_ = Load(kFindScript);
    top_ = Load(kTopScript);
    writeToken_ = Load(kWriteTokenScript.c_str());
    limitedSubmit_ = Load(kLimitedSubmitScript.c_str());
  }
  ~Link() {
    if (context_) redisFree(context_);
  }
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  bool broken() const { return broken_; }

  // Runs one command; a transport failure marks the link broken. Throws on any failure.
  Reply Command(const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& a : args) {
      argv.push_back(a.data());
      lengths.push_back(a.size());
    }
    Reply reply(static_cast<redisReply*>(
        redisCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lengths.data())));
    if (!reply) {
      broken_ = true;
      throw StoreUnavailable(std::string("redis: ") + (context_->errstr[0] ? context_->errstr : "no answer"));
    }
    if (reply->type == REDIS_REPLY_ERROR) throw StoreUnavailable("redis: " + std::string(reply->str, reply->len));
    return reply;
  }

  Reply Script(const std::string& sha, const std::string& board, std::vector<std::string> args) {
    std::vector<std::string> all{"EVALSHA", sha, "2", RankKey(board), EntryKey(board)};
    for (auto& a : args) all.push_back(std::move(a));
    return Command(all);
  }

  const std::string& submit() const { return submit_; }
  const std::string& find() const { return find_; }
  const std::string& top() const { return top_; }
  const std::string& writeToken() const { return writeToken_; }
  const std::string& limitedSubmit() const { return limitedSubmit_; }

  // A board's keys share the hash tag {BOARD}: one cluster slot holds the whole board.
  static std::string RankKey(const std::string& board) { return "starvault:{" + board + "}:rank"; }
  static std::string EntryKey(const std::string& board) { return "starvault:{" + board + "}:entry"; }
  // Under the board's tag too, so that a submit and its write limit are one step on one slot.
  static std::string WriteBucketKey(const std::string& board, const std::string& address) {
    return "starvault:{" + board + "}:writes:" + address;
  }

 private:
  std::string Load(const char* script) { return StringOf(Command({"SCRIPT", "LOAD", script}).get()); }
  // A set-up command; its failure closes the link (an AUTH refused stays refused).
  void Step(const char* what, const std::vector<std::string>& args) {
    try {
      Command(args);
    } catch (const StoreUnavailable& e) {
      redisFree(context_);
      context_ = nullptr;
      std::string cause = e.what();
      if (cause.rfind("redis: ", 0) == 0) cause.erase(0, 7);
      throw StoreUnavailable(std::string("redis ") + what + ": " + cause);
    }
  }

  redisContext* context_ = nullptr;
  bool broken_ = false;
  std::string submit_, find_, top_, writeToken_, limitedSubmit_;
};

class RedisStore final : public LeaderboardStore {
 public:
  explicit RedisStore(RedisTarget target) : target_(std::move(target)) {}

  SubmitOutcome Submit(const std::string& board, const BoardEntry& e) override {
    return WithLink([&](Link& link) {
      return Outcome(e, link.Script(link.submit(), board, {e.name, std::to_string(e.score), Pack(e)}));
    });
  }

  bool SharesWriteLimits() const override { return true; }

  std::optional<SubmitOutcome> SubmitLimited(const std::string& board, const BoardEntry& e,
                                             const WriteLimit& limit) override {
    return WithLink([&](Link& link) -> std::optional<SubmitOutcome> {
      Reply r = link.Command({"EVALSHA", link.limitedSubmit(), "3", Link::RankKey(board), Link::EntryKey(board),
                              Link::WriteBucketKey(board, limit.address), e.name, std::to_string(e.score), Pack(e),
                              std::to_string(limit.perSecond), std::to_string(limit.burst)});
      if (r->type == REDIS_REPLY_ARRAY && r->elements == 1) return std::nullopt;  // over the limit
      return Outcome(e, std::move(r));
    });
  }

  std::vector<RankedEntry> Top(const std::string& board, int count) override {
    return WithLink([&](Link& link) {
      Reply r = link.Script(link.top(), board, {std::to_string(count)});
      std::vector<RankedEntry> top;
      for (size_t i = 0; r->type == REDIS_REPLY_ARRAY && i + 1 < r->elements; i += 2) {
        top.push_back({Unpack(StringOf(r->element[i]), StringOf(r->element[i + 1])),
                       static_cast<int64_t>(top.size()) + 1});
      }
      return top;
    });
  }

  std::optional<RankedEntry> Find(const std::string& board, const std::string& name) override {
    return WithLink([&](Link& link) -> std::optional<RankedEntry> {
      Reply r = link.Script(link.find(), board, {name});
      if (r->type != REDIS_REPLY_ARRAY || r->elements != 2) return std::nullopt;
      return RankedEntry{Unpack(name, StringOf(r->element[1])), r->element[0]->integer + 1};
    });
  }

  int64_t Count(const std::string& board) override {
    return WithLink([&](Link& link) { return link.Command({"ZCARD", Link::RankKey(board)})->integer; });
  }

  bool TakeWriteToken(const std::string& board, const WriteLimit& limit) override {
    return WithLink([&](Link& link) {
      Reply r = link.Command({"EVALSHA", link.writeToken(), "1", Link::WriteBucketKey(board, limit.address),
                              std::to_string(limit.perSecond), std::to_string(limit.burst)});
      return r->type == REDIS_REPLY_INTEGER && r->integer == 1;
    });
  }

  // Never the password.
  std::string Describe() const override {
    return "redis " + (target_.user.empty() ? "" : target_.user + "@") + target_.host + ":" +
           std::to_string(target_.port) + "/" + std::to_string(target_.database) +
           (target_.password.empty() ? "" : " (with a password)");
  }

 private:
  static SubmitOutcome Outcome(const BoardEntry& e, Reply r) {
    if (r->type != REDIS_REPLY_ARRAY || r->elements != 3) throw StoreUnavailable("redis: unexpected answer");
    SubmitOutcome out;
    out.improved = r->element[0]->integer == 1;
    out.stored = {Unpack(e.name, StringOf(r->element[2])), r->element[1]->integer + 1};
    return out;
  }

  // Runs `work` on an idle link (or a new one); a broken link is dropped, a good one kept. A kept
  // link may have gone stale (Redis restarted), so a transport failure on one is retried once on a
  // fresh link; every script is safe to repeat.
  template <typename Work>
  std::invoke_result_t<Work&, Link&> WithLink(Work work) {
    bool reused = false;
    std::unique_ptr<Link> link = Take(reused);
    try {
      return RunAndReturn(work, link);
    } catch (const StoreUnavailable&) {
      if (!reused || !link || !link->broken()) throw;
    }
    link = std::make_unique<Link>(target_);
    return RunAndReturn(work, link);
  }

  template <typename Work>
  std::invoke_result_t<Work&, Link&> RunAndReturn(Work& work, std::unique_ptr<Link>& link) {
    struct GiveBack {
      RedisStore* store;
      std::unique_ptr<Link>& link;
      ~GiveBack() {
        if (!link || link->broken()) return;
        std::lock_guard lock(store->mutex_);
        store->idle_.push_back(std::move(link));
      }
    } giveBack{this, link};
    return work(*link);
  }

  std::unique_ptr<Link> Take(bool& reused) {
    {
      std::lock_guard lock(mutex_);
      reused = !idle_.empty();
      if (reused) {
        auto link = std::move(idle_.back());
        idle_.pop_back();
        return link;
      }
    }
    return std::make_unique<Link>(target_);
  }

  RedisTarget target_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Link>> idle_;
};

}  // namespace

std::unique_ptr<LeaderboardStore> OpenRedisStore(const RedisTarget& target) {
  return std::make_unique<RedisStore>(target);
}

}  // namespace sv::server
