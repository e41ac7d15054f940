/*
 * Walks the loaded tables, the template files and the literals of the game's code, and gathers a
 * line of text for each fault instead of stopping at the first. Each public check makes its own
 * Collector, passes it through its loops and hands the findings out with Take at the end. The
 * Collector turns a path that cannot be found, or a template that fails to load, into a finding
 * that starts with the row's name. The checks read GameDataManager and StaticDatas as they stand,
 * so a changed table shows up after it has been loaded again.
 */
#include "app/ContentCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>

#include "app/ContentCheckParts.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "data/TableEnums.h"
#include "data/TableReading.h"
#include "data/Texts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "profile/GameHelperRewards.h"

namespace drevomil::ContentCheck {
namespace {

/// Folders of JSON that is not a template: tables, settings and scenes.
constexpr std::array<std::string_view, 3> kNotTemplates{"Datas/", "Settings/", "Scenes/"};
/// A literal in the code that names a sound, a template or a picture. The folder "UIAssets" holds nothing:
/// only constants that no code reads name it.
const std::regex kNamedPath(
    R"(^(Audio|Effects|ScenePrefabs|UIPrefab|UI|UISprites|UIAssetsNew|Props|Avatars|Weapons|Bullets|Grounds)/[^{]*[^/]$)");
/// What such a path may name, besides a template.
constexpr std::array<std::string_view, 3> kNamedKinds{AudioClip::kExtension, Sprite::kExtension,
                                                      Material::kExtension};

std::string IdText(int id) { return std::to_string(id); }

// Builds the paths from ids and name fields with the folder constants of Texts, then asks the
// Collector whether a file answers to them.
void CheckWeapons(Collector& check) {
  const auto& weapons = *GameDataManager->WeaponInfos;
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const WeaponInfo& weapon = weapons[i];
    const std::string where = RowName("Datas/Weapons", i, weapon.name, weapon.ID);
    check.Sprite(where, "icon", std::string(Texts::WeaponIconDirPath) + IdText(weapon.ID));
    // Equipment is checked for its icon alone; the template checks below are for the other weapon
    // types.
    if (weapon.weaponType == WeaponType::Equip) continue;
    // A weapon without a prefabName uses its id as the template's name: 103 with an empty name is
    // looked up as WeaponPath + "103".
    const std::string name = weapon.prefabName.empty() ? IdText(weapon.ID) : weapon.prefabName;
    check.Template(where, "template", std::string(Texts::WeaponPath) + name);
    if (!weapon.levels) continue;
    for (std::size_t level = 0; level < weapon.levels->size(); ++level) {
      const std::string& prefab = (*weapon.levels)[level].prefabName;
      // A level may leave its template out, which is no fault. The finding gives the level's index
      // from 0, as it stands in the table.
      if (!prefab.empty()) {
        check.Template(where, fmt::format("levels[{}].prefabName", level),
                       std::string(Texts::WeaponPath) + prefab);
      }
    }
  }
  // Both tables hold WeaponInfo records, so one loop serves them. The pairs carry pointers, which
  // spares a copy of the tables.
  for (const auto& [table, records] : {std::pair("Datas/Souls", &*GameDataManager->SoulInfos),
                                       std::pair("Datas/Talents", &*GameDataManager->TalentInfos)}) {
    for (std::size_t i = 0; i < records->size(); ++i) {
      const WeaponInfo& record = (*records)[i];
      // The icon looked for is that of the weapon in addEvolvedWeapon, not one under the record's
      // own id: a soul that starts with weapon 103 needs the icon 103.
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
    // Prefab is a bare name that gets its folder here, while the three hit effects below are full
    // paths and may be empty.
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
    // Looks only for the file's presence. The waves inside are read by MapsWithActor.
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
  // These rewards are not reported through RowName, so the finding gives their place in the list,
  // from 0.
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

// Catches paths written out in the code, which no table row would lead to.
void CheckCodePaths(Collector& check) {
  for (const SourceLiteral& literal : GameLiterals()) {
    // The whole literal has to match. A folder prefix that ends in a slash and a format pattern
    // such as "Audio/{}" fall through, because neither is a complete path.
    if (!std::regex_match(literal.text, kNamedPath)) continue;
    const std::string where = fmt::format("{}:{}", literal.file, literal.line);
    const bool named = std::ranges::any_of(kNamedKinds, [&](std::string_view extension) {
      return Resources::Locate(literal.text, extension).has_value();
    });
    if (named) continue;
    // Sounds, sprites and materials pass once the file is located. A template is also loaded, so
    // one that exists but is broken is reported with the loader's reason.
    if (Resources::Locate(literal.text, kTemplateExtension)) {
      check.Template(where, "path", literal.text);
    } else {
      check.Add(fmt::format("{}: there is no sound, template or picture {}", where, literal.text));
    }
  }
}

}  // namespace

// ContentCheckTest compares findings with this text word for word, so a change of the format has
// to be made there too.
std::string RowName(std::string_view table, std::size_t index, std::string_view name, int id) {
  return fmt::format("{}.json: [{}] {} ({})", table, index, name, id);
}

// Tells two failures apart: no result from Find means that there is no such template, while a
// ContentError means that loading failed, and its message is kept. Either way the caller goes on
// to its next row. Other exceptions are not caught.
void Collector::Template(const std::string& where, std::string_view key, const std::string& path) {
  try {
    if (!Prefab::Find(path)) Add(fmt::format("{}: {}: there is no template {}", where, key, path));
  } catch (const ContentError& error) {
    Add(fmt::format("{}: {}: {}", where, key, error.what()));
  }
}

// Locates the file without reading it, so damaged contents go unnoticed here.
void Collector::Resource(const std::string& where, std::string_view key, const std::string& path,
                         std::string_view extension) {
  if (!Resources::Locate(path, extension))
    Add(fmt::format("{}: {}: there is no {}{}", where, key, path, extension));
}

void Collector::Sprite(const std::string& where, std::string_view key, const std::string& path) {
  // The namespace is spelled out because inside Collector the plain name Sprite means this method,
  // not the class.
  Resource(where, key, path, drevomil::Sprite::kExtension);
}

// A reward can fail in two ways: it has no icon path at all, or it has one and no file lies there.
void Collector::RewardIcon(const std::string& where, RewardType type, int id) {
  const std::optional<std::string> path = GameHelper::GetRewardIconPath(type, id);
  if (!path) {
    Add(fmt::format("{}: {} {}: the reward has no icon", where, TableEnumName(type), id));
  } else {
    Sprite(where, fmt::format("{} {} icon", TableEnumName(type), id), *path);
  }
}

// Reads the wave table of each map again on every call, so a loop over all actors costs actors
// times maps reads. The set holds a map once, however many of its waves bring the actor as boss or
// in ActorIds.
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

// Returns the first match in table order, or null if no soul starts with the weapon. The pointer
// leads into the loaded table and must not be kept across a reload.
const WeaponInfo* SoulOf(int firstWeapon) {
  for (const WeaponInfo& soul : *GameDataManager->SoulInfos) {
    if (soul.addEvolvedWeapon == firstWeapon) return &soul;
  }
  return nullptr;
}

Findings BrokenTemplates() {
  Collector check;
  for (const std::string& path : Resources::List("", ".json")) {
    if (std::ranges::any_of(kNotTemplates,
                            [&](std::string_view folder) { return path.starts_with(folder); })) {
      continue;
    }
    // The try block lies inside the loop so that one broken file adds its finding and the
    // remaining files are still loaded.
    try {
      const ResourceFile file = Resources::Require(path, ".json");
      const JsonNode root = file.ReadJson();
      // An animation clip is a file of its own kind; a base is loaded with the templates built on it.
      if (root.Find("tracks")) {
        // Loaded only for the errors it may throw; the clip itself is dropped.
        AnimationClip::Load(file);
        continue;
      }
      const std::optional<JsonNode> isAbstract = root.Find("abstract");
      // A file without the mark, or with it set to false, is loaded as a template. One marked true
      // is skipped here, and its faults surface through the templates built on it.
      if (!isAbstract || !isAbstract->Bool()) Prefab::Load(path);
    } catch (const ContentError& error) {
      check.Add(error.what());
    }
  }
  return check.Take();
}

// The parts share one Collector, so the findings come in the order of these calls, and a fault in
// one part does not keep the next from running.
Findings MissingReferences() {
  Collector check;
  CheckWeapons(check);
  CheckActorsAndProps(check);
  CheckMaps(check);
  CheckRewards(check);
  CheckCodePaths(check);
  return check.Take();
}

Findings SharedPictures() {
  Collector check;
  std::map<std::string, std::string> owners;  // A picture's text, and the first row that shows it.
  // Compares what the files contain, not their paths, so a copy under another name is found, and
  // so are two rows that name one file. The match is exact: a single different space makes two
  // pictures distinct. Weapons, props and maps share the one map, so a weapon and a prop with
  // equal icons also clash.
  const auto claim = [&](const std::string& where, const std::string& key, const std::string& path) {
    const std::optional<ResourceFile> file = Resources::Locate(path, Sprite::kExtension);
    // A missing picture is left to MissingReferences, so that it is not reported as a shared one.
    if (!file) return;
    // try_emplace leaves an existing entry alone, so a third copy is also reported against the
    // first row, not against the second.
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
    // Bodies are compared by template name, unlike the pictures above, which are compared by
    // content.
    const auto [owner, isNew] = bodies.try_emplace(troops[i].Prefab, where);
    if (!isNew) check.Add(fmt::format("{}: Prefab: the same body as {}", where, owner->second));
  }
  return check.Take();
}

Findings EasyHardLevels() {
  Collector check;
  const auto& maps = *GameDataManager->BigMapInfos;
  for (std::size_t i = 0; i < maps.size(); ++i) {
    // Level 1 is the first record, the Hypers[0] of the message. A map without it gives no finding
    // here. One factor above 1 is enough to pass: speed 1.2 with health 1 and EnemyMinimumMul 1
    // counts as harder.
    const MapHyper* hard = maps[i].Hyper(1);
    // The normal level has no record: its factors are all 1.
    if (hard && hard->EnemyHealth <= 1 && hard->EnemySpeed <= 1 && hard->EnemyMinimumMul <= 1) {
      check.Add(RowName("Datas/BigMapData", i, maps[i].Name(), maps[i].Id) +
                ": Hypers[0]: the hard level is no harder than the normal one");
    }
  }
  return check.Take();
}

}  // namespace drevomil::ContentCheck
