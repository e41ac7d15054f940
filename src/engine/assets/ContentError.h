/// Bad content. The message names the file, the place in it and the cause.
#pragma once

#include <stdexcept>

namespace drevomil {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace drevomil
