// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

bool writeAll(int fd, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The process id a temporary of `file` names ("<file>.tmp<id>"), or 0 for any other name.
pid_t temporaryOwner(const std::string& name, const std::string& file)
{
    const std::string prefix = file + ".tmp";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 || name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    const std::string digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<pid_t>(std::stol(digits));
}

// Removes the temporaries of `path` that processes no longer running left (a crash in the
// middle of a write), as each writer names its own.
void removeStaleTemporaries(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path file(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t owner = temporaryOwner(entry->path().filename().string(), file.filename().string());
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

} // namespace

std::string temporaryPathFor(const std::string& path)
{
    // One temporary per process: two games writing the same file at once (two started together,
    // each making the world cache) each rename a whole file of their own over it.
    return path + ".tmp" + std::to_string(::getpid());
}

bool writeTemporary(const std::string& path, const std::string& contents, std::string& error)
{
    const std::string temporary = temporaryPathFor(path);
    removeStaleTemporaries(path);
    // A temporary left by an earlier crash of a process with this id is stale; never write
    // through whatever it is.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = temporary + ": cannot create (" + std::strerror(errno) + ")";
        return false;
    }
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = temporary + ": cannot write (" + std::strerror(written ? errno : savedErrno) + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool commitTemporary(const std::string& path, std::string& error)
{
    const std::string temporary = temporaryPathFor(path);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path + ": cannot replace (" + std::strerror(errno) + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, const std::string& contents, std::string& error)
{
    return writeTemporary(path, contents, error) && commitTemporary(path, error);
}

} // namespace platform
