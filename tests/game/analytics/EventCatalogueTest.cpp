/*
 * Calls the static event functions of MyRemoteConfig directly and checks what comes out: analytics
 * events, attribution tokens and the counters in GameSettings. While the gate is open, a function
 * raises its counter if it has one, reports its parameters and walks the rule list, sending the
 * token of every rule that matches. A test therefore calls OpenGate with its rules first, sets any
 * run values next and raises events last. Rule takes the event, the parameter, the value, the
 * comparison and the token, in that order. Later tests run the whole catalogue from one table to
 * check the gates that its functions share.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ServicesFixture.h"
#include "game/analytics/AttributionRules.h"

namespace catpack::testing {
namespace {

using Params = cp::AnalyticsParams;

class EventCatalogueTest : public ServicesTest {};

// The new count stands on the left of the comparison, and both inequalities are strict. Count 1
// meets "= 1" and "< 3", count 2 meets "> 1" and "< 3", and count 3 meets just "> 1", because 3 <
// 3 is false. That gives five tokens over three reports.
TEST_F(EventCatalogueTest, ACountRuleComparesTheNewCount) {
  OpenGate({Rule("rv_show", "count", "1", "=", "first"), Rule("rv_show", "count", "1", ">", "later"),
            Rule("rv_show", "count", "3", "<", "early")});
  MyRemoteConfig::rv_show();
  MyRemoteConfig::rv_show();
  MyRemoteConfig::rv_show();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"first", "early", "later", "early", "later"}));
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].name, "rv_show");
  EXPECT_EQ(Events()[0].params, (Params{{"placement", "end_screen"}, {"count", "1"}}));
  EXPECT_EQ(Events()[2].params, (Params{{"placement", "end_screen"}, {"count", "3"}}));
}

// For a placement rule neither the value nor the comparison is looked at, so "nowhere" with "?"
// matches both times. The rv_finish rule names another event and stays silent.
TEST_F(EventCatalogueTest, APlacementRuleFiresOnEveryReportWhateverItsValue) {
  OpenGate({Rule("rv_show", "placement", "nowhere", "?", "p"), Rule("rv_finish", "placement", "", "", "q")});
  MyRemoteConfig::rv_show();
  MyRemoteConfig::rv_show();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"p", "p"}));
}

// The walk doesn't stop at the first match. The log rule stands first in the list and its token
// goes first, although the count pair comes before the log pair in the report.
TEST_F(EventCatalogueTest, TwoMatchingRulesSendTwoTokensInListOrderAfterTheReport) {
  OpenGate({Rule("rv_show_failed", "log", "", "", "b"), Rule("rv_show_failed", "count", "0", ">", "a"),
            Rule("rv_show", "count", "0", ">", "other event")});
  MyRemoteConfig::rv_show_failed("code: 3, description : x");
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"b", "a"}));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].params,
            (Params{{"placement", "end_screen"}, {"count", "1"}, {"log", "code: 3, description : x"}}));
}

// Counting and matching come before the placement is judged. The showing at "shop" takes count 1
// and satisfies the rule, so the first reported showing already carries count 2.
TEST_F(EventCatalogueTest, AnInterstitialAtAnUnknownPlacementCountsAndMatchesButIsNotReported) {
  OpenGate({Rule("fs_show", "count", "1", "=", "t")});
  MyRemoteConfig::fs_show("shop");
  EXPECT_EQ(GameSettings::fs_show_count, 1);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Tokens(), std::vector<std::string>{"t"});
  MyRemoteConfig::fs_show("game_paused");
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].params, (Params{{"placement", "game_paused"}, {"count", "2"}}));
}

// A not-ready interstitial gets a fixed log text, since its caller passes none, while the failure
// functions pass on the text they are given. Requests have no placement: a failed one carries
// count and log, a plain one just the count.
TEST_F(EventCatalogueTest, TheInterstitialVariantsCarryTheirThirdPair) {
  OpenGate();
  MyRemoteConfig::fs_not_ready("end_screen");
  MyRemoteConfig::fs_show_failed("game_paused", "code : 3, description : ");
  MyRemoteConfig::fs_request_failed("code: 1, description : d");
  MyRemoteConfig::bn_request();
  ASSERT_EQ(Events().size(), 4u);
  EXPECT_EQ(Events()[0].params,
            (Params{{"placement", "end_screen"}, {"count", "1"}, {"log", "InterstitialAdLoadFailedEvent"}}));
  EXPECT_EQ(Events()[1].params,
            (Params{{"placement", "game_paused"}, {"count", "1"}, {"log", "code : 3, description : "}}));
  EXPECT_EQ(Events()[2].params, (Params{{"count", "1"}, {"log", "code: 1, description : d"}}));
  EXPECT_EQ(Events()[3].name, "bn_request");
  EXPECT_EQ(Events()[3].params, (Params{{"count", "1"}}));
}

// Screen events have no parameters to compare, so the event name alone decides. The count rule
// with 99 fires, and the rule for the settings screen doesn't.
TEST_F(EventCatalogueTest, AScreenRuleFiresWhateverItsOtherMembers) {
  OpenGate({Rule("home_screen", "count", "99", "=", "home"), Rule("home_screen", "", "", "", "home too"),
            Rule("setting_screen", "x", "y", "z", "settings")});
  MyRemoteConfig::home_screen();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"home", "home too"}));
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].name, "home_screen");
  EXPECT_TRUE(Events()[0].params.empty());
}

// The game-over sequence as the game-over routine raises it.
void GameOver() {
  // Each call sends an event of its own, and the tests below index Events() by this order: the
  // screen at 0, then count, revive, currency and play time at 1 to 4.
  MyRemoteConfig::gameover_screen();
  MyRemoteConfig::game_end_count();
  MyRemoteConfig::game_end_revive();
  MyRemoteConfig::game_end_currency_earned();
  MyRemoteConfig::game_end_total_play_time();
}

TEST_F(EventCatalogueTest, AfterARevivedRunOnlyTheScreenAndTheReviveAreReported) {
  OpenGate({Rule("game_end", "revive", "true", "", "revived"), Rule("game_end", "count", "0", ">", "ended")});
  // The flag plays two parts: it silences the count, currency and play time reports as well as the
  // game start, and it is itself the value that the revive report sends. The "ended" rule would
  // match any count above 0, so its missing token confirms that no count was taken.
  GameSettings::isUsingReviveInGameBefore = true;
  GameOver();
  MyRemoteConfig::game_start_count();
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].name, "gameover_screen");
  EXPECT_EQ(Events()[1].name, "game_end");
  EXPECT_EQ(Events()[1].params, (Params{{"revive", "true"}}));
  EXPECT_EQ(GameSettings::game_end_count, 0);
  EXPECT_EQ(GameSettings::game_start_count, 0);
  EXPECT_EQ(Tokens(), std::vector<std::string>{"revived"});
}

// Tokens follow the order of the reports, not of the rule list: "longer" heads the list but comes
// last, with the play time. The time is compared unrounded, as 12.5 > 12 holds and 12.5 = 12
// doesn't; cut to 12, it would give the opposite result. Negative numbers work too, since -3 > -5,
// and fish 2 < 2 fails.
TEST_F(EventCatalogueTest, AGameOverReportsEachPartAndOnlyTheFittingKindMatches) {
  OpenGate(
      {Rule("game_end", "total_play_time", "12", ">", "longer"),
       Rule("game_end", "total_play_time", "12", "=", "exactly"),
       Rule("game_end", "gold_earned", "-5", ">", "gold"), Rule("game_end", "fish_earned", "2", "<", "fish"),
       Rule("game_end", "revive", "false", "", "not revived"), Rule("game_end", "count", "1", "=", "first")});
  GameSettings::gold_earned = -3;
  GameSettings::fish_earned = 2;
  GameSettings::total_play_time = 12.5f;
  GameOver();
  ASSERT_EQ(Events().size(), 5u);
  EXPECT_EQ(Events()[1].params, (Params{{"count", "1"}}));
  EXPECT_EQ(Events()[2].params, (Params{{"revive", "false"}}));
  EXPECT_EQ(Events()[3].params, (Params{{"gold_earned", "-3"}, {"fish_earned", "2"}}));
  EXPECT_EQ(Events()[4].params, (Params{{"total_play_time", "12.5"}}));
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"first", "not revived", "gold", "longer"}));
}

// The text is rounded to seven significant digits and has no padding: 1234.5678 becomes
// "1234.568", and 60 is written without a decimal point. The nearest float to 0.1 must not show
// its stray digits.
TEST_F(EventCatalogueTest, PlayTimeTextHasUpToSevenSignificantDigits) {
  OpenGate();
  for (float time : {1234.5678f, 0.1f, 60.0f}) {
    GameSettings::total_play_time = time;
    MyRemoteConfig::game_end_total_play_time();
  }
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].params[0].second, "1234.568");
  EXPECT_EQ(Events()[1].params[0].second, "0.1");
  EXPECT_EQ(Events()[2].params[0].second, "60");
}

TEST_F(EventCatalogueTest, ARuleWithoutAWholeNumberIsSkippedAndTheWalkGoesOn) {
  OpenGate();
  const std::vector<EventConfig> rules = {Rule("rv_click", "count", "1.5", "=", "fraction"),
                                          Rule("rv_click", "count", "", ">", "none"),
                                          Rule("rv_click", "placement", "", "", "after")};
  AttributionRules::ReportUnreadable(rules);  // as the read step does once per rule list
  // The list is set directly, which leaves the call above as the one place where this test asks
  // for unreadable rules to be logged. The walk skips such rules without a word, so two clicks
  // still give two errors in all.
  MyRemoteConfig::eventConfigs = rules;
  MyRemoteConfig::rv_click();
  MyRemoteConfig::rv_click();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"after", "after"}));
  EXPECT_EQ(errors.size(), 2u) << "one line for each unreadable rule, not one per report";
  EXPECT_EQ(GameSettings::rv_click_count, 2);
}

// The three functions report under one event name with different parameters. A rule is tried
// against the parameter it names, so the count report matches the count rule and neither location
// rule. Location rules need equal text and leave the comparison empty.
TEST_F(EventCatalogueTest, ValueRulesCompareTheReportedText) {
  OpenGate({Rule("game_start", "location", "home", "", "from home"),
            Rule("game_start", "location", "game_over", "", "again"),
            Rule("game_start", "count", "1", "=", "one")});
  MyRemoteConfig::game_start_home();
  MyRemoteConfig::game_start_count();
  MyRemoteConfig::game_start_gameover();
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"from home", "one", "again"}));
  EXPECT_EQ(Events()[0].params, (Params{{"location", "home"}}));
  EXPECT_EQ(Events()[2].params, (Params{{"location", "game_over"}}));
}

// Without rules, six calls still give six events, so reporting doesn't depend on having something
// to match.
TEST_F(EventCatalogueTest, AnEmptyRuleListReportsEverythingAndSendsNothing) {
  OpenGate();
  MyRemoteConfig::rv_ready();
  MyRemoteConfig::rv_not_ready();
  MyRemoteConfig::fs_ready("end_screen");
  MyRemoteConfig::fs_click("end_screen");
  MyRemoteConfig::bn_click();
  MyRemoteConfig::revive_screen();
  EXPECT_EQ(Events().size(), 6u);
  EXPECT_TRUE(Tokens().empty());
}

// Every event function of the catalogue, with the rule event it reports under.
struct CatalogueEntry {
  // Not unique: the game_start and game_end functions each share a name, as they report different
  // parameters of the same event.
  const char* ruleEvent;
  // A plain function pointer. Functions that need arguments are wrapped in lambdas without
  // captures, which convert to this type.
  void (*raise)();
};
// The order of the entries matters to the revive test below, which expects the silent functions in
// table order and the revive report as the last event. An entry added after game_end_revive that
// reports after a revive would break that check. The interstitial entries pass "end_screen"
// because an unknown placement would count without reporting.
const CatalogueEntry kCatalogue[] = {
    {"rv_ready", MyRemoteConfig::rv_ready},
    {"rv_not_ready", MyRemoteConfig::rv_not_ready},
    {"rv_show", MyRemoteConfig::rv_show},
    {"rv_show_failed", [] { MyRemoteConfig::rv_show_failed("x"); }},
    {"rv_finish", MyRemoteConfig::rv_finish},
    {"rv_click", MyRemoteConfig::rv_click},
    {"fs_request", MyRemoteConfig::fs_request},
    {"fs_request_failed", [] { MyRemoteConfig::fs_request_failed("x"); }},
    {"fs_request_success", MyRemoteConfig::fs_request_success},
    {"fs_ready", [] { MyRemoteConfig::fs_ready("end_screen"); }},
    {"fs_not_ready", [] { MyRemoteConfig::fs_not_ready("end_screen"); }},
    {"fs_show", [] { MyRemoteConfig::fs_show("end_screen"); }},
    {"fs_show_failed", [] { MyRemoteConfig::fs_show_failed("end_screen", "x"); }},
    {"fs_click", [] { MyRemoteConfig::fs_click("end_screen"); }},
    {"bn_request", MyRemoteConfig::bn_request},
    {"bn_request_failed", [] { MyRemoteConfig::bn_request_failed("x"); }},
    {"bn_request_success", MyRemoteConfig::bn_request_success},
    {"bn_click", MyRemoteConfig::bn_click},
    {"home_screen", MyRemoteConfig::home_screen},
    {"setting_screen", MyRemoteConfig::setting_screen},
    {"revive_screen", MyRemoteConfig::revive_screen},
    {"gameover_screen", MyRemoteConfig::gameover_screen},
    {"game_start", MyRemoteConfig::game_start_count},
    {"game_start", MyRemoteConfig::game_start_home},
    {"game_start", MyRemoteConfig::game_start_gameover},
    {"game_end", MyRemoteConfig::game_end_count},
    {"game_end", MyRemoteConfig::game_end_revive},
    {"game_end", MyRemoteConfig::game_end_currency_earned},
    {"game_end", MyRemoteConfig::game_end_total_play_time},
};

// One rule of each kind for every rule event, each of which would match whatever was reported.
std::vector<EventConfig> RulesMatchingAnything() {
  // Adds 14 rules per table entry: two for placement and log, four numeric, and eight for location
  // and revive. Event names that occur several times in the table get their rules several times
  // too, so a single report may send repeated tokens. Tests using this list should check whether
  // tokens appeared, not how many.
  std::vector<EventConfig> rules;
  for (const CatalogueEntry& entry : kCatalogue) {
    for (const char* param : {"placement", "log"})
      rules.push_back(Rule(entry.ruleEvent, param, "", "", entry.ruleEvent));
    // Any number from 0 up is greater than -1, so a counter's first value of 1 already matches.
    for (const char* param : {"count", "gold_earned", "fish_earned", "total_play_time"})
      rules.push_back(Rule(entry.ruleEvent, param, "-1", ">", entry.ruleEvent));
    // Value rules need equal text, so there is one for each location and each revive text that the
    // functions can report.
    for (const char* value : {"home", "game_over", "true", "false"}) {
      rules.push_back(Rule(entry.ruleEvent, "location", value, "", entry.ruleEvent));
      rules.push_back(Rule(entry.ruleEvent, "revive", value, "", entry.ruleEvent));
    }
  }
  return rules;
}

TEST_F(EventCatalogueTest, BeforeTheValuesAreInForceNothingIsReportedCountedOrMatched) {
  OpenGate(RulesMatchingAnything());
  // The gate is opened first and just this flag is taken back, so the rules and everything else
  // are in place. The silence that follows can then be laid to the flag alone.
  MyRemoteConfig::isGotAttributionEvent = false;
  for (const CatalogueEntry& entry : kCatalogue) entry.raise();
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Tokens().empty());
  EXPECT_EQ(GameSettings::rv_show_count + GameSettings::fs_request_count + GameSettings::bn_click_count +
                GameSettings::game_start_count + GameSettings::game_end_count,
            0);
}

// Checks that reporting and matching go together for every table entry: either both the event and
// token lists grow, or neither does. Six functions fall silent, namely the three for the game
// start and the count, currency and play time of the game end.
TEST_F(EventCatalogueTest, AfterAReviveOnlyTheFunctionsWithoutTheReviveGateReport) {
  OpenGate(RulesMatchingAnything());
  GameSettings::isUsingReviveInGameBefore = true;
  std::vector<std::string> silent;
  for (const CatalogueEntry& entry : kCatalogue) {
    // Both lists keep growing through the loop, so each function is judged by the change in size
    // since just before its call.
    const size_t events = Events().size();
    const size_t tokens = Tokens().size();
    entry.raise();
    if (Events().size() == events) {
      EXPECT_EQ(Tokens().size(), tokens) << entry.ruleEvent << " matched rules without reporting";
      silent.emplace_back(entry.ruleEvent);
    } else {
      EXPECT_GT(Tokens().size(), tokens) << entry.ruleEvent << " reported without matching";
    }
  }
  EXPECT_EQ(silent, (std::vector<std::string>{"game_start", "game_start", "game_start", "game_end",
                                              "game_end", "game_end"}));
  EXPECT_EQ(Events().back().params, (Params{{"revive", "true"}})) << "game_end_revive still reports";
}

// Each placement variant counts and applies the rules whatever the placement, and reports only the two
// placements the game uses.
TEST_F(EventCatalogueTest, ThePlacementVariantsReportOnlyTheEndScreenAndThePausedGame) {
  // Ties a placement function to the counter it should raise, so the same checks can run for all
  // five.
  struct Case {
    const char* name;
    void (*raise)(const std::string&);
    int* counter;
  } cases[] = {
      {"fs_ready", MyRemoteConfig::fs_ready, &GameSettings::fs_ready_count},
      {"fs_not_ready", MyRemoteConfig::fs_not_ready, &GameSettings::fs_not_ready_count},
      {"fs_show", MyRemoteConfig::fs_show, &GameSettings::fs_show_count},
      {"fs_show_failed", [](const std::string& p) { MyRemoteConfig::fs_show_failed(p, "x"); },
       &GameSettings::fs_show_failed_count},
      {"fs_click", MyRemoteConfig::fs_click, &GameSettings::fs_click_count},
  };
  std::vector<EventConfig> rules;
  // A placement rule matches whatever the placement, so five calls should bring five tokens even
  // though just two of them are reported.
  for (const Case& c : cases) rules.push_back(Rule(c.name, "placement", "", "", c.name));
  OpenGate(rules);
  for (const Case& c : cases) {
    const size_t events = Events().size();
    // The two accepted placements come last, after three that are counted unseen. The first report
    // therefore carries count 4. "End_screen" shows that the comparison heeds letter case.
    for (const char* placement : {"shop", "", "End_screen", "end_screen", "game_paused"}) c.raise(placement);
    EXPECT_EQ(*c.counter, 5) << c.name;
    ASSERT_EQ(Events().size(), events + 2) << c.name;
    EXPECT_EQ(Events()[events].name, c.name);
    EXPECT_EQ(Events()[events].params[0], (std::pair<std::string, std::string>{"placement", "end_screen"}));
    EXPECT_EQ(Events()[events].params[1], (std::pair<std::string, std::string>{"count", "4"}));
    EXPECT_EQ(Events()[events + 1].params[0],
              (std::pair<std::string, std::string>{"placement", "game_paused"}));
    // Tokens of the earlier cases are still in the list, so those bearing this case's name are
    // counted, not the whole list.
    EXPECT_EQ(std::count(Tokens().begin(), Tokens().end(), c.name), 5) << c.name;
  }
}

// A pair is left out when both its key and its value are missing. If one half is there, the pair
// is sent with empty text for the other: the second call gives an empty key with "2", the third
// gives "c" with an empty value.
TEST_F(EventCatalogueTest, PushSendsOneTwoOrThreePairsAndAHalfPresentPairCounts) {
  OpenGate();
  MyRemoteConfig::PushAnalyticsLogEvents("e", "a", "1");
  MyRemoteConfig::PushAnalyticsLogEvents("e", "a", "1", std::nullopt, "2");
  MyRemoteConfig::PushAnalyticsLogEvents("e", "a", "1", "b", "2", "c", std::nullopt);
  EXPECT_EQ(Events()[0].params, (Params{{"a", "1"}}));
  EXPECT_EQ(Events()[1].params, (Params{{"a", "1"}, {"", "2"}}));
  EXPECT_EQ(Events()[2].params, (Params{{"a", "1"}, {"b", "2"}, {"c", ""}}));
}

// OpenGate isn't used; the rule and the flag are set by hand. Both would allow a report and a
// token, which leaves the missing instance as the reason nothing goes out.
TEST_F(EventCatalogueTest, WithNoInstanceNothingIsSent) {
  MyRemoteConfig::eventConfigs = std::vector<EventConfig>{Rule("rv_show", "placement", "", "", "t")};
  MyRemoteConfig::isGotAttributionEvent = true;
  MyRemoteConfig::rv_show();
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(Tokens().empty());
}

}  // namespace
}  // namespace catpack::testing
