#pragma once
#include <map>
#include <string>
#include <vector>

namespace catpack::testing {

// How the objects of a level part file count toward the level table's columns. Every object in the part
// (children included, the part's root excluded) counts once toward each column one of whose rules it
// matches:
//   Template   - it is an instance of that template ({"template": "Coin", ...}); an instance's own insides
//                are not walked;
//   Component  - it carries a component of that type;
//   NamePrefix - its name starts with that text ("Ground_3", "Hole_1"; markers in the terrain).
// To count a new kind of object, add a rule here; to add a part, give it an id below and a row in
// assets/resources/LevelData.csv.
struct KindRule {
  enum class By { Template, Component, NamePrefix };
  std::string column;
  By by;
  std::string value;
};

inline const std::vector<KindRule> kKindRules = {
    {"coin", KindRule::By::Template, "Coin"},
    {"fish", KindRule::By::Template, "Fish"},
    {"ground", KindRule::By::NamePrefix, "Ground_"},
    {"hole", KindRule::By::NamePrefix, "Hole_"},
    {"bighole", KindRule::By::NamePrefix, "BigHole_"},
    {"bomb", KindRule::By::Template, "Bomb"},
    {"drone", KindRule::By::Template, "Drone"},
    {"onescooter", KindRule::By::Template, "Scooter"},
    {"twoscooter", KindRule::By::Template, "TwoScooters"},
    {"catbox", KindRule::By::Template, "Catbox"},
    {"catbin", KindRule::By::Template, "Catbin"},
    {"catcage", KindRule::By::Template, "Catcage"},
    {"barrier", KindRule::By::Template, "Barrier"},
    {"tube", KindRule::By::Template, "Tube"},
    {"scaffolding", KindRule::By::Template, "Scaffolding"},
    {"crane", KindRule::By::Template, "Crane"},
    {"longcrane", KindRule::By::Template, "LongCrane"},
};

// The level table's id of every authored level part (assets/templates/LevelPart_*.json).
inline const std::map<std::string, int> kPartIds = {
    {"LevelPart_Easy_1", 1},    {"LevelPart_Easy_2", 2},    {"LevelPart_Easy_3", 3},
    {"LevelPart_Easy_4", 4},    {"LevelPart_Easy_5", 5},    {"LevelPart_Medium_1", 6},
    {"LevelPart_Medium_2", 7},  {"LevelPart_Medium_3", 8},  {"LevelPart_Medium_4", 9},
    {"LevelPart_Medium_5", 10}, {"LevelPart_Hard_1", 11},   {"LevelPart_Hard_2", 12},
    {"LevelPart_Hard_3", 13},   {"LevelPart_Hard_4", 14},   {"LevelPart_Hard_5", 15},
    {"LevelPart_Start", 16},    {"LevelPart_Tutorial", 17},
};

}  // namespace catpack::testing
