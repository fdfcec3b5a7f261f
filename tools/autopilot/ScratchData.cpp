// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchData.h"
#include <unistd.h>
#include <cstdio>
#include <string>

namespace fs = std::filesystem;

namespace {

// Folders are made and files linked, so that removing or replacing a file here never
// reaches the source; the highscore file is copied.
void linkTree(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory()) {
            linkTree(entry.path(), target);
        } else if (entry.path().filename() == "highs.rdx") {
            fs::copy_file(entry.path(), target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

}  // namespace

ScratchData::ScratchData(const fs::path& source)
    : root_(fs::temp_directory_path() / ("rallodex-scratch-" + std::to_string(getpid())))
{
    fs::remove_all(root_);
    fs::create_directories(root_ / "run");
    linkTree(fs::absolute(source), root_ / "bin");
}

ScratchData::~ScratchData()
{
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

bool isDataFolder(const fs::path& source)
{
    std::error_code error;
    if (fs::is_directory(source, error)) return true;
    std::fprintf(stderr, "%s: no data folder (make one with the content tool)\n", source.string().c_str());
    return false;
}
