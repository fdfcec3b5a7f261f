// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>

namespace fbx {

// Thrown inside the reader and writer when a file breaks the format; the public
// entry points catch it and hand back its text as a one-line error.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace fbx
