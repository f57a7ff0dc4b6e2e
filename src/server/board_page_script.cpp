// The leaderboard page's script. The page works without it; with it the standings refresh every
// 30 seconds and a search answers in place. Both fetch the page again from the server and swap in
// the parts it marks by id. The server escapes every text, and a page parsed with DOMParser runs
// none of its scripts.
#include "server/board_page_assets.h"

namespace sv::server {
namespace {

constexpr const char* kScript = R"js("use strict";
(function () {
  const refreshMs = 30000;
  const parts = ["summary", "result", "standings"];
  let shownUrl = location.href;

  function swapParts(fresh) {
    for (const id of parts) {
      const next = fresh.getElementById(id);
      const shown = document.getElementById(id);
      if (next && shown) shown.replaceWith(document.importNode(next, true));
    }
  }

  function showUpdated(text, stale) {
    const updated = document.getElementById("updated");
    if (!updated) return;
    updated.textContent = text;
    updated.classList.toggle("stale", stale);
  }

  async function load(url) {
    const answer = await fetch(url, { cache: "no-cache", credentials: "same-origin" });
    if (!answer.ok) throw new Error("the server answered " + answer.status);
    swapParts(new DOMParser().parseFromString(await answer.text(), "text/html"));
    const time = new Date().toLocaleTimeString([], { hour: "2-digit", minute: "2-digit" });
    showUpdated("Updated " + time + " \u00b7 refreshes every 30 seconds", false);
  }

  function markStale() {
    showUpdated("Could not refresh \u00b7 trying again in 30 seconds", true);
  }

  function refresh() {
    load(shownUrl).catch(markStale).finally(function () { setTimeout(refresh, refreshMs); });
  }

  function search(event) {
    const form = event.currentTarget;
    const url = new URL(form.getAttribute("action"), location.href);
    const name = form.elements.namedItem("name").value.trim();
    if (name) url.searchParams.set("name", name);
    event.preventDefault();
    load(url.href).then(function () {
      shownUrl = url.href;
      history.replaceState(null, "", url.href);
    }, function () { form.submit(); });
  }

  const form = document.getElementById("search");
  if (form) form.addEventListener("submit", search);
  setTimeout(refresh, refreshMs);
})();
)js";

}  // namespace

std::string_view BoardScript() { return kScript; }

}  // namespace sv::server
