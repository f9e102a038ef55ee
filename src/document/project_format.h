#pragma once

namespace ferlo {

// The project file (".flx"): a header line naming the format version, then
// the aircraft block by block, one value a line, CR LF. A saved project is a
// folder: the file and, beside it, a bitmap copy of every part's texture.
// The format version is also the program's version a VRML world names.

inline constexpr const char* kProjectHeaderStart = "# FERLO File Format V ";
inline constexpr const char* kProjectVersion = "2.2.1";

}  // namespace ferlo
