#include "server/redis_store.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <type_traits>
#include <vector>

namespace sv::server {
namespace {

constexpr timeval kConnectTimeout{0, 500'000};
constexpr timeval kCommandTimeout{2, 0};

// KEYS: the ranking set, the entry hash, the owner hash, the banned set, the submitter's name set.
// ARGV: name, score, packed entry, the submitter's id ("" for nobody). {-2} when the submitter is
// banned, {-3} when another player owns the name; else {improved, 0-based rank, packed, owner}.
constexpr const char* kSubmitScript = R"(
local who = ARGV[4]
if who ~= '' and redis.call('SISMEMBER', KEYS[4], who) == 1 then return {-2} end
local holder = redis.call('HGET', KEYS[3], ARGV[1])
if holder and holder ~= who then return {-3} end
if (not holder) and who ~= '' then
  redis.call('HSET', KEYS[3], ARGV[1], who)
  redis.call('SADD', KEYS[5], ARGV[1])
end
local cur = redis.call('ZSCORE', KEYS[1], ARGV[1])
local improved = 0
if (not cur) or (-tonumber(cur) < tonumber(ARGV[2])) then
  redis.call('ZADD', KEYS[1], -tonumber(ARGV[2]), ARGV[1])
  redis.call('HSET', KEYS[2], ARGV[1], ARGV[3])
  improved = 1
end
return {improved, redis.call('ZRANK', KEYS[1], ARGV[1]), redis.call('HGET', KEYS[2], ARGV[1]), who}
)";
// KEYS: rank, entry, owner. ARGV: name. Nothing when the name is unknown or hidden, else
// {0-based rank, packed entry, owner}.
constexpr const char* kFindScript = R"(
local rank = redis.call('ZRANK', KEYS[1], ARGV[1])
if not rank then return false end
return {rank, redis.call('HGET', KEYS[2], ARGV[1]), redis.call('HGET', KEYS[3], ARGV[1]) or ''}
)";
// KEYS: a ranking set (shown or hidden), entry, owner. ARGV: count. Name, packed entry and owner
// of each of the first `count`.
constexpr const char* kTopScript = R"(
local out = {}
for _, name in ipairs(redis.call('ZRANGE', KEYS[1], 0, tonumber(ARGV[1]) - 1)) do
  local packed = redis.call('HGET', KEYS[2], name)
  if packed then
    out[#out + 1] = name
    out[#out + 1] = packed
    out[#out + 1] = redis.call('HGET', KEYS[3], name) or ''
  end
end
return out
)";
// KEYS: players, selectors. ARGV: id, selector, packed player. 0 when the id or selector is taken.
constexpr const char* kAddPlayerScript = R"(
if redis.call('HEXISTS', KEYS[1], ARGV[1]) == 1 or redis.call('HEXISTS', KEYS[2], ARGV[2]) == 1 then return 0 end
redis.call('HSET', KEYS[1], ARGV[1], ARGV[3])
redis.call('HSET', KEYS[2], ARGV[2], ARGV[1])
return 1
)";
// KEYS: selectors, players, banned. ARGV: selector. Nothing, or {id, packed player, banned}.
constexpr const char* kPlayerScript = R"(
local id = redis.call('HGET', KEYS[1], ARGV[1])
if not id then return false end
return {id, redis.call('HGET', KEYS[2], id), redis.call('SISMEMBER', KEYS[3], id)}
)";
// KEYS: rank, hidden, entry, owner, audit. ARGV: name, the prefix of the name-set keys (the board's
// tag, so the owner's set is on the same slot), the audit row without its change. Nothing when
// the name is unknown, else {packed entry, owner}.
constexpr const char* kRemoveScript = R"(
local packed = redis.call('HGET', KEYS[3], ARGV[1])
if not packed then return false end
local holder = redis.call('HGET', KEYS[4], ARGV[1]) or ''
redis.call('ZREM', KEYS[1], ARGV[1])
redis.call('ZREM', KEYS[2], ARGV[1])
redis.call('HDEL', KEYS[3], ARGV[1])
redis.call('HDEL', KEYS[4], ARGV[1])
if holder ~= '' then redis.call('SREM', ARGV[2] .. holder, ARGV[1]) end
local score = string.match(packed, '^[^\t]*')
redis.call('RPUSH', KEYS[5], ARGV[3] .. '\tremoved: score ' .. score .. ', owner ' .. (holder ~= '' and holder or 'none'))
return {packed, holder}
)";
// KEYS: players, banned, the player's name set, rank, hidden, audit. ARGV: id, "1" to ban or "0"
// to unban, the audit row without its change. -1 when the player is unknown, else how many
// entries moved between the ranking and the hidden set.
constexpr const char* kBanScript = R"(
if redis.call('HEXISTS', KEYS[1], ARGV[1]) == 0 then return -1 end
local ban = ARGV[2] == '1'
local changed
if ban then changed = redis.call('SADD', KEYS[2], ARGV[1]) else changed = redis.call('SREM', KEYS[2], ARGV[1]) end
local moved = 0
local change
if changed == 1 then
  local from, to = KEYS[4], KEYS[5]
  if not ban then from, to = KEYS[5], KEYS[4] end
  for _, name in ipairs(redis.call('SMEMBERS', KEYS[3])) do
    local s = redis.call('ZSCORE', from, name)
    if s then
      redis.call('ZREM', from, name)
      redis.call('ZADD', to, s, name)
      moved = moved + 1
    end
  end
  if ban then change = 'banned, entries hidden: ' .. moved else change = 'unbanned, entries shown: ' .. moved end
else
  if ban then change = 'already banned' else change = 'was not banned' end
end
redis.call('RPUSH', KEYS[6], ARGV[3] .. '\t' .. change)
return moved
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
    std::string("local bucket, rate, burst = KEYS[6], tonumber(ARGV[5]), tonumber(ARGV[6])") + kTakeToken +
    "if taken == 0 then return {-1} end\n" + kSubmitScript;

// Frees the reply with its nested elements, so whatever a caller keeps must be copied out before
// its Reply ends.
struct ReplyFree {
  void operator()(redisReply* r) const { freeReplyObject(r); }
};
using Reply = std::unique_ptr<redisReply, ReplyFree>;

// Entries are packed as "score \t seconds \t updated \t text": none of the fields holds a tab.
std::string Pack(const BoardEntry& e) {
  // The text goes last because Unpack takes whatever follows the third tab as text: 1200 points in
  // 95 seconds begin with "1200", a tab, "95", a tab.
  return std::to_string(e.score) + '\t' + std::to_string(e.seconds) + '\t' + std::to_string(e.updatedUnix) +
         '\t' + e.text;
}

bool ReadInt(std::string_view& rest, int64_t& out) {
  const size_t tab = rest.find('\t');
  if (tab == std::string_view::npos) return false;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + tab, out);
  rest.remove_prefix(tab + 1);
  // The tab now sits just before rest, so end must land on it: "12x" before the tab stops at the x
  // and is refused, as is a number too large for int64_t.
  return error == std::errc() && end == rest.data() - 1;
}

// Players are packed as "selector \t salt \t hash \t created".
std::string PackPlayer(const PlayerRecord& p) {
  return p.selector + '\t' + p.salt + '\t' + p.tokenHash + '\t' + std::to_string(p.createdUnix);
}

// The next tab-separated field of `rest`, or the rest when it has no tab.
std::string NextField(std::string_view& rest) {
  const size_t tab = rest.find('\t');
  std::string field(rest.substr(0, tab));
  rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
  return field;
}

// Audit rows are packed as "time \t address \t action \t target \t change".
std::string PackAudit(const AuditRecord& a) {
  return std::to_string(a.unixTime) + '\t' + a.address + '\t' + a.action + '\t' + a.target;
}

AuditRecord UnpackAudit(std::string_view packed) {
  AuditRecord a;
  std::string_view rest = packed;
  const std::string time = NextField(rest);
  a.unixTime = std::atoll(time.c_str());
  a.address = NextField(rest);
  a.action = NextField(rest);
  a.target = NextField(rest);
  a.change = std::string(rest);
  return a;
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
  // A nil or other non-string reply becomes an empty text, which has no tab, so Unpack then
  // reports it as damaged.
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
    addPlayer_ = Load(kAddPlayerScript);
    player_ = Load(kPlayerScript);
    remove_ = Load(kRemoveScript);
    ban_ = Load(kBanScript);
  }
  ~Link() {
    if (context_) redisFree(context_);
  }
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  bool broken() const { return broken_; }

  // Runs one command; a transport failure marks the link broken. Throws on any failure.
  Reply Command(const std::vector<std::string>& args) {
    // The pointers refer into args, which must stay unchanged until the call returns; explicit
    // lengths let an argument hold any byte, even a zero.
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& a : args) {
      argv.push_back(a.data());
      lengths.push_back(a.size());
    }
    Reply reply(static_cast<redisReply*>(
        redisCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lengths.data())));
    if (!reply) {
      // hiredis cannot go on with a context after such a failure, so the link must not return to
      // the pool.
      broken_ = true;
      throw StoreUnavailable(std::string("redis: ") + (context_->errstr[0] ? context_->errstr : "no answer"));
    }
    // An error answered by Redis leaves the connection usable: broken_ stays false, the link is
    // kept and WithLink does not retry.
    if (reply->type == REDIS_REPLY_ERROR) throw StoreUnavailable("redis: " + std::string(reply->str, reply->len));
    return reply;
  }

  Reply Script(const std::string& sha, const std::vector<std::string>& keys, const std::vector<std::string>& args) {
    std::vector<std::string> all{"EVALSHA", sha, std::to_string(keys.size())};
    all.insert(all.end(), keys.begin(), keys.end());
    all.insert(all.end(), args.begin(), args.end());
    return Command(all);
  }

  const std::string& submit() const { return submit_; }
  const std::string& find() const { return find_; }
  const std::string& top() const { return top_; }
  const std::string& writeToken() const { return writeToken_; }
  const std::string& limitedSubmit() const { return limitedSubmit_; }
  const std::string& addPlayer() const { return addPlayer_; }
  const std::string& player() const { return player_; }
  const std::string& remove() const { return remove_; }
  const std::string& ban() const { return ban_; }

  // A board's keys share the hash tag {BOARD}: one cluster slot holds the whole board: the ranking
  // of shown entries ("rank") and of a banned player's hidden ones ("hidden"), the entries, each
  // name's owner, the players by id and by token selector, the banned ids, each player's names
  // ("names:ID") and the audit list.
  static std::string Key(const std::string& board, const std::string& part) {
    return "starvault:{" + board + "}:" + part;
  }
  static std::string RankKey(const std::string& board) { return Key(board, "rank"); }
  static std::string EntryKey(const std::string& board) { return Key(board, "entry"); }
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
  std::string submit_, find_, top_, writeToken_, limitedSubmit_, addPlayer_, player_, remove_, ban_;
};

class RedisStore final : public LeaderboardStore {
 public:
  explicit RedisStore(RedisTarget target) : target_(std::move(target)) {}

  SubmitOutcome Submit(const std::string& board, const BoardEntry& e) override {
    return WithLink([&](Link& link) { return Outcome(e, link.Script(link.submit(), SubmitKeys(board, e), SubmitArgs(e))); });
  }

  bool SharesWriteLimits() const override { return true; }

  std::optional<SubmitOutcome> SubmitLimited(const std::string& board, const BoardEntry& e,
                                             const WriteLimit& limit) override {
    return WithLink([&](Link& link) -> std::optional<SubmitOutcome> {
      std::vector<std::string> keys = SubmitKeys(board, e), args = SubmitArgs(e);
      keys.push_back(Link::WriteBucketKey(board, limit.address));
      args.push_back(std::to_string(limit.perSecond));
      args.push_back(std::to_string(limit.burst));
      Reply r = link.Script(link.limitedSubmit(), keys, args);
      if (r->type == REDIS_REPLY_ARRAY && r->elements == 1 && r->element[0]->integer == -1) return std::nullopt;
      return Outcome(e, std::move(r));
    });
  }

  std::vector<RankedEntry> Top(const std::string& board, int count) override {
    std::vector<RankedEntry> top;
    for (ListedEntry& e : Ranking(board, "rank", count)) {
      top.push_back({std::move(e.entry), static_cast<int64_t>(top.size()) + 1});
    }
    return top;
  }

  std::optional<RankedEntry> Find(const std::string& board, const std::string& name) override {
    return WithLink([&](Link& link) -> std::optional<RankedEntry> {
      Reply r = link.Script(link.find(), {Link::RankKey(board), Link::EntryKey(board), Link::Key(board, "owner")}, {name});
      if (r->type != REDIS_REPLY_ARRAY || r->elements != 3) return std::nullopt;
      BoardEntry e = Unpack(name, StringOf(r->element[1]));
      e.owner = StringOf(r->element[2]);
      return RankedEntry{std::move(e), r->element[0]->integer + 1};
    });
  }

  int64_t Count(const std::string& board) override {
    return WithLink([&](Link& link) { return link.Command({"ZCARD", Link::RankKey(board)})->integer; });
  }

  bool AddPlayer(const std::string& board, const PlayerRecord& p) override {
    return WithLink([&](Link& link) {
      Reply r = link.Script(link.addPlayer(), {Link::Key(board, "players"), Link::Key(board, "selectors")},
                            {p.id, p.selector, PackPlayer(p)});
      return r->type == REDIS_REPLY_INTEGER && r->integer == 1;
    });
  }

  std::optional<PlayerRecord> PlayerBySelector(const std::string& board, const std::string& selector) override {
    return WithLink([&](Link& link) -> std::optional<PlayerRecord> {
      Reply r = link.Script(link.player(),
                            {Link::Key(board, "selectors"), Link::Key(board, "players"), Link::Key(board, "banned")},
                            {selector});
      if (r->type != REDIS_REPLY_ARRAY || r->elements != 3) return std::nullopt;
      PlayerRecord p;
      p.id = StringOf(r->element[0]);
      const std::string packed = StringOf(r->element[1]);
      std::string_view rest = packed;
      p.selector = NextField(rest);
      p.salt = NextField(rest);
      p.tokenHash = NextField(rest);
      p.createdUnix = std::atoll(std::string(rest).c_str());
      p.banned = r->element[2]->integer == 1;
      return p;
    });
  }

  std::optional<BoardEntry> RemoveEntry(const std::string& board, const std::string& name,
                                        const AuditRecord& audit) override {
    return WithLink([&](Link& link) -> std::optional<BoardEntry> {
      Reply r = link.Script(link.remove(),
                            {Link::RankKey(board), Link::Key(board, "hidden"), Link::EntryKey(board),
                             Link::Key(board, "owner"), Link::Key(board, "audit")},
                            {name, Link::Key(board, "names:"), PackAudit(audit)});
      if (r->type != REDIS_REPLY_ARRAY || r->elements != 2) return std::nullopt;
      BoardEntry e = Unpack(name, StringOf(r->element[0]));
      e.owner = StringOf(r->element[1]);
      return e;
    });
  }

  std::optional<int64_t> SetBanned(const std::string& board, const std::string& id, bool banned,
                                   const AuditRecord& audit) override {
    return WithLink([&](Link& link) -> std::optional<int64_t> {
      Reply r = link.Script(link.ban(),
                            {Link::Key(board, "players"), Link::Key(board, "banned"), Link::Key(board, "names:" + id),
                             Link::RankKey(board), Link::Key(board, "hidden"), Link::Key(board, "audit")},
                            {id, banned ? "1" : "0", PackAudit(audit)});
      if (r->type != REDIS_REPLY_INTEGER || r->integer < 0) return std::nullopt;
      return r->integer;
    });
  }

  std::vector<AuditRecord> AuditTrail(const std::string& board, int count) override {
    return WithLink([&](Link& link) {
      Reply r = link.Command({"LRANGE", Link::Key(board, "audit"), std::to_string(-count), "-1"});
      std::vector<AuditRecord> rows;
      for (size_t i = r->elements; i-- > 0;) rows.push_back(UnpackAudit(StringOf(r->element[i])));
      return rows;
    });
  }

  std::vector<ListedEntry> Listing(const std::string& board, int count) override {
    std::vector<ListedEntry> all = Ranking(board, "rank", count);
    for (ListedEntry& e : Ranking(board, "hidden", count)) {
      e.hidden = true;
      all.push_back(std::move(e));
    }
    std::sort(all.begin(), all.end(), [](const ListedEntry& a, const ListedEntry& b) {
      return a.entry.score != b.entry.score ? a.entry.score > b.entry.score : a.entry.name < b.entry.name;
    });
    if (all.size() > static_cast<size_t>(count)) all.resize(static_cast<size_t>(count));
    return all;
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
  static std::vector<std::string> SubmitKeys(const std::string& board, const BoardEntry& e) {
    return {Link::RankKey(board), Link::EntryKey(board), Link::Key(board, "owner"), Link::Key(board, "banned"),
            Link::Key(board, "names:" + e.owner)};
  }
  static std::vector<std::string> SubmitArgs(const BoardEntry& e) {
    return {e.name, std::to_string(e.score), Pack(e), e.owner};
  }

  static SubmitOutcome Outcome(const BoardEntry& e, Reply r) {
    if (r->type == REDIS_REPLY_ARRAY && r->elements == 1) {
      return {{}, false, r->element[0]->integer == -2 ? SubmitRefusal::PlayerBanned : SubmitRefusal::NameOwned};
    }
    if (r->type != REDIS_REPLY_ARRAY || r->elements != 4) throw StoreUnavailable("redis: unexpected answer");
    SubmitOutcome out;
    out.improved = r->element[0]->integer == 1;
    out.stored = {Unpack(e.name, StringOf(r->element[2])), r->element[1]->integer + 1};
    out.stored.entry.owner = StringOf(r->element[3]);
    return out;
  }

  // The first `count` of a ranking set ("rank" or "hidden") with their entries and owners.
  std::vector<ListedEntry> Ranking(const std::string& board, const std::string& set, int count) {
    return WithLink([&](Link& link) {
      Reply r = link.Script(link.top(), {Link::Key(board, set), Link::EntryKey(board), Link::Key(board, "owner")},
                            {std::to_string(count)});
      std::vector<ListedEntry> out;
      for (size_t i = 0; r->type == REDIS_REPLY_ARRAY && i + 2 < r->elements; i += 3) {
        BoardEntry e = Unpack(StringOf(r->element[i]), StringOf(r->element[i + 1]));
        e.owner = StringOf(r->element[i + 2]);
        out.push_back({std::move(e), false});
      }
      return out;
    });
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
        // Runs after the result is built and also when work throws; a broken link stays with
        // WithLink, which replaces or destroys it.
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
