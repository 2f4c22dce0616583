/*
 * Plays a batch of autoplay runs, one after another in this process or spread over forked workers.
 * Each worker plays a fixed share of the run indices and sends every result through its own pipe
 * as a line of JSON. The parent polls the pipes, reassembles the lines and files each result under
 * its index, so the order in which workers finish does not matter. It then reaps the workers and
 * either returns the results in seed order or throws if a run failed or is missing.
 */
#include "runner/AutoplayBatch.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "runner/GameHarness.h"
#include "runner/SessionStatics.h"

namespace catpack {
namespace {

using nlohmann::json;
using Result = AutoplayRun::Result;

// The runs of one process share a content library: a run reads no scene or template again.
std::unique_ptr<cp::ContentLibrary> SharedContent(const AutoplayBatch::Options& options) {
  return std::make_unique<cp::ContentLibrary>(GameHarness::ContentFolder(options.run.assets));
}

Result PlayOne(const AutoplayBatch::Options& options, const SessionStatics& statics, long index,
               cp::ContentLibrary& content) {
  // Static session state left by the previous run would otherwise leak into this one and make its
  // result depend on which runs came before.
  statics.Restore();
  AutoplayRun::Options run = options.run;
  // The seed follows from the index alone, not from the worker: with a base seed of 100, run 3
  // plays seed 103 however many jobs there are.
  run.seed = options.seed + unsigned(index);
  run.content = &content;
  return AutoplayRun(run).Play();
}

// A result crosses from a worker as one line of JSON; floats survive it exactly.
json ToJson(long index, const Result& result) {
  json places = json::array();
  for (const auto& place : result.lossPlaces) places.push_back({place.part, place.distance});
  return {{"index", index},           {"games", result.games},       {"distance", result.distance},
          {"coins", result.coins},    {"fish", result.fish},         {"peakPack", result.peakPack},
          {"losses", result.losses},  {"lossPlaces", places},        {"seconds", result.seconds},
          {"frames", result.frames},  {"timedOut", result.timedOut}, {"partPassed", result.partPassed},
          {"problem", result.problem}};
}

// Mirrors ToJson key for key, with each loss place as a pair of part and distance. A field added
// to one has to be added to the other, as at() throws on a missing key.
Result FromJson(const json& line) {
  Result result;
  result.games = line.at("games");
  result.distance = line.at("distance");
  result.coins = line.at("coins");
  result.fish = line.at("fish");
  result.peakPack = line.at("peakPack");
  result.losses = line.at("losses").get<std::vector<std::string>>();
  for (const auto& place : line.at("lossPlaces")) result.lossPlaces.push_back({place.at(0), place.at(1)});
  result.seconds = line.at("seconds");
  result.frames = line.at("frames");
  result.timedOut = line.at("timedOut");
  result.partPassed = line.at("partPassed");
  result.problem = line.at("problem");
  return result;
}

void WriteAll(int fd, const std::string& text) {
  // A write may accept only part of the text, so the loop goes on from the first unsent byte.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;  // the parent is gone
    done += std::size_t(wrote);
  }
}

// A worker plays the runs first, first + jobs, ... and writes each result as a line; it leaves without the
// parent's exit handlers.
[[noreturn]] void WorkerMain(int fd, long first, const AutoplayBatch::Options& options,
                             const SessionStatics& statics) {
  int code = 0;
  try {
    const auto content = SharedContent(options);
    // Strides by jobs from its own first index: with 10 runs and 3 jobs, worker 1 plays runs 1, 4
    // and 7, and no index is played twice.
    for (long i = first; i < options.runs; i += options.jobs)
      WriteAll(fd, ToJson(i, PlayOne(options, statics, i, *content)).dump() + "\n");
  } catch (const std::exception& error) {
    // An exception cannot cross the process boundary, so its message is sent under a key that the
    // parent tells apart from a result.
    WriteAll(fd, json{{"error", error.what()}}.dump() + "\n");
    code = 1;
  }
  ::close(fd);
  ::_exit(code);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;  // a line not yet complete
};

}  // namespace

std::vector<Result> AutoplayBatch::Play(const Options& options, const SessionStatics& statics,
                                        const Progress& progress) {
  if (options.jobs <= 1 || options.runs <= 1) return PlayHere(options, statics, progress);
  return PlayInWorkers(options, statics, progress);
}

std::vector<Result> AutoplayBatch::PlayHere(const Options& options, const SessionStatics& statics,
                                            const Progress& progress) {
  std::vector<Result> results;
  const auto content = SharedContent(options);
  for (long i = 0; i < options.runs; ++i) {
    results.push_back(PlayOne(options, statics, i, *content));
    if (progress) progress(i + 1);
  }
  return results;
}

std::vector<Result> AutoplayBatch::PlayInWorkers(const Options& options, const SessionStatics& statics,
                                                 const Progress& progress) {
  // More workers than runs would leave some with nothing to play.
  const long jobs = std::min<long>(options.jobs, options.runs);
  std::fflush(nullptr);  // nothing buffered may be written twice
  std::vector<Worker> workers;
  for (long k = 0; k < jobs; ++k) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("autoplay: cannot start a worker (pipe)");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("autoplay: cannot start a worker (fork)");
    if (pid == 0) {
      ::close(ends[0]);
      // The fork copied the read ends of the earlier workers' pipes. Left open here, they would
      // keep those workers from noticing that the parent has gone.
      for (auto& other : workers) ::close(other.fd);
      WorkerMain(ends[1], k, options, statics);
    }
    ::close(ends[1]);
    // The parent's write end is closed before the next fork, so no later worker inherits it and
    // this pipe reports end of file once its own worker exits.
    workers.push_back({pid, ends[0], {}});
  }

  // One slot per run; a slot still empty at the end shows a run that never reported.
  std::vector<std::optional<Result>> results(std::size_t(options.runs));
  std::string failure;
  long done = 0;
  auto take = [&](const std::string& line) {
    // Parsing without exceptions yields a discarded value for a broken line, which fails both
    // tests below and leaves its slot empty.
    const json parsed = json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.contains("error")) {
      failure = parsed["error"].get<std::string>();
    } else if (parsed.is_object() && parsed.contains("index")) {
      results.at(parsed["index"].get<std::size_t>()) = FromJson(parsed);
      if (progress) progress(++done);
    }
  };
  for (std::size_t open = workers.size(); open > 0;) {
    // Rebuilt each round with the pipes still open. If a signal interrupts poll, the zeroed
    // revents make the pass below skip every worker.
    std::vector<pollfd> watched;
    for (auto& worker : workers)
      if (worker.fd >= 0) watched.push_back({worker.fd, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) break;
    for (auto& worker : workers) {
      if (worker.fd < 0) continue;
      auto ready = std::find_if(watched.begin(), watched.end(), [&](auto& w) { return w.fd == worker.fd; });
      if (ready == watched.end() || !ready->revents) continue;
      char buffer[65536];
      const ssize_t got = ::read(worker.fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      // Zero means the worker closed its end; a read error is treated the same. The -1 set here
      // keeps the worker out of later rounds.
      if (got <= 0) {
        ::close(worker.fd);
        worker.fd = -1;
        --open;
        continue;
      }
      worker.pending.append(buffer, std::size_t(got));
      // A read can end in the middle of a line or hold several: "A\nB\nC" hands over A and B and
      // keeps C until the rest arrives.
      for (auto newline = worker.pending.find('\n'); newline != std::string::npos;
           newline = worker.pending.find('\n')) {
        take(worker.pending.substr(0, newline));
        worker.pending.erase(0, newline + 1);
      }
    }
  }
  std::string stopped;
  for (auto& worker : workers) {
    int status = 0;
    // Reaps each worker, retrying when a signal interrupts the wait, and learns whether it was
    // killed.
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) stopped = "a worker was stopped by signal " + std::to_string(WTERMSIG(status));
  }
  // A message sent by a worker explains more than the gap it left in the results, so it is thrown
  // first.
  if (!failure.empty()) throw std::runtime_error(failure);
  std::vector<Result> ordered;
  for (auto& result : results) {
    if (!result)
      throw std::runtime_error("autoplay: " + (stopped.empty() ? "a worker ended early" : stopped));
    ordered.push_back(std::move(*result));
  }
  return ordered;
}

}  // namespace catpack
