// The main window on an empty project in a temporary program folder, with
// scripted dialogs and the C locale: the start of every test that goes through
// the main window's menus.
#pragma once

#include <gtest/gtest.h>

#include "fensterhilfe.hpp"
#include "model/projekt.hpp"
#include "skriptdialoge.hpp"
#include "strangbeispiel.hpp"
#include "ui/frmselect.hpp"

namespace vornak::test {

class HauptfensterTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(haupt.startOk()); }

    CLocale ort;
    ProgrammOrdner ordner;
    Projekt p;
    SkriptDialoge d;
    SkriptWache wache{d};
    frmSelect haupt{ordner.pfad(), p, d};
};

} // namespace vornak::test
