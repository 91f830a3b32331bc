// toyroom: the game and its tools in one binary. `play` is the default subcommand.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "cli/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Toyroom, a pretend-play game for small children.\n"
               "Without a subcommand it plays the game."};
  app.require_subcommand(0, 1);

  toyroom::cli::PlayOptions play;
  auto* playCommand = app.add_subcommand("play", "play the game (the default)");
  playCommand->add_option("--content", play.content, "content folder")->check(CLI::ExistingDirectory);
  playCommand->add_flag("--headless", play.headless, "run without a window");
  playCommand->add_option("--seconds", play.seconds, "headless: game time to run, in seconds")
      ->check(CLI::Range(0.0, 3600.0));

  toyroom::cli::CheckOptions check;
  auto* checkCommand = app.add_subcommand("check", "check the content and report every fault");
  checkCommand->add_option("--content", check.content, "content folder")
      ->check(CLI::ExistingDirectory);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  if (*checkCommand) return toyroom::cli::Check(check);
  return toyroom::cli::Play(play);
}
