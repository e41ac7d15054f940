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

  /// Writes every change or none. A failure gives false, and the next flush writes what this one missed.
  /// Only the first failure of a run of them is logged, as an error: a full disk stays full for a while.
  bool Flush();
  /// Calls `observer` after each flush that succeeds, in place of any earlier one.
  void ObserveFlushes(std::function<void()> observer) { observer_ = std::move(observer); }
  /// Calls `observer` at the first failed flush since the store opened or since a flush last succeeded,
  /// in place of any earlier one.
  void ObserveFailures(std::function<void()> observer) { failureObserver_ = std::move(observer); }
  /// Whether the last flush failed.
  bool IsFailing() const { return failing_; }

  /// Whether another copy of the game held the folder when this store was opened.
  bool IsInUseElsewhere() const { return inUseElsewhere_; }
  /// Why the folder could be neither made nor opened when this store was; empty when it could.
  const std::string& FolderError() const { return folderError_; }

 private:
  void Load();
  void ClaimFile();
  void Save();
  void Set(std::string_view key, PreferenceValue value);

  std::string folder_;
  std::string folderError_;
  std::unique_ptr<FolderLock> lock_;
  PreferenceValues values_;
  std::function<void()> observer_;
  std::function<void()> failureObserver_;
  bool changed_ = false;
  bool failing_ = false;
  bool inUseElsewhere_ = false;
  /// Whether the file may be replaced: it was read, or there was none.
  bool ownsFile_ = false;
};

inline constexpr PerRun<PreferenceStore> Preferences;

/// Opens the run's store now rather than on first use. Throws a std::runtime_error with a line for the
/// player when the data folder can be neither made nor opened, since nothing played could be kept, or
/// when another copy of the game is using it.
void OpenPreferences();

}  // namespace drevomil
