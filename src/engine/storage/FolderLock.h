/// Keeps a second copy of the game out of a data folder.
#pragma once

#include <string>

namespace drevomil {

/// Locks the folder itself, which works on a read-only one too. The system lets go when the process ends,
/// however it ends, so no stale lock is ever left.
class FolderLock {
 public:
  /// Makes the folder when it is missing. Throws when it can be neither made nor opened.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool IsHeldElsewhere() const { return heldElsewhere_; }

 private:
  int descriptor_ = -1;
  bool heldElsewhere_ = false;
};

}  // namespace drevomil
