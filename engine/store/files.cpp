#include "engine/store/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng {

namespace {
std::string g_dir = "./";

// Whole-file reads never throw: a folder, a file that cannot be opened or read, or one too large to hold
// is refused with the reason in `why`.
template <class Buffer>
bool read_whole(const std::string& path, Buffer& out, size_t limit, bool* cut, std::string* why) {
    if (cut) *cut = false;
    auto fail = [&](const std::string& r) {
        if (why) *why = r;
        return false;
    };
    // Not blocking: a named pipe in the file's place must not hang the game (plain files ignore the flag).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int e = errno;
        ::close(fd);
        return fail(std::strerror(e));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "it is a folder" : "it is no plain file");
    }
    out.clear();
    try {
        size_t want = size_t(st.st_size) < limit ? size_t(st.st_size) : limit;
        out.reserve(want);
        char buf[65536];
        while (out.size() < limit) {
            size_t n = limit - out.size() < sizeof buf ? limit - out.size() : sizeof buf;
            ssize_t got = ::read(fd, buf, n);
            if (got < 0) {
                if (errno == EINTR) continue;
                int e = errno;
                ::close(fd);
                out.clear();
                return fail(std::strerror(e));
            }
            if (got == 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        if (out.size() >= limit) {
            char one;
            if (::read(fd, &one, 1) == 1 && cut) *cut = true;
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        out.clear();
        return fail("it is too large to read");
    }
    ::close(fd);
    return true;
}

// Flushes a folder's entry list to the disk (after a rename into it).
void sync_folder(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

const std::string& data_dir() {
    return g_dir;
}

void set_data_dir(const std::string& dir) {
    std::string d = dir.empty() ? "./" : dir;
    if (d.back() != '/') d += '/';
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    if (ec) log("cannot create the data folder {}: {}", d, ec.message());
    g_dir = d;
}

std::string data_path(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    return g_dir + name;
}

bool write_file_atomic(const std::string& path, const void* data, size_t size) {
    // A name of this process's own (two games may share a data folder), written in full and flushed to the
    // disk before the rename, so a crash or a power cut leaves the old file or the new one.
    static std::atomic<unsigned> serial{0};
    std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (ok && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    sync_folder(path);
    return true;
}

bool read_file(const std::string& path, std::vector<uint8_t>& out, std::string* why) {
    return read_whole(path, out, size_t(1) << 30, nullptr, why);
}

bool read_text_file(const std::string& path, std::string& out, size_t limit, bool* cut, std::string* why) {
    return read_whole(path, out, limit, cut, why);
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool file_delete(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

bool file_copy(const std::string& from, const std::string& to) {
    std::string bytes;
    if (!read_whole(from, bytes, size_t(1) << 30, nullptr, nullptr)) return false;
    return write_file_atomic(to, bytes.data(), bytes.size());
}

}  // namespace eng
