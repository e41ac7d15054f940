/// What the parts of the content check share: how a finding names a row, the collecting of findings, the
/// code's own literals, and a few questions on the tables.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/ContentCheck.h"
#include "data/records/QuestsStaticData.h"
#include "data/records/WeaponInfo.h"

namespace drevomil::ContentCheck {

/// "Datas/Weapons.json: [3] 冰针 (103)"
std::string RowName(std::string_view table, std::size_t index, std::string_view name, int id);

class Collector {
 public:
  void Add(std::string finding) { findings_.push_back(std::move(finding)); }
  void Template(const std::string& where, std::string_view key, const std::string& path);
  /// A file of that extension.
  void Resource(const std::string& where, std::string_view key, const std::string& path,
                std::string_view extension);
  void Sprite(const std::string& where, std::string_view key, const std::string& path);
  void RewardIcon(const std::string& where, RewardType type, int id);

  Findings Take() { return std::move(findings_); }

 private:
  Findings findings_;
};

/// A string literal of the game's code, outside the engine, whose literals are examples.
struct SourceLiteral {
  std::string file;  ///< "src/data/Texts.h"
  int line = 0;
  std::string text;
};
std::vector<SourceLiteral> GameLiterals();
/// The statistic kinds that some code reports.
std::set<CompleteType> ReportedKinds();

/// The maps whose waves bring this actor.
std::set<int> MapsWithActor(int actorId);
/// The soul whose first weapon this is.
const WeaponInfo* SoulOf(int firstWeapon);

}  // namespace drevomil::ContentCheck
