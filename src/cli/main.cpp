// The `catpack` command: play (desktop window), sim (headless scenario), autoplay (bot), preview (a level
// part as a picture), analytics. Exit codes: 0 done, 1 failed, 2 the command line was refused.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetSearch.h"
#if CATPACK_HAS_PLAY
#include "app/PlayCommand.h"
#include "app/PreviewCommand.h"
#endif
#include "runner/AnalyticsCommand.h"
#include "runner/AutoplayCommand.h"
#include "runner/CommandLine.h"
#include "runner/SimCommand.h"

namespace {

// One row of the command table. Find picks it by name, Run checks `needsAssets` before calling
// `run`, and the listings print `name` and `summary`.
struct Command {
  std::string_view name;
  const char* summary;
  const char* (*help)();
  int (*run)(int argc, char** argv);  // the arguments after the command word
  bool needsAssets;
};

#if !CATPACK_HAS_PLAY
// Stands in for the help of `play`, so the command stays in the table and explains itself instead
// of being reported as unknown.
const char* NoWindowHelp() {
  return "usage: catpack play\nThis build has no desktop window (configured with CATPACK_DESKTOP=OFF).\n";
}
// Returns 1 and not 2: the command line was valid, but this build cannot carry it out.
int NoWindow(int, char**) {
  std::fprintf(stderr,
               "catpack play: this build has no desktop window (configured with CATPACK_DESKTOP=OFF)\n");
  return 1;
}
#endif

// Built on the first call and constant afterwards, so the pointers Find returns stay valid until
// the program exits. Table order is also the order of the listings.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
#if CATPACK_HAS_PLAY
    {"play", "the game in a window", catpack::PlayHelp, catpack::PlayCommand, true},
#else
    {"play", "the game in a window (not part of this build)", NoWindowHelp, NoWindow, false},
#endif
    {"sim", "plays a scenario without a window and writes its trace", catpack::SimHelp, catpack::SimCommand,
     true},
    {"autoplay", "the bot plays headless runs; a table, or a report with plots", catpack::AutoplayHelp,
     catpack::AutoplayCommand, true},
#if CATPACK_HAS_PLAY
    {"preview", "draws a level part with its objects into a PNG file", catpack::PreviewHelp,
     catpack::PreviewCommand, true},
#endif
    {"analytics", "lists the analytics events stored on this machine", catpack::AnalyticsHelp,
     catpack::AnalyticsCommand, false},
  };
  return commands;
}

// Needs an exact match, case included; null when there is none, which callers must check.
const Command* Find(std::string_view name) {
  for (const auto& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

// Joins the names with commas, with no separator before the first: "play, sim, autoplay" and so
// on.
std::string Names() {
  std::string names;
  for (const auto& command : Commands()) names.append(names.empty() ? "" : ", ").append(command.name);
  return names;
}

int Overview() {
  std::printf(
      "usage: catpack COMMAND [options]\n"
      "Catpack: a pack of cats runs an endless course; tap to jump.\n\ncommands:\n");
  // The name is copied into a std::string because %s needs a terminating zero, which a string_view
  // does not promise.
  for (const auto& command : Commands())
    std::printf("  %-10s %s\n", std::string(command.name).c_str(), command.summary);
  std::printf("  %-10s %s\n\n", "help", "help COMMAND shows a command's options");
  std::printf("catpack COMMAND --help shows a command's options; catpack --version the version.\n");
  return 0;
}

// Returns the exit code along with printing, so callers can write `return Refuse(...)`.
int Refuse(const std::string& who, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", who.c_str(), reason.c_str());
  return 2;
}

int UnknownCommand(std::string_view name) {
  return Refuse("catpack", "unknown command \"" + std::string(name) + "\"; the commands are " + Names() +
                               " (catpack --help)");
}

// Looks at every argument after the command word, so the flag works in any position.
bool AsksForHelp(int argc, char** argv) {
  for (int i = 0; i < argc; ++i)
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") return true;
  return false;
}

// Runs one command and turns its outcome into an exit code. Help comes first, so it works even
// when the assets cannot be found; missing assets end with 1 before the command starts.
int Run(const Command& command, int argc, char** argv) {
  const std::string who = "catpack " + std::string(command.name);
  // The comma operator drops printf's character count and makes the exit code 0.
  if (AsksForHelp(argc, argv)) return std::printf("%s", command.help()), 0;
  if (command.needsAssets) {
    const auto search = cp::AssetSearch::ForThisProgram();
    if (!search.Found()) {
      std::fprintf(stderr, "%s: %s\n", who.c_str(), search.Problem().c_str());
      return 1;
    }
  }
  try {
    return command.run(argc, argv);
  } catch (const catpack::UsageError& refused) {
    // This handler comes ahead of the general one, so a refused command line ends with 2 and other
    // errors with 1.
    return Refuse(who, refused.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", who.c_str(), error.what());
    return 1;
  }
}

}  // namespace

// Handles the program's own options and `help`, then passes the rest to a command. For `catpack
// sim a b`, argc is 4 and the command receives 2 arguments, starting at "a".
int main(int argc, char** argv) {
  if (argc < 2)
    return Refuse("catpack", "a command must follow; the commands are " + Names() + " (catpack --help)");
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") return Overview();
  if (first == "--version") return std::printf("catpack %s\n", CATPACK_VERSION), 0;
  if (first == "help") {
    // A bare `help` prints the same listing as --help.
    if (argc == 2) return Overview();
    const Command* command = Find(argv[2]);
    if (!command) return UnknownCommand(argv[2]);
    return std::printf("%s", command->help()), 0;
  }
  if (const Command* command = Find(first)) return Run(*command, argc - 2, argv + 2);
  // Reached only when no command matched; the leading dash just selects the wording, and both
  // refusals return 2.
  if (first.starts_with("-"))
    return Refuse("catpack", "unknown option \"" + std::string(first) + "\" (catpack --help)");
  return UnknownCommand(first);
}
