#pragma once

#include <string>
#include <string_view>

namespace corvale {

// Replaces the file at `path` with `bytes`: writes a temporary file in the same folder, then
// renames it over the old one, so a failed write never leaves a half-written file behind.
// False (and the old file untouched) when the folder cannot be written.
bool replaceFile(const std::string& path, std::string_view bytes);

// The whole content of a file; false when it is missing or cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

// folder + "/" + name ("." or "" for the current folder gives the bare name).
std::string pathInFolder(const std::string& folder, const std::string& name);

}  // namespace corvale
