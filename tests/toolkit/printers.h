// Readable test output for the toolkit's value types.
#pragma once

#include "toolkit/types.h"

#include <ostream>

namespace tk {

inline void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << "{" << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << "}";
}

} // namespace tk
