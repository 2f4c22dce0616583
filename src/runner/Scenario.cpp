#include "runner/Scenario.h"

#include <cfloat>
#include <cmath>

#include "platform/core/FileText.h"
#include "platform/json/JsonText.h"
#include "runner/JsonMembers.h"

namespace catpack {
namespace {

using nlohmann::json;

std::string Indexed(const std::string& list, std::size_t i) {
  return list + "[" + std::to_string(i) + "]";
}

void ParsePrefs(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("prefs")) return;
  JsonMembers prefs(top.Get("prefs"), top.Source(), "prefs");
  for (auto& [key, value] : top.Get("prefs").items()) {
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
  scenario.services.remote.values = std::move(values);
}

cp::TaskOutcome FetchOutcome(const JsonMembers& services) {
  const std::string fetch = services.Text("fetch", "completed");
  if (fetch == "completed") return cp::TaskOutcome::Completed;
  if (fetch == "failed") return cp::TaskOutcome::Failed;
  if (fetch == "cancelled") return cp::TaskOutcome::Cancelled;
  services.Fail("fetch", "must be \"completed\", \"failed\" or \"cancelled\"");
}

void ParseServices(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("services")) return;
  JsonMembers services(top.Get("services"), top.Source(), "services");
  services.AllowOnly({"attribution_start", "dependency_status", "fetch", "network", "rewarded",
                      "interstitial", "banner", "ad_seconds"});
  auto& options = scenario.services;
  options.attributionStarts = services.Bool("attribution_start", options.attributionStarts);
  options.remote.dependencyStatus = cp::DependencyStatus(services.Int("dependency_status", 0, 0, 7));
  options.remote.fetchOutcome = FetchOutcome(services);
  options.probeResult =
      services.Bool("network", true) ? cp::ConnectivityProbe::kReachable : cp::ConnectivityProbe::kRefused;
  options.rewarded = services.Bool("rewarded", options.rewarded);
  options.interstitial = services.Bool("interstitial", options.interstitial);
  options.banner = services.Bool("banner", options.banner);
  options.adSeconds = services.Number("ad_seconds", options.adSeconds, 0);
}

void ParseSet(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("set")) return;
  const json& list = top.Get("set");
  if (!list.is_array()) top.Fail("set", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    JsonMembers entry(list[i], top.Source(), Indexed("set", i));
    entry.AllowOnly({"object", "component", "field", "value"});
    for (auto name : {"object", "component", "field", "value"}) entry.Require(name);
    scenario.overrides.push_back({entry.Text("object", ""), entry.Text("component", ""),
                                  entry.Text("field", ""), entry.Get("value"), Indexed("set", i)});
  }
}

cp::Vec2 TouchPosition(const JsonMembers& step) {
  step.Require("x");
  step.Require("y");
  return {float(step.Number("x", 0, -1e6)), float(step.Number("y", 0, -1e6))};
}

ScenarioStep ParseStep(const JsonMembers& step, const std::string& member) {
  ScenarioStep parsed;
  parsed.member = member;
  step.Require("at");
  parsed.at = step.Number("at", 0, 0);
  int actions = 0;
  for (auto name : {"click", "touch", "tap", "key"}) actions += step.Has(name) ? 1 : 0;
  if (actions != 1) JsonMembers::Fail(step.Source(), member, "needs exactly one of click, touch, tap, key");
  if (step.Has("click")) {
    step.AllowOnly({"at", "click"});
    parsed.kind = ScenarioStep::Kind::Click;
    parsed.click = step.Text("click", "");
  } else if (step.Has("touch")) {
    step.AllowOnly({"at", "touch", "x", "y"});
    const std::string phase = step.Text("touch", "");
    using Kind = ScenarioStep::Kind;
    if (phase == "down")
      parsed.kind = Kind::TouchDown;
    else if (phase == "move")
      parsed.kind = Kind::TouchMove;
    else if (phase == "up")
      parsed.kind = Kind::TouchUp;
    else
      step.Fail("touch", "must be \"down\", \"move\" or \"up\"");
    parsed.position = TouchPosition(step);
  } else if (step.Has("tap")) {
    step.AllowOnly({"at", "tap"});
    if (!step.Bool("tap", false)) step.Fail("tap", "must be true");
    parsed.kind = ScenarioStep::Kind::Tap;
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

void ParseSteps(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("steps")) return;
  const json& list = top.Get("steps");
  if (!list.is_array()) top.Fail("steps", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i)
    scenario.steps.push_back(
        ParseStep(JsonMembers(list[i], top.Source(), Indexed("steps", i)), Indexed("steps", i)));
}

ScenarioWatch ParseWatch(const std::string& text, const std::string& source, const std::string& member) {
  ScenarioWatch watch{text, "", "", "", member};
  const auto fail = [&] {
    JsonMembers::Fail(source, member,
                      "\"" + text + "\" must be \"Object:Component.field\" or \"Component::field\"");
  };
  if (auto statics = text.find("::"); statics != std::string::npos) {
    watch.component = text.substr(0, statics);
    watch.field = text.substr(statics + 2);
  } else {
    const auto colon = text.find(':');
    const auto dot = text.find('.', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || dot == std::string::npos) fail();
    watch.object = text.substr(0, colon);
    watch.component = text.substr(colon + 1, dot - colon - 1);
    watch.field = text.substr(dot + 1);
    if (watch.object.empty()) fail();
  }
  if (watch.component.empty() || watch.field.empty()) fail();
  return watch;
}

void ParseWatchList(const JsonMembers& top, Scenario& scenario) {
  if (!top.Has("watch")) return;
  const json& list = top.Get("watch");
  if (!list.is_array()) top.Fail("watch", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) JsonMembers::Fail(top.Source(), Indexed("watch", i), "must be a text");
    scenario.watch.push_back(ParseWatch(list[i].get<std::string>(), top.Source(), Indexed("watch", i)));
  }
}

}  // namespace

Scenario Scenario::Parse(const json& document, const std::string& sourceName) {
  JsonMembers top(document, sourceName, "");
  top.AllowOnly({"seed", "fps", "start_scene", "prefs", "remote", "services", "set", "steps", "until",
                 "watch", "every", "locale"});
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
  if (top.Has("every")) {
    scenario.every = top.Number("every", 0, 0);
    if (*scenario.every <= 0) top.Fail("every", "must be more than 0 seconds");
  }
  ParsePrefs(top, scenario);
  ParseRemote(top, scenario);
  ParseServices(top, scenario);
  ParseSet(top, scenario);
  ParseSteps(top, scenario);
  ParseWatchList(top, scenario);
  return scenario;
}

Scenario Scenario::ParseText(std::string_view text, const std::string& sourceName) {
  std::string error;
  const std::optional<json> document = cp::JsonText::Parse(text, error);
  if (!document) throw ScenarioError(sourceName + ": " + error);
  return Parse(*document, sourceName);
}

Scenario Scenario::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = cp::ReadFileText(file);
  if (!text) throw ScenarioError(file.string() + ": cannot be read");
  return ParseText(*text, file.string());
}

long Scenario::TotalFrames() const {
  return std::lround(until * fps);
}

long Scenario::FrameOf(double at) const {
  // The first frame that starts at or after `at`; a little slack so 0.1 s at 60 fps is frame 6, not 7.
  return long(std::ceil(at * fps - 1e-6));
}

}  // namespace catpack
