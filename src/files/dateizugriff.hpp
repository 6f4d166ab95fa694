// Whole-file access of every reader and writer: paths from UTF-8, bounded
// reads of regular files only, and saving that never leaves a broken file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vornak {

// The largest file any reader takes. The biggest project the layout allows has
// 345 fixed lines and 120 strands of 6 + 20 * 51 lines, 123 465 lines in all;
// a value line holds at most eight numbers of at most 14 characters, and the
// texts are bounded by their boxes, so such a file has about 10 MiB (tested). Valve files,
// floor-heating files and the start-up tables are far smaller. Anything beyond this is refused
// before a byte is read.
constexpr std::uintmax_t kDateiGroesseMax = std::uintmax_t{64} << 20;

// A path held as UTF-8 text (as the record and the windows keep it) as a
// path of the platform, and back. Every file of the core is opened through it,
// so a folder with umlauts works on every platform.
std::filesystem::path pfadAusUtf8(const std::string& pfad);
std::string pfadAlsUtf8(const std::filesystem::path& pfad);

// Joins a folder and a file name with the platform's separator; a folder that
// already ends in "\" or "/" keeps it.
std::string pfadVerbinden(const std::string& ordner, const std::string& name);

// The position after the last "\" , "/" or ":" of a path (0 when there is none).
std::size_t dateinamenAnfang(std::string_view pfad);

// The description of a system error number (errno) after "Fehler beim Öffnen
// von ...": German texts of our own for the common file errors, the system's
// text for the rest.
std::string fehlerBeschreibung(int e);

// Reads a whole regular file. A fifo, a device or a folder is refused at once
// (never waited on), and so is a file larger than `grenze` (the description
// then names its size). Returns false with the description in `fehler`;
// `bytes` is untouched then.
bool dateiLesen(const std::string& pfad, std::string& bytes, std::string& fehler,
                std::uintmax_t grenze = kDateiGroesseMax);

// Called with the path of the complete temporary file just before it replaces
// the target; returning false makes that replacement count as failed. Tests
// use it to stand in for a crash or a failing rename.
using VorDemErsetzen = std::function<bool(const std::string& temporaer)>;

// Writes a file without ever leaving a broken one: the bytes go to a new
// temporary file beside the target (created exclusively, with no more rights
// than the target has), are flushed to disk and replace the target in one
// rename, which keeps its rights and, where the system allows, its owner and
// group. A link is followed and stays a link; a link loop is an error. Only a
// regular file is replaced, and only one the user may write.
//
// Temporary files that a crashed save of the same file left behind are removed
// first; a temporary file that another running save still holds is left alone.
//
// When the folder forbids the new file or the rename (a folder the user may not
// write, a sticky folder with another user's file) but the file itself is
// writable, it is overwritten in place instead; its old content is kept in
// memory and written back when that fails.
//
// On failure the target is untouched (or restored) and `fehler` holds the
// platform's description.
bool dateiSicherSchreiben(const std::string& pfad, const std::string& bytes, std::string& fehler,
                          const VorDemErsetzen& vorDemErsetzen = {});

// True when two paths name the same file: one existing file (also through
// links, a hard link or another spelling such as "a/../b.dp"), or, for a file
// that does not exist yet, the same place once links are followed as the safe
// writer follows them. Names compare without case on Windows.
bool dieselbeDatei(const std::string& a, const std::string& b);

// Why an output to `ausgabe` is refused that would overwrite the project file
// `projekt`: "dieselbe Datei wie das Projekt " + `projekt`. Empty when
// `ausgabe` names another file or `projekt` is empty.
std::string projektUeberschreibenGrund(const std::string& ausgabe, const std::string& projekt);

// The name pattern of the temporary files of a target named `name` in a folder
// whose names may be `nameMax` bytes long: this text, then eight hex digits,
// then ".tmp". Never longer than `nameMax` in all.
std::string temporaerPraefix(const std::string& name, std::size_t nameMax);

} // namespace vornak
