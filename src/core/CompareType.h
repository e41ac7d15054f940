/// How a condition holds a tested value against its parameter.
#pragma once

namespace drevomil {

enum class CompareType { Equal, NotEqual, Greater, EGreater, Lesser, ELesser };

}  // namespace drevomil
