#pragma once
// Reader and writer of profile (INI) files. Standard C++ and POSIX.
//
// The file holds "[section]" headers, each followed by "key=value" lines.
// Section and key names match without regard to letter case; blanks and tabs
// around names and values do not count; lines whose first character (after
// blanks) is ";" are comments. The first section and, within it, the first key
// of a name are the ones read and written. Quotes around a value are part of
// the value.
//
// The program's texts are UTF-8; the file is stored in Windows-1252. A
// character outside that code page is written as "?", and a text (section,
// key, value or default) ends at its first NUL. A UTF-8 byte-order mark at
// the start of the file is skipped when reading and kept when writing. Lines
// may end in CR LF or LF; lines that a write adds end in CR LF.
//
// Only a regular file of at most 16 MiB counts as a profile file: anything
// else at the path (a FIFO, a device, a folder, a larger file) reads as a
// missing file and is never replaced, and no call waits on it. Links are
// followed.
//
// Reads and saves see the same lines: a line ends at a line feed, a carriage
// return before it (or at the very end of the file) being part of the line
// end; a line that starts with "[" (after blanks) is a header even without
// its "]".
//
// Each read parses the file into its names and values. The last few files
// read are kept parsed while they stay unchanged: a read compares the file's
// device, inode, size and times with those of the parsed copy. A file changed
// in the last few seconds, whose times may not yet show a later change, is
// parsed again at each read. So a change made by another program is seen by
// the next read. All calls may be made from any thread.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace velistra {

struct ContenutoProfilo;

// The file as it stood when it was taken: every read from it sees the same
// content, and whether the file changed is decided once, when it is taken.
class ProfiloLetto {
  public:
    explicit ProfiloLetto(const std::filesystem::path& file);
    // As LeggiProfilo.
    std::string Leggi(std::string_view sezione, std::string_view chiave,
                      std::string_view predefinito, std::size_t capienza) const;

  private:
    std::shared_ptr<const ContenutoProfilo> contenuto_;
};

// The value of the key in the section of the file, or the default where the
// file (or its reading), the section or the key is missing. A key with an
// empty value gives the empty text. At most `capienza` - 1 characters come
// back (in the file's code page, before they turn into UTF-8): a value is
// cut to leave room for a terminator in `capienza` characters.
std::string LeggiProfilo(std::string_view sezione, std::string_view chiave,
                         std::string_view predefinito, const std::filesystem::path& file,
                         std::size_t capienza);

// Sets the key of the section to the value, creating the file, the section
// or the key where they are missing; every other line of the file stays as it
// was, byte for byte. The file is replaced as a whole: a new file beside it
// (".<name>.<number>.<number>.tmp"), written to the disk, then renamed over
// it, and the rename written to the disk too, so that a failed write or a
// power cut leaves the old file or the new one, whole. The new file keeps the
// owner and permissions of the old one where the process may give them. A
// link to a file that does not exist yet creates that file.
// Saves of one file, in any process or thread, take turns through a lock on
// ".<name>.lock" beside it, present only while a save runs: none loses the
// key of another. A save waits up to a few seconds for the one running.
// New files that saves stopped half-way (a killed process) left beside the
// file are removed by the next save once they are a minute old.
// A carriage return or line feed in the value is written as a blank.
// A save that would make the file larger than the process's file size limit
// (RLIMIT_FSIZE) is refused before it writes anything, so that it raises no
// signal (SIGXFSZ) and leaves the file as it was.
// False when the file could not be written (the process's file size limit
// included), is read-only, could not be read, is not a regular file of at
// most 16 MiB or would grow beyond that, when the running save did not end
// in time, and for names that could not be read back: a section holding "]",
// a key holding "=" or starting with "[" or ";", or a line break in either.
bool ScriviProfilo(std::string_view sezione, std::string_view chiave, std::string_view valore,
                   const std::filesystem::path& file);

struct VoceProfilo {
    std::string_view chiave;
    std::string_view valore;
};

// Sets several keys of one section in one replacement of the file, in their
// order, as that many saves of one key each would (a key given twice takes
// the last value): afterwards the file holds all of them or, when the save
// fails, is left as it was, byte for byte. False as for one key, and when
// any of the keys is a name that could not be read back.
bool ScriviProfilo(std::string_view sezione, std::span<const VoceProfilo> voci,
                   const std::filesystem::path& file);

} // namespace velistra
