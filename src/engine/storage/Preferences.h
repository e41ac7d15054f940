/// The player's saved values, by key. They live in memory, and reach the disk only with a flush.
///
///     Preferences->SetInt("Coins", Preferences->GetInt("Coins") + 5);
///     Preferences->Flush();
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/PerRun.h"

namespace drevomil {

class FolderLock;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Always usable. A damaged file is set aside and the store starts empty; where the folder cannot be
/// written, or belongs to another copy of the game, the flushes fail and the earlier save stays as it is.
class PreferenceStore {
 public:
  /// In the application's data folder.
  PreferenceStore();
  explicit PreferenceStore(std::string folder);
  /// Does not flush.
  ~PreferenceStore();

  /// Each gives `fallback` when the key is missing or holds another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  const PreferenceValues& Values() const { return values_; }

  /// Writes every change or none. A failure is logged as an error and gives false, and the next flush
  /// writes what this one missed.
  bool Flush();
  /// Calls `observer` after each flush that succeeds, in place of any earlier one.
  void ObserveFlushes(std::function<void()> observer) { observer_ = std::move(observer); }

  /// Whether another copy of the game held the folder when this store was opened.
  bool IsInUseElsewhere() const { return inUseElsewhere_; }

 private:
  void Load();
  void ClaimFile();
  void Save();
  void Set(std::string_view key, PreferenceValue value);

  std::string folder_;
  std::unique_ptr<FolderLock> lock_;
  PreferenceValues values_;
  std::function<void()> observer_;
  bool changed_ = false;
  bool inUseElsewhere_ = false;
  /// Whether the file may be replaced: it was read, or there was none.
  bool ownsFile_ = false;
};

inline constexpr PerRun<PreferenceStore> Preferences;

/// Opens the run's store now rather than on first use. Throws a std::runtime_error with a line for the
/// player when another copy of the game is using the data folder.
void OpenPreferences();

}  // namespace drevomil
