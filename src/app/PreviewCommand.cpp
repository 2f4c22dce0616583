/*
 * Command-line front of PartPreview: reads the two flags, makes sure both were given and that the
 * part name is known, then has the picture drawn and reports where it went.
 */
#include "app/PreviewCommand.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/PartPreview.h"
#include "platform/core/AssetSearch.h"
#include "runner/CommandLine.h"
#include "runner/ContentNames.h"

namespace catpack {

const char* PreviewHelp() {
  return "usage: catpack preview --part NAME --out FILE.png\n"
         "Draws a level part on its own, with its objects, its length and its end marker, into a 1920x1080\n"
         "PNG picture, so it can be seen without playing it.\n"
         "  --part NAME       the level part (catpack autoplay --list-parts lists them)\n"
         "  --out FILE.png    the picture to write\n";
}

int PreviewCommand(int argc, char** argv) {
  std::string part;
  std::filesystem::path out;
  CommandLine line(argc, argv);
  while (line.Next()) {
    if (line.Arg() == "--part")
      part = line.Value();
    else if (line.Arg() == "--out")
      out = line.Value();
    else
      line.Unknown();
  }
  // Both flags start out empty, so an empty value counts as not given.
  if (part.empty()) throw UsageError("--part NAME must be given");
  if (out.empty()) throw UsageError("--out FILE.png must be given");
  // LevelPartProblem returns an empty text for a usable name. Asking before any drawing turns a
  // mistyped name into a usage error.
  if (auto problem = ContentNames(cp::AssetSearch::FolderOfThisProgram()).LevelPartProblem(part);
      !problem.empty())
    throw UsageError("--part: " + problem);
  PartPreview::SavePng(part, out);
  // Reached only when SavePng did not throw, so the line confirms a written picture.
  std::printf("preview %s: %s\n", part.c_str(), out.string().c_str());
  return 0;
}

}  // namespace catpack
