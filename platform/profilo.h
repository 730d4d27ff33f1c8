#pragma once
// Reader and writer of profile (INI) files with the semantics of the
// Windows profile API. Standard C++ only.
//
// The file holds "[section]" headers, each followed by "key=value" lines.
// Section and key names match without regard to letter case; blanks and tabs
// around names and values do not count; lines whose first character (after
// blanks) is ";" are comments. The first section and, within it, the first key
// of a name are the ones read and written. Quotes around a value are part of
// the value.
//
// The program's texts are UTF-8; the file is Windows-1252 (the ANSI code page
// of Western European Windows systems), so that a file written on Windows reads
// back unchanged. A character outside that code page is written as "?". Lines
// may end in CR LF or LF; lines that a write adds end in CR LF.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velistra {

// The value of the key in the section of the file, or the default where the
// file (or its reading), the section or the key is missing. A key with an
// empty value gives the empty text. At most `capienza` - 1 characters come
// back, as a C buffer of `capienza` characters with its terminator holds.
std::string LeggiProfilo(std::string_view sezione, std::string_view chiave,
                         std::string_view predefinito, const std::filesystem::path& file,
                         std::size_t capienza);

// Sets the key of the section to the value, creating the file, the section
// or the key where they are missing; every other line of the file stays as it
// was, byte for byte. The file is replaced as a whole (a new file beside it,
// then renamed over it), so that a failed write leaves the old file whole.
// A carriage return or line feed in the value is written as a blank.
// False when the file could not be written, is read-only, or could not be
// read, and for names that could not be read back: a section holding "]", a
// key holding "=" or starting with "[" or ";", or a line break in either.
bool ScriviProfilo(std::string_view sezione, std::string_view chiave, std::string_view valore,
                   const std::filesystem::path& file);

} // namespace velistra
