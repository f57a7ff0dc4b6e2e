// The leaderboard page's style sheet: the game's night-sky palette, gold trim and display font,
// one centred column that fits a phone from 360 px up and stays readable on a desktop.
#include <string>

#include "server/board_page_assets.h"

namespace sv::server {
namespace {

constexpr const char* kRules = R"css(
:root {
  --night: #0b0f2e; --dusk: #2a0d45; --gold: #f5c542; --brass: #b8862b; --shadow: #5a3a0a;
  --ivory: #fff8e7; --text: #ffffff; --muted: #c9c3e6; --lime: #7cff6b; --coin: #ffd54a;
  --danger: #e0424e; --plate: rgba(22, 15, 62, 0.82); --rim: rgba(184, 134, 43, 0.55);
  --emoji: "Apple Color Emoji", "Segoe UI Emoji", "Noto Color Emoji";
  --display: "Starvault Display", "DejaVu Sans", Verdana, sans-serif, var(--emoji);
  --body: "Starvault Text", "DejaVu Sans", Verdana, sans-serif, var(--emoji);
}
* { box-sizing: border-box; }
[hidden] { display: none !important; }
html { background: var(--night); }
body {
  margin: 0; min-height: 100vh; color: var(--text); font: 16px/1.4 var(--body);
  background:
    radial-gradient(circle at 18px 26px, rgba(255, 255, 255, 0.9) 1px, transparent 1.8px),
    radial-gradient(circle at 132px 64px, rgba(255, 248, 231, 0.7) 1px, transparent 1.6px),
    radial-gradient(circle at 84px 150px, rgba(201, 195, 230, 0.8) 1.2px, transparent 2px),
    radial-gradient(circle at 190px 196px, rgba(255, 255, 255, 0.6) 0.8px, transparent 1.4px),
    radial-gradient(circle at 40px 214px, rgba(245, 197, 66, 0.7) 1.2px, transparent 2px),
    radial-gradient(ellipse 80% 40% at 50% 0%, rgba(245, 197, 66, 0.16), transparent 70%),
    linear-gradient(180deg, var(--night) 0%, var(--dusk) 100%);
  /* Star tiles of unrelated sizes, so that their repeats do not line up into a grid. */
  background-size: 223px 211px, 317px 293px, 173px 389px, 263px 241px, 389px 331px, 100% 100%, 100% 100%;
  background-attachment: fixed;
}
.board { max-width: 720px; margin: 0 auto; padding: 28px 18px 36px; }
.masthead { text-align: center; padding: 4px 0 20px; }
.brand {
  margin: 0; font: 700 14px/1 var(--display); letter-spacing: 0.4em; text-transform: uppercase;
  color: var(--brass);
}
.brand span { color: var(--gold); }
h1 {
  margin: 10px 0 8px; font: 700 clamp(34px, 10vw, 58px)/1.05 var(--display); letter-spacing: 0.05em;
  text-transform: uppercase; color: var(--gold);
  background: linear-gradient(180deg, #fff3c4 0%, var(--gold) 48%, var(--brass) 100%);
  -webkit-background-clip: text; background-clip: text; -webkit-text-fill-color: transparent;
  filter: drop-shadow(0 3px 0 var(--shadow)) drop-shadow(0 0 18px rgba(245, 197, 66, 0.4));
}
.summary {
  display: inline-block; margin: 0; padding: 6px 16px; border-radius: 999px; border: 1px solid var(--rim);
  background: rgba(11, 15, 46, 0.6); color: var(--muted); font: 700 12px/1.2 var(--display);
  letter-spacing: 0.14em; text-transform: uppercase;
}
.search, .result, .empty {
  margin: 0 0 14px; padding: 14px 16px; border-radius: 16px; background: var(--plate);
  border: 2px solid var(--brass);
  box-shadow: inset 0 0 0 1px rgba(245, 197, 66, 0.22), 0 10px 26px rgba(0, 0, 0, 0.35);
}
.search label {
  display: block; margin: 0 0 9px; font: 700 12px/1 var(--display); letter-spacing: 0.16em;
  text-transform: uppercase; color: var(--gold);
}
.search-line { display: flex; gap: 10px; }
.search input {
  flex: 1; min-width: 0; height: 46px; padding: 0 16px; border-radius: 23px; border: 2px solid var(--shadow);
  background: var(--ivory); color: var(--dusk); font: 16px var(--body);
  box-shadow: inset 0 3px 5px rgba(90, 58, 10, 0.35);
}
.search input:focus { outline: 3px solid rgba(245, 197, 66, 0.65); outline-offset: 1px; }
.search button {
  height: 46px; padding: 0 24px; border-radius: 23px; border: 2px solid var(--shadow); cursor: pointer;
  font: 700 15px/1 var(--display); letter-spacing: 0.12em; text-transform: uppercase; color: var(--shadow);
  background: linear-gradient(180deg, #ffe89a 0%, var(--gold) 52%, var(--brass) 100%);
  box-shadow: 0 3px 0 var(--shadow), inset 0 1px 0 rgba(255, 255, 255, 0.65);
}
.search button:hover { filter: brightness(1.06); }
.search button:active { transform: translateY(2px); box-shadow: 0 1px 0 var(--shadow); filter: brightness(0.88); }
.result p { margin: 0; color: var(--muted); }
.result.found {
  display: flex; align-items: center; gap: 14px; border-color: var(--lime);
  box-shadow: 0 0 18px rgba(124, 255, 107, 0.35), inset 0 0 0 1px rgba(124, 255, 107, 0.25);
}
.result-rank { font: 700 26px/1 var(--display); color: var(--lime); text-shadow: 0 0 10px rgba(124, 255, 107, 0.6); }
.result-name { flex: 1; min-width: 0; overflow: hidden; text-overflow: ellipsis; white-space: nowrap; font-size: 18px; }
.result-score, td.score { font: 700 17px/1 var(--display); color: var(--coin); font-variant-numeric: tabular-nums; }
.result.refused { border-color: var(--danger); }
.result.refused p { color: #ffd3d7; }
.result-score::before, td.score::before {
  content: ""; display: inline-block; width: 0.8em; height: 0.8em; margin-right: 0.45em; vertical-align: -0.08em;
  border-radius: 50%; background: radial-gradient(circle at 35% 30%, #fff3c4, var(--coin) 45%, var(--brass));
  box-shadow: 0 0 0 1px var(--shadow);
}
.empty { text-align: center; color: var(--muted); padding: 28px 16px 34px; }
.empty::before {
  content: "\2605"; display: block; margin-bottom: 10px; font: 700 64px/1 var(--display); color: var(--gold);
  text-shadow: 0 0 24px rgba(245, 197, 66, 0.75), 0 3px 0 var(--shadow);
}
.standings table { width: 100%; border-collapse: separate; border-spacing: 0 6px; table-layout: fixed; }
thead th {
  padding: 2px 14px; text-align: left; font: 700 11px/1 var(--display); letter-spacing: 0.18em;
  text-transform: uppercase; color: var(--brass);
}
th.rank, td.rank { width: 70px; text-align: center; }
th.score, td.score { width: 36%; text-align: right; }
tbody tr { background: var(--plate); }
tbody td { height: 50px; padding: 8px 14px; border-top: 1px solid var(--rim); border-bottom: 1px solid var(--rim); }
tbody td:first-child { border-left: 1px solid var(--rim); border-radius: 12px 0 0 12px; }
tbody td:last-child { border-right: 1px solid var(--rim); border-radius: 0 12px 12px 0; }
td.rank { font: 700 15px/1 var(--display); color: var(--muted); }
td.name { overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }
tr.podium { background: linear-gradient(90deg, rgba(245, 197, 66, 0.24), rgba(22, 15, 62, 0.86) 72%); }
tr.podium td { border-color: rgba(245, 197, 66, 0.85); }
tr.podium td.name { font-weight: 700; font-family: var(--display); }
tr.found { background: linear-gradient(90deg, rgba(124, 255, 107, 0.22), rgba(22, 15, 62, 0.86) 72%); }
tr.found td { border-color: var(--lime); }
.medal {
  display: inline-flex; align-items: center; justify-content: center; width: 36px; height: 36px;
  border-radius: 50%; border: 2px solid var(--shadow); font: 700 16px/1 var(--display); color: var(--shadow);
  box-shadow: 0 2px 0 rgba(0, 0, 0, 0.45), inset 0 0 0 2px rgba(255, 255, 255, 0.35);
}
.medal.gold { background: radial-gradient(circle at 35% 30%, #fff6c8, var(--gold) 50%, var(--brass)); }
.medal.silver {
  background: radial-gradient(circle at 35% 30%, #ffffff, var(--muted) 52%, #77718f); color: #2b2840;
  border-color: #45405c;
}
.medal.bronze {
  background: radial-gradient(circle at 35% 30%, #ffe0bf, #cd7f32 52%, #7a4216); color: #3d1f06;
  border-color: #4a2608;
}
.footer { margin-top: 18px; text-align: center; color: var(--muted); font-size: 12px; letter-spacing: 0.04em; }
.footer p { margin: 0; }
.footer .stale { color: #ffd3d7; }
@media (max-width: 480px) {
  .board { padding: 18px 10px 28px; }
  .search, .result { padding: 12px; }
  .search button { padding: 0 18px; }
  th.rank, td.rank { width: 54px; }
  thead th, tbody td { padding-left: 8px; padding-right: 10px; }
  .medal { width: 32px; height: 32px; font-size: 15px; }
  .result-score, td.score { font-size: 15px; }
}
)css";

// Builds one @font-face rule, ended by a newline so that the next rule starts on its own line. The
// family must be spelled exactly as the first name in --display or --body; with a mismatch the
// browser reports nothing and falls back to DejaVu Sans or Verdana. The weight has to fit the
// rules as well: those that use --display ask for 700, while body text stays at the normal 400.
// Family and path go between double quotes unescaped, so neither may hold a quote, a backslash or
// a line break.
std::string FontFace(const char* family, const char* path, int weight) {
  // The first literal is wrapped in std::string because two plain character pointers cannot be
  // added; from there on each + appends to a string. With weight 400 the end reads "font-weight:
  // 400; font-display: swap; }". The swap value shows text at once in a fallback font and redraws
  // it when the file arrives, so a slow font never leaves the page blank. The format hint says
  // TrueType, so the file at the path must be of that kind.
  return std::string("@font-face { font-family: \"") + family + "\"; src: url(\"" + path +
         "\") format(\"truetype\"); font-weight: " + std::to_string(weight) + "; font-display: swap; }\n";
}

}  // namespace

// Returns the whole sheet, both font rules and kRules, as a view of text that is built once and
// kept until the process ends. Callers may hold the view across requests without copying it, but
// must not use it while static objects are being destroyed. The text depends only on constants, so
// repeated calls give the same bytes at the same place.
std::string_view BoardStyle() {
  // A static local is built on the first call, and the language makes other threads that arrive
  // meanwhile wait for it, so simultaneous first requests need no lock here. Should the building
  // throw, for instance for lack of memory, the next call tries again. The sum starts with the
  // string from FontFace, which is what allows the plain pointer kRules to be appended at the end.
  static const std::string sheet =
      FontFace("Starvault Display", kDisplayFontPath, 700) + FontFace("Starvault Text", kTextFontPath, 400) + kRules;
  // The string turns into a view here without a copy. That holds only because the sheet is static
  // and const: a plain local would leave the view dangling.
  return sheet;
}

}  // namespace sv::server
