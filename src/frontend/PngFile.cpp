/*
 * Encodes an SDL surface through a hand-made SDL_RWops whose callbacks all work on one MemorySink,
 * then passes the collected bytes to writeOutputFile. The sink lives on the stack of savePng and
 * the stream only borrows it, so the stream has to be finished with before savePng returns.
 */
#include "frontend/PngFile.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/OutputFile.h"

namespace kr {

namespace {

// Bytes that SDL streams write into, growing as they come.
struct MemorySink {
    std::vector<std::uint8_t> bytes;
    // Where the next write lands. A seek may put it past the end of the bytes; the next write then
    // fills the gap with zeros.
    std::size_t at = 0;
};

MemorySink& sinkOf(SDL_RWops* rw) {
    return *static_cast<MemorySink*>(rw->hidden.unknown.data1);
}

Sint64 sinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(sinkOf(rw).bytes.size());
}

Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemorySink& sink = sinkOf(rw);
    // Any whence other than SET or CUR counts from the end.
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.at)
                                                : static_cast<Sint64>(sink.bytes.size());
    // SDL_SetError returns -1, which is the failure value of a seek; the position stays as it was.
    if (base + offset < 0) return SDL_SetError("seek before the start");
    sink.at = static_cast<std::size_t>(base + offset);
    return base + offset;
}

std::size_t sinkRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}

std::size_t sinkWrite(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    MemorySink& sink = sinkOf(rw);
    const std::size_t n = size * count;
    // Grows only for the part that passes the end: with 10 bytes held, writing 3 at 4 overwrites
    // in place, writing 3 at 10 makes 13.
    if (sink.bytes.size() < sink.at + n) sink.bytes.resize(sink.at + n);
    // An empty vector may give a null pointer, which memcpy must not get even for no bytes.
    if (n != 0) std::memcpy(sink.bytes.data() + sink.at, data, n);
    sink.at += n;
    return count;
}

// Frees the stream alone; the bytes stay with the sink for savePng to use.
int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodePng(SDL_Surface* surface, MemorySink& sink, std::string& error) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = std::string("no memory stream: ") + SDL_GetError();
        return false;
    }
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->hidden.unknown.data1 = &sink;
    // The 1 hands the stream over to SDL_image, which closes it through sinkClose, so rw must not
    // be touched after this call.
    if (IMG_SavePNG_RW(surface, rw, 1) == 0) return true;
    error = std::string("cannot make a PNG: ") + IMG_GetError();
    return false;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    MemorySink sink;
    if (!encodePng(surface, sink, error)) return false;
    const std::string_view bytes(reinterpret_cast<const char*>(sink.bytes.data()),
                                 sink.bytes.size());
    return writeOutputFile(file, bytes, error);
}

}  // namespace kr
