// The main thread's share of one stored-settings write, on a small file and on a 6 MB one (a settings file
// grown by hand or by another program): with the file written in the call, and with the change handed to
// the background writer, which makes and writes the file on its own thread.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/storage/FileStoredSettings.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "catpack-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

// `keys` extra keys of about 60 bytes each in the file: 100,000 make 6 MB.
void Write(benchmark::State& state, bool background) {
  Folder folder;
  const auto file = folder.path / cp::FileStoredSettings::kFileName;
  {
    std::ofstream out(file);
    out << "{\"HighestScore\": 1.0";
    for (int64_t i = 0; i < state.range(0); ++i)
      out << ",\n  \"a key grown by hand " << std::string(30, 'x') << i << "\": 1";
    out << "}\n";
  }
  std::unique_ptr<cp::FileWriter> writer;
  if (background) {
    writer = std::make_unique<cp::BackgroundFileWriter>(file);
  } else {
    writer = std::make_unique<cp::ImmediateFileWriter>(file);
  }
  cp::FileStoredSettings settings(file, std::move(writer));
  float score = 0;
  for (auto _ : state) settings.SetFloat("HighestScore", ++score);
  state.counters["file_MB"] = double(fs::file_size(file)) / 1e6;
}

void WrittenInTheCall(benchmark::State& state) {
  Write(state, false);
}
void HandedToTheWriter(benchmark::State& state) {
  Write(state, true);
}

BENCHMARK(WrittenInTheCall)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(HandedToTheWriter)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
