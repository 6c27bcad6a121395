#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace kr {

// Writes `surface` to `file` as a PNG; false with a one-line reason if any
// step fails. The picture is encoded in memory and then written as an
// OutputFile, every write checked, because SDL_image does not report every
// failed write (a full disk, /dev/full) and would wait for a named pipe's
// reader.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

}  // namespace kr
