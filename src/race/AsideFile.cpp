// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/AsideFile.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// The first of "<path>.bad", "<path>.bad2", ... that does not exist yet.
std::string asideName(const std::string& path)
{
    std::string name = path + ".bad";
    std::error_code ec;
    // symlink_status makes a dangling link count as taken. When the status cannot be read, exists
    // is false and that name is used.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n) {
        // Numbering starts at 2, so the names run ".bad", ".bad2", ".bad3", and so on.
        name = path + ".bad" + std::to_string(n);
    }
    return name;
}

}  // namespace

std::string moveAside(const std::string& path, std::string& error)
{
    const std::string aside = asideName(path);
    // On failure the file stays where it was, and error holds the system's reason.
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        error = std::strerror(errno);
        return {};
    }
    return aside;
}

std::string copyAside(const std::string& path, std::string& error)
{
    const std::string aside = asideName(path);
    std::error_code code;
    // copy_options::none fails instead of overwriting when the chosen name has been taken since it
    // was checked.
    if (!std::filesystem::copy_file(path, aside, std::filesystem::copy_options::none, code)) {
        error = code.message();
        return {};
    }
    return aside;
}
