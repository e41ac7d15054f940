/// One instance of a plain class, which any thread may be the first to ask for.
#pragma once

namespace drevomil {

/// The instance lasts as long as the process. What belongs to one run of the game goes in a `PerRun`.
template <class T>
class Singleton {
 public:
  static T& getInstance() {
    static T instance;
    return instance;
  }
};

}  // namespace drevomil
