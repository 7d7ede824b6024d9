#include "app/web_runner.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "app/app_session.h"
#include "engine/core/files.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/data_helper.h"

// The page's side of the seams below lives in app/web/skerrow_page.js.
EM_JS(void, PageStarted, (), { Module.skerrowPage.started(); });
EM_JS(void, PageFirstFrame, (), { Module.skerrowPage.firstFrame(); });
EM_JS(void, PageEvent, (const char* line), { Module.skerrowPage.event(UTF8ToString(line)); });
EM_JS(void, PageSaveChanged, (), { Module.skerrowPage.saveChanged(); });
EM_JS(void, PageFrameTime, (double milliseconds), { Module.skerrowPage.frameTime(milliseconds); });
EM_JS(void, PageFinished, (int exitCode), { Module.skerrowPage.finished(exitCode); });
EM_JS(void, PageFailed, (const char* message), { Module.skerrowPage.failed(UTF8ToString(message)); });
EM_JS(double, PageInputAge, (), { return Module.skerrowPage.inputAge(); });
EM_JS(void, PageWarn, (const char* line), { console.warn(UTF8ToString(line)); });

namespace Skerrow {

namespace {

// Where the page mounts its persistent storage, where the packed assets sit, and the event
// log, which stays in the page's memory.
constexpr const char* SaveFolder = "/save";
constexpr const char* AssetFolder = "/assets";
constexpr const char* EventLogFile = "/tmp/skerrow-events.jsonl";
constexpr float FrameStep = 1.0f / 60.0f;
// A software-rendered page may draw only a few frames a second.
constexpr int MaxStepsPerFrame = 8;
// After each of the first frames (the splash), this long goes to compiling the level's ways
// of drawing, so no program is compiled in the middle of a throw.
constexpr double WarmUpPerFrame = 0.008;

bool IsPointerEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return true;
    default:
      return false;
  }
}

// Hands the page each line the event log has written since the last call.
class EventTail {
 public:
  explicit EventTail(std::string path) : _path(std::move(path)) {}
  void Publish() {
    std::ifstream in(_path, std::ios::binary);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(_offset));
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t start = 0;
    for (size_t end; (end = chunk.find('\n', start)) != std::string::npos; start = end + 1)
      PageEvent(chunk.substr(start, end - start).c_str());
    _offset += start;  // a line still being written waits for the next frame
  }

 private:
  std::string _path;
  size_t _offset = 0;
};

// Runs as SDL takes each event, inside the browser's own dispatch of it.
// SDL stamps an event with the moment its handler ran; the browser says when the finger
// really moved (event.timeStamp), which is earlier when a slow frame held the dispatch up.
// The power bar grades a release at that moment, so the page's stamp is the one kept.
// The game is played with one finger: the first finger down is the pointer until it lifts,
// and the others are dropped, so a resting thumb cannot press a second button or steal a throw.
int PageEventFilter(void* state, SDL_Event* event) {
  if (IsPointerEvent(*event)) {
    const double age = PageInputAge();
    const Uint32 now = SDL_GetTicks();
    if (age >= 0.0 && age < now) event->common.timestamp = now - static_cast<Uint32>(age);
  }
  auto& first = *static_cast<std::optional<SDL_FingerID>*>(state);
  if (event->type != SDL_FINGERDOWN && event->type != SDL_FINGERMOTION && event->type != SDL_FINGERUP) return 1;
  SDL_FingerID finger = event->tfinger.fingerId;
  if (event->type == SDL_FINGERDOWN && !first) first = finger;
  if (first != finger) return 0;
  if (event->type == SDL_FINGERUP) first.reset();
  return 1;
}

// Saves go to the page's persistent storage, and the event log is always kept (in memory).
AppOptions WithPageDefaults(AppOptions options) {
  if (!options.dataDir) options.dataDir = SaveFolder;
  if (!options.eventsJsonl) options.eventsJsonl = EventLogFile;
  return options;
}

class WebGame {
 public:
  explicit WebGame(const AppOptions& options)
      : _options(WithPageDefaults(options)), _events(_options.eventsJsonl->string()) {
    Engine::Resources::SetRoot(std::filesystem::path(AssetFolder));
    Engine::Files::SetChangeListener([](const std::filesystem::path&) { PageSaveChanged(); });
    // What the game says about the player's save files (one set aside as damaged, a write that
    // failed) is handled and, where it matters, told on screen: in the console it is a
    // warning, and console.error is kept for faults of the page itself.
    KestFramework::DataHelper::SetReporter(
        [](const std::string& message) { PageWarn(("skerrow: " + message).c_str()); });

    Engine::WindowSettings settings;
    settings.width = _options.width.value_or(settings.width);
    settings.height = _options.height.value_or(settings.height);
    _window = Engine::Window::Open(settings);
    // The page's one renderer reads no texture back: the GPU's copy of the art is enough.
    _window->GetRenderer().SetReleasesUploadedPixels(true);
    _window->GetRenderer().SetReleasesUploadedMeshes(true);
    SDL_SetEventFilter(PageEventFilter, &_firstFinger);
    UpdateScreenSize();
    _session = std::make_unique<AppSession>(_options);
    // The autoplay takes no pictures here: the page is the picture.
    _session->StartAutoplay(nullptr);
    _last = emscripten_get_now();
  }

  void Frame() {
    Engine::Runtime& runtime = _session->Runtime();
    if (!_window->PumpEvents(runtime) || runtime.QuitRequested()) return Finish();
    UpdateScreenSize();
    const double now = emscripten_get_now();
    // Away (behind the turn-your-phone card): the game holds still, timers and all, and the
    // time away is no frame's time.
    if (_away) {
      _last = now;
      return;
    }
    const double realDelta = (now - _last) / 1000.0;
    _last = now;
    // The autoplay runs on the headless runner's simulated clock, one 1/60 s step at a time,
    // so that a seed plays the same game in the page as on the desktop; it keeps up with real
    // time by taking several steps in a slow frame. A player gets real time, one step a frame.
    int steps = 1;
    if (_session->HasAutoplay()) {
      _behind = std::min(_behind + realDelta, MaxStepsPerFrame * static_cast<double>(FrameStep));
      steps = std::max(1, static_cast<int>(_behind / FrameStep));
      _behind = std::max(0.0, _behind - steps * FrameStep);
    }
    for (int step = 0; step < steps; ++step) {
      if (LimitReached(now) || _session->AutoplayDone()) return Finish();
      runtime.Step(_session->HasAutoplay() ? FrameStep : static_cast<float>(realDelta));
      ++_frames;
    }
    Engine::Renderer& renderer = _window->GetRenderer();
    renderer.Render(runtime, _window->Target());
    if (!_warmedUp && _frames > 1) _warmedUp = renderer.WarmUp(_window->Target(), WarmUpPerFrame);
    PageFrameTime(emscripten_get_now() - now);
    _events.Publish();
    if (!_drawn) PageFirstFrame();
    _drawn = true;
    if (LimitReached(now)) Finish();
  }

  /// The page was hidden or covered (the game saves, as when a phone app goes to the
  /// background, and holds still until shown again), or shown.
  void SetHidden(bool hidden) {
    if (_finished) return;
    _away = hidden;
    _session->Runtime().SendApplicationPause(hidden);
    // The browser sent no frames meanwhile: the time away is no frame's time.
    if (!hidden) _last = emscripten_get_now();
  }

  /// What the screen shows a player now: the texts on active canvases, and the buttons a touch
  /// would press, each with its label (empty for a picture), its object's name and its centre
  /// in drawable pixels from the top left.
  std::string ScreenJson() {
    Engine::Runtime& runtime = _session->Runtime();
    const Engine::Vector2Int screen = _window->DrawableSize();
    nlohmann::json buttons = nlohmann::json::array();
    for (Engine::Button* button : runtime.FindObjectsOfType<Engine::Button>()) {
      auto* rect = button->GetComponent<Engine::RectTransform>();
      if (!rect || !button->IsInteractable() || !rect->RootCanvas()) continue;
      Engine::Canvas& canvas = *rect->RootCanvas();
      canvas.UpdateLayout();
      Engine::Vector3 corners[4];
      rect->GetWorldCorners(corners);
      Engine::Vector3 local = canvas.GetNode().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
      Engine::Vector2 pixel = Engine::Vector2(screen) * 0.5f + Engine::Vector2(local) * canvas.ScaleFactor();
      std::vector<Engine::RaycastResult> hits = Engine::EventSystem::Current().RaycastAll(pixel);
      if (hits.empty() || !hits.front().object->GetNode().IsChildOf(&button->GetNode())) continue;
      auto* label = button->GetComponentInChildren<Engine::Text>();
      buttons.push_back({{"label", label ? label->GetText() : ""},
                         {"name", button->GetSceneObject().Name()},
                         {"x", pixel.x},
                         {"y", screen.y - pixel.y}});
    }
    nlohmann::json texts = nlohmann::json::array();
    for (Engine::Text* text : runtime.FindObjectsOfType<Engine::Text>())
      if (!text->GetText().empty()) texts.push_back(text->GetText());
    return nlohmann::json{{"width", screen.x}, {"height", screen.y}, {"buttons", buttons}, {"texts", texts}}.dump();
  }

  void Fail(const char* message) {
    std::cerr << "skerrow: " << message << std::endl;
    emscripten_cancel_main_loop();
    _finished = true;
    PageFailed(message);
  }

 private:
  // --frames and --seconds: simulated seconds with the autoplay, real ones without.
  bool LimitReached(double now) {
    double elapsed = _session->HasAutoplay() ? _session->Runtime().GetClock().unscaledTime : (now - _start) / 1000.0;
    return _session->LimitReached(_frames, elapsed, 0.0);
  }

  void UpdateScreenSize() {
    Engine::Vector2Int drawable = _window->DrawableSize();
    Engine::Screen::SetSize(drawable.x, drawable.y);
  }

  void Finish() {
    if (_finished) return;
    _finished = true;
    emscripten_cancel_main_loop();
    _session->Runtime().SendApplicationQuit();
    int exitCode = _session->FinishAutoplay();
    _events.Publish();
    PageFinished(exitCode);
  }

  AppOptions _options;
  EventTail _events;
  std::unique_ptr<Engine::Window> _window;
  std::unique_ptr<AppSession> _session;
  std::optional<SDL_FingerID> _firstFinger;
  double _start = emscripten_get_now(), _last = 0.0;
  double _behind = 0.0;  // the autoplay's simulated time owed to the real clock
  int _frames = 0;
  bool _drawn = false, _finished = false, _warmedUp = false;
  bool _away = false;  // hidden or covered: no steps
};

// The page lives as long as the tab: the game is never destroyed, only left.
WebGame* g_game = nullptr;

void RunFrame(void*) {
  try {
    g_game->Frame();
  } catch (const std::exception& error) {
    g_game->Fail(error.what());
  }
}

}  // namespace

int RunWeb(const AppOptions& options) {
  g_game = new WebGame(options);
  PageStarted();
  // 0: the browser's own frame rate (requestAnimationFrame), which also stops in a hidden tab.
  emscripten_set_main_loop_arg(RunFrame, nullptr, 0, false);
  return 0;
}

}  // namespace Skerrow

// Called by the page.
extern "C" {

/// The browser's back gesture or key: the game's back handling, as the phone's back key.
EMSCRIPTEN_KEEPALIVE void skerrow_back() { Engine::Input::QueueKeyDown(Engine::KeyCode::Back); }

/// What the player sees, as JSON (see ScreenJson); the answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* skerrow_screen() {
  static std::string answer;
  answer = Skerrow::g_game ? Skerrow::g_game->ScreenJson() : "{}";
  return answer.c_str();
}

/// A touch that began beside the game's column (phase 0 down, 1 move, 2 up), at `x`, `y` as
/// fractions of the canvas from its top left, already clamped to its edges: it reaches the
/// game as the same finger touching the canvas's edge would.
EMSCRIPTEN_KEEPALIVE void skerrow_touch(int phase, int finger, float x, float y) {
  SDL_Event event{};
  event.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  event.tfinger.pressure = phase == 2 ? 0.0f : 1.0f;
  SDL_PushEvent(&event);
}

/// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void skerrow_page_hidden(int hidden) {
  if (!Skerrow::g_game) return;
  try {
    Skerrow::g_game->SetHidden(hidden != 0);
  } catch (const std::exception& error) {
    Skerrow::g_game->Fail(error.what());
  }
}
}
