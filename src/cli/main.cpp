// toyroom: the game and its tools in one binary. `play` is the default subcommand.

// On Android SDL's Java shell starts the game by calling main, renamed by this header.
#include <SDL_main.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"

namespace {

// Every subcommand reads the content from the same kind of option, checked the same way. The
// folder is looked at with stat alone: a FIFO or a device named here is never opened.
void AddContentOption(CLI::App& command, std::string& folder) {
  const CLI::Validator aFolder(
      [](std::string& path) -> std::string {
        std::error_code error;
        const auto status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status)) return "no such folder: " + path;
        if (!std::filesystem::is_directory(status)) return "not a folder: " + path;
        return {};
      },
      "DIR");
  command.add_option("--content", folder, "content folder")->check(aFolder);
}

}  // namespace

int main(int argc, char* argv[]) {
  CLI::App app{
      "Toyroom, a pretend-play game for small children.\n"
      "Without a subcommand it plays the game."};
  app.require_subcommand(0, 1);
  app.set_version_flag("--version", std::string("toyroom ") + TOYROOM_VERSION);
  app.footer(
      "`toyroom SUBCOMMAND --help` lists a subcommand's options.\n"
      "The content folder is the one given with --content, else the one in the TOYROOM_CONTENT\n"
      "environment variable, else ../share/toyroom/content beside the binary.\n"
      "In the game F11 toggles full screen and Escape leaves it; the window's close button\n"
      "quits.");

  toyroom::cli::PlayOptions play;
  auto* playCommand = app.add_subcommand("play", "play the game (the default)");
  AddContentOption(*playCommand, play.content);
  playCommand->add_option("--scene", play.scene, "start at this scene instead of the first");
  playCommand->add_flag("--headless", play.headless, "run without a window");
  playCommand->add_option("--seconds", play.seconds, "headless: game time to run, in seconds")
      ->check(CLI::Range(0.0, 3600.0));
  playCommand->add_flag("--windowed", play.windowed, "stay in a desktop window");
  playCommand->add_option("--screenshot", play.screenshot,
                          "headless: write the last frame to this PNG file");
  playCommand->add_option("--keep-pictures", play.keepPictures,
                          "headless: rasterise the first frame's pictures into this folder as "
                          "PNG files, to ship with the game");
  playCommand->add_flag("--no-ads", play.noAds, "show no ads at all");
  playCommand
      ->add_option("--network", play.network, "internet reachability: system, online, offline")
      ->check(CLI::IsMember({"system", "online", "offline"}));

  toyroom::cli::CheckOptions check;
  auto* checkCommand = app.add_subcommand("check", "check the content and report every fault");
  AddContentOption(*checkCommand, check.content);
  checkCommand->add_flag("--coverage", check.coverage,
                         "also list which names the scripts test can happen in the content");
  checkCommand->add_flag("--reach", check.reach,
                         "also list every object whose picture a tap reaches at under 60 %");

  toyroom::cli::ReplayOptions replay;
  auto* replayCommand = app.add_subcommand(
      "replay",
      "run an event script headless (the game's documentation, replay.md, has its language)");
  replayCommand->add_option("script", replay.script, "the event script")->required();
  AddContentOption(*replayCommand, replay.content);
  replayCommand->add_flag("--trace", replay.trace, "print every observable effect as it happens");
  replayCommand->add_flag("--invariants", replay.invariants,
                          "check the random tester's invariants after every frame");
  replayCommand->add_option("--screenshot-dir", replay.screenshotDir,
                            "folder for the script's screenshots");

  toyroom::cli::MonkeyOptions monkey;
  auto* monkeyCommand =
      app.add_subcommand("monkey", "play random events like a child and check invariants");
  AddContentOption(*monkeyCommand, monkey.content);
  monkeyCommand->add_option("--scene", monkey.scene, "play only this scene");
  monkeyCommand->add_option("--events", monkey.events, "how many events")
      ->check(CLI::Range(1LL, 100000000LL));
  monkeyCommand->add_option("--seed", monkey.seed, "random seed");
  monkeyCommand->add_option("--repro", monkey.repro,
                            "on a violation, write the reproducing event script to this file");

  // The scenes there are, from the content folder as far as the command line has named it.
  playCommand->footer([&play] { return toyroom::cli::SceneList(play.content); });
  // Options that only a headless run reads would do nothing in a window: refused, not ignored.
  for (const char* headlessOnly : {"--seconds", "--screenshot", "--keep-pictures"}) {
    playCommand->get_option(headlessOnly)->needs("--headless");
  }
  playCommand->get_option("--headless")->excludes("--windowed");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the parse too, with success.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);
    // One line and exit 1, as every other refusal says it: the library's own codes (100 and
    // more) mean nothing to a script that runs the game.
    std::fprintf(stderr, "toyroom: %s (toyroom --help lists the options)\n", error.what());
    return 1;
  }
  if (*checkCommand) return toyroom::cli::Check(check);
  if (*replayCommand) return toyroom::cli::Replay(replay);
  if (*monkeyCommand) return toyroom::cli::Monkey(monkey);
  return toyroom::cli::Play(play);
}
