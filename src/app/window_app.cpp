#include "app/window_app.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/app_icon.h"
#include "app/app_lifecycle.h"
#include "app/dev_overlay.h"
#include "app/frame_renderer.h"
#include "app/house_ad_view.h"
#include "app/letterbox.h"
#include "app/window_input.h"
#include "platform/ad_networks.h"
#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {
namespace {

constexpr SDL_Color kBars{5, 6, 16, 255};   // around the letterboxed game
constexpr double kMaxCatchUp = 0.25;        // seconds of real time one loop may make up for
constexpr int kIdleWaitMs = 50;             // paused or minimised: wait this long for events
constexpr double kMinFrameSeconds = 1.0 / 240;  // without vsync, do not spin faster than this

class WindowLoop {
 public:
  WindowLoop(WindowHost& host, SDL_Window* window, SDL_Renderer* renderer)
      : host_(host), engine_(host.engine()), window_(window), renderer_(renderer),
        frame_(renderer, host.art(), &host.engine().log()) {
    if (Gui* gui = host_.gui()) overlay_ = std::make_unique<DevOverlay>(engine_, *gui);
    // Pictures the first frames hide (the reels under the start-up paytable, the bonus
    // backdrop) are drawn in the background, ready before they show.
    frame_.scene().art().StartWarming();
  }

  void Run() {
    // Both marks start now; left at 0, the first spans would be measured from the counter's
    // origin.
    last_ = lastPresent_ = SDL_GetPerformanceCounter();
    while (!closed_ && !host_.WantsQuit()) {
      PumpEvents();
      // Close has already told the engine to quit, so no step or drawing may follow it in this
      // pass.
      if (closed_) break;
      UpdateLayout();
      // Minimised means no steps and no drawing. The wait is given no event to fill, so whatever
      // ends it stays queued for the next PumpEvents.
      if (lifecycle_.minimised()) {
        SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
        continue;
      }
      StepToNow();
      if (host_.WantsQuit()) break;
      Render();
      KeepScreenAwake();
      // A paused but visible window is still redrawn, roughly every 50 ms or sooner when an event
      // arrives.
      if (lifecycle_.paused()) SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    }
  }

 private:
  // [SECTION] Events ----------------------------------------------------------------------------

  void PumpEvents() {
    SDL_Event event;
    // Testing closed_ here leaves the events after a close in the queue, where a later window of
    // the process can meet them.
    while (!closed_ && SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
          Close();
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          ApplyPause(lifecycle_.SetMinimised(true));
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          ApplyPause(lifecycle_.SetMinimised(false));
          break;
        case SDL_WINDOWEVENT:
          HandleWindowEvent(event.window);
          break;
        default:
          // The ad is asked before the game's input, so what it takes reaches neither the pointer
          // nor the touch list.
          if (HouseAdTakes(event)) break;
          if (input_.Handle(event, engine_.input(), host_.gui()) == WindowCommand::ToggleOverlay && overlay_)
            overlay_->Toggle();
      }
    }
  }

  // While a full-screen house ad is up, presses and the back key are its own: they close it once
  // its close button is there, and never reach the game. Releases still do, so nothing sticks.
  bool HouseAdTakes(const SDL_Event& event) {
    HouseAdScreen& screen = AdNetworksOf(engine_).screen;
    if (!screen.fullScreen()) return false;
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN: {
        const Vec2 target = input_.WindowToTarget({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        const Vec2 size = engine_.screenSize();
        const float scale = std::min(size.x / kDesignScreen.x, size.y / kDesignScreen.y);
        if (scale > 0) screen.PressAt({target.x / scale, target.y / scale}, engine_.time());
        return true;
      }
      case SDL_FINGERDOWN:
        return true;  // SDL also sends the matching mouse press, handled above
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
          screen.TryClose(engine_.time());
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& e) {
    // Events left over from an earlier window of this process are not ours.
    if (e.windowID != 0 && e.windowID != SDL_GetWindowID(window_)) return;
    switch (e.event) {
      case SDL_WINDOWEVENT_CLOSE: Close(); break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: ApplyPause(lifecycle_.SetMinimised(true)); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: ApplyPause(lifecycle_.SetMinimised(false)); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: ApplyPause(lifecycle_.SetFocused(false)); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: ApplyPause(lifecycle_.SetFocused(true)); break;
      default: break;
    }
  }

  // Passes on a pause change from the lifecycle; nullopt leaves both the engine and the clock
  // alone.
  void ApplyPause(std::optional<bool> paused) {
    if (!paused) return;
    engine_.Pause(*paused);
    // Time spent paused is not caught up afterwards.
    accumulator_ = 0;
    last_ = SDL_GetPerformanceCounter();
  }

  void Close() {
    engine_.Quit();
    closed_ = true;
  }

  // [SECTION] Frames ----------------------------------------------------------------------------

  void UpdateLayout() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
      pw = ww;
      ph = wh;
    }
    output_ = {static_cast<float>(pw), static_cast<float>(ph)};
    target_ = LetterboxRect(output_, kDesignScreen);
    if (target_.w <= 0 || target_.h <= 0) return;
    engine_.SetScreenSize({target_.w, target_.h});
    input_.SetLayout({static_cast<float>(ww), static_cast<float>(wh)}, {static_cast<float>(pw), static_cast<float>(ph)},
                     target_);
  }

  // Moves the mark to the same reading it measured with, so successive calls cover adjoining spans
  // and lose no time between them.
  double SecondsSince(Uint64& mark) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - mark) / static_cast<double>(SDL_GetPerformanceFrequency());
    mark = now;
    return seconds;
  }

  void StepToNow() {
    // Read before the pause test so that the mark moves on during a pause too.
    const double elapsed = SecondsSince(last_);
    if (lifecycle_.paused()) return;
    accumulator_ += std::min(elapsed, kMaxCatchUp);
    const double step = engine_.deltaTime();
    // With a step of 0.02 s, a stall of 0.25 s runs 5 steps and leaves 0.15 s; the fmod below then
    // keeps about 0.01 s and drops the rest.
    for (int steps = 0; accumulator_ >= step && steps < kMaxStepsPerRender; ++steps) {
      // Touches are handed over before each step and aged after it, so a new finger counts as
      // Began in one step only. If no step is due, it stays new until the next one.
      engine_.input().SetTouches(input_.touches());
      host_.Step();
      input_.TouchesSeen();
      accumulator_ -= step;
      if (host_.WantsQuit()) return;
    }
    accumulator_ = std::fmod(accumulator_, step);  // a stall longer than the step budget is dropped
    // Done after the steps because a step may have moved the keyboard focus into or out of a text
    // field.
    if (Gui* gui = host_.gui()) input_.SyncTextInput(*gui);
  }

  void Render() {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    if (target_.w < output_.x || target_.h < output_.y) frame_.RenderBars(output_, target_);
    const SDL_Rect viewport{static_cast<int>(target_.x), static_cast<int>(target_.y), static_cast<int>(target_.w),
                            static_cast<int>(target_.h)};
    SDL_RenderSetViewport(renderer_, &viewport);
    frame_.Render(engine_, host_.gui());
    SDL_RenderPresent(renderer_);
    lifecycle_.FirstFrameShown();
    Uint64 mark = lastPresent_;
    double seconds = SecondsSince(mark);
    if (seconds < kMinFrameSeconds) {
      SDL_Delay(static_cast<Uint32>(std::ceil((kMinFrameSeconds - seconds) * 1000)));
      seconds += SecondsSince(mark);
    }
    lastPresent_ = mark;
    if (overlay_) overlay_->RecordFrame(static_cast<float>(seconds));
  }

  void KeepScreenAwake() {
    const bool awake = engine_.app().screenAwake();
    // SDL is called only when the engine's wish differs from the value last recorded.
    if (awake == screenAwake_) return;
    screenAwake_ = awake;
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  WindowHost& host_;
  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  FrameRenderer frame_;
  std::unique_ptr<DevOverlay> overlay_;
  WindowInput input_;
  AppLifecycle lifecycle_;
  Rect target_{0, 0, kDesignScreen.x, kDesignScreen.y};
  Vec2 output_{kDesignScreen.x, kDesignScreen.y};  // the renderer's output, pixels
  Uint64 last_ = 0, lastPresent_ = 0;
  // Real seconds not yet simulated; less than one step once StepToNow has run to its end.
  double accumulator_ = 0;
  bool closed_ = false;
  bool screenAwake_ = false;
};

// SDL's own choice of accelerated renderer ("opengl" on desktop Linux, also under Mesa's software
// driver): there "opengles2" keeps about 2.5 MB less but spends about 8% more CPU a frame on the
// slot, and draws the same within one step of a colour channel, so the choice is left to SDL.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  // The software fallback does not ask for vsync, which leaves the pacing to Render. Null means
  // that both attempts failed.
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
    return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Names the renderer in the log (scripts/window-memory.sh checks that the bare window it compares
// with drew through the same one).
void LogRenderer(Engine& engine, SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) engine.log().Info(std::string("renderer ") + info.name);
}

void Fail(Engine& engine, const char* what) { engine.log().Error(std::string(what) + ": " + SDL_GetError()); }

// Whether `driver` is one of the comma-separated names of `asked` (SDL_VIDEODRIVER's form).
bool Names(const char* asked, const std::string& driver) {
  if (!asked) return false;
  const std::string list = asked;
  for (size_t begin = 0; begin <= list.size();) {
    const size_t end = std::min(list.find(',', begin), list.size());
    if (SDL_strcasecmp(list.substr(begin, end - begin).c_str(), driver.c_str()) == 0) return true;
    begin = end + 1;
  }
  return false;
}

// The displays the environment names, for the message when none can be used.
std::string DisplaysNamed() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x11 && *x11) && !(wayland && *wayland)) return "DISPLAY and WAYLAND_DISPLAY are not set";
  std::string named;
  if (x11 && *x11) named = std::string("DISPLAY=") + x11;
  if (wayland && *wayland) named += (named.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
  return named + " cannot be opened";
}

// The window's icon, rendered from the logo of the game's data (no icon when it is missing).
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& dataDir) {
  constexpr int kIconPixels = 64;
  std::ifstream in(LogoFile(dataDir), std::ios::binary);
  std::stringstream logo;
  logo << in.rdbuf();
  SDL_Surface* icon = RenderAppIcon(logo.str(), kIconPixels);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SdlVideo::SdlVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem_ = std::string("no video: ") + SDL_GetError();
    return;
  }
  open_ = true;
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  if (driver != "offscreen" && driver != "dummy") return;
  if (Names(SDL_GetHint(SDL_HINT_VIDEODRIVER), driver)) return;
  problem_ = "no display to open the window on (" + DisplaysNamed() +
             "); SDL_VIDEODRIVER=offscreen runs the game without one, --headless runs a QA script";
}

SdlVideo::~SdlVideo() {
  if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RunWindow(WindowHost& host) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");       // the mouse is not also a finger
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // back arrives as a key
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Fail(host.engine(), "no video");
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Starvault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(kDesignScreen.x), static_cast<int>(kDesignScreen.y),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) SetWindowIcon(window, host.engine().config().dataDir);
  SDL_Renderer* renderer = window ? CreateRenderer(window) : nullptr;
  if (!renderer) {
    Fail(host.engine(), window ? "no renderer" : "no window");
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return 1;
  }
  LogRenderer(host.engine(), renderer);
  {
    WindowLoop loop(host, window, renderer);
    loop.Run();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  return 0;
}

}  // namespace sv
