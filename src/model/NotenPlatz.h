#pragma once
// Note position (`TNotenPlatz`): what one voice has at one slice.
// The base class is the continuation fragment of a note that began at an
// earlier slice; the note itself (`TNote`, Note.h) derives from it.
//
// Ownership: a position owns its chord chain (`ANoteVerweis`: the next tone of
// the chord, which owns the tone after it, and so on) and its fixed split list;
// a note also owns its ornament chain (Note.h). A fragment's `NotenVerweis` is
// a plain link to the note it continues; the editing operations keep it
// pointing at the live note. Chains are freed iteratively.
//
// Chord tones of a fragment are plain positions linked to the matching chord
// tone of the note (the k-th tone of the fragment's chain to the k-th tone of
// the note's chain), so that they answer the pitch of the live chord tone; a
// tone added to a fragment whose note lacks that pitch is a note of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/NoteR.h"
#include "model/Notenwerte.h"

class TNote;

// The user-set ("Vorgabe") flags of `TNotenPlatz::Flags`.
namespace Vorgabe {
constexpr uint32_t VorzeichenGesetzt = 1; // accidental set by the user
constexpr uint32_t VorzeichenGezeigt = 2; // accidental shown by the user
constexpr uint32_t Balken = 4;            // beam set by the user (applies to the chord)
constexpr uint32_t Hals = 8;              // stem set by the user (applies to the chord)
constexpr uint32_t Vorplatz = 16;         // space before set
constexpr uint32_t Hinterplatz = 32;      // space after set
constexpr uint32_t Vorzeichen2 = 64;      // second accidental set
constexpr uint32_t XShift = 128;          // horizontal shift set
constexpr uint32_t Paar512 = 512;         // 512 and 1024 exclude each other
constexpr uint32_t Paar1024 = 1024;
constexpr uint32_t OhneGruppenfragmentierung = 2048; // record byte 33
constexpr uint32_t Option4096 = 4096;                // record byte 34
constexpr uint32_t Zusatzwert = 16384;               // `Zusatzwert` in force
constexpr uint32_t Vorzeichengruppe = 32768;         // cleared with the accidental group
constexpr uint32_t ATon = 65536; // marked chord tone; never stored, never copied
} // namespace Vorgabe

// Groups of `InitGrundeinstellung`.
enum TGrundeinstellung { GrundBalken = 0, GrundHals = 1, GrundVorzeichen = 2, GrundPlatz = 3 };

// The answer of the appending operations (chord tones, ornaments).
enum class TAnfuegeErgebnis : uint8_t {
    Angefuegt,      // appended
    TonVorhanden,   // the pitch is already in the chord
    KeineTonhoehe,  // the record's pitch is negative
    GrenzeErreicht, // refused: the chord has 6 appended tones / 13 ornaments
    KeineNote,      // refused: nothing sounding to append to (rest, no note)
};

// Limits of the chains.
inline constexpr int MaxAkkordtoene = 6;   // appended tones of a chord
inline constexpr int MaxVerzierungen = 13; // ornament notes of a note

// Layout of `Balkenflags`: the tremolo value in bits 0..2, individual beam
// flags in bits 3..14, the beam kind in bits 15..17 (1 = beams set by hand).
namespace Balkenbits {
constexpr uint32_t TremoloMaske = 0x7;
constexpr uint32_t FlagMaske = 0x7FF8; // bits 3..14
constexpr int ArtShift = 15;
constexpr uint32_t ArtMaske = 0x7u << ArtShift; // bits 15..17
constexpr uint8_t ArtManuell = 1;
} // namespace Balkenbits

class TNotenPlatz {
  public:
    TNotenPlatz() = default;
    virtual ~TNotenPlatz(); // frees the chord chain iteratively
    TNotenPlatz& operator=(const TNotenPlatz&) = delete;

    // The note behind this entry: the entry itself when it is a note.
    virtual TNote* AlsNote() { return nullptr; }
    virtual const TNote* AlsNote() const { return nullptr; }
    bool IstNote() const { return AlsNote() != nullptr; }

    // --- values ---
    // `Fragmentwert` × `Zaehler` ÷ `Nenner` (computed in 64 bits).
    int32_t GetFragmentwert() const;
    int32_t GetFragmentwertReal() const { return Fragmentwert; }
    int16_t GetZaehler() const { return Zaehler; }
    int16_t GetNenner() const { return Nenner; }
    // Sets the tuplet ratio; refused (false) unless both are positive.
    bool SetTeiler(int16_t zaehler, int16_t nenner);
    uint8_t GetTeilung() const { return Teilung; }
    void setTeilung(uint8_t teilung) { Teilung = teilung; }

    // --- virtual operations in slot order (a fragment answers through its note) ---
    virtual int16_t GetSaite() const;
    virtual void SetSaite(int16_t saite);
    virtual bool HatAkkordton() const;    // the chord of the note has appended tones
    virtual int32_t GetTonhoehe() const;  // −4 without a note
    virtual int32_t GetNotenwert() const; // −4 without a note
    virtual int32_t GetLautstaerke() const;
    virtual int32_t GetMidiKuerzung() const; // 0 for a fragment
    virtual uint8_t GetKopfform() const;
    virtual void SetKopfform(uint8_t form);
    virtual void SetArtikulation(uint8_t art);
    virtual void SetArtikulationsverschiebung(int8_t wert);
    virtual void SetSchluessel(uint8_t schluessel);
    virtual void SetLage(uint8_t lage);
    virtual uint8_t GetSchluessel() const;
    virtual uint8_t GetLage() const;
    virtual int GetFragmentart() const; // 0 note, 1 fragment with a value, 2 empty
    virtual uint8_t GetArtikulation() const;
    virtual int8_t GetArtikulationsverschiebung() const;
    // Writes the record into the entry: a position takes the position fields
    // (division, beam, stem, colour, flags 2048 and 4096), a note all its fields.
    virtual void SchreibeNote(const TNoteR& r);
    // As `SchreibeNote`, for rewriting an existing entry: a note keeps its
    // accidentals when the record's pitch equals its pitch.
    virtual void SetUpdateNote(const TNoteR& r);
    virtual void SetNotenwert(int32_t wert);
    virtual void SetTonhoehe(int32_t tonhoehe);
    // A deep copy of the same class: all fields (not the chord-tone mark), the
    // fixed splits, the chord chain and (for a note) the ornament chain. Links
    // of fragments are not copied (the copy's `NotenVerweis` is empty, in the
    // chord chain too); `SetNotenVerweis` or `TNotenDaten::Copy` re-link them.
    virtual std::unique_ptr<TNotenPlatz> Copy() const;
    // Moves every pitch ≥ 0 of the chord and of the ornaments by n semitones
    // when the result stays in 0..127 (else that tone is left as it is); each
    // moved tone loses its accidental values, its shown flag and flags 1, 2, 64.
    virtual void Transponiere(int n);
    // Links a fragment to the note it continues and its chord-tone positions
    // (by place in the chain) to the note's chord tones. A note ignores it.
    virtual void SetNotenVerweis(TNote* note);
    // Appends a chord tone with the record's pitch. Refused when the pitch is
    // negative or already in the chord, when the chord has 6 appended tones,
    // and when the entry is a rest or a fragment without its note.
    virtual TAnfuegeErgebnis AppendAkkordton(const TNoteR& r);
    // Steps the chord-tone mark: none → the entry → its 1st tone → … → none.
    // Answers whether a tone is marked afterwards.
    virtual bool Markiere_Folge_ATon();
    virtual void Setlautstaerke(int32_t wert);
    virtual void SetMidiKuerzung(int32_t wert);
    // The note record of the note (a fragment answers through its note; without
    // a note, the empty record with the position fields).
    virtual TNoteR GetNoteR() const;

    // --- links ---
    TNote* GetNotenVerweis() const { return notenVerweis_; }
    TNotenPlatz* GetAkkordton() const { return aNoteVerweis_.get(); } // `ANoteVerweis`

    // --- chord ---
    int getAnzAkkordToene() const; // length of the `ANoteVerweis` chain
    bool HasAkkordtoene() const { return aNoteVerweis_ != nullptr; }
    // Appends a tone (with any tones chained behind it) at the end of the chain.
    // Refused (false) when the chain would exceed 6 tones or ton is empty; a
    // refused tone is freed (check `getAnzAkkordToene` first to keep it).
    bool appendAkkordtonVerweis(std::unique_ptr<TNotenPlatz> ton);
    // Removes the first appended tone of that pitch (the entry itself stays).
    bool LoescheAkkordton(int32_t tonhoehe);
    void LoescheAkkordtoene(); // removes every appended tone
    // The appended tone of that pitch, or none.
    TNotenPlatz* HoleAkkordton(int32_t tonhoehe) const;
    // Whether the entry or one of its appended tones has that pitch.
    bool TonhoeheExistiertImAkkord(int32_t tonhoehe) const;
    // Same pitches (entry and appended tones, in any order, counted with multiplicity).
    bool IstAkkordIdentischMit(const TNotenPlatz* andere) const;
    // A copy of the whole chord (entry and appended tones) in reverse order:
    // the last tone becomes the head of the new chain.
    std::unique_ptr<TNotenPlatz> KopiereAkkordUmgekehrt() const;
    // The entry or appended tone of that pitch, or none.
    TNotenPlatz* GetAkkordF(int32_t tonhoehe);
    // The entry or appended tone that carries the chord-tone mark, or none.
    TNotenPlatz* GetMarkiertesAkkordFragment();
    void Faerbe(uint8_t farbe); // colour of the entry and every appended tone

    // --- chord-tone mark (flag 65536) ---
    void Markiere_ATon(bool an);
    bool Ist_ATon_Markiert() const { return (Flags & Vorgabe::ATon) != 0; }

    // --- accidentals ---
    // Exchanges accidental code 1 and 3 (spelling only) and sets flag 1;
    // zweites selects `Vorzeichen2`. Answers whether it changed anything.
    bool VerwechseleEnharmonisch(bool zweites = false);
    // Resets the shown accidental of the entry and its appended tones (not where
    // the user showed it, flag 2).
    void InitAkkordVorzeichen();

    // --- user flags ---
    bool IstVorgabe(uint32_t bit) const { return (Flags & bit) != 0; }
    // Sets or clears flags; 512 and 1024 exclude each other; 4 and 8 are also
    // applied to all appended tones.
    void SetVorgabe(uint32_t bit, bool an);
    void InitGrundeinstellung(int gruppe);
    // The flags as the file stores them: without the chord-tone mark 65536.
    uint32_t GetFlagsZumSpeichern() const { return Flags & ~Vorgabe::ATon; }

    // --- automatic settings (accidental display) ---
    // The automatic passes change the shown accidental, the beam, the stem
    // direction and the horizontal shift only where the user has not set them
    // (flags 2, 4, 8, 128). Each answers whether it changed the field.
    bool SetAutoZeichenAnzeigen(uint8_t wert);
    bool SetAutoBalken(uint8_t wert);
    bool SetAutoNotenhals(uint8_t wert);
    bool SetAutoxShift(int8_t wert);
    bool IstOhneGruppenfragmentierung() const {
        return IstVorgabe(Vorgabe::OhneGruppenfragmentierung);
    }

    // --- spacing ---
    // Values outside −10..99 are ignored (false); otherwise the value is stored
    // and flag 16 / 32 set.
    bool SetVorplatz(int wert);
    bool SetHinterplatz(int wert);
    // The extra space when it is set (flag 16 / 32), else 0.
    int8_t GetVorplatz() const;
    int8_t GetHinterplatz() const;

    // --- head and stem ---
    void SchiebeKopfmanuellLinks();  // head placement 4 unless already above 2
    void SchiebeKopfmanuellrechts(); // head placement 5 unless already above 2
    void VerschiebeHals();           // stem shift 0 → 1 → 2 → 3 → 0

    // --- fixed splits ---
    // Inserts at a 1-based place (position 1 clears the list first; a place
    // beyond the end appends).
    void InsertFixFragwert(int32_t wert, int position, uint8_t art);
    int32_t getFixFragwert(int position) const; // 0 when there is none
    int GetAnzFixFragwerte() const { return static_cast<int>(FixFragwerte.size()); }
    void LoescheLetztesEl();

    // --- beams ---
    void SetBalkenflag(uint32_t maske, bool an); // flags in bits 3..14
    void SetBalkenflags(uint32_t flags) { Balkenflags = flags; }
    bool GetBalkenflag(uint32_t maske) const { return (Balkenflags & maske) != 0; }
    bool HatBalken() const { return (Balkenflags & Balkenbits::FlagMaske) != 0; }
    bool HatManuelleBalken() const { return GetBalkenart() == Balkenbits::ArtManuell; }
    // The beam kind (bits 15..17), which the 16-bit file word cannot hold whole:
    // the file writer stores `GetBalkenflagsOhneArt` and the kind separately.
    uint8_t GetBalkenart() const;
    void SetBalkenart(uint8_t art); // 0..7; other values are ignored
    uint32_t GetBalkenflagsOhneArt() const { return Balkenflags & ~Balkenbits::ArtMaske; }
    void SetBalkenflagsUndArt(uint32_t ohneArt, uint8_t art);
    bool hatTremolo() const { return GetTremoloWert() != 0; }
    uint8_t GetTremoloWert() const { return Balkenflags & Balkenbits::TremoloMaske; }
    void SetTremoloWert(uint8_t wert); // 0 removes; 0..7

    // --- tuplet bracket ---
    void ZeigeTriolenklammer();  // toggles the bracket state 1 ↔ 2 (0 becomes 1)
    void SwitchTriolenklammer(); // switches between the default state 0 and shown (1)

    // --- ties ---
    void SetzeManuellehalteboegen();           // both ties on the entry and all appended tones
    bool LoescheHalteboegen(int32_t tonhoehe); // both ties of the tone of that pitch
    void LoescheHalteboegen();                 // both ties of every tone of the chord

    // --- fields, in declaration order ---
    std::vector<TWertObjekt> FixFragwerte;
    int32_t Reserve = 0;
    uint8_t Teilung = 0;
    uint8_t Triolenklammer = 0;
    uint8_t Kopfverschiebung = 2;
    int16_t Zusatzwert = 0;
    uint8_t ZeichenAnzeigen = 0;
    uint8_t Haltebogen1 = 0;
    uint8_t Haltebogen2 = 0;
    uint8_t Farbe = 0;
    int32_t Fragmentwert = 0;
    uint8_t DataZahl = 0;
    int8_t HalsOffset = 0;
    uint32_t Flags = 0;
    uint32_t Balkenflags = 0;
    int8_t xShift = 0;
    // NotenVerweis and ANoteVerweis: see the links above.
    uint8_t Halsverschiebung = 0;
    uint8_t Notenhals = 3;
    uint8_t Vorzeichen = 0;
    uint8_t Vorzeichen2 = 0;
    uint8_t Balken = 0;
    int8_t Vorplatz = 0;
    int8_t Hinterplatz = 0;
    int16_t Zaehler = 1;
    int16_t Nenner = 1;

    // Visits the entry and then every appended tone.
    template <class F> void FuerAkkord(F&& f) {
        for (TNotenPlatz* t = this; t; t = t->aNoteVerweis_.get())
            f(*t);
    }
    template <class F> void FuerAkkord(F&& f) const {
        for (const TNotenPlatz* t = this; t; t = t->aNoteVerweis_.get())
            f(*t);
    }

  protected:
    // Copies the fields (not the mark 65536, the link or the chains).
    TNotenPlatz(const TNotenPlatz& von);

    // A copy of this entry alone (a note: with its ornament chain), without
    // its chord chain.
    virtual std::unique_ptr<TNotenPlatz> KopiereEinzeln() const;
    // Moves this entry's own pitch (a note) and clears its accidentals;
    // answers whether the tone was moved.
    virtual bool TransponiereTon(int n);
    // Copies the chord chain of von behind this entry (whose chain is empty).
    void KopiereAkkordkette(const TNotenPlatz& von);
    // Takes the time values of a chord's head: value, ratio and division.
    virtual void UebernimmZeitwerte(const TNotenPlatz& kopf);
    // A new chord tone for the record, before it is appended.
    virtual std::unique_ptr<TNotenPlatz> NeuerAkkordton(const TNoteR& r) const;
    // The record's position fields written into this entry.
    void SchreibePositionsfelder(const TNoteR& r);
    void LiesPositionsfelder(TNoteR& r) const;
    void LoescheVorzeichenwerte(); // accidental codes, shown flag, flags 1, 2 and 64

  private:
    friend class TNote;
    TNote* notenVerweis_ = nullptr;             // `NotenVerweis` of a fragment
    std::unique_ptr<TNotenPlatz> aNoteVerweis_; // `ANoteVerweis`, owned
};

// Answers for entries that may be absent: −4 without a position or
// note; 1 for the ratio of an absent position.
int32_t GetTonhoehe(const TNotenPlatz* p);
int32_t GetNotenwert(const TNotenPlatz* p);
int16_t GetZaehler(const TNotenPlatz* p);
int16_t GetNenner(const TNotenPlatz* p);
