/*
 * Serves reads and changes from a map in memory, and writes the whole map out when a flush finds
 * it changed. Opening locks the folder first and loads second, so a folder held by another copy is
 * not read. `ownsFile_` guards the file: it is set by a finished load, or later by `ClaimFile`
 * when no file is there, and `Save` writes only once it is set.
 */
#include "engine/storage/Preferences.h"

#include <stdexcept>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PreferenceFile.h"

namespace drevomil {
namespace {

template <class T>
const T* Find(const PreferenceValues& values, std::string_view key) {
  const auto found = values.find(key);
  // A value of another type gives null as well: 5 stored as an int is not found as a float.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void SetAside(const PreferenceFile& file, const DamagedFileError& damage) {
  Log::Warning("The save is damaged ({}), and is set aside as {}", damage.what(), file.SetAside());
}

}  // namespace

PreferenceStore::PreferenceStore() : PreferenceStore(Application::DataDir()) {}

PreferenceStore::PreferenceStore(std::string folder) : folder_(std::move(folder)) {
  try {
    lock_ = std::make_unique<FolderLock>(folder_);
  } catch (const std::exception& error) {
    // Said by `OpenPreferences`, or by the first flush, which tries the folder again.
    folderError_ = error.what();
    return;
  }
  inUseElsewhere_ = lock_->IsHeldElsewhere();
  // `ownsFile_` stays false on this path, so a flush with changes goes through `ClaimFile`, which
  // refuses.
  if (inUseElsewhere_) return;
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Error("Cannot read the save in {}, which is left as it is: {}", folder_, error.what());
  }
}

PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  // Variants that hold different types are unequal, so setting 1.0f over an int 1 still counts as
  // a change and replaces the type.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  changed_ = true;
}

bool PreferenceStore::Flush() {
  try {
    // `changed_` is cleared only after success, so a failed save is tried again by the next flush.
    // With nothing changed the flush still succeeds and calls the observer.
    if (changed_) Save();
  } catch (const std::exception& error) {
    if (std::exchange(failing_, true)) return false;
    Log::Error("Cannot save to {}: {}", folder_, error.what());
    if (failureObserver_) failureObserver_();
    return false;
  }
  if (std::exchange(failing_, false)) Log::Info("Saving to {} works again", folder_);
  changed_ = false;
  if (observer_) observer_();
  return true;
}

void PreferenceStore::Load() {
  const PreferenceFile file(folder_);
  try {
    values_ = file.Read();
  } catch (const DamagedFileError& damage) {
    // If the file cannot be moved this throws before `ownsFile_` is set, so no later flush
    // overwrites the damaged file.
    SetAside(file, damage);
  }
  ownsFile_ = true;
}

void PreferenceStore::ClaimFile() {
  // The lock is missing only when the constructor could not take the folder, so this is the second
  // try. `FolderLock` asks for the lock once, when it is made, so a store opened beside another
  // copy keeps refusing even after that copy ends.
  if (!lock_) lock_ = std::make_unique<FolderLock>(folder_);
  if (lock_->IsHeldElsewhere()) throw std::runtime_error("another copy of the game is using the folder");
  if (PreferenceFile(folder_).Exists()) {
    throw std::runtime_error("it holds a save that could not be read, which is left as it is");
  }
  ownsFile_ = true;
}

void PreferenceStore::Save() {
  if (!ownsFile_) ClaimFile();
  const PreferenceFile file(folder_);
  try {
    file.Write(values_);
  } catch (const DamagedFileError& damage) {
    SetAside(file, damage);
    // The damaged file has been moved away, so this write creates a new one. A second failure goes
    // up to `Flush`.
    file.Write(values_);
  }
}

void OpenPreferences() {
  if (const std::string& problem = Preferences->FolderError(); !problem.empty()) {
    throw std::runtime_error(
        fmt::format("Cannot use the data folder {}: {}", Application::DataDir(), problem));
  }
  if (!Preferences->IsInUseElsewhere()) return;
  throw std::runtime_error(
      fmt::format("Another copy of the game is already running on the data folder {}. Close it first.",
                  Application::DataDir()));
}

}  // namespace drevomil
