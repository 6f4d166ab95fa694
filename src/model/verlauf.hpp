// The undo history of the project data. It keeps a copy of the project as last
// recorded; recording compares the project with it and keeps only what the user
// changed since (the section rows, strands, valve slots, basics and object texts
// whose inputs differ), so a step costs about the rows it touches, not the whole
// section table. Undo puts those parts back and keeps the values it replaces
// for redo. What a calculation writes (results, flags) makes no step, and the
// reference tables, user settings and run-time fields are never touched.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "model/projekt.hpp"

namespace vornak {

class Verlauf {
  public:
    // At most this many undo steps and about this many bytes in all steps; the
    // oldest steps go first. The newest step is always kept.
    struct Grenzen {
        std::size_t schritte = 100;
        std::size_t bytes = std::size_t{64} << 20;
    };

    explicit Verlauf(Grenzen g);
    Verlauf();
    ~Verlauf();
    Verlauf(const Verlauf&) = delete;
    Verlauf& operator=(const Verlauf&) = delete;

    // Forgets every step and takes the project as it is now (opened, new,
    // imported). It counts as saved when its Geaendert is 0.
    void zuruecksetzen(const Projekt& p);

    // One step from the last recorded state to the project as it is now; false
    // when no input changed (then nothing is recorded and the project keeps its
    // flags). A step drops the steps that could be redone. It is what decides
    // that the project changed: after a step Geaendert is -1 (0 when the step
    // led back to the saved state), and the network is no longer known to be
    // correct (Ok(0, 0) = 0) unless only object texts changed.
    bool aufzeichnen(Projekt& p);

    // Takes the project as it is now as the recorded state without a step:
    // what a window writes into a section before it shows it, and what a
    // calculation corrects in the inputs (a count of 0 paths made 1).
    void angleichen(const Projekt& p);

    // The recorded state is the one in the project file now.
    void gespeichert();

    bool kannRueckgaengig() const { return !zurueck_.empty(); }
    bool kannWiederherstellen() const { return !vor_.empty(); }

    // Puts back the state before the last step (after the last undone step).
    // Geaendert becomes 0 when that is the saved state and -1 otherwise; the
    // network is no longer known to be correct (Ok(0, 0) = 0). False, and the
    // project unchanged, when there is no such step.
    bool rueckgaengig(Projekt& p);
    bool wiederherstellen(Projekt& p);

    // Steps that can be undone and redone, and the bytes all steps hold.
    std::size_t schritte() const { return zurueck_.size(); }
    std::size_t vorwaerts() const { return vor_.size(); }
    std::size_t bytes() const { return bytes_; }

    struct Schritt; // the parts of the project a step puts back

  private:
    using Liste = std::deque<std::unique_ptr<Schritt>>;
    void schrittAnwenden(Projekt& p, Liste& von, Liste& nach);
    void flaggenSetzen(Projekt& p) const;
    void begrenzen();

    Grenzen grenzen_;
    std::unique_ptr<Projekt> stand_; // the project as last recorded
    Liste zurueck_;                  // undo steps, the newest at the back
    Liste vor_;                      // redo steps, the next one at the back
    std::size_t bytes_ = 0;
    long long position_ = 0;                     // steps recorded minus steps undone
    std::optional<long long> gespeichertBei_{0}; // position of the saved state
};

} // namespace vornak
