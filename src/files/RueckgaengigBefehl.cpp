/*
 * Runs one undo for an open composition. Ausfuehren blocks re-entry through laeuft_, stops
 * playback, then picks range undo when the undo stack holds a record or automatic backup is off,
 * and file undo otherwise. Range undo pops the stack through MacheRueckgaengig. File undo loads
 * the ring's previous snapshot file and returns it as a replacement for the window to put in place
 * of the open composition.
 */
#include "files/RueckgaengigBefehl.h"

#include "files/Partiturdatei.h"
#include "files/Rueckgaengigstapel.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/Sprachtexte.h"
#include "model/Werknummer.h"

namespace {
constexpr int TextNichtLesbar = 38;
const std::string NichtMoeglich = "Rückgängig nicht möglich";

// True only when the undo stack is a TStack with at least one record; any other stack object
// counts as empty, which sends Ausfuehren to file undo when automatic backup is on.
bool HatAktion(const TKomposition& k) {
    const auto* stapel = dynamic_cast<const TStack*>(k.Rueckgaengig.get());
    return stapel && stapel->GetAnzahl() > 0;
}

TRueckgaengigErgebnis Nichts() {
    TRueckgaengigErgebnis e;
    e.Meldung = NichtMoeglich;
    return e;
}

// The reader keeps a file's identity only while no open composition holds
// it; the open composition lets go of its own for the load, so that a
// snapshot of it reads back with the same identity.
TLadeergebnis LadeSnapshot(const std::filesystem::path& pfad, const TKomposition& k) {
    // The number is released just before the load and taken back right after it, so only the
    // snapshot's own read can claim it.
    MeldeWerknummerAb(k.GetWerknummer());
    TLadeergebnis ergebnis = LadeKomposition(pfad);
    MeldeWerknummerAn(k.GetWerknummer());
    return ergebnis;
}

// Ties laeuft_ to one call of Ausfuehren: it is set on construction and reset when the call leaves
// scope, by return or by exception.
struct TLaufSperre {
    bool& Laeuft;
    explicit TLaufSperre(bool& laeuft) : Laeuft(laeuft) { Laeuft = true; }
    ~TLaufSperre() { Laeuft = false; }
};
} // namespace

TRueckgaengigErgebnis TRueckgaengigBefehl::Ausfuehren(TKomposition* k, TFileStack& ring,
                                                      const TRueckgaengigUmgebung& umgebung) {
    // A call made while another is still inside touches neither the ring nor the stack.
    if (laeuft_) {
        TRueckgaengigErgebnis ignoriert;
        ignoriert.Art = TRueckgaengigArt::Ignoriert;
        return ignoriert;
    }
    TLaufSperre sperre(laeuft_);
    if (umgebung.WiedergabeStoppen) umgebung.WiedergabeStoppen();
    if (!k) throw EZelmMainException("No File");
    if (HatAktion(*k) || !umgebung.AutomatischeSicherung) return Bereichsundo(*k, ring, umgebung);
    return Dateiundo(*k, ring, umgebung);
}

TRueckgaengigErgebnis TRueckgaengigBefehl::Bereichsundo(TKomposition& k, TFileStack& ring,
                                                        const TRueckgaengigUmgebung& umgebung) {
    std::string aktuell, vorig;
    ring.Get(umgebung.AutomatischeSicherung, aktuell, vorig); // the ring stays in step
    const int ergebnis = MacheRueckgaengig(k, umgebung.Neuberechnung);
    if (ergebnis == Rueckgaengigergebnis::NichtsRueckgaengig) return Nichts();
    TRueckgaengigErgebnis e;
    // Results 1 and 2 both count as a range undo and clear the mark. Any other value (3 and above)
    // is a mode value handed on unchanged: a result of 5 gives Modus with Moduswert 5.
    if (ergebnis == Rueckgaengigergebnis::Bereich || ergebnis == 2) {
        k.SetMarkierung(nullptr, -1);
        e.Art = TRueckgaengigArt::Bereich;
        e.Geaendert = true;
    } else {
        e.Art = TRueckgaengigArt::Modus;
        e.Moduswert = ergebnis;
    }
    return e;
}

TRueckgaengigErgebnis TRueckgaengigBefehl::Dateiundo(TKomposition& k, TFileStack& ring,
                                                     const TRueckgaengigUmgebung& umgebung) {
    // Without a file undo for this composition, the user gets the same message as for an empty
    // stack.
    if (!ring.GetFileUndoFallsMoeglich(k, k.GetDateiname(), umgebung.AutomatischeSicherung))
        return Nichts();
    std::string aktuell, vorig;
    ring.Get(umgebung.AutomatischeSicherung, aktuell, vorig);
    TLadeergebnis geladen = LadeSnapshot(umgebung.Sicherungsverzeichnis / vorig, k);
    TRueckgaengigErgebnis e;
    // A snapshot cut short would put back only part of the music.
    if (!geladen || geladen.Unvollstaendig) {
        e.Art = TRueckgaengigArt::NichtLesbar;
        e.Meldung = geladen.Fehler.empty() ? Text(TextNichtLesbar) + " " + vorig : geladen.Fehler;
        return e;
    }
    // A snapshot whose work number differs from the open composition's is not used, and nothing
    // changes.
    if (geladen.Komposition->GetWerknummer() != k.GetWerknummer()) {
        e.Art = TRueckgaengigArt::FremdeKomposition;
        return e;
    }
    geladen.Komposition->Dateiname = k.Dateiname; // the window keeps its file name
    e.Art = TRueckgaengigArt::Datei;
    e.Geaendert = true;
    e.Ersatz = std::move(geladen.Komposition);
    return e;
}
