/*
 * Turns a scenario's JSON into a checked Scenario and converts its times in seconds into frame
 * numbers. Load reads a file and hands its text to ParseText, which hands the document to Parse;
 * there one helper per section fills in its part of the same Scenario. A section that is absent
 * leaves the Scenario's own defaults in place, while a wrong or unknown member fails with the
 * source and the member's path. The frame arithmetic at the end works from `fps`, `until` and
 * `every`, so it is meant for a Scenario already parsed.
 */
#include "runner/Scenario.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/FileText.h"
#include "platform/input/Screen.h"
#include "platform/json/JsonText.h"
#include "runner/JsonMembers.h"
#include "runner/WatchText.h"

namespace catpack {
namespace {

using nlohmann::json;

// Fingers are numbered from 0, so a scenario can tell ten of them apart.
constexpr long kMaxFinger = 9;
// Times in seconds times the frame rate land a hair off whole frames; this much is taken as on the frame.
constexpr double kFrameSlack = 1e-6;

// Builds the path by which errors name a list item: Indexed("steps", 2) gives "steps[2]".
std::string Indexed(const std::string& list, std::size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

void ParsePrefs(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("prefs")) return;
  JsonMembers prefs(top.Get("prefs"), top.Source(), "prefs");
  for (auto& [key, value] : top.Get("prefs").items()) {
    // The JSON type decides the stored type: 3 is kept as an int, 3.0 as a float. A double beyond
    // the float range is refused before the cast, since converting it would be undefined.
    if (value.is_number_integer())
      scenario.prefs[key] = int(prefs.Int(key, 0, INT32_MIN, INT32_MAX));
    else if (value.is_number_float() && std::abs(value.get<double>()) <= FLT_MAX)
      scenario.prefs[key] = float(value.get<double>());
    else if (value.is_number_float())
      prefs.Fail(key, "must be a number within the float range");
    else
      prefs.Fail(key, "must be an integer or a number");
  }
}

void ParseRemote(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("remote")) return;
  JsonMembers remote(top.Get("remote"), top.Source(), "remote");
  remote.AllowOnly({"InterstitialConfig", "AttributionConfig"});
  cp::RemoteValues values;
  for (auto& [key, value] : top.Get("remote").items()) values[key] = remote.Text(key, "");
  // Replaces the whole set of values rather than merging into it; without a "remote" member the
  // set is left as it was.
  scenario.services.remote.values = std::move(values);
}

cp::TaskOutcome FetchOutcome(const JsonMembers& services) {
  const std::string fetch = services.Text("fetch", "completed");
  if (fetch == "completed") return cp::TaskOutcome::Completed;
  if (fetch == "failed") return cp::TaskOutcome::Failed;
  if (fetch == "cancelled") return cp::TaskOutcome::Cancelled;
  // No return follows because Fail must not come back; the other parsers that end in Fail rely on
  // this too.
  services.Fail("fetch", "must be \"completed\", \"failed\" or \"cancelled\"");
}

// One ad format's script: every load fails with a code, every show fails with a code, every shown ad (every
// banner) is clicked, the revenue of its impressions (null: none), and whether its errors carry descriptions.
void ParseAdFormat(const JsonMembers& ads, std::string_view name, cp::TestAdFormatConfig& format) {
  if (!ads.Has(name)) return;
  JsonMembers script(ads.Get(name), ads.Source(), ads.PathOf(name));
  script.AllowOnly({"load_failure", "show_failure", "click", "revenue", "description"});
  // Being present is what switches the failure on, so a code of 0 still makes every load fail.
  // Left out, the rate and code keep what the format's configuration already held.
  if (script.Has("load_failure")) {
    format.loadFailureRate = 1;
    format.loadFailureCode = int32_t(script.Int("load_failure", 0, INT32_MIN, INT32_MAX));
  }
  if (script.Has("show_failure")) {
    format.showFailureRate = 1;
    format.showFailureCode = int32_t(script.Int("show_failure", 0, INT32_MIN, INT32_MAX));
  }
  // Unlike the failures, this is set even when the script leaves it out, so naming a format at all
  // turns its clicks off unless asked for. The error descriptions below are likewise turned on.
  format.clickRate = script.Bool("click", false) ? 1 : 0;
  // Three cases: left out keeps the configured revenue, null clears it, and a number replaces it.
  if (script.Has("revenue"))
    format.revenue = script.Get("revenue").is_null() ? std::nullopt
                                                     : std::optional<double>(script.Number("revenue", 0, 0));
  format.describeErrors = script.Bool("description", true);
}

void ParseTestAds(const JsonMembers& services, cp::HeadlessOptions& options) {
  if (!services.Has("test_ads")) return;
  JsonMembers ads(services.Get("test_ads"), services.Source(), services.PathOf("test_ads"));
  ads.AllowOnly({"rewarded", "interstitial", "banner"});
  ParseAdFormat(ads, "rewarded", options.rewardedAd);
  ParseAdFormat(ads, "interstitial", options.interstitialAd);
  ParseAdFormat(ads, "banner", options.bannerAd);
}

// What the remote configuration's last-fetch information says after a fetch.
std::optional<cp::ConfigInfo> LastFetch(const JsonMembers& services, const cp::RemoteScript& remote) {
  if (!services.Has("last_fetch")) return std::nullopt;
  using Status = cp::LastFetchStatus;
  using Reason = cp::FetchFailureReason;
  cp::ConfigInfo info;
  // The braced cases below replace the whole of `info` and so give the fetch time again, while
  // "success" and "pending" change only the status and rely on this line. "throttled" also carries
  // a time one hour after the fetch.
  info.fetchTime = remote.fetchTime;
  const std::string report = services.Text("last_fetch", "");
  if (report == "success")
    info.lastFetchStatus = Status::Success;
  else if (report == "error")
    info = {Status::Failure, Reason::Error, {}, remote.fetchTime};
  else if (report == "failure")
    info = {Status::Failure, Reason::None, {}, remote.fetchTime};
  else if (report == "throttled")
    info = {Status::Failure, Reason::Throttled, remote.fetchTime + std::chrono::hours(1), remote.fetchTime};
  else if (report == "pending")
    info.lastFetchStatus = Status::Pending;
  else
    services.Fail("last_fetch", "must be \"success\", \"error\", \"failure\", \"throttled\" or \"pending\"");
  return info;
}

void ParseServices(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("services")) return;
  JsonMembers services(top.Get("services"), top.Source(), "services");
  services.AllowOnly({"attribution_start", "dependency_status", "fetch", "network", "rewarded",
                      "interstitial", "banner", "ad_seconds", "test_ads", "last_fetch", "activation_frames"});
  auto& options = scenario.services;
  options.attributionStarts = services.Bool("attribution_start", options.attributionStarts);
  // The number is cast straight to the enum, so the range 0 to 7 is what keeps other values out.
  options.remote.dependencyStatus = cp::DependencyStatus(services.Int("dependency_status", 0, 0, 7));
  options.remote.fetchOutcome = FetchOutcome(services);
  options.probeResult =
      services.Bool("network", true) ? cp::ConnectivityProbe::kReachable : cp::ConnectivityProbe::kRefused;
  options.rewarded = services.Bool("rewarded", options.rewarded);
  options.interstitial = services.Bool("interstitial", options.interstitial);
  options.banner = services.Bool("banner", options.banner);
  options.adSeconds = services.Number("ad_seconds", options.adSeconds, 0);
  ParseTestAds(services, options);
  options.remote.lastFetch = LastFetch(services, options.remote);
  options.remote.activationFrames = int(services.Int("activation_frames", 0, 0, 100000));
}

void ParseSet(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("set")) return;
  const json& list = top.Get("set");
  if (!list.is_array()) top.Fail("set", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    JsonMembers entry(list[i], top.Source(), Indexed("set", i));
    entry.AllowOnly({"object", "component", "field", "value"});
    // Checked first because Text would otherwise quietly stand in an empty string for a missing
    // name. The value is taken as it is, whatever its JSON type.
    for (auto name : {"object", "component", "field", "value"}) entry.Require(name);
    scenario.overrides.push_back({entry.Text("object", ""), entry.Text("component", ""),
                                  entry.Text("field", ""), entry.Get("value"), Indexed("set", i)});
  }
}

// Both coordinates are required, so the zeros are never used as defaults. Negative ones are
// accepted, which lets a touch lie off the screen.
cp::Vec2 TouchPosition(const JsonMembers& step) {
  step.Require("x");
  step.Require("y");
  return {float(step.Number("x", 0, -1e6)), float(step.Number("y", 0, -1e6))};
}

// A tap's point: both coordinates or none (the screen centre).
cp::Vec2 TapPosition(const JsonMembers& step) {
  // One coordinate alone goes on to TouchPosition, which fails on the other: a tap with only "x"
  // is refused for lacking "y".
  if (!step.Has("x") && !step.Has("y")) return cp::Screen::Centre();
  return TouchPosition(step);
}

ScenarioStep::Kind TouchKind(const JsonMembers& step) {
  using Kind = ScenarioStep::Kind;
  const std::string phase = step.Text("touch", "");
  if (phase == "down") return Kind::TouchDown;
  if (phase == "move") return Kind::TouchMove;
  if (phase == "up") return Kind::TouchUp;
  if (phase == "cancel") return Kind::TouchCancel;
  step.Fail("touch", "must be \"down\", \"move\" or \"up\" (or \"cancel\")");
}

ScenarioStep ParseStep(const JsonMembers& step, const std::string& member) {
  ScenarioStep parsed;
  parsed.member = member;
  step.Require("at");
  parsed.at = step.Number("at", 0, 0);
  int actions = 0;
  // Counting the actions first is what lets the last branch below take the step for a key without
  // asking. Two actions in one step are refused, as their order would be unclear.
  for (auto name : {"click", "touch", "tap", "key"}) actions += step.Has(name) ? 1 : 0;
  if (actions != 1) JsonMembers::Fail(step.Source(), member, "needs exactly one of click, touch, tap, key");
  // Read for every kind, but a click or key step that names a finger is refused by its AllowOnly
  // below, so those keep finger 0.
  parsed.finger = int(step.Int("finger", 0, 0, kMaxFinger));
  if (step.Has("click")) {
    step.AllowOnly({"at", "click"});
    parsed.kind = ScenarioStep::Kind::Click;
    parsed.click = step.Text("click", "");
  } else if (step.Has("touch")) {
    parsed.kind = TouchKind(step);
    if (parsed.kind == ScenarioStep::Kind::TouchCancel) {
      // A cancelled touch has no point of its own, so coordinates are refused here rather than
      // ignored.
      step.AllowOnly({"at", "touch", "finger"});
    } else {
      step.AllowOnly({"at", "touch", "x", "y", "finger"});
      parsed.position = TouchPosition(step);
    }
  } else if (step.Has("tap")) {
    step.AllowOnly({"at", "tap", "x", "y", "finger"});
    // A "tap" of false still counted as the step's action above, so it has to be refused here.
    if (!step.Bool("tap", false)) step.Fail("tap", "must be true");
    parsed.kind = ScenarioStep::Kind::Tap;
    parsed.position = TapPosition(step);
  } else {
    step.AllowOnly({"at", "key"});
    const std::string key = step.Text("key", "");
    parsed.kind = ScenarioStep::Kind::Key;
    if (key == "space")
      parsed.key = cp::Key::Space;
    else if (key == "escape")
      parsed.key = cp::Key::Escape;
    else
      step.Fail("key", "must be \"space\" or \"escape\"");
  }
  return parsed;
}

// The steps keep the order of the list; they are not sorted by their times.
void ParseSteps(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("steps")) return;
  const json& list = top.Get("steps");
  if (!list.is_array()) top.Fail("steps", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i)
    scenario.steps.push_back(
        ParseStep(JsonMembers(list[i], top.Source(), Indexed("steps", i)), Indexed("steps", i)));
}

void ParseWatchList(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("watch")) return;
  const json& list = top.Get("watch");
  if (!list.is_array()) top.Fail("watch", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // An item is no member of an object, so the failure is raised with its indexed path instead of
    // through `top`.
    if (!list[i].is_string()) JsonMembers::Fail(top.Source(), Indexed("watch", i), "must be a text");
    scenario.watch.push_back(WatchText::Parse(list[i].get<std::string>(), top.Source(), Indexed("watch", i)));
  }
}

void ParseEvery(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("every")) return;
  if (top.Get("every").is_string()) {
    if (top.Text("every", "") != "frame") top.Fail("every", "must be a number of seconds or \"frame\"");
    // Returns without touching `every`, so "frame" gives no period in seconds to compute with.
    scenario.everyFrame = true;
    return;
  }
  scenario.every = top.Number("every", 0, 0);
  // The limit passed to Number still lets 0 through, hence this second check.
  if (*scenario.every <= 0) top.Fail("every", "must be more than 0 seconds");
}

constexpr std::pair<std::string_view, TraceKind> kTraceKinds[] = {
    {"touch", TraceKind::Touch},         {"anim", TraceKind::Anim},          {"trigger", TraceKind::Trigger},
    {"timescale", TraceKind::TimeScale}, {"app_pause", TraceKind::AppPause}, {"spawn", TraceKind::Spawn},
    {"destroy", TraceKind::Destroy}};

void ParseTrace(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("trace")) return;
  const json& list = top.Get("trace");
  if (!list.is_array()) top.Fail("trace", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The type is asked first because get would throw its own error on an item that is not a text;
    // such an item now counts as not found and gets the message below. A kind listed twice is
    // stored twice, which changes nothing for Traces.
    const auto* found = std::find_if(std::begin(kTraceKinds), std::end(kTraceKinds), [&](auto& entry) {
      return list[i].is_string() && list[i].get<std::string>() == entry.first;
    });
    if (found == std::end(kTraceKinds))
      JsonMembers::Fail(top.Source(), Indexed("trace", i),
                        "must be one of \"touch\", \"anim\", \"trigger\", \"timescale\", \"app_pause\", "
                        "\"spawn\", \"destroy\"");
    scenario.trace.push_back(found->second);
  }
}

}  // namespace

Scenario Scenario::Parse(const json& document, const std::string& sourceName) {
  JsonMembers top(document, sourceName, "");
  // Unknown members are refused before anything is read, so a misspelt name fails instead of
  // silently leaving a default.
  top.AllowOnly({"seed", "fps", "start_scene", "prefs", "remote", "services", "set", "steps", "until",
                 "watch", "every", "trace", "locale"});
  Scenario scenario;
  scenario.source = sourceName;
  scenario.seed = unsigned(top.Int("seed", 0, 0, UINT32_MAX));
  scenario.fps = int(top.Int("fps", 60, 1, 10000));
  scenario.startScene = int(top.Int("start_scene", 0, 0, 1));
  scenario.locale = top.Text("locale", scenario.locale);
  if (scenario.locale.empty()) top.Fail("locale", "must name a language, e.g. \"zh\" or \"en\"");
  top.Require("until");
  scenario.until = top.Number("until", 0, 0);
  if (scenario.until <= 0) top.Fail("until", "must be more than 0 seconds");
  ParseEvery(top, scenario);
  ParsePrefs(top, scenario);
  ParseRemote(top, scenario);
  ParseServices(top, scenario);
  ParseSet(top, scenario);
  ParseSteps(top, scenario);
  ParseWatchList(top, scenario);
  ParseTrace(top, scenario);
  return scenario;
}

Scenario Scenario::ParseText(std::string_view text, const std::string& sourceName) {
  std::string error;
  const std::optional<json> document = cp::JsonText::Parse(text, error);
  // A syntax error becomes a ScenarioError that names the source, the same type Load throws for a
  // file it cannot read.
  if (!document) throw ScenarioError(sourceName + ": " + error);
  return Parse(*document, sourceName);
}

Scenario Scenario::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = cp::ReadFileText(file);
  if (!text) throw ScenarioError(file.string() + ": cannot be read");
  return ParseText(*text, file.string());
}

long Scenario::TotalFrames() const {
  // Rounds to the nearest frame, so a product that lands just under a whole number loses none:
  // 0.29 s at 100 fps comes out a hair below 29 and still gives 29.
  return std::lround(until * fps);
}

bool Scenario::Traces(TraceKind kind) const {
  return std::find(trace.begin(), trace.end(), kind) != trace.end();
}

// Frames between two state lines, not always whole. Needs `every` to hold a value, as do
// StateFrame and NextStateAfter, which build on it.
double Scenario::StatePeriod() const {
  const double period = *every * fps;
  const double whole = std::round(period);
  // Within half a percent of a whole number the period snaps to it, so rounded decimals don't
  // drift: 0.0333 s at 60 fps is 1.998 frames and becomes 2, while 0.033 s is 1.98 and stays so.
  if (whole >= 1 && std::abs(period - whole) <= 5e-3 * period) return whole;
  return std::max(period, 1.0);  // one line a frame at most
}

long Scenario::StateFrame(long n) const {
  return long(std::ceil(double(n) * StatePeriod() - kFrameSlack));
}

long Scenario::NextStateAfter(long framesRun) const {
  // The estimate is a line already reached, so stepping up from it finds the first one still to
  // come. With a period of 2.5 and 5 frames run it starts at 2, whose frame 5 is not past, and
  // ends at 3, on frame 8.
  long n = long(std::floor((double(framesRun) + kFrameSlack) / StatePeriod()));
  while (StateFrame(n) <= framesRun) ++n;  // at most a step or two past the rounding
  // This is the line's number; StateFrame turns it into a frame.
  return n;
}

// Rounds up where TotalFrames rounds to the nearest, so a step never comes early: 0.11 s at 60 fps
// is 6.6 and gives frame 7.
long Scenario::FrameOf(double at) const {
  // The first frame that starts at or after `at`; the slack makes 0.1 s at 60 fps frame 6, not 7.
  return long(std::ceil(at * fps - kFrameSlack));
}

}  // namespace catpack
