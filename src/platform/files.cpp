// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
