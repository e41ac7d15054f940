/// State that lasts for one run of the engine.
#pragma once

namespace drevomil {

/// Has the running engine call `release` when it ends, latest first.
void AtEndOfRun(void (*release)());

/// Holds the run's one T: made on first use, gone with the engine after all scene objects. The first
/// use must be on the main thread.
///
///     inline constexpr PerRun<Profile> UserData;
///     UserData->Coin += 5;
template <class T>
class PerRun {
 public:
  T& operator*() const { return instance_ ? *instance_ : Make(); }
  T* operator->() const { return &**this; }
  /// Whether this run has used it yet.
  bool Exists() const { return instance_ != nullptr; }

 private:
  [[gnu::noinline]] static T& Make() {
    instance_ = new T();
    AtEndOfRun([] {
      delete instance_;
      instance_ = nullptr;
    });
    return *instance_;
  }

  static inline T* instance_ = nullptr;
};

}  // namespace drevomil
