#include "ui/frmkventil.hpp"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "basis/anzeige.hpp"
#include "basis/eingabefeld.hpp"
#include "fensterhilfe.hpp"
#include "files/stellorgandatei.hpp"
#include "model/stellorganpruefung.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"

using namespace vornak;

namespace {

class FrmKventilTest : public ::testing::Test {
  protected:
    test::CLocale ort;
    QTemporaryDir ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    FensterLage lage;
    int slot = 0;

    FrmKventilTest() {
        p.ProgPfad = ss(ordner.path());
        p.T(0, 0).Ok = kTrue;
    }

    static void tippen(QLineEdit* t, const QString& text) {
        t->selectAll();
        if (text.isEmpty())
            QTest::keyClick(t, Qt::Key_Delete);
        else
            QTest::keyClicks(t, text);
    }
    static void waehlen(QComboBox* c, int eintrag) {
        c->setCurrentIndex(eintrag);
        emit c->activated(eintrag);
    }
    // Product, kvs 0.4, water standard, steps 0.16, 0.25, 0.40 labelled 1, 2, 3.
    static void dreiStufen(frmKventil& f) {
        tippen(f.txtFab, QStringLiteral("Thermostat DN 15"));
        tippen(f.txtKvs, QStringLiteral("0.4"));
        tippen(f.txtRho0, QStringLiteral("1000"));
        tippen(f.txtDp0, QStringLiteral("100000"));
        const char* bis[] = {"0.16", "0.25", "0.40"};
        for (int i = 0; i < 3; ++i) {
            tippen(f.txtMkv[static_cast<std::size_t>(i)], QString::fromLatin1(bis[i]));
            tippen(f.txtEin[static_cast<std::size_t>(i)], QString::number(i + 1));
        }
    }
    QStringList meldungen() const { return d.nachrichtTexte(); }
};

TEST_F(FrmKventilTest, OpensOnTheBlankSlotWithItsListsAndSavingDisabled) {
    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Vornak-54      Konfigurieren Stellorgan"));
    QStringList nr;
    for (int i = 0; i < f.cboNr->count(); ++i) nr << f.cboNr->itemText(i);
    EXPECT_EQ(nr, (QStringList{" ", "  1", "  2", "  3", "  4", "  5", "  6"}));
    EXPECT_EQ(f.cboNr->currentIndex(), 0);
    EXPECT_EQ(f.cboStgrV->itemText(0), QStringLiteral(" kv [m3/h]"));
    EXPECT_EQ(f.cboStgrV->itemText(1), QStringLiteral(" m' [kg/h]"));
    EXPECT_EQ(f.lblN[0]->text(), QStringLiteral(" 1"));
    EXPECT_EQ(f.lblN[3]->text(), QStringLiteral("16"));
    EXPECT_EQ(f.txtMkv[0]->text(), QString());
    EXPECT_EQ(f.txtEin[19]->maxLength(), 8);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.lblOk->text(), QString());
    EXPECT_EQ(f.cmdIns[18]->text(), QStringLiteral(">"));
    EXPECT_EQ(f.cmdDel[0]->text(), QStringLiteral("x"));
    // the ">" of row i stands above row i, between it and the row before
    EXPECT_LE(f.cmdIns[5]->geometry().center().y(), f.txtMkv[5]->geometry().top());
    EXPECT_GE(f.cmdIns[5]->geometry().center().y(), f.txtMkv[4]->geometry().bottom());
}

TEST_F(FrmKventilTest, AcceptedIntoTheChosenSlot) {
    p.Sto[2].VAnz = 5;
    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    waehlen(f.cboNr, 2);
    EXPECT_EQ(slot, 2);
    dreiStufen(f);
    f.cmdOk->click();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    EXPECT_EQ(f.lblOk->text(), QStringLiteral("ok"));
    EXPECT_TRUE(f.cmdSave->isEnabled());
    const Stellorgan& s = p.Sto[2];
    EXPECT_EQ(s.Vfab, "Thermostat DN 15");
    EXPECT_EQ(s.Kvs, 0.4f);
    EXPECT_EQ(s.Rho0V, 1000.0f);
    EXPECT_EQ(s.Dp0V, 100000.0f);
    EXPECT_EQ(s.StgrV, 0);
    EXPECT_EQ(s.VeBis[1], 0.25f);
    EXPECT_EQ(s.VeTxt[2], "3");
    EXPECT_EQ(s.VeBis[3], 0.0f);
    EXPECT_EQ(s.VAnz, 5);
    EXPECT_TRUE(gleicheDefinition(p.StellorganPuffer, s));
    EXPECT_EQ(p.T(0, 0).Ok, kFalse);
    EXPECT_EQ(p.Geaendert, kTrue); // the project file keeps slot 2

    // typing after the check: the mark goes and saving waits for the next check
    tippen(f.txtEin[0], QStringLiteral("1a"));
    EXPECT_EQ(f.lblOk->text(), QString());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_EQ(p.Sto[2].VeTxt[0], "1"); // nothing typed reaches the slot before OK
}

TEST_F(FrmKventilTest, ChecksWithTheirTextsInTheirOrder) {
    struct Fall {
        const char* name;
        std::function<void(frmKventil&)> aendern;
        const char* text; // empty: accepted
    };
    const auto zeile = [](frmKventil& f, int i, const char* bis) {
        tippen(f.txtMkv[static_cast<std::size_t>(i)], QString::fromLatin1(bis));
    };
    const std::vector<Fall> faelle = {
        {"three steps", [](frmKventil&) {}, ""},
        {"0.45 in row 3 with kv bounds", [&](frmKventil& f) { zeile(f, 3, "0.45"); },
         "kv > kvs unmöglich"},
        {"0.45 in row 3 with mass-flow bounds",
         [&](frmKventil& f) {
             zeile(f, 3, "0.45");
             waehlen(f.cboStgrV, 1);
         },
         ""},
        {"kvs + 0.0005", [&](frmKventil& f) { zeile(f, 3, "0.4005"); }, ""},
        {"gap", [&](frmKventil& f) { zeile(f, 1, ""); }, "Lücke in Liste"},
        {"descending",
         [&](frmKventil& f) {
             zeile(f, 0, "0.25");
             zeile(f, 1, "0.16");
         },
         "kv bzw. m' ansteigend ordnen!"},
        {"empty rows at the start",
         [&](frmKventil& f) {
             f.zeileEinfuegen(0);
             f.zeileEinfuegen(0);
         },
         ""},
        {"no product before a bad kvs",
         [&](frmKventil& f) {
             tippen(f.txtFab, QString());
             tippen(f.txtKvs, QStringLiteral("x"));
         },
         "kein Fabrikat"},
        // a text that is no number is not stored: the kvs typed before counts
        {"letter in kvs", [&](frmKventil& f) { tippen(f.txtKvs, QStringLiteral("0.4x")); }, ""},
        {"kvs 0", [&](frmKventil& f) { tippen(f.txtKvs, QStringLiteral("0")); },
         "unzulässiger kvs-Wert"},
        {"dp0 empty before the order",
         [&](frmKventil& f) {
             tippen(f.txtDp0, QString());
             zeile(f, 0, "0.3");
         },
         "Standarddichte/-druckdifferenz unzulässig"},
        {"a letter in a bound is not stored: the bound typed before counts",
         [&](frmKventil& f) { zeile(f, 1, "z"); }, ""},
    };
    for (const Fall& fall : faelle) {
        Projekt q;
        q.T(0, 0).Ok = kTrue;
        SkriptDialoge dd;
        SkriptWache wacheDd{dd};
        int s = 4;
        frmKventil f(q, dd, lage, s);
        dreiStufen(f);
        fall.aendern(f);
        f.cmdOk->click();
        const std::string erwartet = fall.text;
        if (erwartet.empty()) {
            EXPECT_TRUE(dd.nachrichten.empty())
                << fall.name << ": " << dd.nachrichtTexte().join('|').toStdString();
            EXPECT_EQ(f.lblOk->text(), QStringLiteral("ok")) << fall.name;
            EXPECT_EQ(q.Sto[4].Vfab, "Thermostat DN 15") << fall.name;
        } else {
            ASSERT_EQ(dd.nachrichten.size(), 1u) << fall.name;
            EXPECT_EQ(ss(dd.nachrichten[0].text), erwartet) << fall.name;
            EXPECT_FALSE(dd.nachrichten[0].jaNein) << fall.name;
            EXPECT_EQ(f.lblOk->text(), QString()) << fall.name;
            EXPECT_FALSE(f.cmdSave->isEnabled()) << fall.name;
            EXPECT_TRUE(q.Sto[4].Vfab.empty()) << fall.name;
            EXPECT_EQ(q.T(0, 0).Ok, kTrue) << fall.name;
        }
    }
}

TEST_F(FrmKventilTest, InsertAndDeleteAtRowZero) {
    frmKventil f(p, d, lage, slot);
    for (std::size_t k = 0; k < kSteps; ++k) {
        f.txtMkv[k]->setText(QString::number(k + 1));
        f.txtEin[k]->setText(QStringLiteral("e%1").arg(k));
    }
    f.cmdIns[0]->click();
    EXPECT_EQ(f.txtMkv[0]->text(), QString());
    EXPECT_EQ(f.txtEin[0]->text(), QString());
    for (std::size_t k = 1; k < kSteps; ++k) {
        EXPECT_EQ(f.txtMkv[k]->text(), QString::number(k)) << k;
        EXPECT_EQ(f.txtEin[k]->text(), QStringLiteral("e%1").arg(k - 1)) << k;
    }
    f.cmdDel[0]->click();
    f.cmdDel[0]->click();
    for (std::size_t k = 0; k + 2 < kSteps; ++k)
        EXPECT_EQ(f.txtMkv[k]->text(), QString::number(k + 2)) << k;
    EXPECT_EQ(f.txtMkv[18]->text(), QString());
    EXPECT_EQ(f.txtMkv[19]->text(), QString());
    EXPECT_EQ(f.txtEin[19]->text(), QString());
    f.cmdIns[18]->click(); // row 18 empties, its content goes to row 19
    EXPECT_EQ(f.txtMkv[18]->text(), QString());
    EXPECT_EQ(f.txtMkv[17]->text(), QString::number(19));
}

TEST_F(FrmKventilTest, ChoosingASlotShowsItAndDropsTypedInput) {
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("V-Regler.txt"));
    Stellorgan v;
    v.Vfab = "Regler, \"DN 20\"";
    v.Kvs = 2.5f;
    v.StgrV = 1;
    v.Rho0V = 1000;
    v.Dp0V = 100000;
    v.VeBis[0] = 40;
    v.VeBis[1] = 80.5f;
    v.VeTxt[0] = "I";
    v.VeTxt[1] = "II";
    test::schreiben(datei, StellorganBytes(v));
    ASSERT_TRUE(StellorganInSlotLaden(p, 3, ss(datei)).ok);

    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    waehlen(f.cboNr, 3);
    EXPECT_EQ(f.txtFab->text(), QStringLiteral("Regler, \"DN 20\""));
    EXPECT_EQ(f.txtKvs->text(), QStringLiteral("2.5"));
    EXPECT_EQ(f.cboStgrV->currentIndex(), 1);
    EXPECT_EQ(f.txtMkv[1]->text(), QStringLiteral("80.5"));
    EXPECT_EQ(f.txtEin[1]->text(), QStringLiteral("II"));
    EXPECT_EQ(f.txtMkv[2]->text(), QString());
    EXPECT_TRUE(gleicheDefinition(p.StellorganPuffer, p.Sto[3]));

    // typed input stays over a re-activation, and goes when the slot is chosen again
    tippen(f.txtKvs, QStringLiteral("9"));
    f.aktivieren();
    EXPECT_EQ(f.txtKvs->text(), QStringLiteral("9"));
    waehlen(f.cboNr, 3);
    EXPECT_EQ(f.txtKvs->text(), QStringLiteral("2.5"));
    EXPECT_EQ(p.Sto[3].Kvs, 2.5f);

    // a file loaded into the shown slot meanwhile is shown on the next activation
    v.Kvs = 3.2f;
    test::schreiben(datei, StellorganBytes(v));
    ASSERT_TRUE(StellorganInSlotLaden(p, 3, ss(datei)).ok);
    tippen(f.txtKvs, QStringLiteral("9"));
    f.aktivieren();
    EXPECT_EQ(f.txtKvs->text(), QStringLiteral("3.2"));

    // accepting a change there changes slot 3 for the sections that use it
    tippen(f.txtKvs, QStringLiteral("2.8"));
    f.cmdOk->click();
    EXPECT_EQ(p.Sto[3].Kvs, 2.8f);
}

TEST_F(FrmKventilTest, BlankSlotLeavesTheSlotsAndEnablesSaving) {
    p.Sto[1].Vfab = "Eins";
    const Projekt vorher = p;
    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    dreiStufen(f);
    f.cmdOk->click();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    for (std::size_t s = 1; s <= kMaxV; ++s)
        EXPECT_TRUE(gleicheDefinition(p.Sto[s], vorher.Sto[s])) << s;
    EXPECT_EQ(p.Geaendert, kFalse); // slot 0 is not kept in the project file
    EXPECT_EQ(p.Sto[0].Vfab, "Thermostat DN 15");
}

TEST_F(FrmKventilTest, SavedFileLoadsIntoAnotherSlotUnchanged) {
    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    waehlen(f.cboNr, 1);
    dreiStufen(f);
    const QString name = QStringLiteral("Ventil \"A\", DN 15 – €"); // beyond what keys type
    f.txtFab->setText(name);
    emit f.txtFab->textEdited(name);
    tippen(f.txtMkv[3], QStringLiteral("0.4005"));
    tippen(f.txtEin[19], QStringLiteral("12345678"));
    f.cmdOk->click();
    ASSERT_TRUE(f.cmdSave->isEnabled()) << meldungen().join('|').toStdString();

    // cancelled: nothing written, saving stays possible
    d.speichernAntworten.push_back(std::nullopt);
    f.cmdSave->click();
    ASSERT_EQ(d.speichernFragen.size(), 1u);
    const DateiAnfrage& a = d.speichernFragen[0];
    EXPECT_EQ(a.titel, QStringLiteral("Speichern Stellorgan"));
    EXPECT_EQ(a.filter, QStringLiteral("Dateien  V*.txt|V*.txt"));
    EXPECT_EQ(a.vorschlag, QDir::toNativeSeparators(
                               QDir(ordner.path()).filePath(QStringLiteral("V-xxxxx.txt"))));
    EXPECT_TRUE(a.ueberschreibenFragen);
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 0);

    // a valve file loaded elsewhere in between does not change what is saved
    const QString fremd = QDir(ordner.path()).filePath(QStringLiteral("V-fremd.txt"));
    Stellorgan anderes;
    anderes.Vfab = "Fremd";
    test::schreiben(fremd, StellorganBytes(anderes));
    ASSERT_TRUE(StellorganInSlotLaden(p, 6, ss(fremd)).ok);

    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("V-Test.txt"));
    d.speichernAntworten.push_back(datei);
    f.cmdSave->click();
    EXPECT_EQ(f.lblMeld->text(), datei + QStringLiteral("  gespeichert"));
    EXPECT_EQ(f.lblOk->text(), QString());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(meldungen().isEmpty());

    ASSERT_TRUE(StellorganInSlotLaden(p, 5, ss(datei)).ok);
    EXPECT_TRUE(gleicheDefinition(p.Sto[5], p.Sto[1]));
    EXPECT_EQ(p.Sto[5].VeTxt[19], "12345678");
    EXPECT_EQ(p.Sto[5].VeBis[3], 0.4005f);
    EXPECT_EQ(d.unerwartet, 0);
}

TEST_F(FrmKventilTest, FailedSaveKeepsTheFormAndTheOldFile) {
    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    dreiStufen(f);
    f.cmdOk->click();
    const QString fehlt = QDir(ordner.path()).filePath(QStringLiteral("fehlt/V-Test.txt"));
    d.speichernAntworten.push_back(fehlt);
    f.cmdSave->click();
    ASSERT_EQ(d.nachrichten.size(), 1u);
    EXPECT_TRUE(d.nachrichten[0].text.startsWith(QStringLiteral("Fehler beim Speichern : ")))
        << d.nachrichten[0].text.toStdString();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.lblOk->text(), QStringLiteral("ok"));
    EXPECT_EQ(f.lblMeld->text(), QString());
    EXPECT_FALSE(test::gibtEs(fehlt));
}

TEST_F(FrmKventilTest, RegionalNumbersHelpAndEscape) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    p.Sto[2].Kvs = 0.63f;
    p.Sto[2].VeBis[0] = 0.16f;
    slot = 2;
    frmKventil f(p, d, lage, slot);
    test::zeigen(f);
    EXPECT_EQ(f.cboNr->currentIndex(), 2);
    EXPECT_EQ(f.txtKvs->text(), QStringLiteral("0,63"));
    EXPECT_EQ(f.txtMkv[0]->text(), QStringLiteral("0,16"));
    tippen(f.txtFab, QStringLiteral("X"));
    tippen(f.txtRho0, QStringLiteral("1,2"));
    tippen(f.txtDp0, QStringLiteral("100"));
    tippen(f.txtMkv[1], QStringLiteral("0,5"));
    f.cmdOk->click();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
    EXPECT_EQ(p.Sto[2].Rho0V, 1.2f);
    EXPECT_EQ(p.Sto[2].VeBis[1], 0.5f);

    QSignalSpy hilfe(&f, &FensterBasis::hilfe);
    QTest::keyClick(f.txtKvs, Qt::Key_F1);
    ASSERT_EQ(hilfe.count(), 1);
    EXPECT_EQ(hilfe.at(0).at(0).toString(), QStringLiteral("2_Administration.hlp"));
    QTest::keyClick(f.txtKvs, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

} // namespace
