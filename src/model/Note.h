#pragma once
// Note (`TNote`): a note or rest starting at a slice; a rest is a
// note with pitch −1, a placeholder without pitch has −2. A note owns its
// chord chain (inherited) and its ornament chain: the grace notes
// (`TVerziehrNote`), chained one after the other — the note's `NotenVerweis`
// — at most 13, freed iteratively.
#include <cstdint>
#include <memory>

#include "model/NoteR.h"
#include "model/NotenPlatz.h"

class TVerziehrNote;

class TNote : public TNotenPlatz {
  public:
    TNote() = default;
    explicit TNote(const TNoteR& r); // a note made from the record (`SchreibeNote`)
    ~TNote() override;               // frees the ornament chain iteratively

    TNote* AlsNote() override { return this; }
    const TNote* AlsNote() const override { return this; }

    // A deep copy as a note (see `TNotenPlatz::Copy`).
    std::unique_ptr<TNote> CopyNote() const;

    // --- overridden virtual operations ---
    int16_t GetSaite() const override { return Saite; }
    void SetSaite(int16_t saite) override { Saite = saite; }
    bool HatAkkordton() const override { return HasAkkordtoene(); }
    int32_t GetTonhoehe() const override { return Tonhoehe; }
    int32_t GetNotenwert() const override { return Notenwert; }
    int32_t GetLautstaerke() const override { return Lautstaerke; }
    int32_t GetMidiKuerzung() const override { return MidiKuerzung; }
    uint8_t GetKopfform() const override { return Kopfform; }
    void SetKopfform(uint8_t form) override { Kopfform = form; }
    void SetArtikulation(uint8_t art) override { Artikulation = art; }
    // The change is added to the appended tones too.
    void SetArtikulationsverschiebung(int8_t wert) override;
    void SetSchluessel(uint8_t schluessel) override { Schluessel = schluessel; }
    void SetLage(uint8_t lage) override; // passed on to the appended tones
    uint8_t GetSchluessel() const override { return Schluessel; }
    uint8_t GetLage() const override { return Lage; }
    int GetFragmentart() const override { return 0; }
    uint8_t GetArtikulation() const override { return Artikulation; }
    int8_t GetArtikulationsverschiebung() const override { return Artikulationsverschiebung; }
    // Pitch, value, velocity, MIDI shortening, `Nachschlag`, articulations,
    // head shape, articulation offset and the position fields of the record.
    // The fragment value is left to the caller (it depends on the slice).
    void SchreibeNote(const TNoteR& r) override;
    void SetUpdateNote(const TNoteR& r) override;
    void SetNotenwert(int32_t wert) override { Notenwert = wert; }
    // Stores the pitch (at most 127), clears both accidental codes and the
    // user accidental flags 1, 2 and 64 so the spelling is recomputed.
    void SetTonhoehe(int32_t tonhoehe) override;
    void SetNotenVerweis(TNote*) override {} // a note continues nothing
    void Setlautstaerke(int32_t wert) override;
    void SetMidiKuerzung(int32_t wert) override { MidiKuerzung = wert; }
    TNoteR GetNoteR() const override;

    // --- accidentals ---
    // Removes the accidental (zweites: `Vorzeichen2`). Code 1 (flat) raises the
    // pitch by a semitone, code 3 (sharp) lowers it, unless tonhoeheBehalten is
    // set or the pitch would leave 0..127; other codes are removed without a
    // pitch change. Answers whether there was an accidental.
    bool LoescheVorzeichen(bool tonhoeheBehalten, bool zweites = false);

    // --- ornaments ---
    TVerziehrNote* GetVerzierung() const { return verzierung_.get(); } // first grace note
    TVerziehrNote* GetVerzierung(int nr) const;                        // 1-based, or none
    TVerziehrNote* GetLetzteVerzierung() const;
    int AnzVerzierungsToene() const;
    // Appends a grace note made from the record (or the given grace note with
    // any chained behind it); refused beyond 13 (a refused grace note is freed).
    TAnfuegeErgebnis AppendVerzierung(const TNoteR& r);
    TAnfuegeErgebnis AppendVerzierung(std::unique_ptr<TVerziehrNote> verzierung);
    // Appends a chord tone to the last grace note; KeineNote without grace notes.
    TAnfuegeErgebnis AppendVerzierAkkordton(const TNoteR& r);
    void DeleteVerzierung();  // removes every grace note
    bool LoescheVerzierton(); // removes the last grace note

    // `Sonderbyte`: the first byte of the base class's reserve area.
    uint8_t GetSonderbyte() const { return static_cast<uint8_t>(Reserve & 0xFF); }
    void SetSonderbyte(uint8_t wert) {
        Reserve = static_cast<int32_t>((static_cast<uint32_t>(Reserve) & ~0xFFu) | wert);
    }

    // --- fields ---
    int8_t Tonhoehe = -2;
    int16_t Lautstaerke = 100;
    int32_t Notenwert = 1680;
    int32_t MidiKuerzung = 5;
    int32_t Nachschlag = 0;
    uint8_t Artikulation = 0;
    uint8_t Artikulation2 = 0;
    uint8_t Kopfform = 0;
    uint8_t Schluessel = 111;
    uint8_t Lage = 0;
    int8_t Artikulationsverschiebung = 0;
    int16_t Saite = 0;
    int16_t Fingersatz = 0;

  protected:
    TNote(const TNote& von); // fields only (no chains)

    std::unique_ptr<TNotenPlatz> KopiereEinzeln() const override;
    bool TransponiereTon(int n) override;
    void UebernimmZeitwerte(const TNotenPlatz& kopf) override;
    std::unique_ptr<TNotenPlatz> NeuerAkkordton(const TNoteR& r) const override;
    // Copies the ornament chain (each grace note with its chord) behind ziel.
    void KopiereVerzierungenNach(TNote& ziel) const;

  private:
    friend class TNotenPlatz;
    std::unique_ptr<TVerziehrNote> verzierung_; // `NotenVerweis` of a note: first grace note
};

// Grace note (`TVerziehrNote`): a note in the ornament chain of a main note.
// Its own ornament link is the next grace note of the chain.
class TVerziehrNote : public TNote {
  public:
    TVerziehrNote() = default;
    explicit TVerziehrNote(const TNoteR& r) : TNote(r) {}

    TVerziehrNote* GetNaechste() const { return GetVerzierung(); }

    // Room of the grace note: 9 when it or its next chord tone shows an
    // accidental, else 7.
    int GetPlatzbedarf() const;

  protected:
    friend class TNote;
    TVerziehrNote(const TVerziehrNote& von) : TNote(von) {}
    std::unique_ptr<TNotenPlatz> KopiereEinzeln() const override;
};
