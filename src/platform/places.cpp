// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/places.h"
#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include "platform/files.h"

namespace platform {

namespace {
const std::string sourceTreeFolder = "../bin/";
bool installed = false;
std::string shippedFolder;
std::string playerDataFolder;

bool mapped(const std::string& name)
{
    return installed && name.compare(0, sourceTreeFolder.size(), sourceTreeFolder) == 0;
}

std::string inFolder(const std::string& folder, const std::string& name)
{
    return folder + name.substr(sourceTreeFolder.size());
}

bool exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// An absolute folder from the environment, or empty: a relative one is to be ignored.
std::string absoluteFolder(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}
// The game's folder under the base folder the variable names, or under $HOME + `homeBase`
// when it names none; empty when neither is an absolute path.
std::string gameFolderUnder(const char* variable, const char* homeBase)
{
    std::string base = absoluteFolder(variable);
    if (base.empty()) {
        const std::string home = absoluteFolder("HOME");
        if (home.empty()) return {};
        base = home + homeBase;
    }
    return base + "/rallodex/";
}
} // namespace

void useInstalledPlaces(const std::string& shipped, const std::string& player)
{
    installed = true;
    shippedFolder = shipped;
    playerDataFolder = player;
}

void useSourceTreePlaces() { installed = false; }

std::string readPath(const std::string& name)
{
    if (!mapped(name)) return name;
    const std::string own = inFolder(playerDataFolder, name);
    return exists(own) ? own : inFolder(shippedFolder, name);
}

std::string writePath(const std::string& name)
{
    if (!mapped(name)) return name;
    const std::filesystem::path path = inFolder(playerDataFolder, name);
    std::error_code error; // a folder that cannot be made shows as the write's own error
    std::filesystem::create_directories(path.parent_path(), error);
    return path.string();
}

std::string seedPlayerFile(const std::string& name)
{
    if (!mapped(name) || exists(inFolder(playerDataFolder, name))) return {};
    const std::string shipped = inFolder(shippedFolder, name);
    if (!exists(shipped)) return {};
    const std::string target = writePath(name);
    const std::string temporary = temporaryPathFor(target);
    std::error_code code;
    std::filesystem::copy_file(shipped, temporary, std::filesystem::copy_options::overwrite_existing, code);
    if (code) return temporary + ": cannot create (" + code.message() + ")";
    std::string error;
    return commitTemporary(target, error) ? std::string() : error;
}

std::string installedDataFolder()
{
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return {};
    // RALLODEX_DATA_FROM_PROGRAM is the install's path from the program's folder to the data's.
    const std::filesystem::path data = std::filesystem::path(base.get()) / RALLODEX_DATA_FROM_PROGRAM;
    if (!exists((data / "checkpoints.rdx").string())) return {};
    return std::filesystem::weakly_canonical(data).string() + "/";
}

std::string playerFolder() { return gameFolderUnder("XDG_DATA_HOME", "/.local/share"); }

std::string configFolder() { return gameFolderUnder("XDG_CONFIG_HOME", "/.config"); }

} // namespace platform
