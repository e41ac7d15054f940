/// The preferences on disk: an SQLite file with one table.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/storage/Preferences.h"

namespace drevomil {

/// The file is there and within reach, but what it holds is no save.
class DamagedFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Every failure throws.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::string& folder) : path_(folder + "/preferences.db") {}

  bool Exists() const;
  PreferenceValues Read() const;
  /// Replaces what the file holds, in one transaction.
  void Write(const PreferenceValues& values) const;
  /// Moves the file to a name that is not taken, and gives its new path.
  std::string SetAside() const;

 private:
  std::string path_;
};

}  // namespace drevomil
