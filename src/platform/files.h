// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// Replacing a small file so that a crash or a full disk at any moment leaves either the old
// file or the new one whole: the new contents go to a temporary beside it, are flushed to
// disk, and only then renamed over the old file.

// The temporary beside `path` that this process writes: "<path>.tmp<process id>". Writing one
// removes those that processes no longer running left beside `path`.
std::string temporaryPathFor(const std::string& path);

// Writes and flushes the temporary. On failure removes it and returns false with an error.
bool writeTemporary(const std::string& path, const std::string& contents, std::string& error);

// Renames the temporary written for `path` over `path`.
bool commitTemporary(const std::string& path, std::string& error);

// Both steps in turn.
bool replaceFile(const std::string& path, const std::string& contents, std::string& error);

} // namespace platform
