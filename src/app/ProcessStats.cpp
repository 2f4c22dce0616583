/*
 * Reads memory use and process age from Linux's text files under /proc, parsing them afresh on
 * each call.
 */
#include "app/ProcessStats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace catpack {
namespace {

double StatusKiB(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  // The colon is part of the match, so a longer field name cannot pass. stod skips the padding and
  // stops at the unit: "VmRSS:  2048 kB" gives 2048.
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
  return 0;
}

}  // namespace

double ProcessStats::ResidentMiB() {
  return StatusKiB("VmRSS") / 1024;
}

double ProcessStats::PeakResidentMiB() {
  return StatusKiB("VmHWM") / 1024;
}

double ProcessStats::SecondsSinceStart() {
  std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
  std::string text;
  std::getline(stat, text);
  // The command name may hold spaces: fields are counted after its closing parenthesis.
  auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 is the start time in clock ticks after boot. With 100 ticks a second, 150000 ticks is
  // 1500 s; at an uptime of 1502.5 s the process is 2.5 s old.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  double up = 0;
  uptime >> up;
  long ticks = sysconf(_SC_CLK_TCK);
  if (ticks <= 0 || field.empty()) return 0;
  return up - std::stod(field) / double(ticks);
}

}  // namespace catpack
