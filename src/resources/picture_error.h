// The error a picture decoder raises on data it cannot decode.
#pragma once

#include <stdexcept>

namespace sentara {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace sentara
