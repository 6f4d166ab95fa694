#include "files/dateizugriff.hpp"

#include "dateihilfe.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"
#include "files/stellorgandatei.hpp"
#include "files/warmo.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <set>

#ifndef _WIN32
#include <csignal>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vornak {
namespace {

namespace fs = std::filesystem;
using test::TempOrdner;

// The names in a folder, sorted.
std::set<std::string> namen(const fs::path& ordner) {
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(ordner)) s.insert(pfadAlsUtf8(e.path().filename()));
    return s;
}

TEST(PfadAusUtf8, UmlautFolderSavesReadsAndJoins) {
    TempOrdner o;
    const std::string ordner = pfadVerbinden(o.str(), "Prüfung Größe");
    fs::create_directory(pfadAusUtf8(ordner));
    const std::string pfad = pfadVerbinden(ordner, "Haus Müller.dp");
    std::string fehler, bytes;
    ASSERT_TRUE(dateiSicherSchreiben(pfad, "inhalt", fehler)) << fehler;
    ASSERT_TRUE(dateiLesen(pfad, bytes, fehler)) << fehler;
    EXPECT_EQ(bytes, "inhalt");
    EXPECT_EQ(namen(pfadAusUtf8(ordner)), std::set<std::string>{"Haus Müller.dp"});
    EXPECT_EQ(pfadVerbinden(ordner + "/", "x"), ordner + "/x");
    EXPECT_EQ(pfadVerbinden("", "x"), "x");
}

TEST(DateiLesen, SizeLimitIsInclusiveAndTheMessageNamesTheSize) {
    TempOrdner o;
    test::schreiben(o.datei("a.txt"), "12345");
    std::string bytes = "unverändert", fehler;
    EXPECT_TRUE(dateiLesen(o.datei("a.txt"), bytes, fehler, 5)) << fehler;
    EXPECT_EQ(bytes, "12345");
    bytes = "unverändert";
    EXPECT_FALSE(dateiLesen(o.datei("a.txt"), bytes, fehler, 4));
    EXPECT_EQ(fehler, "Datei zu groß: 5 Bytes (höchstens 4)");
    EXPECT_EQ(bytes, "unverändert");
    EXPECT_TRUE(dateiLesen(o.datei("a.txt"), bytes, fehler, 0) == false);
    test::schreiben(o.datei("leer.txt"), "");
    EXPECT_TRUE(dateiLesen(o.datei("leer.txt"), bytes, fehler, 0)) << fehler;
    EXPECT_EQ(bytes, "");
}

// Every reader of the core on a file that must not be read: a sparse file far
// over the limit, a fifo without a writer, an endless device. Each is refused
// at once with the reader's message naming the path.
#ifndef _WIN32
struct Leser {
    const char* name;
    const char* datei;  // the name the reader is given inside the test folder
    const char* anfang; // how its message starts
    std::function<DateiMeldung(Projekt&, const std::string& ordner, const std::string& pfad)> lesen;
};

TEST(DateiLesen, EveryReaderRefusesHugeFilesFifosAndDevicesAtOnce) {
    const Leser leser[] = {
        {"project", "a.dp", "Fehler beim Öffnen von ",
         [](Projekt& p, const std::string&, const std::string& pfad) {
             return ProjektLesen(p, pfad);
         }},
        {"valve", "V1.txt", "Fehler beim Öffnen von ",
         [](Projekt& p, const std::string&, const std::string& pfad) {
             return StellorganLesen(p, pfad);
         }},
        {"floor heating", "a.df", "Fehler beim Öffnen von ",
         [](Projekt& p, const std::string&, const std::string& pfad) {
             return WarmoLesen(p, pfad);
         }},
        {"start-up", "Userp.txt", "Fehler beim Oeffnen von ",
         [](Projekt& p, const std::string& ordner, const std::string&) {
             return StartdateienLesen(p, ordner);
         }},
    };
    struct Art {
        const char* name;
        std::function<void(const std::string& pfad)> anlegen;
        const char* beschreibung;
    };
    const Art arten[] = {
        {"sparse 2 GiB",
         [](const std::string& pfad) {
             test::schreiben(pfad, "");
             ASSERT_EQ(::truncate(pfad.c_str(), off_t{1} << 31), 0);
         },
         "Datei zu groß: 2147483648 Bytes (höchstens 67108864)"},
        {"fifo", [](const std::string& pfad) { ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0); },
         "keine gewöhnliche Datei"},
        {"endless device", [](const std::string& pfad) { fs::create_symlink("/dev/zero", pfad); },
         "keine gewöhnliche Datei"},
    };
    for (const Leser& l : leser) {
        for (const Art& a : arten) {
            TempOrdner o;
            const std::string pfad = o.datei(l.datei);
            a.anlegen(pfad);
            Projekt p;
            const DateiMeldung m = l.lesen(p, o.str(), pfad);
            EXPECT_FALSE(m.ok) << l.name << ", " << a.name;
            EXPECT_EQ(m.text, l.anfang + pfad + ": " + a.beschreibung) << l.name << ", " << a.name;
        }
    }
}
#endif

// The limit against the biggest project the layout allows: every strand with
// all 51 rows, every text as long as its box takes (longer for the free texts)
// and every number field of the value lines in its longest written form.
TEST(DateiLesen, LimitIsFarAboveTheBiggestProjectTheLayoutAllows) {
    Projekt p;
    const std::string lang(90, 'x');
    for (auto& o : p.Obj.Obj) o = lang;
    for (int v = 1; v <= kMaxV; ++v) {
        Stellorgan& s = p.Sto[static_cast<std::size_t>(v)];
        s.Vfab = lang;
        for (auto& t : s.VeTxt) t = lang;
    }
    for (int s = 1; s <= kMaxS; ++s) {
        p.St(s).Rbez = lang;
        p.St(s).NTs = kMaxN;
        for (int n = 0; n <= kMaxN; ++n) {
            Teilstrecke& t = p.T(n, s);
            t.Tsbez = std::string(18, 'x');
            t.Tsbem = lang;
            t.Pte = "xxxx";
            t.Flow = "Turbulent";
            t.VE = lang;
            for (auto& z : t.Zetxt) z = std::string(37, 'x');
        }
    }
    // every zero of a line with several fields becomes the longest number (the
    // counts, which are not zero, keep the layout)
    const std::vector<std::string> zeilen = test::zeilen(ProjektBytes(p));
    std::vector<std::string> gross;
    for (const std::string& z : zeilen) {
        if (z.find(',') == std::string::npos) {
            gross.push_back(z);
            continue;
        }
        std::string neu;
        std::size_t a = 0;
        for (;;) {
            const std::size_t k = z.find(',', a);
            const std::string feld = z.substr(a, k == std::string::npos ? k : k - a);
            if (!neu.empty()) neu += ',';
            neu += feld == "0" ? "-1.175494E-38" : feld;
            if (k == std::string::npos) break;
            a = k + 1;
        }
        gross.push_back(neu);
    }
    const std::string datei = test::verbinden(gross);
    Projekt q;
    const DateiMeldung m = ProjektLesenAusBytes(q, "gross.dp", datei);
    ASSERT_TRUE(m.ok) << m.text;
    EXPECT_EQ(q.T(kMaxN, kMaxS).Tsbez, std::string(18, 'x'));
    EXPECT_LT(datei.size() * 4, kDateiGroesseMax) << datei.size();
}

TEST(DateiSicherSchreiben, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
    TempOrdner o;
    const std::string pfad = o.datei("a.dp");
    test::schreiben(pfad, "alt");
    std::string fehler, gesehen;
    const bool ok = dateiSicherSchreiben(pfad, "neu", fehler, [&](const std::string& tmp) {
        gesehen = test::lesen(tmp);
        return false;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(gesehen, "neu"); // the whole content was on disk before the rename
    EXPECT_EQ(test::lesen(pfad), "alt");
    EXPECT_EQ(namen(o.str()), std::set<std::string>{"a.dp"});
}

#ifndef _WIN32

bool istUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// Runs `f` in a child process and gives its exit status (-1 when it did not
// exit normally). `alsNobody`: the child drops root first, so that folder
// rights apply to it.
int imKind(const std::function<int()>& f, bool alsNobody = false) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (alsNobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        ::_exit(f());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A save killed after its temporary file was complete and before the rename,
// three times over: the target stays the old file, each save removes what the
// one before left (so a file never has more than one leftover), and a
// complete save leaves none. Leftovers of another file stay.
TEST(DateiSicherSchreiben, LeftoversOfKilledSavesGoWithTheNextSave) {
    TempOrdner o;
    const std::string a = o.datei("a.dp"), b = o.datei("b.dp");
    test::schreiben(a, "alt");
    test::schreiben(b, "b");
    const auto absturz = [](const std::string& pfad) {
        return imKind([&] {
            std::string fehler;
            dateiSicherSchreiben(pfad, "halb", fehler, [](const std::string&) -> bool {
                ::_exit(9); // the kill
            });
            return 0;
        });
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(absturz(a), 9);
        EXPECT_EQ(namen(o.str()).size(), 3u);
    }
    ASSERT_EQ(absturz(b), 9);
    EXPECT_EQ(namen(o.str()).size(), 4u);
    EXPECT_EQ(test::lesen(a), "alt");

    std::string fehler;
    ASSERT_TRUE(dateiSicherSchreiben(a, "neu", fehler)) << fehler;
    EXPECT_EQ(test::lesen(a), "neu");
    const std::set<std::string> rest = namen(o.str());
    ASSERT_EQ(rest.size(), 3u); // a.dp, b.dp and b's leftover
    EXPECT_EQ(rest.count("a.dp") + rest.count("b.dp"), 2u);
    ASSERT_TRUE(dateiSicherSchreiben(b, "b2", fehler)) << fehler;
    EXPECT_EQ(namen(o.str()), (std::set<std::string>{"a.dp", "b.dp"}));
}

// Two saves of the same file at once: the second runs while the first holds
// its complete temporary file. It must leave that file alone, and the first
// save then completes.
TEST(DateiSicherSchreiben, ARunningSaveKeepsItsTemporaryFile) {
    TempOrdner o;
    const std::string pfad = o.datei("a.dp");
    test::schreiben(pfad, "alt");
    std::string fehler, fehler2;
    bool zweiterOk = false, tmpDa = false;
    ASSERT_TRUE(dateiSicherSchreiben(pfad, "erster", fehler, [&](const std::string& tmp) {
        zweiterOk = dateiSicherSchreiben(pfad, "zweiter", fehler2);
        tmpDa = fs::exists(pfadAusUtf8(tmp));
        return true;
    })) << fehler;
    EXPECT_TRUE(zweiterOk) << fehler2;
    EXPECT_TRUE(tmpDa);
    EXPECT_EQ(test::lesen(pfad), "erster");
    EXPECT_EQ(namen(o.str()), std::set<std::string>{"a.dp"});
}

// The temporary file is never readable by more users than the target, from
// its first byte on; a new file gets the usual rights.
TEST(DateiSicherSchreiben, TemporaryFileHasNoMoreRightsThanTheTarget) {
    TempOrdner o;
    const std::string pfad = o.datei("a.dp");
    test::schreiben(pfad, "alt");
    ASSERT_EQ(::chmod(pfad.c_str(), 0600), 0);
    std::string fehler;
    mode_t tmpRechte = 0;
    ASSERT_TRUE(dateiSicherSchreiben(pfad, "neu", fehler, [&](const std::string& tmp) {
        struct stat st {};
        if (::stat(tmp.c_str(), &st) == 0) tmpRechte = st.st_mode & 07777;
        return true;
    })) << fehler;
    EXPECT_EQ(tmpRechte, 0600u);
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    const mode_t maske = ::umask(022);
    ASSERT_TRUE(dateiSicherSchreiben(o.datei("neu.dp"), "x", fehler)) << fehler;
    ::umask(maske);
    ASSERT_EQ(::stat(o.datei("neu.dp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// Names up to the system's limit save, whatever the temporary name adds; two
// long names that differ only at their end get temporary files of their own.
TEST(DateiSicherSchreiben, NamesUpToTheLimitSave) {
    TempOrdner o;
    std::string umlaute;
    for (int i = 0; i < 125; ++i) umlaute += "ä";
    const std::string namenListe[] = {
        std::string(252, 'a') + ".dp",  // 255 bytes
        umlaute + "x.dp",               // 254 bytes, cut inside the umlauts
        std::string(251, 'a') + "b.dp", // shares the first 251 bytes with the first
        "k.dp",
    };
    for (const std::string& name : namenListe) {
        const std::string pfad = o.datei(name);
        std::string fehler, tmpName;
        test::schreiben(pfad, "alt");
        ASSERT_TRUE(dateiSicherSchreiben(pfad, name, fehler,
                                         [&](const std::string& tmp) {
                                             tmpName = pfadAlsUtf8(pfadAusUtf8(tmp).filename());
                                             return true;
                                         }))
            << name.size() << ": " << fehler;
        EXPECT_EQ(test::lesen(pfad), name);
        EXPECT_LE(tmpName.size(), 255u);
        EXPECT_TRUE(istUtf8(tmpName)) << tmpName;
        EXPECT_EQ(tmpName.rfind(temporaerPraefix(name, 255), 0), 0u);
    }
    EXPECT_NE(temporaerPraefix(namenListe[0], 255), temporaerPraefix(namenListe[2], 255));
    EXPECT_EQ(namen(o.str()).size(), 4u);
}

// Links: the file a link names is saved, the link stays; a dangling link
// creates the file it names; a loop is an error and changes nothing.
TEST(DateiSicherSchreiben, LinksAreSavedThroughAndLoopsRefused) {
    TempOrdner o;
    fs::create_directory(o.datei("echt"));
    test::schreiben(o.datei("echt/a.dp"), "alt");
    fs::create_symlink("echt/a.dp", o.datei("relativ.dp"));
    fs::create_symlink(o.datei("relativ.dp"), o.datei("kette.dp"));
    fs::create_symlink("echt/fehlt.dp", o.datei("haengend.dp"));
    fs::create_symlink("schleife2.dp", o.datei("schleife1.dp"));
    fs::create_symlink("schleife1.dp", o.datei("schleife2.dp"));
    std::string fehler;

    ASSERT_TRUE(dateiSicherSchreiben(o.datei("kette.dp"), "neu", fehler)) << fehler;
    EXPECT_EQ(test::lesen(o.datei("echt/a.dp")), "neu");
    EXPECT_TRUE(fs::is_symlink(o.datei("kette.dp")));
    EXPECT_TRUE(fs::is_symlink(o.datei("relativ.dp")));

    ASSERT_TRUE(dateiSicherSchreiben(o.datei("haengend.dp"), "neu", fehler)) << fehler;
    EXPECT_TRUE(fs::is_symlink(o.datei("haengend.dp")));
    EXPECT_EQ(test::lesen(o.datei("echt/fehlt.dp")), "neu");

    Projekt p;
    const DateiMeldung m = ProjektSpeichern(p, o.datei("schleife1.dp"), "01.01.2027", "12:00");
    EXPECT_FALSE(m.ok);
    EXPECT_EQ(m.text, "Fehler beim Speichern von " + o.datei("schleife1.dp") + ": " +
                          fehlerBeschreibung(ELOOP));
    EXPECT_TRUE(p.SpeicherPfad.empty());
    EXPECT_TRUE(fs::is_symlink(o.datei("schleife1.dp")));
    EXPECT_EQ(namen(o.str()),
              (std::set<std::string>{"echt", "relativ.dp", "kette.dp", "haengend.dp",
                                     "schleife1.dp", "schleife2.dp"}));
}

// Saved as root, a file of another user keeps its owner and group.
TEST(DateiSicherSchreiben, ReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "changing the owner needs root";
    TempOrdner o;
    const std::string pfad = o.datei("a.dp");
    test::schreiben(pfad, "alt");
    ASSERT_EQ(::chown(pfad.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(pfad.c_str(), 0640), 0);
    std::string fehler;
    ASSERT_TRUE(dateiSicherSchreiben(pfad, "neu", fehler)) << fehler;
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(test::lesen(pfad), "neu");
}

// A writable file in a folder that forbids the new file or the rename is
// overwritten in place: same file, same owner, new content. When that write
// fails half way (a file size limit here), the old content is put back.
TEST(DateiSicherSchreiben, WritableFileInALockedFolderIsOverwrittenInPlace) {
    const bool root = ::geteuid() == 0;
    struct Fall {
        const char* name;
        mode_t ordnerRechte;
        bool nurAlsRoot; // needs a file of another user
        rlim_t grenze;   // file size limit of the saving process, 0: none
        bool ok;
    };
    const Fall faelle[] = {
        {"0555 folder", 0555, false, 0, true},
        {"sticky folder, another user's file", 01777, true, 0, true},
        {"0555 folder, write fails half way", 0555, false, 100, false},
    };
    const std::string alt(60, 'a'), neu(300, 'n');
    for (const Fall& f : faelle) {
        if (f.nurAlsRoot && !root) continue;
        TempOrdner o;
        const std::string ordner = o.datei("gesperrt");
        const std::string pfad = ordner + "/a.dp";
        fs::create_directory(ordner);
        test::schreiben(pfad, alt);
        ASSERT_EQ(::chmod(pfad.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(ordner.c_str(), f.ordnerRechte), 0);
        struct stat vorher {};
        ASSERT_EQ(::stat(pfad.c_str(), &vorher), 0);
        const int status = imKind(
            [&] {
                if (f.grenze != 0) {
                    std::signal(SIGXFSZ, SIG_IGN);
                    const struct rlimit r { f.grenze, f.grenze };
                    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return 3;
                }
                std::string fehler;
                return dateiSicherSchreiben(pfad, neu, fehler) ? 0 : 1;
            },
            root);
        EXPECT_EQ(status, f.ok ? 0 : 1) << f.name;
        struct stat nachher {};
        ASSERT_EQ(::stat(pfad.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino) << f.name;
        EXPECT_EQ(nachher.st_uid, vorher.st_uid) << f.name;
        EXPECT_EQ(test::lesen(pfad), f.ok ? neu : alt) << f.name;
        EXPECT_EQ(namen(ordner), std::set<std::string>{"a.dp"}) << f.name;
        ::chmod(ordner.c_str(), 0755);
    }
}

// A folder the user may not write, and no file in it: nothing to fall back on.
TEST(DateiSicherSchreiben, NewFileInALockedFolderFails) {
    TempOrdner o;
    const std::string ordner = o.datei("gesperrt");
    fs::create_directory(ordner);
    ASSERT_EQ(::chmod(ordner.c_str(), 0555), 0);
    const int status = imKind(
        [&] {
            std::string fehler;
            if (dateiSicherSchreiben(ordner + "/neu.dp", "x", fehler)) return 0;
            return fehler == fehlerBeschreibung(EACCES) ? 1 : 2;
        },
        ::geteuid() == 0);
    EXPECT_EQ(status, 1);
    ::chmod(ordner.c_str(), 0755);
}

#endif // _WIN32

#ifndef _WIN32
// Which paths name the project's own file: the outputs check them before they
// write anything.
TEST(DieselbeDatei, LinksHardLinksAndSpellingsNameTheSameFile) {
    TempOrdner o;
    const std::string a = o.datei("a.dp");
    test::schreiben(a, "a");
    test::schreiben(o.datei("b.dp"), "b");
    fs::create_directory(o.datei("sub"));
    fs::create_symlink(a, o.datei("link.pdf"));
    fs::create_symlink("link.pdf", o.datei("kette.png"));
    fs::create_hard_link(a, o.datei("hart.txt"));
    fs::create_symlink(o.datei("neu.csv"), o.datei("offen.csv")); // to a file not yet there
    struct Fall {
        std::string x, y;
        bool gleich;
    };
    const Fall faelle[] = {
        {a, a, true},
        {a, o.datei("link.pdf"), true},
        {o.datei("kette.png"), a, true},
        {o.datei("hart.txt"), a, true},
        {o.datei("sub/../a.dp"), a, true},
        {o.str() + "//./a.dp", a, true},
        {o.datei("offen.csv"), o.datei("neu.csv"), true},
        {o.datei("sub/../neu.csv"), o.datei("neu.csv"), true},
        {a, o.datei("b.dp"), false},
        {a, o.datei("A.dp"), false}, // another file on this system
        {o.datei("neu.csv"), o.datei("neu.txt"), false},
        {o.datei("offen.csv"), a, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(dieselbeDatei(f.x, f.y), f.gleich) << f.x << " / " << f.y;
        EXPECT_EQ(dieselbeDatei(f.y, f.x), f.gleich) << f.y << " / " << f.x;
    }
    EXPECT_EQ(projektUeberschreibenGrund(o.datei("link.pdf"), a),
              "dieselbe Datei wie das Projekt " + a);
    EXPECT_EQ(projektUeberschreibenGrund(o.datei("b.dp"), a), "");
    EXPECT_EQ(projektUeberschreibenGrund(a, ""), "");
}
#endif

} // namespace
} // namespace vornak
