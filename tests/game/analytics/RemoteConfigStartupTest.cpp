/*
 * Drives the start-up of the services object frame by frame: dependency check, fetch, activation,
 * and the read step that fills the static fields of MyRemoteConfig and opens the gate. The remote
 * and attribution answers are settled before AddServices, then Frames advances the world, and the
 * checks look at those statics, the platform's call counts and the collected lines and errors.
 * Because the answer to one step arrives on a later frame, the numbers given to Frames are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ServicesFixture.h"

namespace catpack::testing {
namespace {

// Neither text is checked here, which lets a test hand over broken JSON on purpose.
cp::HeadlessOptions WithRemote(std::string interstitial, std::string attribution) {
  cp::HeadlessOptions options;
  options.remote.values = cp::RemoteValues{{"InterstitialConfig", std::move(interstitial)},
                                           {"AttributionConfig", std::move(attribution)}};
  return options;
}

const char* kRules = R"([{"eventName": "rv_show", "paramName": "count", "paramValue": "1",
                          "comparisonMethod": "=", "eventToken": "tok1", "attributionEventName": "first rv"}])";

class StartupTest : public ServicesTest {
 protected:
  // The three numbers differ from each other and from the zero default, so a member that is
  // swapped or left unread shows up.
  StartupTest()
      : ServicesTest(WithRemote(R"({"is_first_show_game": 3, "is_show_after_game": 2,
                                              "time_interval": 60, "extra": 1})",
                                kRules)) {}
};

TEST_F(StartupTest, ValuesComeIntoForceOnTheFrameAfterTheFetchAndNothingIsCountedBefore) {
  AddServices();
  Frames(1);  // first frame: the dependency check starts
  // Made while the gate is still closed, this call should leave no trace; the count checked after
  // the next frame and the token at the end of the test both depend on that.
  MyRemoteConfig::rv_show();
  Frames(1);  // the check's answer: the fetch starts and the banner is asked for
  EXPECT_FALSE(MyRemoteConfig::isFetchingFirstTime);
  EXPECT_FALSE(MyRemoteConfig::isGotAttributionEvent);
  EXPECT_EQ(GameSettings::rv_show_count, 0) << "events before the values are in force are not counted";
  EXPECT_EQ(GameSettings::bn_request_count, 0) << "the start-up banner request comes before the gate opens";
  Frames(1);  // the fetch's answer, activation, and the read step on this frame's tick
  ASSERT_TRUE(MyRemoteConfig::isGotAttributionEvent);
  EXPECT_TRUE(MyRemoteConfig::isHomeScreen);
  EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 3);
  EXPECT_EQ(MyRemoteConfig::myIC.is_show_after_game, 2);
  EXPECT_EQ(MyRemoteConfig::myIC.time_interval, 60);
  ASSERT_TRUE(MyRemoteConfig::eventConfigs.has_value());
  ASSERT_EQ(MyRemoteConfig::eventConfigs->size(), 1u);
  EXPECT_EQ((*MyRemoteConfig::eventConfigs)[0].attributionEventName, "first rv");
  // The request to read is cleared once the values are in, so later frames do not read them again.
  // A rejected value leaves it set, as RejectedValueTest shows.
  EXPECT_FALSE(world.Find("Services")->Get<MyRemoteConfig>()->isRemoteConfigFetched);
  for (const auto& event : Events())
    if (event.name != "ad_impression") ADD_FAILURE() << event.name << " was reported before the gate opened";
  Frames(1);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Remote config ready!", "Fetching data...", "Fetch completed successfully!",
                       "Remote data loaded and ready (last fetch time 2024-01-01 00:00:00)."}));
  EXPECT_EQ(platform.remoteConfig.FetchCalls(), 1);
  EXPECT_TRUE(platform.ads.Initialized());
  // The count was still 0 before the gate opened, so this call brings it to 1 and the rule asking
  // for a count equal to 1 reports its token. Had the call on the first frame been counted, this
  // one would be the second and the equality would not hold.
  MyRemoteConfig::rv_show();
  EXPECT_EQ(Tokens(), std::vector<std::string>{"tok1"});
}

TEST_F(StartupTest, TheBannerIsTheAdaptiveSmartSizeAtTheBottom) {
  // Called before AddServices so that the start-up banner request reaches the fake, which records
  // the size and position of each load.
  UseFakeAds();
  AddServices();
  Frames(3);
  ASSERT_EQ(fakeAds.bannerLoads.size(), 1u);
  cp::BannerSize expected = cp::BannerSize::Smart();
  expected.adaptive = true;
  EXPECT_EQ(fakeAds.bannerLoads[0].first, expected);
  EXPECT_EQ(fakeAds.bannerLoads[0].second, cp::BannerPosition::Bottom);
}

TEST_F(StartupTest, ASecondCopyDestroysItselfAndTheFirstKeepsItsState) {
  cp::Object& first = AddServices();
  Frames(3);
  // A handle is kept, not a reference, because the copy is expected to be gone after the next
  // frame; Alive() can then be asked without touching a destroyed object.
  const cp::Ref<cp::Object> second = AddServices("Services copy").Handle();
  Frames(1);
  EXPECT_EQ(MyRemoteConfig::myRCInstance, first.Get<MyRemoteConfig>());
  EXPECT_FALSE(second.Alive());
  EXPECT_EQ(world.Find("Services copy"), nullptr);
  // Still one fetch and one start: the copy has to give way before it repeats either of them.
  EXPECT_EQ(platform.remoteConfig.FetchCalls(), 1);
  EXPECT_EQ(platform.attribution.StartCalls(), 1);
}

TEST_F(StartupTest, WithoutTheAttributionServiceStartedNothingStarts) {
  // Built by hand with two components, not through AddServices, so nothing on the object starts
  // the attribution service. Five frames are more than the three an ordinary start needs, so a
  // late start would show as well.
  cp::Object& object = world.NewObject("Services");
  object.Add<MyRemoteConfig>();
  object.Add<catpack::Setup>();
  Frames(5);
  EXPECT_EQ(platform.remoteConfig.FetchCalls(), 0);
  EXPECT_FALSE(MyRemoteConfig::isGotAttributionEvent);
  // The flag keeps its starting value; in the ordinary run it is false by the end of the frame on
  // which the fetch starts.
  EXPECT_TRUE(MyRemoteConfig::isFetchingFirstTime);
  EXPECT_FALSE(platform.ads.Initialized());
  EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 0);
}

class FailedAttributionStartTest : public ServicesTest {
 protected:
  // The options are built in a lambda called on the spot because the base class needs them
  // finished before this constructor's body runs. The fixtures below that change single options do
  // the same.
  FailedAttributionStartTest()
      : ServicesTest([] {
          cp::HeadlessOptions options = WithRemote("{}", "[]");
          options.attributionStarts = false;
          return options;
        }()) {}
};

// Here the start is attempted and fails, and it is not attempted again over the five frames. While
// isInitAttributionSuccess stays false, neither the fetch nor the ads begin.
TEST_F(FailedAttributionStartTest, AStartThatFailedKeepsEveryStartUpWaiting) {
  AddServices();
  Frames(5);
  EXPECT_EQ(platform.attribution.StartCalls(), 1);
  EXPECT_FALSE(MyRemoteConfig::isInitAttributionSuccess);
  EXPECT_EQ(platform.remoteConfig.FetchCalls(), 0);
  EXPECT_FALSE(platform.ads.Initialized());
}

class DependencyMissingTest : public ServicesTest {
 protected:
  DependencyMissingTest()
      : ServicesTest([] {
          cp::HeadlessOptions options = WithRemote("{}", "[]");
          options.remote.dependencyStatus = cp::DependencyStatus::UnavailableMissing;
          return options;
        }()) {}
};

// The failed check ends the remote configuration path before any fetch, while the ads start
// regardless: both paths wait for the attribution start, but the dependency check holds back only
// the fetch.
TEST_F(DependencyMissingTest, StopsWithAnErrorLineButTheAdsStillStart) {
  AddServices();
  Frames(5);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].ends_with("UnavailableMissing")) << errors[0];
  // The error line carries the status by name and this field carries it as a number, so both forms
  // are checked.
  EXPECT_EQ(world.Find("Services")->Get<MyRemoteConfig>()->dependencyStatus, 3);
  EXPECT_TRUE(MyRemoteConfig::isFetchingFirstTime);
  EXPECT_EQ(platform.remoteConfig.FetchCalls(), 0);
  EXPECT_TRUE(platform.ads.Initialized());
}

// One way for a fetch to end. The lines are the complete expected log in order, not just the part
// that differs.
struct FetchCase {
  const char* name;
  bool values;
  cp::TaskOutcome outcome;
  std::vector<std::string> lines;
};

class FetchOutcomeTest : public ServicesTest, public ::testing::WithParamInterface<FetchCase> {
 protected:
  FetchOutcomeTest()
      : ServicesTest([] {
          cp::HeadlessOptions options;
          // With values false the option keeps its default; with true, only the pacing text is
          // supplied and no rules.
          if (GetParam().values) options.remote.values = cp::RemoteValues{{"InterstitialConfig", "{}"}};
          options.remote.fetchOutcome = GetParam().outcome;
          return options;
        }()) {}
};

// Six frames are twice what a good start needs, so comparing the whole log also shows that nothing
// is logged again later and that the gate does not open late.
TEST_P(FetchOutcomeTest, LogsTheOutcomeAndTheLastFetchStatusAndKeepsTheGateClosed) {
  AddServices();
  Frames(6);
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_FALSE(MyRemoteConfig::isGotAttributionEvent);
}

// The cancelled case is one line shorter, as no line about the last fetch status follows it. The
// final argument turns each name into part of the test's name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomeTest,
    ::testing::Values(FetchCase{"Failed",
                                false,
                                cp::TaskOutcome::Failed,
                                {"Remote config ready!", "Fetching data...", "Fetch encountered an error.",
                                 "Fetch failed for unknown reason"}},
                      FetchCase{"Cancelled",
                                true,
                                cp::TaskOutcome::Cancelled,
                                {"Remote config ready!", "Fetching data...", "Fetch canceled."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The outcome is what the fetch task reports, while status and reason belong to the separately
// kept information on the last fetch. Holding them apart lets a case pair a completed fetch with a
// throttled status.
struct FetchStatusCase {
  const char* name;
  cp::TaskOutcome outcome;
  cp::LastFetchStatus status;
  cp::FetchFailureReason reason;
  std::vector<std::string> lines;  // after "Remote config ready!" and "Fetching data..."
};

// The last fetch information decides the second log line, whatever the fetch's own outcome.
class FetchStatusTest : public ServicesTest, public ::testing::WithParamInterface<FetchStatusCase> {
 protected:
  // The fake is filled in and provided before the test adds the services, so they find it in the
  // world when they start. Times are seconds since the epoch, and the throttling ends 600 seconds
  // after the fetch, which is why the expected lines show 00:00:00 and 00:10:00.
  FetchStatusTest() {
    remote.fetchOutcome = GetParam().outcome;
    remote.info.lastFetchStatus = GetParam().status;
    remote.info.failureReason = GetParam().reason;
    remote.info.fetchTime = cp::ConfigInfo::Time(std::chrono::seconds(1704067200));
    remote.info.throttledEndTime = cp::ConfigInfo::Time(std::chrono::seconds(1704067200 + 600));
    remote.values = {{"InterstitialConfig", "{}"}, {"AttributionConfig", "[]"}};
    world.Provide<cp::RemoteConfig>(remote);
  }
  FakeRemoteConfig remote{world};
};

TEST_P(FetchStatusTest, LogsTheOutcomeThenTheLastFetchStatus) {
  AddServices();
  Frames(6);
  std::vector<std::string> expected = {"Remote config ready!", "Fetching data..."};
  expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
  EXPECT_EQ(lines, expected);
  // The message reads errors.front() only when the check fails, which is when the list has a first
  // entry.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A completed fetch whose values were never activated leaves nothing to read.
const char* const kNothingInForce = "Remote value \"InterstitialConfig\" not in force yet";
using Outcome = cp::TaskOutcome;
using Status = cp::LastFetchStatus;
using Reason = cp::FetchFailureReason;
// The line kNothingInForce belongs to the cases where the fetch completed but the last status is
// not a success: completion alone leads to the read step, which then finds nothing activated. A
// failure without a reason and the status 7 add no second line.
INSTANTIATE_TEST_SUITE_P(
    Statuses, FetchStatusTest,
    ::testing::Values(
        FetchStatusCase{"Success",
                        Outcome::Completed,
                        Status::Success,
                        Reason::None,
                        {"Fetch completed successfully!",
                         "Remote data loaded and ready (last fetch time 2024-01-01 00:00:00)."}},
        FetchStatusCase{"Throttled",
                        Outcome::Failed,
                        Status::Failure,
                        Reason::Throttled,
                        {"Fetch encountered an error.", "Fetch throttled until 2024-01-01 00:10:00"}},
        FetchStatusCase{
            "CompletedButThrottled",
            Outcome::Completed,
            Status::Failure,
            Reason::Throttled,
            {"Fetch completed successfully!", "Fetch throttled until 2024-01-01 00:10:00", kNothingInForce}},
        FetchStatusCase{"FailedForAnError",
                        Outcome::Failed,
                        Status::Failure,
                        Reason::Error,
                        {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        FetchStatusCase{
            "FailedForNoReason", Outcome::Cancelled, Status::Failure, Reason::None, {"Fetch canceled."}},
        FetchStatusCase{
            "Pending",
            Outcome::Completed,
            Status::Pending,
            Reason::None,
            {"Fetch completed successfully!", "Latest Fetch call still pending.", kNothingInForce}},
        FetchStatusCase{
            "UnknownStatus", Outcome::Failed, Status(7), Reason::None, {"Fetch encountered an error."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The read step runs on the frame after the fetch, while the activation it does not wait for may still be
// running: until the values are in force there is nothing to read, which is no fault of the values.
TEST_F(ServicesTest, ValuesNotYetInForceAreReadQuietlyOnceTheActivationHasRun) {
  FakeRemoteConfig remote{world};
  remote.values = {{"InterstitialConfig", R"({"is_first_show_game": 5})"}, {"AttributionConfig", "[]"}};
  remote.info.lastFetchStatus = cp::LastFetchStatus::Success;
  // The delay keeps the values from being in force when the read step first runs. After four
  // frames the gate is still closed; the three further frames leave room for the activation and
  // for another read.
  remote.activationDelayFrames = 2;
  world.Provide<cp::RemoteConfig>(remote);
  AddServices();
  Frames(4);
  EXPECT_FALSE(MyRemoteConfig::isGotAttributionEvent) << "the activation has not run yet";
  Frames(3);
  EXPECT_TRUE(MyRemoteConfig::isGotAttributionEvent);
  EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 5);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

class RejectedValueTest : public ServicesTest {
 protected:
  // The pacing text can be read, while 1e999 overflows a double and makes the whole rules text
  // unreadable, not just one rule. One read step therefore succeeds with its first value and fails
  // with its second.
  RejectedValueTest()
      : ServicesTest(WithRemote(R"({"is_first_show_game": 4})", R"([{"eventName": 1e999}])")) {}
};

TEST_F(RejectedValueTest, IsTriedAgainEveryFrameWithThePacingRecordAlreadyReplaced) {
  AddServices();
  Frames(3);
  EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 4)
      << "the first value was read before the second failed";
  EXPECT_FALSE(MyRemoteConfig::isGotAttributionEvent);
  // In the ordinary start this flag is true once the gate has opened, so it has to stay false
  // along with the gate.
  EXPECT_FALSE(MyRemoteConfig::isHomeScreen);
  EXPECT_FALSE(MyRemoteConfig::eventConfigs.has_value());
  // Wiping the record makes a repeat visible: another run of the read step has to put the 4 back.
  MyRemoteConfig::myIC = {};
  Frames(1);
  EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 4) << "the read step ran again on the next frame";
  EXPECT_TRUE(world.Find("Services")->Get<MyRemoteConfig>()->isRemoteConfigFetched);
  Frames(10);
  ASSERT_EQ(errors.size(), 1u) << "the same rejection is logged once";
  EXPECT_NE(errors[0].find("AttributionConfig"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("eventName"), std::string::npos) << errors[0];
}

// Values that are JSON but hold a member of an unexpected type: that member (or that rule) is stepped over
// and named once, the rest is read and the gate opens.
class OddMemberTest : public ServicesTest {
 protected:
  // 2.0 and the quoted 30 are not taken as integers and leave zeros, while 3 is read. The first
  // rule has a null token and the second a numeric paramValue, so the third alone survives. That
  // makes two problems for each value, four in all.
  OddMemberTest()
      : ServicesTest(
            WithRemote(R"({"is_first_show_game": 2.0, "is_show_after_game": 3, "time_interval": "30"})",
                       R"([{"eventName": "home_screen", "eventToken": null},
                                    {"eventName": "home_screen", "paramValue": 1, "eventToken": "b"},
                                    {"eventName": "home_screen", "eventToken": "c"}])")) {}
};

TEST_F(OddMemberTest, ReadsTheRestOpensTheGateAndNamesEachProblemOnce) {
  AddServices();
  // Far more frames than the start needs, so a problem logged on every frame would push the number
  // of errors past four.
  Frames(20);
  EXPECT_TRUE(MyRemoteConfig::isGotAttributionEvent);
  EXPECT_EQ(MyRemoteConfig::myIC.is_first_show_game, 0);
  EXPECT_EQ(MyRemoteConfig::myIC.is_show_after_game, 3);
  EXPECT_EQ(MyRemoteConfig::myIC.time_interval, 0);
  ASSERT_TRUE(MyRemoteConfig::eventConfigs.has_value());
  ASSERT_EQ(MyRemoteConfig::eventConfigs->size(), 1u);
  EXPECT_EQ((*MyRemoteConfig::eventConfigs)[0].eventToken, "c");
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0],
            "Remote value \"InterstitialConfig\": member \"is_first_show_game\": expected an integer, found "
            "number");
  EXPECT_EQ(
      errors[1],
      "Remote value \"InterstitialConfig\": member \"time_interval\": expected an integer, found string");
  EXPECT_EQ(errors[2],
            "Remote value \"AttributionConfig\": member \"data[0].eventToken\": expected text, found null; "
            "element skipped");
}

}  // namespace
}  // namespace catpack::testing
