// A broken machine file fails `--check-data` and the math tools' loader alike, each naming the
// file, the key and the value: every case is a small change to a shipped machine file.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/check_data.h"
#include "cascade/cascade_rules.h"
#include "data_copy.h"
#include "math/machine_loader.h"

namespace sv {
namespace {

using Json = nlohmann::json;
using test::DataCopy;

// A change to the file's contents; the text it returns is written as the file.
using Damage = std::function<std::string(Json&)>;

// Edits the JSON and writes it back as JSON.
Damage Edit(std::function<void(Json&)> edit) {
  // The returned lambda holds its own copy of `edit`, so a Case can keep it after this call ends.
  // It changes the caller's `j` in place and then serialises all of it, so the damage lies in keys
  // and values while the file still parses as JSON.
  return [edit](Json& j) {
    edit(j);
    return j.dump(2);
  };
}

// Replaces the file with `text`.
Damage Text(std::string text) {
  // Ignores the parsed JSON, for damage that no JSON value can express, such as a file cut short
  // or brackets nested too deep to build as a value.
  return [text](Json&) { return text; };
}

// One way to damage a file and what both readers must say about it. `problem` is matched as a
// substring straight after the file name, so it may stop early when the full message is long, but
// it must start at the message's first character.
struct Case {
  const char* name;
  Damage damage;
  std::string problem;  // the start of the report's words after "FILE: "
};

// The report of `--check-data` and the loader's error for the damaged copy of `machine`.
struct Reports {
  // What CheckData returned. The tests ask for at least 1, as one change may lead to several
  // reports.
  int problems = 0;
  std::string checkData;
  // Empty when the loader accepted the file; ExpectBothFail relies on that meaning.
  std::string loader;
};

using Loader = std::function<std::string(const std::filesystem::path& file)>;

// Makes a fresh copy of the data for each call, so one case's damage never reaches the next. The
// copy is deleted on return, which is why the results leave as plain strings and a number. The
// file is read before Write opens it, because opening it for writing empties it.
Reports Run(const std::string& machine, const Damage& damage, const Loader& loader) {
  DataCopy data;
  const std::string file = "machines/" + machine + ".json";
  Json j = data.Read(file);
  data.Write(file, damage(j));
  Reports r;
  std::ostringstream out;
  r.problems = CheckData(data.root, out);
  r.checkData = out.str();
  r.loader = loader(data.root / file);
  return r;
}

// Runs each case through Run and compares both texts with the same `problem`, which keeps the two
// readers' wording equal. The `name` goes into the trace, so a failure inside the loop shows which
// case it belongs to.
void ExpectBothFail(const std::string& machine, const std::vector<Case>& cases, const Loader& loader) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reports r = Run(machine, c.damage, loader);
    EXPECT_GE(r.problems, 1);
    // The leading newline ties the match to the start of a line, so the report must have some
    // output before it. The path is expected as "data/..." although the copy lies in a temporary
    // folder.
    EXPECT_NE(r.checkData.find("\ndata/machines/" + machine + ".json: " + c.problem), std::string::npos)
        << r.checkData;
    // This assertion leaves the function, so a loader that accepts one broken file ends the run of
    // the remaining cases; the EXPECT checks let the loop go on.
    ASSERT_FALSE(r.loader.empty()) << "the loader took the broken file";
    // Only the file name is matched here, without its folder, because the loader is given the full
    // temporary path.
    EXPECT_NE(r.loader.find(machine + ".json: " + c.problem), std::string::npos) << r.loader;
  }
}

TEST(BrokenMachineFileTest, AThreeReelMachineFailsCheckDataAndRtpAlike) {
  // A list cut to one symbol is reported with the singular "entry"; the cases with 0 and 17
  // symbols spell out the plural form themselves.
  const std::string sevens = "iconInfo = [1 entry]: needs 11 to 16 symbols (IDs 0 to 10 each have a role in the paytable)";
  // Many cases sit one step past a limit: 17 symbols against 16, 33 paylines against 32, 10 picks
  // against 9 prizes. 4294967316 is 2^32 + 20, which would wrap to a valid 20 if it were narrowed
  // to 32 bits before the range check. In the cut short text the third line has 15 characters, so
  // the error is at column 16. In the nested text the 65th bracket is the first one beyond 64
  // levels, hence column 65.
  const std::vector<Case> cases = {
      {"strip length missing", Edit([](Json& j) { j.erase("iconsPerReel"); }), "iconsPerReel: missing key"},
      {"strip length 0", Edit([](Json& j) { j["iconsPerReel"] = 0; }), "iconsPerReel = 0: below the least value 1"},
      {"strip length -5", Edit([](Json& j) { j["iconsPerReel"] = -5; }), "iconsPerReel = -5: below the least value 1"},
      {"strip length 1e6", Edit([](Json& j) { j["iconsPerReel"] = 1000000; }),
       "iconsPerReel = 1000000: above the greatest value 200"},
      {"strip length INT_MAX", Edit([](Json& j) { j["iconsPerReel"] = INT_MAX; }),
       "iconsPerReel = 2147483647: above the greatest value 200"},
      {"strip length past what an integer field holds", Edit([](Json& j) { j["iconsPerReel"] = 4294967316; }),
       "iconsPerReel = 4294967316: expected an integer from -2147483648 to 2147483647"},
      {"symbol size past what a float holds", Edit([](Json& j) { j["iconSize"] = 1e39; }),
       "iconSize = 1e+39: expected a number from -3.4e38 to 3.4e38"},
      {"strip length as a fraction", Edit([](Json& j) { j["iconsPerReel"] = 2.5; }),
       "iconsPerReel = 2.5: expected an integer"},
      {"strip length as a text", Edit([](Json& j) { j["iconsPerReel"] = "20"; }),
       "iconsPerReel = \"20\": expected an integer"},
      {"negative rebound speed", Edit([](Json& j) { j["reboundSpeed"] = -1; }),
       "reboundSpeed = -1: below the least value 0"},
      {"a rebound the reels never reach", Edit([](Json& j) { j["reboundAmount"] = 1000000000; }),
       "reboundAmount = 1000000000: above the greatest value 100"},
      {"symbols of size 0", Edit([](Json& j) { j["iconSize"] = 0; }), "iconSize = 0: below the least value 0.01"},
      {"highest bet 0", Edit([](Json& j) { j["maxBet"] = 0; }), "maxBet = 0: below the least value 1"},
      {"a bet past the bet table", Edit([](Json& j) { j["maxBet"] = 4; }), "maxBet = 4: above the greatest value 3"},
      {"no symbols", Edit([](Json& j) { j["iconInfo"] = Json::array(); }),
       "iconInfo = [0 entries]: needs 11 to 16 symbols (IDs 0 to 10 each have a role in the paytable)"},
      {"one symbol", Edit([](Json& j) { j["iconInfo"] = Json::array({j["iconInfo"][0]}); }), sevens},
      {"seventeen symbols",
       Edit([](Json& j) {
         while (j["iconInfo"].size() < 17) j["iconInfo"].push_back(j["iconInfo"][0]);
       }),
       "iconInfo = [17 entries]: needs 11 to 16 symbols (IDs 0 to 10 each have a role in the paytable)"},
      {"symbols not a list", Edit([](Json& j) { j["iconInfo"] = 13; }), "iconInfo = 13: expected a list"},
      {"an unknown frequency", Edit([](Json& j) { j["iconInfo"][3]["frequency"] = "Often"; }),
       "iconInfo[3].frequency = \"Often\": expected one of MostCommon Common LessCommon Rare"},
      {"a frequency as a number", Edit([](Json& j) { j["iconInfo"][0]["frequency"] = 2; }),
       "iconInfo[0].frequency = 2: expected one of MostCommon Common LessCommon Rare"},
      {"an unknown symbol type", Edit([](Json& j) { j["iconInfo"][1]["iconType"] = "Joker"; }),
       "iconInfo[1].iconType = \"Joker\": expected one of Normal Bonus Scatter Wild"},
      {"a picture that does not exist", Edit([](Json& j) { j["iconInfo"][2]["sprite"] = "sym_nothing"; }),
       "iconInfo[2].sprite = \"sym_nothing\": no such sprite in data/art/sprites.json"},
      {"an unknown row", Edit([](Json& j) { j["linesInfo"]["lineInfo"][2]["LineNumbers"]["thirdReel"] = "Up"; }),
       "linesInfo.lineInfo[2].LineNumbers.thirdReel = \"Up\": expected one of Top Middle Bottom"},
      {"no paylines", Edit([](Json& j) { j["linesInfo"]["lineInfo"] = Json::array(); }),
       "linesInfo.lineInfo = [0 entries]: needs 1 to 32 paylines"},
      {"more paylines than a face result holds",
       Edit([](Json& j) {
         while (j["linesInfo"]["lineInfo"].size() < 33) j["linesInfo"]["lineInfo"].push_back(j["linesInfo"]["lineInfo"][0]);
       }),
       "linesInfo.lineInfo = [33 entries]: needs 1 to 32 paylines"},
      {"paylines not an object", Edit([](Json& j) { j["linesInfo"] = 9; }), "linesInfo = 9: expected an object"},
      {"a negative prize", Edit([](Json& j) { j["bonus"]["winningAmounts"][4] = -1; }),
       "bonus.winningAmounts[4] = -1: below the least value 0"},
      {"no prize factors", Edit([](Json& j) { j["bonus"]["winningAmounts"] = Json::array(); }),
       "bonus.winningAmounts = [0 entries]: needs at least one prize factor"},
      {"99 picks", Edit([](Json& j) { j["bonus"]["picks"] = 99; }), "bonus.picks = 99: above the greatest value 64"},
      {"more picks than prizes", Edit([](Json& j) { j["bonus"]["picks"] = 10; }),
       "bonus.picks = 10: more picks than the 9 prizes of bonus.winningAmounts"},
      {"no pick bonus", Edit([](Json& j) { j.erase("bonus"); }), "bonus: missing key"},
      {"a misspelt key", Edit([](Json& j) { j["iconsPerReal"] = 20; }), "iconsPerReal = 20: unknown key"},
      {"a list instead of an object", Text("[1, 2, 3]"), "expected an object of keys and values"},
      {"cut short", Text("{\n  \"iconsPerReel\": 20,\n  \"iconInfo\": ["),
       "not valid JSON: line 3, column 16: syntax error while parsing value - unexpected end of input; expected '[', "
       "'{', or a literal"},
      {"nested 200,000 deep", Text(std::string(200000, '[') + std::string(200000, ']')),
       "not valid JSON: line 1, column 65: nested deeper than 64 levels"},
  };
  // Turns the loader's result into the string ExpectBothFail wants: just its `error`, where empty
  // stands for success.
  ExpectBothFail("reelhaven", cases, [](const std::filesystem::path& file) {
    return LoadThreeReelMath(file, "reelhaven").error;
  });
}

TEST(BrokenMachineFileTest, ACascadingMachineFailsCheckDataAndSimAlike) {
  // The one symbol case stops its expected text inside the printed list, since the message repeats
  // the whole value. With `maxBet` at 30 the table needs 31 bets and has 18, so 17 is the highest
  // `maxBet` it could serve. The cut short text is 11 characters long, so the parser reports
  // column 12.
  const std::vector<Case> cases = {
      {"one symbol", Edit([](Json& j) { j["iconInfo"] = Json::array({j["iconInfo"][0]}); }),
       "iconInfo = [{\"Name\":\"Bar\",\"animatedFramesPerSecond\":0.09,"},
      {"a bet table shorter than maxBet + 1", Edit([](Json& j) { j["maxBet"] = 30; }),
       "betAmounts = [0.1,0.25,0.5,1,2,5,10,15,20,25,50,100,150,200,250,300,500,1000]: needs maxBet + 1 = 31 bets, "
       "has 18"},
      {"a bet of 0", Edit([](Json& j) { j["betAmounts"][0] = 0; }), "betAmounts[0] = 0: must be a bet above 0"},
      {"symbols of size 0", Edit([](Json& j) { j["iconSize"] = 0; }), "iconSize = 0: below the least value 0.01"},
      {"a negative pay", Edit([](Json& j) { j["iconInfo"][0]["xFour"] = -2; }),
       "iconInfo[0].xFour = -2: below the least value 0"},
      {"an unknown row", Edit([](Json& j) { j["linesInfo"]["lineInfo"][0]["LineNumbers"]["fifthReel"] = "Below"; }),
       "linesInfo.lineInfo[0].LineNumbers.fifthReel = \"Below\": expected one of Top Middle Bottom"},
      {"a misspelt key", Edit([](Json& j) { j["maxBets"] = 3; }), "maxBets = 3: unknown key"},
      {"cut short", Text("{\"maxBet\": "),
       "not valid JSON: line 1, column 12: syntax error while parsing value - unexpected end of input; expected '[', "
       "'{', or a literal"},
  };
  ExpectBothFail("dropverer", cases, [](const std::filesystem::path& file) {
    // This loader reports through a collector and a bool instead of an error string, so the lambda
    // translates both into the convention of Loader.
    DataErrors errors;
    const std::string shown = file.string();
    // Success gives the empty string, which ExpectBothFail treats as a broken file that was
    // accepted.
    if (LoadCascadeRules(file, shown, errors)) return std::string();
    std::string text;
    // Joins every collected error, so the expected one is found wherever it stands among them.
    for (const DataError& e : errors.all()) text += e.ToString() + "\n";
    return text;
  });
}

}  // namespace
}  // namespace sv
