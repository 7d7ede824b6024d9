#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cmath>

namespace Skerrow {

namespace {

// CLI11 fills plain values; the optional fields are set afterwards from what was given.
struct RawOptions {
  double seconds = 0.0;
  int frames = 0;
  uint64_t seed = 0;
  std::string dataDir, screenshot, screenshotDir, eventsJsonl, audioWav;
  double screenshotEvery = 0.0;
  int width = 0, height = 0;
};

const CLI::Validator NotAFile(
    [](std::string& path) {
      std::error_code error;
      if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error))
        return "'" + path + "' exists and is not a folder";
      return std::string();
    },
    "FOLDER");

// A number above zero, said plainly when it is not one.
CLI::Validator Positive(const char* what) {
  return CLI::Validator(
      [what](std::string& text) {
        try {
          size_t used = 0;
          double value = std::stod(text, &used);
          if (used == text.size() && value > 0.0 && std::isfinite(value)) return std::string();
        } catch (const std::exception&) {
        }
        return std::string("expected ") + what + " above 0, got '" + text + "'";
      },
      what);
}

}  // namespace

void AddOptions(CLI::App& app, AppOptions& options) {
  auto raw = std::make_shared<RawOptions>();
  auto* headless = app.add_flag("--headless", options.headless, "Run without a window on a simulated clock at 60 frames per second");
  auto* seconds = app.add_option("--seconds", raw->seconds, "Stop after S seconds")->check(Positive("SECONDS"));
  auto* frames = app.add_option("--frames", raw->frames, "Stop after N frames")->check(Positive("FRAMES"));
  auto* seed = app.add_option("--seed", raw->seed, "Seed the game's random numbers (repeatable runs)");
  auto* dataDir = app.add_option("--data-dir", raw->dataDir, "Keep saves in DIR instead of the user's data folder")
                      ->check(NotAFile);
  auto* screenshot = app.add_option("--screenshot", raw->screenshot, "Write the last frame to FILE (PNG)");
  auto* screenshotDir =
      app.add_option("--screenshot-dir", raw->screenshotDir,
                     "Write a PNG into DIR every --screenshot-every seconds, or with --autoplay at each level's key "
                     "moments")
          ->check(NotAFile);
  auto* every = app.add_option("--screenshot-every", raw->screenshotEvery, "Seconds between screenshots (S)")
                    ->check(Positive("SECONDS"));
  every->needs(screenshotDir);
  auto* events = app.add_option("--events-jsonl", raw->eventsJsonl,
                                "Write every bus event and scene load to FILE, one JSON object a line");
  auto* audioWav = app.add_option("--audio-wav", raw->audioWav, "With --headless: write the run's sound to FILE (WAV)")
                       ->needs(headless);
  auto* autoplay = app.add_flag("--autoplay", options.autoplay,
                                "Let the game play itself (through the touch panel and the popups' buttons)");
  app.add_option("--levels", options.levels, "With --autoplay: levels to play (5)")
      ->check(CLI::PositiveNumber)
      ->needs(autoplay);
  app.add_option("--skill", options.skill, "With --autoplay: timing from 0 (wide errors) to 1 (dead centre) (1)")
      ->check(CLI::Range(0.0f, 1.0f))
      ->needs(autoplay);
  app.add_flag("--tour", options.tour,
               "With --autoplay: first switch each setting off and on through the settings menu (and with "
               "--cheats type into the cheat panel), printing every change")
      ->needs(autoplay);
  app.add_flag("--cheats", options.cheats, "Developer mode: keep the cheat panel's button on the HUD");
  auto* width = app.add_option("--width", raw->width, "Width: window points, or pixels with --headless (1080)")
                    ->check(CLI::Range(16, 8192));
  auto* height = app.add_option("--height", raw->height, "Height: window points, or pixels with --headless (1920)")
                     ->check(CLI::Range(16, 8192));

  app.final_callback([&options, raw, seconds, frames, seed, dataDir, screenshot, screenshotDir, every, width, height,
                      events, audioWav] {
    // The autoplay takes its own pictures; without it a folder needs the period.
    if (screenshotDir->count() && !every->count() && !options.autoplay)
      throw CLI::RequiresError("--screenshot-dir", "--screenshot-every (or --autoplay)");
    if (seconds->count()) options.seconds = raw->seconds;
    if (frames->count()) options.frames = raw->frames;
    if (seed->count()) options.seed = raw->seed;
    if (dataDir->count()) options.dataDir = raw->dataDir;
    if (screenshot->count()) options.screenshot = raw->screenshot;
    if (screenshotDir->count()) options.screenshotDir = raw->screenshotDir;
    if (every->count()) options.screenshotEvery = raw->screenshotEvery;
    if (width->count()) options.width = raw->width;
    if (height->count()) options.height = raw->height;
    if (events->count()) options.eventsJsonl = raw->eventsJsonl;
    if (audioWav->count()) options.audioWav = raw->audioWav;
  });
}

ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions parsed;
  CLI::App app{"Skerrow: a one-finger bomb duel on a line of islands.", "skerrow"};
  AddOptions(app, parsed.options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int printed = app.exit(error);
    parsed.exitCode = printed == 0 ? 0 : 2;
  }
  return parsed;
}

}  // namespace Skerrow
