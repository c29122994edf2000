#pragma once
// Note data of a slice (`TNotenDaten`): per voice what the voice has
// at the slice's moment — a note (`TNote`), a continuation fragment
// (`TNotenPlatz`) or nothing. Entries 1..4 are the voices; entry 5 is reserved
// and stays empty. The entries are owned.
#include <array>
#include <memory>
#include <unordered_map>

#include "model/Note.h"
#include "model/NotenPlatz.h"
#include "model/Zeit.h"

// Originals → copies of the notes met while copying a stretch of slices, so
// that the copied fragments can be linked to the copied notes.
using TNotenVerweise = std::unordered_map<const TNote*, TNote*>;

class TNotenDaten {
  public:
    static constexpr int AnzEintraege = Stimmzahl + 1; // 5: the voices and a reserved slot

    TNotenDaten() = default;
    TNotenDaten(const TNotenDaten&) = delete;
    TNotenDaten& operator=(const TNotenDaten&) = delete;

    // The entry of voice v (1..5), or none.
    TNotenPlatz* GetPlatz(int v) const;
    // The entry of voice v when it is a note (not a fragment), or none.
    TNote* GetNote(int v) const;
    // Puts p into voice v (1..4), freeing what was there; an empty p clears
    // the voice. Refused (false, p is freed) outside 1..4.
    bool SetPlatz(int v, std::unique_ptr<TNotenPlatz> p);
    // Takes the entry of voice v out (the slot becomes empty).
    std::unique_ptr<TNotenPlatz> NimmPlatz(int v);
    void LoeschePlatz(int v) { NimmPlatz(v); }

    // True when voices 1..4 are all empty.
    bool IstLeer() const;

    // Deep copy of entries 1..4. Copied fragments are not linked (see
    // `TNotenPlatz::Copy`); with a `TNotenVerweise` kept over a stretch of
    // slices copied in time order, every copied note is recorded and every
    // copied fragment whose note was copied before is linked to that copy.
    std::unique_ptr<TNotenDaten> Copy() const;
    std::unique_ptr<TNotenDaten> Copy(TNotenVerweise& verweise) const;

    // Resets the shown accidentals of every entry's chord.
    void InitAkkordVorzeichen();

  private:
    std::array<std::unique_ptr<TNotenPlatz>, AnzEintraege + 1> eintraege_; // [1..5]
};
