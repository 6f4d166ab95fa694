/*
 * The main window. It draws the summary of the project on a background picture, builds the menus,
 * reads the start-up files and opens a project named on the command line. It creates the other
 * windows on demand, keeps them in fenster_ and gives each one the shared undo history verlauf_,
 * so Ctrl+Z and Ctrl+Y in any of them step through one list of project states. File actions close
 * the windows, clear the data, read or write and then restart the history and refresh the summary.
 * If the start-up files fail, startOk_ stays false; the history, the summary refresh and the exit
 * questions then do nothing.
 */
#include "ui/frmselect.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "basis/anzeige.hpp"
#include "basis/schriften.hpp"
#include "calc/berechnung.hpp"
#include "calc/grenzen.hpp"
#include "files/csvexport.hpp"
#include "files/epanetdatei.hpp"
#include "files/projektdatei.hpp"
#include "files/startdateien.hpp"
#include "files/stellorgandatei.hpp"
#include "files/warmo.hpp"
#include "model/text.hpp"
#include "output/frmbmp.hpp"
#include "output/frmgrafik.hpp"
#include "output/frmhlp.hpp"
#include "output/frmprint.hpp"
#include "ui/frmauswertung.hpp"
#include "ui/frmbenutz.hpp"
#include "ui/frmgrundlagen.hpp"
#include "ui/frmkventil.hpp"
#include "ui/frmobjekt.hpp"
#include "ui/frmsimulation.hpp"
#include "ui/frmstraenge.hpp"
#include "ui/frmstrang.hpp"
#include "ui/frmteilstr.hpp"
#include "ui/hintergrund.hpp"

namespace vornak {

namespace {

// Size of the window's inner area in twips.
constexpr int kBreite = 11760;
constexpr int kHoehe = 8115;

// Shown in lblCopyright_ only after the start-up files were read.
const char* const kHinweis = "Berechnung von Druckverlusten in Rohr- und Kanalnetzen  -  "
                             "Ergebnisse ohne Gewähr, vor Verwendung prüfen";

// The font made smaller until the letters of one line fit the label's height
// (the slot rows are only 180 twips high).
QFont passendeSchrift(QFont f, int hoehe) {
    // Steps of 0.25 pt while the tight box of sample letters with accents and descenders is taller
    // than the row minus one pixel. It stops at 6 pt even if they still do not fit.
    while (f.pointSizeF() > 6 &&
           QFontMetrics(f).tightBoundingRect(QStringLiteral("ÄgjÜ|")).height() > hoehe - 1)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    return f;
}

// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) in any window of the program, also in a
// text box, where they undo the project's last change instead of the box's
// typing: the box's edit is the last change once its window has checked it.
class VerlaufTasten : public QObject {
  public:
    // The callback gets the widget and true for undo, and answers whether it took the key.
    VerlaufTasten(QObject* eltern, std::function<bool(QWidget*, bool)> taste)
        : QObject(eltern), taste_(std::move(taste)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only key presses aimed at widgets are looked at; everything else passes on untouched.
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Masked to Shift, Ctrl and Alt, so other modifier flags do not spoil the comparisons
        // below; Ctrl+Shift+Z then counts as redo.
        const Qt::KeyboardModifiers mod =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        const bool zurueck = k->key() == Qt::Key_Z && mod == Qt::ControlModifier;
        const bool vor =
            (k->key() == Qt::Key_Y && mod == Qt::ControlModifier) ||
            (k->key() == Qt::Key_Z && mod == (Qt::ControlModifier | Qt::ShiftModifier));
        if (!zurueck && !vor) return false;
        // True consumes the event, so a line edit's own undo never runs on it.
        return taste_(static_cast<QWidget*>(o), zurueck);
    }

  private:
    std::function<bool(QWidget*, bool)> taste_;
};

} // namespace

frmSelect::frmSelect(const QString& programmOrdner, Projekt& p, Dialoge& d,
                     const QString& befehlszeile, QWidget* eltern)
    : FensterBasis(p, d, eigeneLage_, QStringLiteral("1_Info.hlp"), 0, eltern),
      ordner_(QDir::toNativeSeparators(QDir::cleanPath(programmOrdner))) {
    setObjectName(QStringLiteral("frmSelect"));
    setFont(QApplication::font());
    // Edits reported by this window go into the same history as those of the other windows.
    verlaufTeilen(verlauf_);
    // Ctrl+Alt+F: the fluid table of the program stays when a project is read.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), this),
            &QShortcut::activated, this, [this] { p_.FluidBehalten = true; });
    connect(this, &FensterBasis::hilfe, this, &frmSelect::HilfeZeigen);
    connect(this, &frmSelect::teilstreckeOeffnen, this, [this] { TeilstreckeZeigen(); });
    // The labels and menus exist before the start-up files are read, so a failed start can still
    // show its message over a built window.
    aufbauen();

    // The start-up files of the program's folder; without them the program ends.
    // Userp.txt comes from the user's configuration folder instead where the
    // program may not write its own folder and the user has saved settings there.
    p_.ProgPfad = ss(ordner_);
    // The settings folder is chosen from the program folder and the user's configuration folder;
    // reading and writing may use different folders.
    einstellungsOrt_ = einstellungsOrtFinden(
        p_.ProgPfad, ss(QDir::toNativeSeparators(
                         QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))));
    druckBereich_.grenzenOrdner = einstellungsOrt_.schreibOrdner;
    const DateiMeldung start = StartdateienLesen(p_, p_.ProgPfad, einstellungsOrt_.leseOrdner);
    // On failure, startOk_ stays false and the undo key filter is never installed; the labels keep
    // their "." placeholders.
    if (!start.ok) {
        meldung(start.text);
        return;
    }
    startOk_ = true;
    p_.VersionTag = kVersionTag;
    lblCopyright_->setText(QString::fromUtf8(kHinweis));
    lblTitel_->setText(qs(p_.VersionTag) +
                       QStringLiteral("  DRUCKVERLUSTE IN ROHR- UND KANALNETZEN"));
    lblTitel2_->setText(QStringLiteral("für  Flüssigkeiten  und  Gase"));
    // The project from the command line is read before the history is cleared, so it becomes the
    // history's starting state.
    befehlszeileOeffnen(befehlszeile);
    verlaufLoeschen();
    ZusammenfassungZeigen();
    // A filter on the application sees the key presses of every widget before the widget does.
    qApp->installEventFilter(new VerlaufTasten(this, [this](QWidget* w, bool zurueck) {
        // A modal dialog keeps its keys; its window waits for it.
        if (!eigenesFenster(w->window()) || QApplication::activeModalWidget()) return false;
        verlaufSchritt(zurueck);
        return true;
    }));
}

// Qt deletes children with their parent, but windows without a parent are deleted only here.
frmSelect::~frmSelect() {
    // The other windows go with the main window, also those made without a parent.
    for (auto& f : fenster_) delete f.data();
}

// Positions are in twips, scaled by faktor_; the Calibri font shrinks until a line fits the
// label's height.
QLabel* frmSelect::label(const char* name, const QString& text, int x, int y, int b, int h,
                         bool fett) {
    auto* l = new QLabel(text, hintergrund_);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twipRect(faktor_, x, y, b, h));
    l->setFont(passendeSchrift(formSchrift(QStringLiteral("Calibri"), 9.75, fett), l->height()));
    // A row lower than the font's line is centred on its letters.
    l->setAlignment(Qt::AlignLeft |
                    (l->fontMetrics().height() > l->height() ? Qt::AlignVCenter : Qt::AlignTop));
    // Opaque white, so the label covers the background picture behind it.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

void frmSelect::aufbauen() {
    // Computed first, because every twip geometry below is scaled by it.
    faktor_ = pixelProTwip(this);
    hintergrund_ = new Hintergrund(this);
    hintergrund_->setObjectName(QStringLiteral("picHintergrund"));
    hintergrund_->setFaktor(faktor_ * 15.0);
    // The picture keeps a fixed pixel size matching the inner area in twips.
    hintergrund_->setFixedSize(twipRect(faktor_, 0, 0, kBreite, kHoehe).size());
    auto* rahmen = new QVBoxLayout(this);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->setSpacing(0);
    menue_ = new QMenuBar(this);
    rahmen->setMenuBar(menue_);
    rahmen->addWidget(hintergrund_);

    label("lbZusfassung", QStringLiteral("Zusammenfassung"), 240, 2220, 3255, 255, true);
    label("lbRho", QStringLiteral("rho"), 240, 2460, 375, 255);
    lblRho_ = label("lblRho", QStringLiteral("."), 720, 2460, 3495, 255);
    label("lbVol", QStringLiteral("Vol"), 240, 2700, 375, 255);
    lblVol_ = label("lblVol", QStringLiteral("."), 720, 2700, 3495, 255);
    // Slots count from 1, so lblVfab_[0] stays unused; row i sits at 3000 + 180 * (i - 1) twips,
    // so slot 1 is at 3000 and slot 2 at 3180.
    for (int i = 1; i <= kMaxV; ++i) {
        const int y = 3000 + 180 * (i - 1);
        const std::string lb = "lbVfab" + std::to_string(i);
        const std::string lbl = "lblVfab" + std::to_string(i);
        label(lb.c_str(), QString::number(i), 240, y, 375, 180);
        lblVfab_[static_cast<std::size_t>(i)] =
            label(lbl.c_str(), QStringLiteral("."), 720, y, 10935, 180);
    }
    label("lbBerech", QStringLiteral("Berechnung"), 240, 4200, 1215, 255);
    lblBerech_ = label("lblBerech", QStringLiteral("."), 1560, 4200, 2655, 255);
    label("lbDatum", QStringLiteral("Speicherdatum"), 240, 4440, 1215, 255);
    lblDatum_ = label("lblDatum", QStringLiteral("."), 1560, 4440, 2655, 255);
    label("lbDateiinfo", QStringLiteral("Datei-Info"), 240, 5160, 3255, 255, true);
    lblDatei_ = label("lblDatei", QString(), 240, 5400, 11535, 495);
    lblDatei_->setWordWrap(true);

    // Title labels drop the shrinking of label() and use a larger bold blue font aligned to the
    // top.
    auto titelLabel = [this](const char* name, int y, int h, double punkte) {
        QLabel* l = label(name, QStringLiteral("."), 240, y, 11535, h);
        l->setFont(formSchrift(QStringLiteral("MS Sans Serif"), punkte, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(pal);
        return l;
    };
    lblTitel_ = titelLabel("lblTitel", 6540, 375, 18);
    lblTitel2_ = titelLabel("lblTitel2", 6960, 300, 12);
    label("lbCopyright", QStringLiteral("Hinweis"), 240, 7320, 1095, 255);
    lblCopyright_ = label("lblCopyright", QStringLiteral("."), 1320, 7320, 9375, 255);
    label("lblHlz", QStringLiteral("F1 = Hilfe"), 10800, 7800, 855, 255);

    exitKnopf(QStringLiteral("Exit"));

    menueAufbauen();
    // With a fixed-size layout the window takes the size of the menu bar plus the picture and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Centred on the available area of its screen; with no screen it stays where it is.
    if (const QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

// With a null menu the action goes straight onto the menu bar as a top-level entry.
QAction* frmSelect::aktion(QMenu* menue, const char* name, const QString& text,
                           const QKeySequence& taste, bool aktiv) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(taste);
    a->setEnabled(aktiv);
    if (menue)
        menue->addAction(a);
    else
        menue_->addAction(a);
    return a;
}

void frmSelect::menueAufbauen() {
    QMenu* datei = menue_->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuFile"));
    connect(aktion(datei, "mnuNeu", QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &frmSelect::Neu);
    connect(aktion(datei, "mnuFOpenVornak", QStringLiteral("&Oeffnen  Vornak..."),
                   QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &frmSelect::OeffnenVornak);
    // One open entry per valve slot; each passes its own slot number.
    for (int v = 1; v <= kMaxV; ++v) {
        const std::string name = "mnuFOpenV" + std::to_string(v);
        QAction* a =
            aktion(datei, name.c_str(), QStringLiteral("Oeffnen Stellorgan &%1...").arg(v));
        connect(a, &QAction::triggered, this, [this, v] { OeffnenStellorgan(v); });
    }
    connect(aktion(datei, "mnuFOpenF", QStringLiteral("Oeffnen &Warmo...")), &QAction::triggered,
            this, &frmSelect::OeffnenWarmo);
    datei->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    connect(
        aktion(datei, "mnuFSave", QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S)),
        &QAction::triggered, this, &frmSelect::Speichern);
    connect(aktion(datei, "mnuFSaveUnter", QStringLiteral("Speichern &unter...")),
            &QAction::triggered, this, &frmSelect::SpeichernUnter);
    connect(aktion(datei, "mnuFExportCsv", QStringLiteral("Export &CSV...")), &QAction::triggered,
            this, &frmSelect::ExportCsv);
    connect(aktion(datei, "mnuFExportEpanet", QStringLiteral("Export &EPANET...")),
            &QAction::triggered, this, &frmSelect::ExportEpanet);
    datei->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    connect(aktion(datei, "mnuPrint", QStringLiteral("&Drucken..."),
                   QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { DruckenZeigen(); });
    datei->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    // The recent projects sit between the last separator and "&Beenden".
    zuletztAufbauen(datei);
    connect(
        aktion(datei, "mnuExit", QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_B)),
        &QAction::triggered, this, &QWidget::close);

    // These actions have no menu and act as direct entries on the menu bar.
    connect(aktion(nullptr, "mnuObjekt", QStringLiteral("&Objekt")), &QAction::triggered, this,
            [this] { ObjektZeigen(); });
    connect(aktion(nullptr, "mnuGrundlagen", QStringLiteral("&Grundlagen")), &QAction::triggered,
            this, [this] { GrundlagenZeigen(); });
    connect(aktion(nullptr, "mnuStraenge", QStringLiteral("Druck&verlust")), &QAction::triggered,
            this, [this] { StraengeZeigen(); });
    connect(aktion(nullptr, "mnuGrafik", QStringLiteral("Gra&fik")), &QAction::triggered, this,
            [this] { GrafikZeigen(); });
    connect(aktion(nullptr, "mnuAuswertung", QStringLiteral("&Auswertung"),
                   QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, [this] { AuswertungZeigen(); });
    connect(aktion(nullptr, "mnuSimulation", QStringLiteral("&Simulation")), &QAction::triggered,
            this, [this] { SimulationZeigen(); });
    QMenu* konfig = menue_->addMenu(QStringLiteral("&Konfigurieren"));
    konfig->setObjectName(QStringLiteral("mnuKonfig"));
    connect(aktion(konfig, "mnuBenutz", QStringLiteral("&Programmbenutzung")), &QAction::triggered,
            this, [this] { BenutzZeigen(); });
    connect(aktion(konfig, "mnuKventil", QStringLiteral("St&ellorgan")), &QAction::triggered, this,
            [this] { KventilZeigen(); });
    connect(aktion(nullptr, "mnuManual", QStringLiteral("&Handbuch...")), &QAction::triggered, this,
            &frmSelect::HandbuchZeigen);
    verlaufMenueAufbauen();
}

void frmSelect::verlaufMenueAufbauen() {
    // Beside the file menu, where a user looks for it.
    auto* menue = new QMenu(QStringLiteral("&Bearbeiten"), menue_);
    menue->setObjectName(QStringLiteral("mnuBearbeiten"));
    mnuUndo_ = aktion(menue, "mnuUndo", QStringLiteral("&Rückgängig"),
                      QKeySequence(Qt::CTRL | Qt::Key_Z), false);
    mnuRedo_ = aktion(menue, "mnuRedo", QStringLiteral("&Wiederherstellen"),
                      QKeySequence(Qt::CTRL | Qt::Key_Y), false);
    connect(mnuUndo_, &QAction::triggered, this, &frmSelect::Rueckgaengig);
    connect(mnuRedo_, &QAction::triggered, this, &frmSelect::Wiederherstellen);
    // Inserted before the "&Objekt" entry found by its object name, so the bar reads Datei,
    // Bearbeiten, Objekt and so on.
    menue_->insertMenu(findChild<QAction*>(QStringLiteral("mnuObjekt")), menue);
}

// The main window and every window it created count as the program's own; dialogs and foreign
// windows do not.
bool frmSelect::eigenesFenster(const QWidget* w) const {
    if (w == this) return true;
    for (const auto& f : fenster_)
        if (f && f.data() == w) return true;
    return false;
}

// Records the current project as a step, then updates the undo and redo entries.
void frmSelect::verlaufAufzeichnen() {
    verlauf_.aufzeichnen(p_);
    verlaufAktionen();
}

// The history restarts at the current project, so undo cannot reach the data from before.
void frmSelect::verlaufLoeschen() {
    verlauf_.zuruecksetzen(p_);
    verlaufAktionen();
}

// The two entries are enabled only while the history has a step in that direction.
void frmSelect::verlaufAktionen() {
    if (mnuUndo_) mnuUndo_->setEnabled(verlauf_.kannRueckgaengig());
    if (mnuRedo_) mnuRedo_->setEnabled(verlauf_.kannWiederherstellen());
}

void frmSelect::Rueckgaengig() {
    verlaufSchritt(true);
}

void frmSelect::Wiederherstellen() {
    verlaufSchritt(false);
}

void frmSelect::verlaufSchritt(bool zurueck) {
    // Before a successful start there is no history to step through.
    if (!startOk_) return;
    // The windows on screen; a closed one has reported its edits when it closed.
    std::vector<FensterBasis*> offene;
    // Only windows on screen that are FensterBasis windows are refreshed after the step.
    for (const auto& w : fenster_)
        if (auto* f = qobject_cast<FensterBasis*>(w.data()); f && f->isVisible())
            offene.push_back(f);
    // An edit typed but not reported yet (the box still has the focus) is the
    // last change.
    verlauf_.aufzeichnen(p_);
    // False when there is no step in that direction; the project is then left alone.
    const bool ok = zurueck ? verlauf_.rueckgaengig(p_) : verlauf_.wiederherstellen(p_);
    if (ok) {
        // The rows put back carry the results of the time they were recorded:
        // one calculation makes every window show results that fit them. The
        // network counts as correct only after the overview's calculation again.
        NetzBerechnen(p_);
        // Marks the network as not verified, so the summary shows "unvollständig" until the
        // overview calculates again.
        p_.T(0, 0).Ok = kFalse;
        for (FensterBasis* f : offene) f->datenNeuZeigen();
        // Brings the history in line with whatever the windows wrote while refreshing, so the
        // refresh itself is not taken as a new change.
        verlauf_.angleichen(p_);
        ZusammenfassungZeigen();
    }
    verlaufAktionen();
}

void frmSelect::befehlszeileOeffnen(const QString& befehlszeile) {
    // The argument is the path; double quotes around it are dropped.
    QString pfad = befehlszeile;
    // A quoted argument such as "a.dp" loses only its outer quotes; a single quote character is
    // left as it is.
    if (pfad.size() >= 2 && pfad.startsWith(QLatin1Char('"')) && pfad.endsWith(QLatin1Char('"')))
        pfad = pfad.mid(1, pfad.size() - 2);
    // Anything that is not a .dp path (in any letter case), an empty argument included, opens
    // nothing and raises no message.
    if (!endetMitOhneFall(ss(pfad), ".dp")) return;
    projektGelesen(ProjektLesen(
        p_, ss(QDir::toNativeSeparators(QFileInfo(plattformPfad(pfad)).absoluteFilePath()))));
}

// A successful read puts the path at the front of the recent list; a failed one is not added.
void frmSelect::projektGelesen(const DateiMeldung& m) {
    if (m.ok) {
        zuletztMerken(p_.LesePfad);
        return;
    }
    meldung(m.text);
    // What was read stays, so that a damaged file can be rescued: the file
    // line says that it is not the whole project.
    if (m.gelesenBis > 0)
        p_.lblDatei = "Datei  " + p_.LesePfad + "  nur bis Zeile " + std::to_string(m.gelesenBis) +
                      " gelesen";
}

void frmSelect::meldung(const std::string& text) {
    Nachricht n;
    n.text = qs(text);
    d_.nachricht(this, n);
}

void frmSelect::ZusammenfassungZeigen() {
    setWindowTitle(qs(p_.VersionTag + "      " + p_.Obco));
    const QLocale ort;
    const Real rhof = p_.Grd.Rhof;
    // A density of 0 shows "." rather than "0 kg/m3".
    lblRho_->setText(rhof != 0 ? zahlTextLokal(rhof, ort) + QStringLiteral(" kg/m3")
                               : QStringLiteral("."));
    const Teilstrecke& netz = p_.T(0, 0);
    if (netz.Ok != kFalse) {
        lblBerech_->setText(QStringLiteral("OK"));
        // Rounds to two decimals: 12.345 gives trunc(1234.5 + 0.5) / 100 = 12.35.
        const Real vol = std::trunc(netz.Vol * Real(100) + Real(0.5)) / Real(100);
        lblVol_->setText(zahlTextLokal(vol, ort) + QStringLiteral(" m3"));
    } else {
        lblBerech_->setText(QStringLiteral("unvollständig"));
        lblVol_->setText(QStringLiteral("."));
    }
    // A slot with an empty product name shows "."; otherwise for example "2x   name    kvs= 4
    // m3/h".
    for (int v = 1; v <= kMaxV; ++v) {
        const Stellorgan& s = p_.Sto[static_cast<std::size_t>(v)];
        lblVfab_[static_cast<std::size_t>(v)]->setText(
            s.Vfab.empty() ? QStringLiteral(".")
                           : QString::number(s.VAnz) + QStringLiteral("x   ") + qs(s.Vfab) +
                                 QStringLiteral("    kvs= ") + zahlTextLokal(s.Kvs, ort) +
                                 QStringLiteral(" m3/h"));
    }
    // Object text 35 holds the save date shown in the summary.
    const std::string& datum = p_.Obj.Obj[35];
    lblDatum_->setText(datum.empty() ? QStringLiteral(".") : qs(datum));
    lblDatei_->setText(qs(p_.lblDatei));
}

std::string frmSelect::dokumentOrdner() const {
    const QString dok = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the system names no documents folder.
    return ss(QDir::toNativeSeparators(dok.isEmpty() ? QDir::homePath() : dok));
}

QStringList frmSelect::beispielOrdner() const {
    // The sample projects: beside the program in a build, in the shared data
    // folder of an installed package (the program in bin/ or in lib/vornak/).
    QStringList orte;
    // Three candidate places; only those that exist as folders are offered.
    for (const QString& ort : {ordner_ + QStringLiteral("/examples"),
                               ordner_ + QStringLiteral("/../share/vornak/examples"),
                               ordner_ + QStringLiteral("/../../share/vornak/examples")}) {
        const QFileInfo info(ort);
        if (info.isDir()) orte << QDir::cleanPath(info.absoluteFilePath());
    }
    return orte;
}

// art 1 opens a project, 3 a Warmo file, and 11 to 10 + kMaxV a valve file for slot art - 10 (12
// is slot 2); any other art and an empty answer both count as no choice.
std::optional<std::string> frmSelect::DateiDialog(int art, const std::string& vorschlag) {
    DateiAnfrage a;
    a.vorschlag = plattformPfad(qs(vorschlag));
    const QString tag = qs(p_.VersionTag);
    if (art == 1) {
        a.titel = tag + QStringLiteral("      Oeffnen Vornak");
        a.filter = QStringLiteral("Vornak-Dateien  *.dp|*.dp");
        a.orte = beispielOrdner();
    } else if (art == 3) {
        a.titel = tag + QStringLiteral("      Oeffnen Warmo");
        a.filter = QStringLiteral("Dateien  *.df|*.df");
    } else if (art >= 11 && art <= 10 + kMaxV) {
        a.titel = tag + QStringLiteral("      Oeffnen Stellorgan ") + QString::number(art - 10);
        a.filter = QStringLiteral("V-Dateien  V*.txt|V*.txt");
    } else {
        return std::nullopt; // no such dialog: nothing chosen
    }
    const std::optional<QString> wahl = d_.dateiOeffnen(this, a);
    if (!wahl || wahl->isEmpty()) return std::nullopt;
    return ss(*wahl);
}

// Closing deletes the windows that carry WA_DeleteOnClose; their entries in fenster_ then report
// them as gone.
void frmSelect::FensterSchliessen() {
    for (auto& f : fenster_)
        if (f) f->close();
}

bool frmSelect::LoeschenBestaetigt() {
    Nachricht n;
    n.titel = QStringLiteral("Neues Projekt");
    n.text = QStringLiteral("Residente Daten ") + qs(p_.Obco) + QStringLiteral(" löschen?");
    n.jaNein = true;
    n.neinVorgabe = true;
    n.stopSymbol = true;
    // Only "Ja" confirms; the default button is "Nein".
    return d_.nachricht(this, n) == Knopf::Ja;
}

void frmSelect::HilfeZeigen(const QString& name) {
    hilfeZeigen(fenster(Fenster::Hlp), p_, d_, lagen_[Fenster::Hlp], ss(name), this);
}

void frmSelect::HandbuchZeigen() {
    DateiAnfrage a;
    a.titel = qs(p_.VersionTag) + QStringLiteral("      Handbuch");
    // The filter holds pairs of description and pattern separated by "|".
    a.vorschlag = plattformPfad(qs(pfadVerbinden(p_.ProgPfad, "?_*.??p")));
    // The second pair lets the dialog show pages kept as PNG pictures.
    a.filter = QStringLiteral("Hilfe-Dateien  *.hlp,  *.bmp|?_*.??p|Bilder  *.png|?_*.png");
    const std::optional<QString> wahl = d_.dateiOeffnen(this, a);
    if (!wahl || wahl->isEmpty()) return;
    const std::string pfad = ss(*wahl);
    // A picture file opens in the picture window, anything else in the help window.
    if (istBild(pfad))
        bildPfadZeigen(fenster(Fenster::Bmp), p_, d_, lagen_[Fenster::Bmp], pfad, this);
    else
        hilfePfadZeigen(fenster(Fenster::Hlp), p_, d_, lagen_[Fenster::Hlp], pfad, this);
}

QWidget* frmSelect::centralWidget() const {
    return hintergrund_;
}

// A window that is still an object but hidden and marked for deletion on close counts as closed,
// so a new one is made.
QWidget* frmSelect::offen(Fenster art) {
    QWidget* w = fenster(art).data();
    // A window closed a moment ago waits for its deletion: it is not open any more.
    if (w && w->testAttribute(Qt::WA_DeleteOnClose) && !w->isVisible()) return nullptr;
    return w;
}

// Each created window is deleted on close, sends its help requests here, shares the history and
// updates the undo entries when its data change.
void frmSelect::anmelden(Fenster art, FensterBasis* f) {
    f->setAttribute(Qt::WA_DeleteOnClose);
    connect(f, &FensterBasis::hilfe, this, &frmSelect::HilfeZeigen);
    f->verlaufTeilen(verlauf_);
    connect(f, &FensterBasis::datenAenderung, this, &frmSelect::verlaufAktionen);
    fenster(art) = f;
}

void frmSelect::vorholen(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

frmStraenge* frmSelect::StraengeZeigen() {
    return zeigen<frmStraenge>(Fenster::Straenge, [this] {
        auto* f = new frmStraenge(p_, d_, lagen_[Fenster::Straenge]);
        connect(f, &frmStraenge::strangOeffnen, this, [this] { StrangZeigen(); });
        return f;
    });
}

frmStrang* frmSelect::StrangZeigen() {
    return zeigen<frmStrang>(Fenster::Strang, [this] {
        // kopierQuelle_ is owned here, so what was copied survives closing and reopening the
        // branch window.
        auto* f = new frmStrang(p_, d_, lagen_[Fenster::Strang], kopierQuelle_);
        connect(f, &frmStrang::uebersichtZeigen, this, [this] { StraengeZeigen(); });
        connect(f, &frmStrang::teilstreckeOeffnen, this, &frmSelect::teilstreckeOeffnen);
        return f;
    });
}

frmTeilstr* frmSelect::TeilstreckeZeigen() {
    return zeigen<frmTeilstr>(Fenster::Teilstr, [this] {
        // The chooser place is passed too, so chooser lists opened from this window remember their
        // place.
        auto* f = new frmTeilstr(p_, d_, lagen_[Fenster::Teilstr], lagen_[Fenster::Multi]);
        connect(f, &frmTeilstr::strangZeigen, this, [this] { StrangZeigen(); });
        return f;
    });
}

frmObjekt* frmSelect::ObjektZeigen() {
    return zeigen<frmObjekt>(Fenster::Objekt,
                             [this] { return new frmObjekt(p_, d_, lagen_[Fenster::Objekt]); });
}

frmBenutz* frmSelect::BenutzZeigen() {
    return zeigen<frmBenutz>(Fenster::Benutz, [this] {
        return new frmBenutz(p_, d_, lagen_[Fenster::Benutz], einstellungsOrt_);
    });
}

frmGrundlagen* frmSelect::GrundlagenZeigen() {
    return zeigen<frmGrundlagen>(Fenster::Grundlagen, [this] {
        return new frmGrundlagen(p_, d_, lagen_[Fenster::Grundlagen]);
    });
}

frmKventil* frmSelect::KventilZeigen() {
    return zeigen<frmKventil>(Fenster::Kventil, [this] {
        // The slot is passed by reference, so the chosen slot survives closing the valve window.
        return new frmKventil(p_, d_, lagen_[Fenster::Kventil], ventilSlot_);
    });
}

frmGrafik* frmSelect::GrafikZeigen() {
    return zeigen<frmGrafik>(Fenster::Grafik,
                             [this] { return new frmGrafik(p_, d_, lagen_[Fenster::Grafik]); });
}

frmAuswertung* frmSelect::AuswertungZeigen() {
    return zeigen<frmAuswertung>(Fenster::Auswertung, [this] {
        auto* f = new frmAuswertung(p_, d_, lagen_[Fenster::Auswertung], einstellungsOrt_);
        connect(f, &frmAuswertung::teilstreckeOeffnen, this, &frmSelect::teilstreckeOeffnen);
        connect(f, &frmAuswertung::strangOeffnen, this, [this] { StrangZeigen(); });
        return f;
    });
}

frmSimulation* frmSelect::SimulationZeigen() {
    return zeigen<frmSimulation>(Fenster::Simulation, [this] {
        auto* f = new frmSimulation(p_, d_, lagen_[Fenster::Simulation],
                                    einstellungsOrt_.schreibOrdner, druckBereich_);
        connect(f, &frmSimulation::teilstreckeOeffnen, this, &frmSelect::teilstreckeOeffnen);
        return f;
    });
}

frmPrint* frmSelect::DruckenZeigen() {
    // The printer dialog comes first; cancelling it opens nothing.
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Cancelling the printer dialog returns null and no print window opens.
    if (!d_.drucker(this, *drucker)) return nullptr;
    frmPrint* f = zeigen<frmPrint>(Fenster::Print, [this, &drucker] {
        return new frmPrint(p_, d_, lagen_[Fenster::Print], druckBereich_, std::move(drucker));
    });
    f->druckerSetzen(std::move(drucker));
    return f;
}

void frmSelect::Neu() {
    // The windows close before the question, so they stay closed even when the answer is no.
    FensterSchliessen();
    if (p_.Geaendert != kFalse && !LoeschenBestaetigt()) return;
    DatenLoeschen(p_);
    verlaufLoeschen();
    ZusammenfassungZeigen();
}

void frmSelect::OeffnenVornak() {
    FensterSchliessen();
    if (p_.Geaendert != kFalse && !LoeschenBestaetigt()) return;
    // The folder of the project about to be cleared is still a good place to start.
    const std::string ordner = ProjektDialogOrdner(p_, dokumentOrdner());
    DatenLoeschen(p_);
    verlaufLoeschen();
    ZusammenfassungZeigen();
    // Cancelling here leaves the data already cleared.
    const std::optional<std::string> pfad = DateiDialog(1, mitTrenner(ordner) + "*.dp");
    if (!pfad) return;
    p_.LesePfad = *pfad;
    projektGelesen(ProjektLesen(p_, p_.LesePfad));
    // The history restarts with the project just read, even if only part of it was read.
    verlaufLoeschen();
    ZusammenfassungZeigen();
}

void frmSelect::OeffnenStellorgan(int V) {
    if (V < 1 || V > kMaxV) return;
    // A warning about overwriting an occupied slot is shown, but loading goes on.
    const std::string warnung = StellorganUeberschreibenWarnung(p_, V);
    if (!warnung.empty()) meldung(warnung);
    const std::optional<std::string> pfad = DateiDialog(10 + V, mitTrenner(p_.ProgPfad) + "V*.*");
    if (!pfad) return;
    p_.LesePfad = *pfad;
    const DateiMeldung m = StellorganInSlotLaden(p_, V, *pfad);
    if (!m.ok) meldung(m.text);
    // Recorded even after a failed read, so whatever the slot now holds is one undo step.
    verlaufAufzeichnen();
    ZusammenfassungZeigen();
}

void frmSelect::OeffnenWarmo() {
    // Unlike Neu, the question comes first and the windows stay open if the answer is no.
    if (p_.Geaendert != kFalse && !LoeschenBestaetigt()) return;
    // The open windows would go on working on data that are cleared now.
    FensterSchliessen();
    DatenLoeschen(p_);
    verlaufLoeschen();
    ZusammenfassungZeigen();
    const std::optional<std::string> pfad = DateiDialog(3, WarmoDialogPfad(p_));
    if (!pfad) return;
    p_.LesePfad = *pfad;
    const DateiMeldung m = WarmoLesen(p_, p_.LesePfad);
    if (!m.ok) meldung(m.text);
    verlaufLoeschen();
    ZusammenfassungZeigen();
}

void frmSelect::Speichern() {
    // What the windows wrote without a change of their own is saved too.
    verlauf_.angleichen(p_);
    const DateiMeldung m = ProjektSpeichern(p_, p_.SpeicherPfad);
    if (m.ok) {
        // Only a successful write marks this state as saved in the history.
        verlauf_.gespeichert();
        zuletztMerken(p_.SpeicherPfad);
    } else {
        meldung(m.text);
    }
    ZusammenfassungZeigen();
}

void frmSelect::SpeichernUnter() {
    // Prepares p_.SpeicherPfad, which then serves as the dialog's suggestion.
    SpeichernUnterVorschlag(p_, dokumentOrdner());
    DateiAnfrage a;
    a.titel = qs(p_.VersionTag) + QStringLiteral("      Speichern unter");
    a.vorschlag = plattformPfad(qs(p_.SpeicherPfad));
    a.filter = QStringLiteral("Vornak-Dateien  *.dp|*.dp");
    a.ueberschreibenFragen = true;
    a.orte = beispielOrdner();
    const std::optional<QString> wahl = d_.dateiSpeichern(this, a);
    if (!wahl || wahl->isEmpty()) return;
    QString pfad = *wahl;
    const QString endung = QFileInfo(pfad).suffix();
    // "name" becomes "name.dp" with its own overwrite question, "name.DP" is taken as it is, and
    // "name.txt" is refused with a message.
    if (endung.isEmpty()) {
        // A name without extension gets ".dp"; the dialog has not asked about that file.
        pfad += QStringLiteral(".dp");
        if (QFileInfo::exists(pfad)) {
            Nachricht n;
            n.titel = a.titel;
            n.text = pfad + QStringLiteral(" existiert bereits. Ersetzen?");
            n.jaNein = true;
            n.neinVorgabe = true;
            if (d_.nachricht(this, n) != Knopf::Ja) return;
        }
    } else if (endung.compare(QStringLiteral("dp"), Qt::CaseInsensitive) != 0) {
        // The project keeps the file it had.
        meldung(std::string(kDateinameInkorrekt) + " - Projektdateien enden auf .dp");
        return;
    }
    p_.SpeicherPfad = ss(pfad);
    Speichern();
}

std::optional<QString> frmSelect::exportZiel(const QString& was, const std::string& endung,
                                             const QString& filter) {
    DateiAnfrage a;
    a.titel = qs(p_.VersionTag) + QStringLiteral("      ") + was;
    const std::string& projekt = p_.SpeicherPfad;
    // "x.dp" suggests "x.csv" beside it; an unsaved project suggests its object code, or "*", in
    // the dialog folder.
    if (endetMitOhneFall(projekt, ".dp"))
        a.vorschlag = plattformPfad(qs(projekt.substr(0, projekt.size() - 3) + endung));
    else
        a.vorschlag = plattformPfad(qs(mitTrenner(ProjektDialogOrdner(p_, dokumentOrdner())) +
                                       (p_.Obco.empty() ? "*" : p_.Obco) + endung));
    a.filter = filter;
    a.ueberschreibenFragen = true;
    const std::optional<QString> wahl = d_.dateiSpeichern(this, a);
    if (!wahl || wahl->isEmpty()) return std::nullopt;
    QString pfad = *wahl;
    // A name without extension gets the export's one; the dialog has not asked about that file.
    if (QFileInfo(pfad).suffix().isEmpty()) {
        pfad += qs(endung);
        if (QFileInfo::exists(pfad)) {
            Nachricht n;
            n.titel = a.titel;
            n.text = pfad + QStringLiteral(" existiert bereits. Ersetzen?");
            n.jaNein = true;
            n.neinVorgabe = true;
            if (d_.nachricht(this, n) != Knopf::Ja) return std::nullopt;
        }
    }
    return pfad;
}

void frmSelect::ExportCsv() {
    // The table shows the network as it computes now, as the overview would show it.
    NetzBerechnen(p_);
    verlauf_.angleichen(p_);
    ZusammenfassungZeigen();
    const std::optional<QString> wahl = exportZiel(QStringLiteral("Export CSV"), ".csv",
                                                   QStringLiteral("CSV-Dateien  *.csv|*.csv"));
    if (!wahl) return;
    const QString& pfad = *wahl;
    // The evaluation's columns with the user's design limits; a faulty
    // settings file is named, the table is written with what could be read.
    Auslegungsgrenzen grenzen;
    // A faulty limits file produces a message, but the export still runs with what was read.
    const GrenzenMeldung gm = grenzenLesen(einstellungsOrt_.schreibOrdner, grenzen);
    if (!gm.ok) meldung(gm.text);
    // The locale's decimal point is passed to the CSV writer.
    const DateiMeldung m = CsvSpeichern(p_, ss(pfad), ss(QLocale().decimalPoint()), grenzen);
    if (!m.ok) meldung(m.text);
}

void frmSelect::ExportEpanet() {
    // The network as it computes now, the pump of constant head at its duty point.
    NetzBerechnen(p_);
    ZusammenfassungZeigen();
    const std::optional<QString> wahl = exportZiel(QStringLiteral("Export EPANET"), ".inp",
                                                   QStringLiteral("EPANET-Dateien  *.inp|*.inp"));
    if (!wahl) return;
    const QString& pfad = *wahl;
    const DateiMeldung m = EpanetSpeichern(p_, PumpenArt::Konstant, {}, ss(pfad));
    if (!m.ok) meldung(m.text);
}

void frmSelect::zuletztAufbauen(QMenu* datei) {
    // A fixed set of actions is made once; zuletztZeigen fills, shows or hides them.
    for (std::size_t i = 0; i < zuletzt_.size(); ++i) {
        const std::string name = "mnuZuletzt" + std::to_string(i + 1);
        QAction* a = aktion(datei, name.c_str(), QString());
        // The path is read from the action's data when triggered, so refilling the entries needs
        // no new connections.
        connect(a, &QAction::triggered, this, [this, a] { ZuletztOeffnen(a->data().toString()); });
        zuletzt_[i] = a;
    }
    datei->setToolTipsVisible(true); // the full path of an entry
    zuletztTrenner_ = datei->addSeparator();
    zuletztTrenner_->setObjectName(QStringLiteral("mnuSepZuletzt"));
    // Another instance of the program may have changed the list meanwhile.
    connect(datei, &QMenu::aboutToShow, this, &frmSelect::zuletztZeigen);
    zuletztZeigen();
}

void frmSelect::zuletztZeigen() {
    const QStringList liste = zuletztLesen();
    const QStringList texte = zuletztTexte(liste);
    for (std::size_t i = 0; i < zuletzt_.size(); ++i) {
        const int n = static_cast<int>(i);
        QAction* a = zuletzt_[i];
        // Entries past the end of the list are hidden; the separator hides when the list is empty.
        a->setVisible(n < liste.size());
        a->setText(n < liste.size() ? texte.at(n) : QString());
        a->setData(n < liste.size() ? liste.at(n) : QString());
        a->setStatusTip(n < liste.size() ? liste.at(n) : QString());
        a->setToolTip(n < liste.size() ? liste.at(n) : QString());
    }
    zuletztTrenner_->setVisible(!liste.isEmpty());
}

void frmSelect::zuletztMerken(const std::string& pfad) {
    // The path moves to the front of the stored list, which is then shown again.
    zuletztSchreiben(zuletztVorne(zuletztLesen(), qs(pfad)));
    zuletztZeigen();
}

void frmSelect::ZuletztOeffnen(const QString& pfad) {
    if (pfad.isEmpty()) return;
    // A file that is gone is not worth a question about the resident data.
    if (!QFileInfo(pfad).isFile()) {
        zuletztSchreiben(zuletztOhne(zuletztLesen(), pfad));
        zuletztZeigen();
        Nachricht n;
        n.titel = qs(p_.VersionTag) + QStringLiteral("      Oeffnen Vornak");
        n.text = QStringLiteral("Die Datei ") + pfad +
                 QStringLiteral(" gibt es nicht mehr. Sie wird aus der Liste der zuletzt "
                                "geöffneten Projekte entfernt.");
        d_.nachricht(this, n);
        return;
    }
    FensterSchliessen();
    if (p_.Geaendert != kFalse && !LoeschenBestaetigt()) return;
    DatenLoeschen(p_);
    verlaufLoeschen();
    ZusammenfassungZeigen();
    projektGelesen(ProjektLesen(p_, ss(pfad)));
    verlaufLoeschen();
    ZusammenfassungZeigen();
}

void frmSelect::closeEvent(QCloseEvent* e) {
    // After a failed start the window closes at once without questions.
    if (!startOk_) { // start-up failed: no questions
        e->accept();
        return;
    }
    FensterSchliessen();
    Nachricht n;
    n.jaNein = true;
    if (p_.Geaendert != kFalse) {
        n.titel = QStringLiteral("Beenden");
        n.text = QStringLiteral("Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?");
        n.neinVorgabe = true;
        n.stopSymbol = true;
    } else if (p_.Obj.Obj[0].empty()) {
        e->accept();
        return;
    } else {
        n.titel = qs(p_.VersionTag) + QStringLiteral("      Beenden");
        n.text = QStringLiteral("Beenden ?");
    }
    // Only "Ja" lets the close go ahead; any other answer keeps the window open.
    if (d_.nachricht(this, n) == Knopf::Ja)
        e->accept();
    else
        e->ignore();
}

// The summary is refreshed on each activation, since other windows may have changed the project.
void frmSelect::aktivieren() {
    if (startOk_) ZusammenfassungZeigen();
}

void frmSelect::showEvent(QShowEvent* e) {
    FensterBasis::showEvent(e);
    if (startOk_) ZusammenfassungZeigen();
}

} // namespace vornak
