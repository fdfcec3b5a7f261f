// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AtomicFile.h"

#include <stdexcept>
#include <system_error>

#include "platform/files.h"

// Creates the parent folder first so the replacement has somewhere to go; a folder that already
// exists is not an error. Either failure becomes a std::runtime_error.
void writeFileAtomically(const std::filesystem::path& path, const std::string& contents)
{
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    if (code) throw std::runtime_error(path.parent_path().string() + ": cannot create folder (" + code.message() + ")");
    std::string error;
    if (!platform::replaceFile(path.string(), contents, error)) throw std::runtime_error(error);
}
