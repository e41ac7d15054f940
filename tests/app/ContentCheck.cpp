#include "app/ContentCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/TableEnums.h"
#include "data/TableReading.h"
#include "data/Texts.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/RichText.h"
#include "profile/GameHelperRewards.h"
#include "profile/UserData.h"

namespace drevomil::ContentCheck {
namespace {

/// Folders of JSON that is not a template: tables, settings and scenes.
constexpr std::array<std::string_view, 3> kNotTemplates{"Datas/", "Settings/", "Scenes/"};
/// A literal in the code that names something to play or to show.
const std::regex kPlayedPath(R"(^(Audio|Effects)/[^"]*[^/]$)");
/// The statistics that the code reports.
const std::regex kReport(R"(OnQuestEvent\(\s*CompleteType::(\w+))");
constexpr int kWeaponSlots = 6;

/// "Datas/Weapons.json: [3] 冰针 (103)"
std::string RowName(std::string_view table, std::size_t index, std::string_view name, int id) {
  return fmt::format("{}.json: [{}] {} ({})", table, index, name, id);
}

class Collector {
 public:
  void Add(std::string finding) { findings_.push_back(std::move(finding)); }

  void Template(const std::string& where, std::string_view key, const std::string& path) {
    try {
      if (!Prefab::Find(path)) Add(fmt::format("{}: {}: there is no template {}", where, key, path));
    } catch (const ContentError& error) {
      Add(fmt::format("{}: {}: {}", where, key, error.what()));
    }
  }
  template <class Asset>
  void Resource(const std::string& where, std::string_view key, const std::string& path) {
    if (!Resources::Locate(path, Asset::kExtension)) {
      Add(fmt::format("{}: {}: there is no {}{}", where, key, path, Asset::kExtension));
    }
  }
  void Sprite(const std::string& where, std::string_view key, const std::string& path) {
    Resource<drevomil::Sprite>(where, key, path);
  }
  void RewardIcon(const std::string& where, RewardType type, int id) {
    const std::optional<std::string> path = GameHelper::GetRewardIconPath(type, id);
    if (!path) {
      Add(fmt::format("{}: {} {}: the reward has no icon", where, TableEnumName(type), id));
    } else {
      Sprite(where, fmt::format("{} {} icon", TableEnumName(type), id), *path);
    }
  }

  Findings Take() { return std::move(findings_); }

 private:
  Findings findings_;
};

std::string IdText(int id) { return std::to_string(id); }

void CheckWeapons(Collector& check) {
  const auto& weapons = *GameDataManager->WeaponInfos;
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const WeaponInfo& weapon = weapons[i];
    const std::string where = RowName("Datas/Weapons", i, weapon.name, weapon.ID);
    check.Sprite(where, "icon", std::string(Texts::WeaponIconDirPath) + IdText(weapon.ID));
    if (weapon.weaponType == WeaponType::Equip) continue;
    const std::string name = weapon.prefabName.empty() ? IdText(weapon.ID) : weapon.prefabName;
    check.Template(where, "template", std::string(Texts::WeaponPath) + name);
    if (!weapon.levels) continue;
    for (std::size_t level = 0; level < weapon.levels->size(); ++level) {
      const std::string& prefab = (*weapon.levels)[level].prefabName;
      if (!prefab.empty()) {
        check.Template(where, fmt::format("levels[{}].prefabName", level),
                       std::string(Texts::WeaponPath) + prefab);
      }
    }
  }
  for (const auto& [table, records] : {std::pair("Datas/Souls", &*GameDataManager->SoulInfos),
                                       std::pair("Datas/Talents", &*GameDataManager->TalentInfos)}) {
    for (std::size_t i = 0; i < records->size(); ++i) {
      const WeaponInfo& record = (*records)[i];
      check.Sprite(RowName(table, i, record.name, record.ID), "addEvolvedWeapon icon",
                   std::string(Texts::WeaponIconDirPath) + IdText(record.addEvolvedWeapon));
    }
  }
}

void CheckActorsAndProps(Collector& check) {
  const auto& troops = *GameDataManager->TroopInfos;
  for (std::size_t i = 0; i < troops.size(); ++i) {
    const TroopInfo& troop = troops[i];
    const std::string where = RowName("Datas/Actors", i, troop.Name, troop.Id);
    check.Template(where, "Prefab", std::string(Texts::AvatarPath) + troop.Prefab);
    for (const auto& [key, path] :
         {std::pair("HitActorName", &troop.HitActorName), std::pair("HitSceneName", &troop.HitSceneName),
          std::pair("HitExplodeName", &troop.HitExplodeName)}) {
      if (!path->empty()) check.Template(where, key, *path);
    }
  }
  const auto& props = *GameDataManager->PropInfos;
  for (std::size_t i = 0; i < props.size(); ++i) {
    const PropInfo& prop = props[i];
    const std::string where = RowName("Datas/Props", i, prop.Name, prop.Id);
    check.Template(where, "Prefab", std::string(Texts::PropPath) + prop.Prefab);
    check.Sprite(where, "icon", std::string(Texts::PropIconDirPath) + IdText(prop.Id));
  }
}

void CheckMaps(Collector& check) {
  const auto& maps = *GameDataManager->BigMapInfos;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const BigMapInfo& map = maps[i];
    const std::string where = RowName("Datas/BigMapData", i, map.Name(), map.Id);
    check.Sprite(where, "MapIconPath", map.MapIconPath);
    for (const std::string& ground : map.ScenePrefabs)
      check.Template(where, "ScenePrefabs", "Grounds/" + ground);
    if (!map.SceneCameraPath.empty()) check.Template(where, "SceneCameraPath", map.SceneCameraPath);
    if (!Resources::Locate("Datas/" + map.SpawnInfoName, ".json")) {
      check.Add(fmt::format("{}: SpawnInfoName: there is no Datas/{}.json", where, map.SpawnInfoName));
    }
  }
}

void CheckRewards(Collector& check) {
  const auto& quests = *GameDataManager->QuestsStaticDatas;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const std::string where = RowName("Datas/QuestsStaticData", i, quests[i].Desc, quests[i].Id);
    for (const QuestRewardInfo& reward : quests[i].Rewards) check.RewardIcon(where, reward.Type, reward.Id);
  }
  const auto& logins = StaticDatas->LoginRewards;
  for (std::size_t i = 0; i < logins.size(); ++i) {
    check.RewardIcon(fmt::format("LoginRewards[{}]", i), logins[i].Type, logins[i].Id);
  }
  const auto& guides = StaticDatas->GuideStaticDatas;
  for (const GuideStaticData& guide : guides) {
    const std::string where = fmt::format("guide step {}", guide.Id);
    if (!guide.GuidePrefabPath.empty()) check.Template(where, "GuidePrefabPath", guide.GuidePrefabPath);
    if (!guide.WorldTargetPerfab.empty()) check.Template(where, "WorldTargetPerfab", guide.WorldTargetPerfab);
  }
}

struct SourceLiteral {
  std::string file;
  int line = 0;
  std::string text;
};

/// The string literals of a line of C++, outside comments and character literals.
std::vector<std::string> LiteralsOf(const std::string& line) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 2, "//") == 0) break;
    if (line[i] == '\'') {
      for (++i; i < line.size() && line[i] != '\''; ++i) {
        if (line[i] == '\\') ++i;
      }
    } else if (line[i] == '"') {
      std::string text;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        text += line[i];
      }
      literals.push_back(std::move(text));
    }
  }
  return literals;
}

std::filesystem::path SourceRoot() { return DREVOMIL_SOURCE_DIR; }

std::vector<std::filesystem::path> SourceFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot())) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Of the game's code, not the engine's, whose literals are examples.
std::vector<SourceLiteral> GameLiterals() {
  std::vector<SourceLiteral> literals;
  for (const std::filesystem::path& file : SourceFiles()) {
    const std::string name = std::filesystem::relative(file, SourceRoot()).string();
    if (name.starts_with("engine/")) continue;
    std::istringstream lines(ReadFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      for (std::string& text : LiteralsOf(line)) literals.push_back({"src/" + name, number, std::move(text)});
    }
  }
  return literals;
}

void CheckCodePaths(Collector& check) {
  for (const SourceLiteral& literal : GameLiterals()) {
    if (!std::regex_match(literal.text, kPlayedPath)) continue;
    const std::string where = fmt::format("{}:{}", literal.file, literal.line);
    if (literal.text.starts_with("Audio/")) {
      check.Resource<AudioClip>(where, "sound", literal.text);
    } else {
      check.Template(where, "effect", literal.text);
    }
  }
  check.Sprite("Texts", "CoinSpritePath", std::string(Texts::CoinSpritePath));
  check.Sprite("Texts", "MoneyCoinPath", std::string(Texts::MoneyCoinPath));
  check.Resource<Material>("Texts", "GrayUIMatPath", std::string(Texts::GrayUIMatPath));
}

/// Each character once, with the first place that uses it.
class CharacterLedger {
 public:
  void Read(std::string_view text, const std::string& where) {
    for (const char32_t code : DecodeUtf8(text)) {
      if (code >= U' ') first_.try_emplace(code, where);
    }
  }
  Findings Missing() const {
    Findings findings;
    for (const auto& [code, where] : first_) {
      if (!Font::HasCharacter(code)) {
        findings.push_back(
            fmt::format("{}: U+{:04X} is not in the font", where, static_cast<unsigned>(code)));
      }
    }
    return findings;
  }

 private:
  std::map<char32_t, std::string> first_;
};

void ReadJsonTexts(const JsonNode& node, CharacterLedger& ledger) {
  if (node.IsString()) {
    ledger.Read(node.String(), node.Place());
  } else if (node.IsArray()) {
    for (const JsonNode& item : node.Items()) ReadJsonTexts(item, ledger);
  } else if (node.IsObject()) {
    for (const auto& [key, value] : node.Members()) ReadJsonTexts(value, ledger);
  }
}

/// The statistic kinds that some code reports.
std::set<CompleteType> ReportedKinds() {
  std::set<CompleteType> kinds;
  for (const std::filesystem::path& file : SourceFiles()) {
    const std::string text = ReadFile(file);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kReport);
         match != std::sregex_iterator(); ++match) {
      if (const auto kind = TableEnumByName<CompleteType>((*match)[1].str())) kinds.insert(*kind);
    }
  }
  return kinds;
}

/// What a player can have opened so far.
struct Opened {
  std::set<int> maps;
  std::set<int> hardMaps;
  std::set<int> souls;  ///< By their first weapon.
  std::set<int> weapons;
};

/// The maps whose waves bring this actor.
std::set<int> MapsWithActor(int actorId) {
  std::set<int> maps;
  for (const BigMapInfo& map : *GameDataManager->BigMapInfos) {
    const std::string table = "Datas/" + map.SpawnInfoName;
    for (const SpawnInfo& wave : GameHelper::ReadDataServiceRequest<std::vector<SpawnInfo>>(table)) {
      if (wave.Boss == actorId || std::ranges::find(wave.ActorIds, actorId) != wave.ActorIds.end()) {
        maps.insert(map.Id);
      }
    }
  }
  return maps;
}

const WeaponInfo* SoulOf(int firstWeapon) {
  for (const WeaponInfo& soul : *GameDataManager->SoulInfos) {
    if (soul.addEvolvedWeapon == firstWeapon) return &soul;
  }
  return nullptr;
}

/// Whether the soul that `opened` has, one of whose weapons is `weaponId`.
bool SoulWithWeapon(const Opened& opened, int weaponId) {
  return std::ranges::any_of(opened.souls, [weaponId](int first) {
    const WeaponInfo* soul = SoulOf(first);
    const std::vector<int> weapons = soul ? soul->WeaponIds.value_or(std::vector<int>()) : std::vector<int>();
    return std::ranges::find(weapons, weaponId) != weapons.end();
  });
}

/// How many different weapons, not equipment, a hero can hold at best.
int HeldWeaponKinds(const Opened& opened) {
  int count = 0;
  for (const WeaponInfo& weapon : *GameDataManager->WeaponInfos) {
    const bool held = opened.weapons.contains(weapon.ID) || SoulWithWeapon(opened, weapon.ID);
    count += held && weapon.weaponType == WeaponType::Weapon;
  }
  return count;
}

/// The maps a quest's battle must be fought on, from its map and hard conditions; none names any map.
std::set<int> BattleMaps(const QuestsStaticData& quest) {
  std::set<int> maps;
  for (const QuestConditionInfo& condition : quest.Conditions) {
    if ((condition.Type == CompleteType::Map || condition.Type == CompleteType::Hard) && condition.Id != -1) {
      maps.insert(condition.Id);
    }
  }
  return maps;
}

/// Whether a player with these things opened can meet the condition in a battle on one of `maps`, or on
/// any open map when `maps` is empty.
bool CanMeet(const QuestConditionInfo& condition, const Opened& opened, const std::set<int>& maps) {
  const std::set<int>& playable = maps.empty() ? opened.maps : maps;
  const auto onPlayable = [&](const std::set<int>& where) {
    return std::ranges::any_of(where,
                               [&](int map) { return playable.contains(map) && opened.maps.contains(map); });
  };
  const int id = condition.Id;
  switch (condition.Type) {
    case CompleteType::Map:
      return id == -1 || opened.maps.contains(id);
    case CompleteType::Hard:
      return condition.Count <= 0 ? opened.maps.contains(id) : opened.hardMaps.contains(id);
    case CompleteType::Kill:
    case CompleteType::TotalKill:
      return id == -1 || onPlayable(MapsWithActor(id));
    case CompleteType::Live:
    case CompleteType::Level:
    case CompleteType::DefaultWeapon:
      return id == -1 || SoulWithWeapon(opened, id);
    case CompleteType::UpgradeWeapon: {
      const auto weapon = GameDataManager->WeaponInfoDict.find(id);
      return weapon != GameDataManager->WeaponInfoDict.end() &&
             (opened.weapons.contains(id) || SoulWithWeapon(opened, id)) &&
             condition.Count <= weapon->second->GetMaxLevel();
    }
    case CompleteType::WeaponCount:
      return condition.Count <= std::min(kWeaponSlots, HeldWeaponKinds(opened));
    case CompleteType::Pick:
    case CompleteType::TotalPick:
      return id == -1 || GameDataManager->GetPropInfo(id);
    default:
      return true;
  }
}

bool CanFinish(const QuestsStaticData& quest, const Opened& opened, const std::set<CompleteType>& reported) {
  const std::set<int> maps = BattleMaps(quest);
  return std::ranges::all_of(quest.Conditions, [&](const QuestConditionInfo& condition) {
    return reported.contains(condition.Type) && CanMeet(condition, opened, maps);
  });
}

void Grant(const QuestRewardInfo& reward, Opened& opened) {
  switch (reward.Type) {
    case RewardType::Weapon:
      opened.weapons.insert(reward.Id);
      break;
    case RewardType::DefaultWeapon:
      opened.souls.insert(reward.Id);
      break;
    case RewardType::Map:
      opened.maps.insert(reward.Id);
      break;
    case RewardType::Hard:
      if (opened.maps.contains(reward.Id)) opened.hardMaps.insert(reward.Id);
      break;
    default:
      break;
  }
}

/// The evolved weapon that a weapon at its last level turns into, or 0.
int EvolutionOf(const WeaponInfo& weapon) {
  const std::optional<WeaponInfo> raised = GameDataManager->GetWeaponInfo(weapon.ID, weapon.GetMaxLevel());
  return raised ? raised->addEvolvedWeapon : 0;
}

/// Adds the evolutions whose weapon and partners can all be held: offered in battles, or a soul's own.
void Evolve(Opened& opened) {
  const auto held = [&](int id) { return opened.weapons.contains(id) || SoulWithWeapon(opened, id); };
  for (const WeaponInfo& weapon : *GameDataManager->WeaponInfos) {
    const int evolved = EvolutionOf(weapon);
    if (evolved <= 0 || !held(weapon.ID)) continue;
    std::vector<int> partners = weapon.WeaponIds.value_or(std::vector<int>());
    if (partners.size() < 2) partners = {weapon.MergeEquipId};
    if (std::ranges::all_of(partners, held)) opened.weapons.insert(evolved);
  }
}

Opened StartOfPlay() {
  Opened opened;
  opened.maps.insert(UserData->UnlockedMapIds.begin(), UserData->UnlockedMapIds.end());
  for (const auto& [map, level] : UserData->UnlockedMapLevelDict) {
    if (level >= 1) opened.hardMaps.insert(map);
  }
  opened.souls.insert(UserData->UnlockedDefaultWeaponIds.begin(), UserData->UnlockedDefaultWeaponIds.end());
  opened.weapons.insert(UserData->UnlockedWeaponIds.begin(), UserData->UnlockedWeaponIds.end());
  return opened;
}

/// Finishes quests until no more can be, as a player would.
Opened Play() {
  const std::set<CompleteType> reported = ReportedKinds();
  Opened opened = StartOfPlay();
  std::set<int> finished;
  for (bool progress = true; progress;) {
    progress = false;
    Evolve(opened);
    for (const QuestsStaticData& quest : *GameDataManager->QuestsStaticDatas) {
      if (finished.contains(quest.Id) || !CanFinish(quest, opened, reported)) continue;
      finished.insert(quest.Id);
      for (const QuestRewardInfo& reward : quest.Rewards) Grant(reward, opened);
      progress = true;
    }
  }
  return opened;
}

}  // namespace

Findings BrokenTemplates() {
  Collector check;
  for (const std::string& path : Resources::List("", ".json")) {
    if (std::ranges::any_of(kNotTemplates,
                            [&](std::string_view folder) { return path.starts_with(folder); })) {
      continue;
    }
    try {
      // A base is loaded with the templates built on it.
      const std::optional<JsonNode> isAbstract =
          Resources::Require(path, ".json").ReadJson().Find("abstract");
      if (!isAbstract || !isAbstract->Bool()) Prefab::Load(path);
    } catch (const ContentError& error) {
      check.Add(error.what());
    }
  }
  return check.Take();
}

Findings MissingReferences() {
  Collector check;
  CheckWeapons(check);
  CheckActorsAndProps(check);
  CheckMaps(check);
  CheckRewards(check);
  CheckCodePaths(check);
  return check.Take();
}

Findings MissingCharacters() {
  CharacterLedger ledger;
  for (const std::string& path : Resources::List("", ".json")) {
    ReadJsonTexts(Resources::Require(path, ".json").ReadJson(), ledger);
  }
  for (const std::string& path : Resources::List("Datas", ".txt")) {
    ledger.Read(Resources::Require(path, ".txt").Read(), path + ".txt");
  }
  for (const SourceLiteral& literal : GameLiterals()) {
    ledger.Read(literal.text, fmt::format("{}:{}", literal.file, literal.line));
  }
  return ledger.Missing();
}

Findings QuestFaults() {
  Collector check;
  const std::set<CompleteType> reported = ReportedKinds();
  const auto& quests = *GameDataManager->QuestsStaticDatas;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const QuestsStaticData& quest = quests[i];
    const std::string where = RowName("Datas/QuestsStaticData", i, quest.Desc, quest.Id);
    // Before the first battle no statistic has an entry, so one condition is enough to wait for it.
    if (quest.Conditions.empty()) check.Add(where + ": Conditions: it would be finished before any battle");
    for (const QuestConditionInfo& condition : quest.Conditions) {
      if (!reported.contains(condition.Type)) {
        check.Add(fmt::format("{}: Conditions: nothing reports {}", where, TableEnumName(condition.Type)));
      }
    }
    if (quest.Rewards.empty()) check.Add(where + ": Rewards: it has no reward");
    const std::set<int> maps = BattleMaps(quest);
    for (const QuestRewardInfo& reward : quest.Rewards) {
      const std::string key = fmt::format("Rewards {} {}", TableEnumName(reward.Type), reward.Id);
      switch (reward.Type) {
        case RewardType::Coin:
          if (reward.Count <= 0) check.Add(fmt::format("{}: {}: {} coins", where, key, reward.Count));
          break;
        case RewardType::Weapon:
          if (!GameDataManager->WeaponInfoDict.contains(reward.Id))
            check.Add(where + ": " + key + ": no such weapon");
          break;
        case RewardType::DefaultWeapon:
          if (!SoulOf(reward.Id)) check.Add(where + ": " + key + ": no soul starts with that weapon");
          break;
        case RewardType::Map:
          if (!GameDataManager->GetMapInfo(reward.Id)) check.Add(where + ": " + key + ": no such map");
          break;
        case RewardType::Hard:
          if (!GameDataManager->GetMapInfo(reward.Id)) {
            check.Add(where + ": " + key + ": no such map");
          } else if (!maps.contains(reward.Id)) {
            check.Add(where + ": " + key + ": it needs a battle on that map, so that the map comes first");
          }
          break;
        default:
          check.Add(where + ": " + key + ": a quest cannot grant that");
      }
    }
  }
  return check.Take();
}

Findings SharedPictures() {
  Collector check;
  std::map<std::string, std::string> owners;  // A picture's text, and the first row that shows it.
  const auto claim = [&](const std::string& where, const std::string& key, const std::string& path) {
    const std::optional<ResourceFile> file = Resources::Locate(path, Sprite::kExtension);
    if (!file) return;
    const auto [owner, isNew] = owners.try_emplace(file->Read(), where);
    if (!isNew) check.Add(fmt::format("{}: {}: the same picture as {}", where, key, owner->second));
  };
  const auto& weapons = *GameDataManager->WeaponInfos;
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    claim(RowName("Datas/Weapons", i, weapons[i].name, weapons[i].ID), "icon",
          std::string(Texts::WeaponIconDirPath) + IdText(weapons[i].ID));
  }
  const auto& props = *GameDataManager->PropInfos;
  for (std::size_t i = 0; i < props.size(); ++i) {
    claim(RowName("Datas/Props", i, props[i].Name, props[i].Id), "icon",
          std::string(Texts::PropIconDirPath) + IdText(props[i].Id));
  }
  const auto& maps = *GameDataManager->BigMapInfos;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    claim(RowName("Datas/BigMapData", i, maps[i].Name(), maps[i].Id), "MapIconPath", maps[i].MapIconPath);
  }
  // Of the actors that the waves bring; the fallback may wear anyone's body.
  std::map<std::string, std::string> bodies;
  const auto& troops = *GameDataManager->TroopInfos;
  for (std::size_t i = 0; i < troops.size(); ++i) {
    if (MapsWithActor(troops[i].Id).empty()) continue;
    const std::string where = RowName("Datas/Actors", i, troops[i].Name, troops[i].Id);
    const auto [owner, isNew] = bodies.try_emplace(troops[i].Prefab, where);
    if (!isNew) check.Add(fmt::format("{}: Prefab: the same body as {}", where, owner->second));
  }
  return check.Take();
}

Findings EasyHardLevels() {
  Collector check;
  const auto& maps = *GameDataManager->BigMapInfos;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const MapHyper* hard = maps[i].Hyper(1);
    // The normal level has no record: its factors are all 1.
    if (hard && hard->EnemyHealth <= 1 && hard->EnemySpeed <= 1 && hard->EnemyMinimumMul <= 1) {
      check.Add(RowName("Datas/BigMapData", i, maps[i].Name(), maps[i].Id) +
                ": Hypers[0]: the hard level is no harder than the normal one");
    }
  }
  return check.Take();
}

Findings Unreachable() {
  Collector check;
  const Opened opened = Play();
  const auto& souls = *GameDataManager->SoulInfos;
  for (std::size_t i = 0; i < souls.size(); ++i) {
    if (!souls[i].NoShowInLib && !opened.souls.contains(souls[i].addEvolvedWeapon)) {
      check.Add(RowName("Datas/Souls", i, souls[i].name, souls[i].ID) + ": nothing unlocks it");
    }
  }
  const auto& weapons = *GameDataManager->WeaponInfos;
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    if (!opened.weapons.contains(weapons[i].ID)) {
      check.Add(RowName("Datas/Weapons", i, weapons[i].name, weapons[i].ID) + ": nothing unlocks it");
    }
  }
  const auto& maps = *GameDataManager->BigMapInfos;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    const std::string where = RowName("Datas/BigMapData", i, maps[i].Name(), maps[i].Id);
    if (!opened.maps.contains(maps[i].Id)) check.Add(where + ": nothing unlocks the map");
    if (!maps[i].Hypers.empty() && !opened.hardMaps.contains(maps[i].Id)) {
      check.Add(where + ": nothing unlocks its hard level");
    }
  }
  return check.Take();
}

}  // namespace drevomil::ContentCheck
