#include "files/dateizugriff.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <wchar.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vornak {

namespace fs = std::filesystem;

fs::path pfadAusUtf8(const std::string& pfad) {
    return fs::u8path(pfad);
}

std::string pfadAlsUtf8(const fs::path& pfad) {
    return pfad.u8string();
}

std::string pfadVerbinden(const std::string& ordner, const std::string& name) {
    if (ordner.empty()) return name;
    const char letztes = ordner.back();
    if (letztes == '/' || letztes == '\\') return ordner + name;
#ifdef _WIN32
    return ordner + "\\" + name;
#else
    return ordner + "/" + name;
#endif
}

std::size_t dateinamenAnfang(std::string_view pfad) {
    const auto p = pfad.find_last_of("\\/:");
    return p == std::string_view::npos ? 0 : p + 1;
}

std::string fehlerBeschreibung(int e) {
    switch (e) {
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case EROFS:
        return "Schreibgeschütztes Dateisystem";
    case ENOSPC:
        return "Kein Platz mehr auf dem Datenträger";
#ifdef EDQUOT
    case EDQUOT:
        return "Speicherkontingent überschritten";
#endif
    case EISDIR:
        return "Ist ein Ordner, keine Datei";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case ENAMETOOLONG:
        return "Dateiname zu lang";
    case EMFILE:
    case ENFILE:
        return "Zu viele geöffnete Dateien";
    case EIO:
        return "Ein-/Ausgabefehler";
    case ELOOP:
        return "Zu viele Ebenen symbolischer Verknüpfungen";
    default:
        return std::strerror(e);
    }
}

namespace {

std::string beschreibung(int e) {
    return fehlerBeschreibung(e != 0 ? e : EIO);
}

const char* const kKeineDatei = "keine gewöhnliche Datei";

std::string zuGross(std::uintmax_t groesse, std::uintmax_t grenze) {
    return "Datei zu groß: " + std::to_string(groesse) + " Bytes (höchstens " +
           std::to_string(grenze) + ")";
}

// Follows a chain of links to the path it finally names (which need not exist).
// A relative link target counts from the link's folder.
bool linkAufloesen(fs::path p, fs::path& aus, int& e) {
    for (int i = 0; i < 40; ++i) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec || !fs::is_symlink(st)) {
            aus = p;
            return true;
        }
        const fs::path z = fs::read_symlink(p, ec);
        if (ec) {
            e = ec.value();
            return false;
        }
        p = z.is_absolute() ? z : p.parent_path() / z;
    }
    e = ELOOP;
    return false;
}

std::string hex(std::uint64_t v, int stellen) {
    static const char ziffern[] = "0123456789abcdef";
    std::string s(static_cast<std::size_t>(stellen), '0');
    for (int i = stellen - 1; i >= 0; --i) {
        s[static_cast<std::size_t>(i)] = ziffern[v & 0xF];
        v >>= 4;
    }
    return s;
}

bool istHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

constexpr std::size_t kZufallStellen = 8;
constexpr std::string_view kEndung = ".tmp";

// A name of the temporary files of this target (see temporaerPraefix).
bool istTemporaerName(const std::string& name, const std::string& praefix) {
    if (name.size() != praefix.size() + kZufallStellen + kEndung.size()) return false;
    if (name.compare(0, praefix.size(), praefix) != 0) return false;
    const std::string_view rest = std::string_view(name).substr(praefix.size());
    return istHex(rest.substr(0, kZufallStellen)) && rest.substr(kZufallStellen) == kEndung;
}

} // namespace

namespace {

// The place a path names for the writer: absolute, links followed, "." and
// ".." and the links of its folders resolved as far as they exist.
fs::path ort(const std::string& pfad) {
    std::error_code ec;
    fs::path p = fs::absolute(pfadAusUtf8(pfad), ec);
    if (ec) p = pfadAusUtf8(pfad);
    fs::path ziel;
    int e = 0;
    if (linkAufloesen(p, ziel, e)) p = ziel;
    const fs::path k = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : k;
}

} // namespace

bool dieselbeDatei(const std::string& a, const std::string& b) {
    std::error_code ec;
    const fs::path pa = pfadAusUtf8(a), pb = pfadAusUtf8(b);
    if (fs::exists(pa, ec) && fs::exists(pb, ec) && fs::equivalent(pa, pb, ec)) return true;
    const fs::path oa = ort(a), ob = ort(b);
#ifdef _WIN32
    return _wcsicmp(oa.c_str(), ob.c_str()) == 0;
#else
    return oa == ob;
#endif
}

std::string projektUeberschreibenGrund(const std::string& ausgabe, const std::string& projekt) {
    if (projekt.empty() || !dieselbeDatei(ausgabe, projekt)) return {};
    return "dieselbe Datei wie das Projekt " + projekt;
}

std::string temporaerPraefix(const std::string& name, std::size_t nameMax) {
    // FNV-1a of the whole name tells the files of two long names apart that
    // share the part kept in front.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    const std::string kennung = "~" + hex(h, 16);
    const std::size_t fest = 1 + kennung.size() + kZufallStellen + kEndung.size();
    std::size_t platz = nameMax > fest ? nameMax - fest : 0;
    if (platz >= name.size()) {
        platz = name.size();
    } else {
        // never cut a UTF-8 character in two
        while (platz > 0 && (static_cast<unsigned char>(name[platz]) & 0xC0) == 0x80) --platz;
    }
    return "." + name.substr(0, platz) + kennung;
}

#ifndef _WIN32

namespace {

// A file descriptor closed when it goes out of scope.
class Handle {
  public:
    explicit Handle(int fd = -1) : fd_(fd) {}
    ~Handle() { schliessen(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int fd() const { return fd_; }
    // Hands the descriptor over to the caller, who closes it.
    int loslassen() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void schliessen() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

bool allesSchreiben(int fd, const char* daten, std::size_t n, off_t ab, int& e) {
    std::size_t fertig = 0;
    while (fertig < n) {
        const ssize_t k = ::pwrite(fd, daten + fertig, n - fertig, ab + static_cast<off_t>(fertig));
        if (k < 0) {
            if (errno == EINTR) continue;
            e = errno;
            return false;
        }
        if (k == 0) {
            e = EIO;
            return false;
        }
        fertig += static_cast<std::size_t>(k);
    }
    return true;
}

// Reads an open regular file of `groesse` bytes (as fstat saw it) in one
// sized read; a file that grew meanwhile is read on up to `grenze`.
bool allesLesen(int fd, std::uintmax_t groesse, std::uintmax_t grenze, std::string& aus,
                std::string& fehler) {
    std::string inhalt(static_cast<std::size_t>(groesse), '\0');
    std::size_t fertig = 0;
    for (;;) {
        if (fertig == inhalt.size()) {
            if (inhalt.size() > grenze) {
                fehler = zuGross(inhalt.size(), grenze);
                return false;
            }
            inhalt.resize(inhalt.size() + 4096); // did it grow?
        }
        const ssize_t k = ::read(fd, &inhalt[fertig], inhalt.size() - fertig);
        if (k < 0) {
            if (errno == EINTR) continue;
            fehler = beschreibung(errno);
            return false;
        }
        if (k == 0) break;
        fertig += static_cast<std::size_t>(k);
    }
    if (fertig > grenze) {
        fehler = zuGross(fertig, grenze);
        return false;
    }
    inhalt.resize(fertig);
    aus = std::move(inhalt);
    return true;
}

// Opens without ever waiting (a fifo without a writer opens at once) and
// accepts a regular file of at most `grenze` bytes only.
int regulaerOeffnen(const fs::path& p, int art, std::uintmax_t grenze, struct stat& st,
                    std::string& fehler) {
    const int fd = ::open(p.c_str(), art | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fehler = beschreibung(errno);
        return -1;
    }
    Handle h(fd);
    if (::fstat(fd, &st) != 0) {
        fehler = beschreibung(errno);
        return -1;
    }
    if (S_ISDIR(st.st_mode)) {
        fehler = beschreibung(EISDIR);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        fehler = kKeineDatei;
        return -1;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > grenze) {
        fehler = zuGross(static_cast<std::uintmax_t>(st.st_size), grenze);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return h.loslassen();
}

} // namespace

bool dateiLesen(const std::string& pfad, std::string& bytes, std::string& fehler,
                std::uintmax_t grenze) {
    struct stat st {};
    Handle h(regulaerOeffnen(pfadAusUtf8(pfad), O_RDONLY, grenze, st, fehler));
    if (h.fd() < 0) return false;
    return allesLesen(h.fd(), static_cast<std::uintmax_t>(st.st_size), grenze, bytes, fehler);
}

namespace {

// Removes the temporary files of earlier saves of this target whose save no
// longer runs. Every save holds an exclusive lock on its temporary file from
// just after creating it until after the rename, and the system drops the lock
// of a process that dies; a file whose lock can be taken is therefore a
// leftover. It is removed only while this lock is held and the name still
// names the file that was locked.
void resteEntfernen(const fs::path& ordner, const std::string& praefix) {
    std::error_code ec;
    fs::directory_iterator it(ordner, ec);
    if (ec) return;
    for (const fs::directory_entry& eintrag : it) {
        const fs::path rest = eintrag.path();
        if (!istTemporaerName(pfadAlsUtf8(rest.filename()), praefix)) continue;
        // opened for writing: on a network folder the lock becomes a write
        // lock, which needs that
        Handle h(::open(rest.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (h.fd() < 0) continue;
        if (::flock(h.fd(), LOCK_EX | LOCK_NB) != 0) continue; // a save still runs
        struct stat offen {};
        struct stat benannt {};
        if (::fstat(h.fd(), &offen) == 0 && S_ISREG(offen.st_mode) &&
            ::lstat(rest.c_str(), &benannt) == 0 && offen.st_dev == benannt.st_dev &&
            offen.st_ino == benannt.st_ino)
            ::unlink(rest.c_str());
    }
}

// Creates a new temporary file exclusively and locks it. A leftover removal of
// another instance may take the name between the creation and the lock; the
// name is then tried again.
int temporaerAnlegen(const fs::path& ordner, const std::string& praefix, mode_t rechte,
                     fs::path& tmp, int& e) {
    std::random_device rd;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const std::uint64_t zufall = (std::uint64_t{rd()} << 32) ^ rd();
        tmp = ordner / pfadAusUtf8(praefix + hex(zufall, kZufallStellen) + std::string(kEndung));
        Handle h(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechte));
        if (h.fd() < 0) {
            if (errno == EEXIST) continue;
            e = errno;
            return -1;
        }
        while (::flock(h.fd(), LOCK_EX) != 0)
            if (errno != EINTR) break;
        struct stat offen {};
        struct stat benannt {};
        if (::fstat(h.fd(), &offen) != 0 || ::lstat(tmp.c_str(), &benannt) != 0 ||
            offen.st_dev != benannt.st_dev || offen.st_ino != benannt.st_ino)
            continue;
        return h.loslassen();
    }
    e = EEXIST;
    return -1;
}

// Overwrites the regular file `ziel` in place. Its old content is read into
// memory first and written back when writing the new one fails.
bool anOrtSchreiben(const fs::path& ziel, const std::string& bytes, std::string& fehler) {
    struct stat st {};
    Handle h(regulaerOeffnen(ziel, O_RDWR, kDateiGroesseMax, st, fehler));
    if (h.fd() < 0) return false;
    while (::flock(h.fd(), LOCK_EX) != 0) // another instance writing in place
        if (errno != EINTR) break;
    std::string alt;
    if (!allesLesen(h.fd(), static_cast<std::uintmax_t>(st.st_size), kDateiGroesseMax, alt, fehler))
        return false;
    int e = 0;
    bool gut = allesSchreiben(h.fd(), bytes.data(), bytes.size(), 0, e);
    if (gut && ::ftruncate(h.fd(), static_cast<off_t>(bytes.size())) != 0) {
        gut = false;
        e = errno;
    }
    if (gut && ::fsync(h.fd()) != 0) {
        gut = false;
        e = errno;
    }
    if (gut) return true;
    int e2 = 0;
    const bool zurueck = allesSchreiben(h.fd(), alt.data(), alt.size(), 0, e2) &&
                         ::ftruncate(h.fd(), static_cast<off_t>(alt.size())) == 0 &&
                         ::fsync(h.fd()) == 0;
    fehler = beschreibung(e);
    if (!zurueck) fehler += " (der alte Inhalt konnte nicht zurückgeschrieben werden)";
    return false;
}

} // namespace

bool dateiSicherSchreiben(const std::string& pfad, const std::string& bytes, std::string& fehler,
                          const VorDemErsetzen& vorDemErsetzen) {
    fs::path ziel;
    int e = 0;
    if (!linkAufloesen(pfadAusUtf8(pfad), ziel, e)) {
        fehler = beschreibung(e);
        return false;
    }
    struct stat alt {};
    const bool hatAlt = ::lstat(ziel.c_str(), &alt) == 0;
    if (!hatAlt && errno != ENOENT) {
        fehler = beschreibung(errno);
        return false;
    }
    if (hatAlt) {
        // Only a regular file may be replaced: a folder, a fifo or a device stays.
        if (!S_ISREG(alt.st_mode)) {
            fehler = S_ISDIR(alt.st_mode) ? beschreibung(EISDIR) : std::string(kKeineDatei);
            return false;
        }
        // A file the user may not write stays, as it would when written in place.
        if (::access(ziel.c_str(), W_OK) != 0) {
            fehler = beschreibung(errno);
            return false;
        }
    }
    fs::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    const long nameMax = ::pathconf(ordner.c_str(), _PC_NAME_MAX);
    const std::string praefix =
        temporaerPraefix(pfadAlsUtf8(ziel.filename()),
                         nameMax > 0 && nameMax <= 255 ? static_cast<std::size_t>(nameMax) : 255);
    resteEntfernen(ordner, praefix);

    // From its first byte the temporary file grants no more than the target.
    const mode_t rechte = hatAlt ? (alt.st_mode & 0777) : 0666;
    fs::path tmp;
    Handle h(temporaerAnlegen(ordner, praefix, rechte, tmp, e));
    if (h.fd() < 0) {
        if (hatAlt && (e == EACCES || e == EPERM)) return anOrtSchreiben(ziel, bytes, fehler);
        fehler = beschreibung(e);
        return false;
    }
    auto aufgeben = [&](int fehlerNr) {
        ::unlink(tmp.c_str());
        fehler = beschreibung(fehlerNr);
        return false;
    };
    if (hatAlt) {
        // The replaced file's owner and group where the system allows it (the
        // owner only for root; a group the user belongs to), then its rights.
        struct stat neu {};
        if (::fstat(h.fd(), &neu) == 0 && (neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid)) {
            if (::fchown(h.fd(), alt.st_uid, alt.st_gid) != 0 &&
                ::fchown(h.fd(), static_cast<uid_t>(-1), alt.st_gid) != 0) {
                // the new file stays the user's own
            }
        }
        if (::fchmod(h.fd(), alt.st_mode & 07777) != 0) return aufgeben(errno);
    }
    if (!allesSchreiben(h.fd(), bytes.data(), bytes.size(), 0, e)) return aufgeben(e);
    if (::fsync(h.fd()) != 0) return aufgeben(errno);
    if (vorDemErsetzen && !vorDemErsetzen(pfadAlsUtf8(tmp))) return aufgeben(EIO);
    if (::rename(tmp.c_str(), ziel.c_str()) != 0) {
        e = errno;
        ::unlink(tmp.c_str());
        if (hatAlt && (e == EACCES || e == EPERM)) return anOrtSchreiben(ziel, bytes, fehler);
        fehler = beschreibung(e);
        return false;
    }
    // the rename itself on disk
    Handle o(::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (o.fd() >= 0) ::fsync(o.fd());
    return true; // closing h drops the lock
}

#else // _WIN32

namespace {

std::string wBeschreibung(const std::error_code& ec) {
    if (!ec) return beschreibung(EIO);
    // System errors that stand for a common file error get its German text.
    const std::error_condition c = ec.default_error_condition();
    if (c.category() == std::generic_category()) return beschreibung(c.value());
    return ec.message();
}

bool regulaerPruefen(const fs::path& p, std::uintmax_t grenze, std::uintmax_t& groesse,
                     std::string& fehler) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    if (ec) {
        fehler = wBeschreibung(ec);
        return false;
    }
    if (fs::is_directory(st)) {
        fehler = beschreibung(EISDIR);
        return false;
    }
    if (!fs::is_regular_file(st)) {
        fehler = kKeineDatei;
        return false;
    }
    groesse = fs::file_size(p, ec);
    if (ec) {
        fehler = wBeschreibung(ec);
        return false;
    }
    if (groesse > grenze) {
        fehler = zuGross(groesse, grenze);
        return false;
    }
    return true;
}

bool allesLesen(std::FILE* f, std::uintmax_t groesse, std::uintmax_t grenze, std::string& aus,
                std::string& fehler) {
    std::string inhalt(static_cast<std::size_t>(groesse) + 1, '\0');
    std::size_t fertig = 0;
    for (;;) {
        const std::size_t k = std::fread(&inhalt[fertig], 1, inhalt.size() - fertig, f);
        fertig += k;
        if (fertig < inhalt.size()) break;
        if (inhalt.size() > grenze) {
            fehler = zuGross(inhalt.size(), grenze);
            return false;
        }
        inhalt.resize(inhalt.size() + 4096);
    }
    if (std::ferror(f)) {
        fehler = beschreibung(errno);
        return false;
    }
    inhalt.resize(fertig);
    aus = std::move(inhalt);
    return true;
}

bool anOrtSchreiben(const fs::path& ziel, const std::string& bytes, std::string& fehler) {
    std::uintmax_t groesse = 0;
    if (!regulaerPruefen(ziel, kDateiGroesseMax, groesse, fehler)) return false;
    std::FILE* f = _wfopen(ziel.c_str(), L"r+b");
    if (!f) {
        fehler = beschreibung(errno);
        return false;
    }
    std::string alt;
    if (!allesLesen(f, groesse, kDateiGroesseMax, alt, fehler)) {
        std::fclose(f);
        return false;
    }
    auto schreiben = [&](const std::string& b) {
        return std::fseek(f, 0, SEEK_SET) == 0 &&
               std::fwrite(b.data(), 1, b.size(), f) == b.size() && std::fflush(f) == 0 &&
               _chsize_s(_fileno(f), static_cast<long long>(b.size())) == 0 &&
               _commit(_fileno(f)) == 0;
    };
    if (schreiben(bytes)) return std::fclose(f) == 0;
    const int e = errno;
    const bool zurueck = schreiben(alt);
    std::fclose(f);
    fehler = beschreibung(e);
    if (!zurueck) fehler += " (der alte Inhalt konnte nicht zurückgeschrieben werden)";
    return false;
}

// A temporary file that a running save holds open cannot be removed here; a
// complete one is renamed within moments of closing, so only leftovers older
// than a minute are taken.
void resteEntfernen(const fs::path& ordner, const std::string& praefix) {
    std::error_code ec;
    fs::directory_iterator it(ordner, ec);
    if (ec) return;
    const auto grenze = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    for (const fs::directory_entry& eintrag : it) {
        if (!istTemporaerName(pfadAlsUtf8(eintrag.path().filename()), praefix)) continue;
        std::error_code ec2;
        if (!eintrag.is_regular_file(ec2) || eintrag.last_write_time(ec2) > grenze) continue;
        fs::remove(eintrag.path(), ec2);
    }
}

} // namespace

bool dateiLesen(const std::string& pfad, std::string& bytes, std::string& fehler,
                std::uintmax_t grenze) {
    const fs::path p = pfadAusUtf8(pfad);
    std::uintmax_t groesse = 0;
    if (!regulaerPruefen(p, grenze, groesse, fehler)) return false;
    std::FILE* f = _wfopen(p.c_str(), L"rb");
    if (!f) {
        fehler = beschreibung(errno);
        return false;
    }
    const bool gut = allesLesen(f, groesse, grenze, bytes, fehler);
    std::fclose(f);
    return gut;
}

bool dateiSicherSchreiben(const std::string& pfad, const std::string& bytes, std::string& fehler,
                          const VorDemErsetzen& vorDemErsetzen) {
    fs::path ziel;
    int e = 0;
    if (!linkAufloesen(pfadAusUtf8(pfad), ziel, e)) {
        fehler = beschreibung(e);
        return false;
    }
    std::error_code ec;
    const fs::file_status st = fs::status(ziel, ec);
    const bool hatAlt = !ec && fs::exists(st);
    if (hatAlt && !fs::is_regular_file(st)) {
        fehler = fs::is_directory(st) ? beschreibung(EISDIR) : std::string(kKeineDatei);
        return false;
    }
    if (hatAlt && _waccess(ziel.c_str(), 2) != 0) {
        fehler = beschreibung(errno);
        return false;
    }
    fs::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    const std::string praefix = temporaerPraefix(pfadAlsUtf8(ziel.filename()), 255);
    resteEntfernen(ordner, praefix);

    std::random_device rd;
    fs::path tmp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        const std::uint64_t zufall = (std::uint64_t{rd()} << 32) ^ rd();
        tmp = ordner / pfadAusUtf8(praefix + hex(zufall, kZufallStellen) + std::string(kEndung));
        // not shared for writing or removal while it is written
        if (_wsopen_s(&fd, tmp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYWR,
                      _S_IREAD | _S_IWRITE) != 0) {
            fd = -1;
            e = errno;
            if (e != EEXIST) break;
        }
    }
    if (fd < 0) {
        if (hatAlt && (e == EACCES || e == EPERM)) return anOrtSchreiben(ziel, bytes, fehler);
        fehler = beschreibung(e);
        return false;
    }
    std::size_t fertig = 0;
    bool gut = true;
    while (gut && fertig < bytes.size()) {
        const std::size_t stueck = std::min<std::size_t>(bytes.size() - fertig, 1u << 30);
        const int k = _write(fd, bytes.data() + fertig, static_cast<unsigned>(stueck));
        if (k <= 0) {
            gut = false;
            e = errno;
        } else {
            fertig += static_cast<std::size_t>(k);
        }
    }
    if (gut && _commit(fd) != 0) {
        gut = false;
        e = errno;
    }
    if (_close(fd) != 0 && gut) {
        gut = false;
        e = errno;
    }
    if (gut && vorDemErsetzen && !vorDemErsetzen(pfadAlsUtf8(tmp))) {
        gut = false;
        e = EIO;
    }
    if (!gut) {
        fs::remove(tmp, ec);
        fehler = beschreibung(e);
        return false;
    }
    fs::rename(tmp, ziel, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(tmp, ec2);
        if (hatAlt && ec == std::errc::permission_denied)
            return anOrtSchreiben(ziel, bytes, fehler);
        fehler = ec.message();
        return false;
    }
    return true;
}

#endif

} // namespace vornak
