#include "platform/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/Quote.h"

namespace kr {

namespace {

std::string reason(int error) {
    return std::system_category().message(error);
}

std::string cannotWrite(const std::filesystem::path& path, const std::string& why) {
    return "cannot write " + quote(path.string()) + ": " + why;
}

// Why `path` would not open: a named pipe nobody reads says so plainly.
std::string openFailure(const std::filesystem::path& path, int error) {
    struct stat status {};
    if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
        return cannotWrite(path, "a named pipe that no program is reading");
    return cannotWrite(path, reason(error));
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path path, FileDescriptor fd, bool seekable)
    : path_(std::move(path)), fd_(std::move(fd)), seekable_(seekable) {}

std::optional<OutputFile> OutputFile::open(const std::filesystem::path& path, std::string& error) {
    // O_NONBLOCK only for the open itself: a pipe with no reader fails at
    // once (ENXIO) instead of waiting for one; the writes then wait as usual.
    FileDescriptor fd(::open(
        path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        error = openFailure(path, errno);
        return std::nullopt;
    }
    struct stat status {};
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (::fstat(fd.get(), &status) != 0 || flags < 0 ||
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error = cannotWrite(path, reason(errno));
        return std::nullopt;
    }
    return OutputFile(path, std::move(fd), S_ISREG(status.st_mode));
}

bool OutputFile::fail(int error) {
    if (problem_.empty()) problem_ = cannotWrite(path_, reason(error));
    return false;
}

bool OutputFile::write(std::string_view bytes) {
    if (!problem_.empty()) return false;
    if (!fd_.valid()) return fail(EBADF);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail(errno);
        if (written == 0) return fail(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool OutputFile::writeAt(std::uint64_t offset, std::string_view bytes) {
    if (!problem_.empty()) return false;
    if (!fd_.valid() || !seekable_) return fail(ESPIPE);
    auto at = static_cast<off_t>(offset);
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd_.get(), bytes.data(), bytes.size(), at);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail(errno);
        if (written == 0) return fail(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return true;
}

bool OutputFile::cutTo(std::uint64_t size) {
    if (!fd_.valid() || !seekable_) return false;
    int result = 0;
    do result = ::ftruncate(fd_.get(), static_cast<off_t>(size));
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool OutputFile::close(std::string& error) {
    // close() is where a file system that writes late (NFS) reports it.
    if (fd_.valid() && !fd_.close() && problem_.empty()) fail(errno);
    if (problem_.empty()) return true;
    error = problem_;
    return false;
}

bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes,
                     std::string& error) {
    std::optional<OutputFile> file = OutputFile::open(path, error);
    if (!file) return false;
    file->write(bytes);
    return file->close(error);
}

bool closeStandardOutput(std::string& error) {
    // A write that failed earlier left its mark; the flush tries what is
    // still buffered, and usually meets the same reason again. The file
    // stays open for the C++ streams, which flush it once more at exit
    // (with nothing left to write); its descriptor is closed, as close()
    // can report a write that failed late.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int why = flushed ? 0 : errno;
    bool whole = flushed && !std::ferror(stdout);
    if (whole && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        whole = false;
        why = errno;
    }
    if (whole) return true;
    error = "cannot write the output: " +
            (why != 0 ? reason(why) : std::string("an earlier write to it failed"));
    return false;
}

}  // namespace kr
