/*
 * Implements an entry of a voice at one moment: a note, or a fragment linked to its note through
 * notenVerweis_, with further chord tones owned as a chain through aNoteVerweis_. A fragment
 * answers note queries from its linked note, falls back to fixed defaults when unlinked, and
 * ignores setters of note data. Copies are made tone by tone and stay unlinked until
 * SetNotenVerweis reconnects them. User flags in Flags decide whether automatic layout may
 * overwrite beam, stem, shift and accidental display values.
 */
#include "model/NotenPlatz.h"

#include <algorithm>

#include "model/Note.h"

namespace {
constexpr uint32_t VorzeichenFlags =
    Vorgabe::VorzeichenGesetzt | Vorgabe::VorzeichenGezeigt | Vorgabe::Vorzeichen2;

// Frees a chain linked through `next` one node at a time.
template <class T, class Next> void FreigebenIterativ(std::unique_ptr<T> kette, Next next) {
    // Each node's link is moved out before the node is reset, so its own destructor finds an empty
    // link and nesting stays one level deep however long the chain is.
    while (kette) {
        auto rest = std::move(next(*kette));
        kette.reset();
        kette = std::move(rest);
    }
}
} // namespace

TNotenPlatz::~TNotenPlatz() {
    FreigebenIterativ(
        std::move(aNoteVerweis_),
        [](TNotenPlatz& p) -> std::unique_ptr<TNotenPlatz>& { return p.aNoteVerweis_; });
}

// Copies this entry alone: the ATon mark is dropped, and neither the chord chain nor the note link
// is copied.
TNotenPlatz::TNotenPlatz(const TNotenPlatz& von)
    : FixFragwerte(von.FixFragwerte), Reserve(von.Reserve), Teilung(von.Teilung),
      Triolenklammer(von.Triolenklammer), Kopfverschiebung(von.Kopfverschiebung),
      Zusatzwert(von.Zusatzwert), ZeichenAnzeigen(von.ZeichenAnzeigen),
      Haltebogen1(von.Haltebogen1), Haltebogen2(von.Haltebogen2), Farbe(von.Farbe),
      Fragmentwert(von.Fragmentwert), DataZahl(von.DataZahl), HalsOffset(von.HalsOffset),
      Flags(von.Flags & ~Vorgabe::ATon), Balkenflags(von.Balkenflags), xShift(von.xShift),
      Halsverschiebung(von.Halsverschiebung), Notenhals(von.Notenhals), Vorzeichen(von.Vorzeichen),
      Vorzeichen2(von.Vorzeichen2), Balken(von.Balken), Vorplatz(von.Vorplatz),
      Hinterplatz(von.Hinterplatz), Zaehler(von.Zaehler), Nenner(von.Nenner) {}

// ---------------------------------------------------------------- values

int32_t TNotenPlatz::GetFragmentwert() const {
    // Without a divisor the raw value is returned; otherwise it is scaled by Zaehler/Nenner in 64
    // bits and clamped, e.g. 1680 with 2/3 gives 1120.
    if (Nenner == 0) return Fragmentwert;
    const int64_t w = int64_t{Fragmentwert} * Zaehler / Nenner;
    return static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX));
}

bool TNotenPlatz::SetTeiler(int16_t zaehler, int16_t nenner) {
    // Zero or negative parts are refused and leave the previous divisor in place.
    if (zaehler <= 0 || nenner <= 0) return false;
    Zaehler = zaehler;
    Nenner = nenner;
    return true;
}

// ---------------------------------------------------------------- virtual operations

int16_t TNotenPlatz::GetSaite() const {
    // Unlinked fragments answer fixed defaults here and below, such as -4 for pitch and value and
    // 0 for loudness.
    return notenVerweis_ ? notenVerweis_->GetSaite() : 0;
}
// Setters of note data do nothing on a fragment.
void TNotenPlatz::SetSaite(int16_t) {}

bool TNotenPlatz::HatAkkordton() const {
    return notenVerweis_ ? notenVerweis_->HatAkkordton() : HasAkkordtoene();
}

int32_t TNotenPlatz::GetTonhoehe() const {
    return notenVerweis_ ? notenVerweis_->GetTonhoehe() : -4;
}

int32_t TNotenPlatz::GetNotenwert() const {
    return notenVerweis_ ? notenVerweis_->GetNotenwert() : -4;
}

int32_t TNotenPlatz::GetLautstaerke() const {
    return notenVerweis_ ? notenVerweis_->GetLautstaerke() : 0;
}

int32_t TNotenPlatz::GetMidiKuerzung() const {
    return 0;
}

uint8_t TNotenPlatz::GetKopfform() const {
    return notenVerweis_ ? notenVerweis_->GetKopfform() : 0;
}

void TNotenPlatz::SetKopfform(uint8_t) {}
void TNotenPlatz::SetArtikulation(uint8_t) {}
void TNotenPlatz::SetArtikulationsverschiebung(int8_t) {}
void TNotenPlatz::SetSchluessel(uint8_t) {}
void TNotenPlatz::SetLage(uint8_t) {}

uint8_t TNotenPlatz::GetSchluessel() const {
    return notenVerweis_ ? notenVerweis_->GetSchluessel() : 111;
}

uint8_t TNotenPlatz::GetLage() const {
    return notenVerweis_ ? notenVerweis_->GetLage() : 0;
}

int TNotenPlatz::GetFragmentart() const {
    return Fragmentwert != 0 ? 1 : 2;
}

uint8_t TNotenPlatz::GetArtikulation() const {
    return notenVerweis_ ? notenVerweis_->GetArtikulation() : 0;
}

int8_t TNotenPlatz::GetArtikulationsverschiebung() const {
    return notenVerweis_ ? notenVerweis_->GetArtikulationsverschiebung() : 0;
}

// Only layout fields are taken; a flag byte counts as set when nonzero, so 2 sets it like 1.
void TNotenPlatz::SchreibePositionsfelder(const TNoteR& r) {
    Teilung = r.GetTeilung();
    Balken = r.GetBalken();
    Notenhals = r.GetNotenhals();
    Farbe = r.GetFarbe();
    SetVorgabe(Vorgabe::OhneGruppenfragmentierung, r.GetOhneGruppenfragmentierung() != 0);
    SetVorgabe(Vorgabe::Option4096, r.GetVorgabe4096() != 0);
}

void TNotenPlatz::LiesPositionsfelder(TNoteR& r) const {
    r.SetTeilung(Teilung);
    r.SetBalken(Balken);
    r.SetNotenhals(Notenhals);
    r.SetFarbe(Farbe);
    r.SetOhneGruppenfragmentierung(IstVorgabe(Vorgabe::OhneGruppenfragmentierung) ? 1 : 0);
    r.SetVorgabe4096(IstVorgabe(Vorgabe::Option4096) ? 1 : 0);
}

void TNotenPlatz::SchreibeNote(const TNoteR& r) {
    SchreibePositionsfelder(r);
}
void TNotenPlatz::SetUpdateNote(const TNoteR& r) {
    SchreibePositionsfelder(r);
}
void TNotenPlatz::SetNotenwert(int32_t) {}
void TNotenPlatz::SetTonhoehe(int32_t) {}
void TNotenPlatz::Setlautstaerke(int32_t) {}
void TNotenPlatz::SetMidiKuerzung(int32_t) {}

TNoteR TNotenPlatz::GetNoteR() const {
    // An unlinked fragment gives the empty record with this entry's layout fields filled in.
    if (notenVerweis_) return notenVerweis_->GetNoteR();
    TNoteR r;
    LiesPositionsfelder(r);
    return r;
}

// ---------------------------------------------------------------- copy

std::unique_ptr<TNotenPlatz> TNotenPlatz::KopiereEinzeln() const {
    return std::unique_ptr<TNotenPlatz>(new TNotenPlatz(*this));
}

void TNotenPlatz::KopiereAkkordkette(const TNotenPlatz& von) {
    // Appends after any tones already on this chain; von's chain tones, not von itself, are copied
    // in their order.
    std::unique_ptr<TNotenPlatz>* ende = &aNoteVerweis_;
    while (*ende)
        ende = &(*ende)->aNoteVerweis_;
    for (const TNotenPlatz* t = von.aNoteVerweis_.get(); t; t = t->aNoteVerweis_.get()) {
        *ende = t->KopiereEinzeln();
        ende = &(*ende)->aNoteVerweis_;
    }
}

std::unique_ptr<TNotenPlatz> TNotenPlatz::Copy() const {
    auto kopie = KopiereEinzeln();
    kopie->KopiereAkkordkette(*this);
    return kopie;
}

// ---------------------------------------------------------------- transposition

void TNotenPlatz::LoescheVorzeichenwerte() {
    Vorzeichen = 0;
    Vorzeichen2 = 0;
    ZeichenAnzeigen = 0;
    Flags &= ~VorzeichenFlags;
}

bool TNotenPlatz::TransponiereTon(int) {
    // A fragment's pitch is its note's and moves with it; the fragment only
    // loses its spelling, when it stands for a sounding tone.
    if (GetTonhoehe() < 0) return false;
    // Only tones with a non-negative pitch get here; rests and unlinked fragments report false
    // unchanged.
    LoescheVorzeichenwerte();
    return true;
}

void TNotenPlatz::Transponiere(int n) {
    // Besides every tone FuerAkkord visits, a note's ornament notes in its GetVerzierung list have
    // their chords transposed too.
    FuerAkkord([n](TNotenPlatz& ton) {
        ton.TransponiereTon(n);
        if (TNote* note = ton.AlsNote()) {
            for (TVerziehrNote* v = note->GetVerzierung(); v; v = v->GetNaechste())
                v->FuerAkkord([n](TNotenPlatz& vt) { vt.TransponiereTon(n); });
        }
    });
}

// ---------------------------------------------------------------- links

void TNotenPlatz::SetNotenVerweis(TNote* note) {
    // Walks this chain in step with the note's chord from note->GetAkkordton(): the k-th fragment
    // tone links to the note's k-th tone, or to nothing when that chord is shorter or that tone is
    // no note. Note tones keep their data but still advance the walk.
    notenVerweis_ = note;
    TNotenPlatz* ziel = note ? note->GetAkkordton() : nullptr;
    for (TNotenPlatz* t = aNoteVerweis_.get(); t; t = t->aNoteVerweis_.get()) {
        if (!t->IstNote()) t->notenVerweis_ = ziel ? ziel->AlsNote() : nullptr;
        if (ziel) ziel = ziel->aNoteVerweis_.get();
    }
}

// ---------------------------------------------------------------- chord

int TNotenPlatz::getAnzAkkordToene() const {
    // Counts only tones after this entry: a head with two chained tones gives 2.
    int n = 0;
    for (const TNotenPlatz* t = aNoteVerweis_.get(); t; t = t->aNoteVerweis_.get())
        ++n;
    return n;
}

bool TNotenPlatz::appendAkkordtonVerweis(std::unique_ptr<TNotenPlatz> ton) {
    if (!ton) return false;
    // The limit counts existing tones, the new tone and its own chain: 3 tones plus a tone
    // carrying 1 gives 5. A refused tone is freed.
    if (getAnzAkkordToene() + 1 + ton->getAnzAkkordToene() > MaxAkkordtoene) return false;
    std::unique_ptr<TNotenPlatz>* ende = &aNoteVerweis_;
    while (*ende)
        ende = &(*ende)->aNoteVerweis_;
    *ende = std::move(ton);
    return true;
}

void TNotenPlatz::UebernimmZeitwerte(const TNotenPlatz& kopf) {
    // A chord tone shares the head's duration: raw value, divisor and Teilung.
    Fragmentwert = kopf.Fragmentwert;
    Zaehler = kopf.Zaehler;
    Nenner = kopf.Nenner;
    Teilung = kopf.Teilung;
}

std::unique_ptr<TNotenPlatz> TNotenPlatz::NeuerAkkordton(const TNoteR& r) const {
    // The fragment's tone stands for the note's chord tone of that pitch.
    const int32_t tonhoehe = std::min(r.GetTonhoehe(), 127);
    TNotenPlatz* ziel = notenVerweis_ ? notenVerweis_->HoleAkkordton(tonhoehe) : nullptr;
    // When this entry's note already has a note tone of that pitch, the new tone is a fragment
    // linked to it; otherwise it is a new note built from r.
    if (ziel && ziel->IstNote()) {
        auto p = std::make_unique<TNotenPlatz>();
        p->notenVerweis_ = ziel->AlsNote();
        return p;
    }
    return std::make_unique<TNote>(r);
}

TAnfuegeErgebnis TNotenPlatz::AppendAkkordton(const TNoteR& r) {
    if (r.GetTonhoehe() < 0) return TAnfuegeErgebnis::KeineTonhoehe;
    const int32_t kopf = GetTonhoehe();
    if (kopf == -1 || kopf == -4) return TAnfuegeErgebnis::KeineNote; // a rest; no note
    // Capping before the duplicate check means 130 is looked up as 127.
    const int32_t tonhoehe = std::min(r.GetTonhoehe(), 127);
    if (TonhoeheExistiertImAkkord(tonhoehe)) return TAnfuegeErgebnis::TonVorhanden;
    if (getAnzAkkordToene() >= MaxAkkordtoene) return TAnfuegeErgebnis::GrenzeErreicht;
    auto ton = NeuerAkkordton(r);
    ton->UebernimmZeitwerte(*this);
    return appendAkkordtonVerweis(std::move(ton)) ? TAnfuegeErgebnis::Angefuegt
                                                  : TAnfuegeErgebnis::GrenzeErreicht;
}

bool TNotenPlatz::LoescheAkkordton(int32_t tonhoehe) {
    // Searches only the chain after this entry, so the head is never removed; the first matching
    // tone is unlinked and its successor takes its place.
    std::unique_ptr<TNotenPlatz>* glied = &aNoteVerweis_;
    while (*glied) {
        if ((*glied)->GetTonhoehe() == tonhoehe) {
            std::unique_ptr<TNotenPlatz> weg = std::move(*glied);
            *glied = std::move(weg->aNoteVerweis_);
            return true;
        }
        glied = &(*glied)->aNoteVerweis_;
    }
    return false;
}

void TNotenPlatz::LoescheAkkordtoene() {
    FreigebenIterativ(
        std::move(aNoteVerweis_),
        [](TNotenPlatz& p) -> std::unique_ptr<TNotenPlatz>& { return p.aNoteVerweis_; });
}

TNotenPlatz* TNotenPlatz::HoleAkkordton(int32_t tonhoehe) const {
    // Looks only past this entry, unlike GetAkkordF, which searches every tone FuerAkkord visits.
    for (TNotenPlatz* t = aNoteVerweis_.get(); t; t = t->aNoteVerweis_.get())
        if (t->GetTonhoehe() == tonhoehe) return t;
    return nullptr;
}

bool TNotenPlatz::TonhoeheExistiertImAkkord(int32_t tonhoehe) const {
    bool gefunden = false;
    FuerAkkord([&](const TNotenPlatz& t) { gefunden = gefunden || t.GetTonhoehe() == tonhoehe; });
    return gefunden;
}

bool TNotenPlatz::IstAkkordIdentischMit(const TNotenPlatz* andere) const {
    if (!andere) return false;
    auto tonhoehen = [](const TNotenPlatz& p) {
        std::vector<int32_t> liste;
        p.FuerAkkord([&](const TNotenPlatz& t) { liste.push_back(t.GetTonhoehe()); });
        std::sort(liste.begin(), liste.end());
        return liste;
    };
    // Sorted pitch lists make chain order irrelevant but tone count not: {60,64} matches {64,60}
    // but not {60,64,64}.
    return tonhoehen(*this) == tonhoehen(*andere);
}

std::unique_ptr<TNotenPlatz> TNotenPlatz::KopiereAkkordUmgekehrt() const {
    std::unique_ptr<TNotenPlatz> kopf;
    // Each visited tone is copied alone and put in front of the copies so far, so A, B, C come
    // back chained C, B, A.
    FuerAkkord([&](const TNotenPlatz& t) {
        auto kopie = t.KopiereEinzeln();
        kopie->aNoteVerweis_ = std::move(kopf);
        kopf = std::move(kopie);
    });
    return kopf;
}

TNotenPlatz* TNotenPlatz::GetAkkordF(int32_t tonhoehe) {
    TNotenPlatz* gefunden = nullptr;
    FuerAkkord([&](TNotenPlatz& t) {
        if (!gefunden && t.GetTonhoehe() == tonhoehe) gefunden = &t;
    });
    return gefunden;
}

TNotenPlatz* TNotenPlatz::GetMarkiertesAkkordFragment() {
    TNotenPlatz* gefunden = nullptr;
    FuerAkkord([&](TNotenPlatz& t) {
        if (!gefunden && t.Ist_ATon_Markiert()) gefunden = &t;
    });
    return gefunden;
}

void TNotenPlatz::Faerbe(uint8_t farbe) {
    FuerAkkord([farbe](TNotenPlatz& t) { t.Farbe = farbe; });
}

// ---------------------------------------------------------------- chord-tone mark

void TNotenPlatz::Markiere_ATon(bool an) {
    if (an)
        Flags |= Vorgabe::ATon;
    else
        Flags &= ~Vorgabe::ATon;
}

bool TNotenPlatz::Markiere_Folge_ATon() {
    // All marks are cleared, then the tone after the marked one, or this entry when none was
    // marked, gets the mark. With chain A, B, a mark on B leaves none and returns false; the next
    // call marks this entry.
    TNotenPlatz* markiert = GetMarkiertesAkkordFragment();
    FuerAkkord([](TNotenPlatz& t) { t.Markiere_ATon(false); });
    TNotenPlatz* naechster = markiert ? markiert->aNoteVerweis_.get() : this;
    if (naechster) naechster->Markiere_ATon(true);
    return naechster != nullptr;
}

// ---------------------------------------------------------------- accidentals

bool TNotenPlatz::VerwechseleEnharmonisch(bool zweites) {
    uint8_t& code = zweites ? Vorzeichen2 : Vorzeichen;
    // Only codes 1 and 3 swap; any other code is refused unchanged.
    if (code == 1)
        code = 3;
    else if (code == 3)
        code = 1;
    else
        return false;
    Flags |= Vorgabe::VorzeichenGesetzt;
    return true;
}

void TNotenPlatz::InitAkkordVorzeichen() {
    FuerAkkord([](TNotenPlatz& t) {
        // Shown accidentals the user fixed through VorzeichenGezeigt survive the reset.
        if (!t.IstVorgabe(Vorgabe::VorzeichenGezeigt)) t.ZeichenAnzeigen = 0;
    });
}

// ---------------------------------------------------------------- user flags

void TNotenPlatz::SetVorgabe(uint32_t bit, bool an) {
    auto setze = [](TNotenPlatz& p, uint32_t b, bool ein) {
        if (ein) {
            // Paar512 and Paar1024 exclude each other only when setting; turning one off leaves
            // the other alone.
            if (b & Vorgabe::Paar512) p.Flags &= ~Vorgabe::Paar1024;
            if (b & Vorgabe::Paar1024) p.Flags &= ~Vorgabe::Paar512;
            p.Flags |= b;
        } else {
            p.Flags &= ~b;
        }
    };
    setze(*this, bit, an);
    // Only the beam and stem bits reach the chain tones; other bits change this entry alone.
    const uint32_t akkordweit = bit & (Vorgabe::Balken | Vorgabe::Hals);
    if (akkordweit)
        for (TNotenPlatz* t = aNoteVerweis_.get(); t; t = t->aNoteVerweis_.get())
            setze(*t, akkordweit, an);
}

void TNotenPlatz::InitGrundeinstellung(int gruppe) {
    // Clears the user flags of one group, so the SetAuto setters and spacing getters stop
    // honouring the stored values, which stay; unknown groups do nothing.
    switch (gruppe) {
    case GrundBalken:
        SetVorgabe(Vorgabe::Balken, false);
        break;
    case GrundHals:
        SetVorgabe(Vorgabe::Hals, false);
        break;
    case GrundVorzeichen:
        SetVorgabe(Vorgabe::Zusatzwert | Vorgabe::Vorzeichengruppe | Vorgabe::VorzeichenGezeigt |
                       Vorgabe::VorzeichenGesetzt | Vorgabe::Vorzeichen2,
                   false);
        break;
    case GrundPlatz:
        SetVorgabe(Vorgabe::Vorplatz | Vorgabe::Hinterplatz, false);
        break;
    default:
        break;
    }
}

namespace {
template <class T> bool SetzeAutomatisch(T& feld, T wert, bool vomBenutzer) {
    // A user-fixed field is left alone and false returned.
    if (vomBenutzer) return false;
    feld = wert;
    return true;
}
} // namespace

bool TNotenPlatz::SetAutoZeichenAnzeigen(uint8_t wert) {
    return SetzeAutomatisch(ZeichenAnzeigen, wert, IstVorgabe(Vorgabe::VorzeichenGezeigt));
}

bool TNotenPlatz::SetAutoBalken(uint8_t wert) {
    return SetzeAutomatisch(Balken, wert, IstVorgabe(Vorgabe::Balken));
}

bool TNotenPlatz::SetAutoNotenhals(uint8_t wert) {
    return SetzeAutomatisch(Notenhals, wert, IstVorgabe(Vorgabe::Hals));
}

bool TNotenPlatz::SetAutoxShift(int8_t wert) {
    return SetzeAutomatisch(xShift, wert, IstVorgabe(Vorgabe::XShift));
}

// ---------------------------------------------------------------- spacing

bool TNotenPlatz::SetVorplatz(int wert) {
    // Values outside -10..99 are refused without touching value or flag; accepted ones also set
    // the flag GetVorplatz needs to report them.
    if (wert < -10 || wert > 99) return false;
    Vorplatz = static_cast<int8_t>(wert);
    Flags |= Vorgabe::Vorplatz;
    return true;
}

bool TNotenPlatz::SetHinterplatz(int wert) {
    if (wert < -10 || wert > 99) return false;
    Hinterplatz = static_cast<int8_t>(wert);
    Flags |= Vorgabe::Hinterplatz;
    return true;
}

int8_t TNotenPlatz::GetVorplatz() const {
    return IstVorgabe(Vorgabe::Vorplatz) ? Vorplatz : 0;
}

int8_t TNotenPlatz::GetHinterplatz() const {
    return IstVorgabe(Vorgabe::Hinterplatz) ? Hinterplatz : 0;
}

// ---------------------------------------------------------------- head and stem

void TNotenPlatz::SchiebeKopfmanuellLinks() {
    // Acts only while the shift is 2 or less, so left then right stays at 4.
    if (Kopfverschiebung <= 2) Kopfverschiebung = 4;
}

void TNotenPlatz::SchiebeKopfmanuellrechts() {
    if (Kopfverschiebung <= 2) Kopfverschiebung = 5;
}

void TNotenPlatz::VerschiebeHals() {
    // Cycles 0, 1, 2, 3, 0.
    Halsverschiebung = (Halsverschiebung + 1) % 4;
}

// ---------------------------------------------------------------- fixed splits

void TNotenPlatz::InsertFixFragwert(int32_t wert, int position, uint8_t art) {
    // Position 1 or less clears the list and inserts first. Positions are 1-based and those past
    // the end append, so position 5 in a two-entry list lands at index 2.
    if (position <= 1) {
        FixFragwerte.clear();
        position = 1;
    }
    const auto stelle =
        std::min<std::size_t>(static_cast<std::size_t>(position - 1), FixFragwerte.size());
    FixFragwerte.insert(FixFragwerte.begin() + static_cast<std::ptrdiff_t>(stelle),
                        TWertObjekt{wert, art});
}

int32_t TNotenPlatz::getFixFragwert(int position) const {
    if (position < 1 || position > GetAnzFixFragwerte()) return 0;
    return FixFragwerte[static_cast<std::size_t>(position - 1)].Wert;
}

void TNotenPlatz::LoescheLetztesEl() {
    if (!FixFragwerte.empty()) FixFragwerte.pop_back();
}

// ---------------------------------------------------------------- beams

void TNotenPlatz::SetBalkenflag(uint32_t maske, bool an) {
    if (an)
        Balkenflags |= maske;
    else
        Balkenflags &= ~maske;
}

uint8_t TNotenPlatz::GetBalkenart() const {
    return static_cast<uint8_t>((Balkenflags & Balkenbits::ArtMaske) >> Balkenbits::ArtShift);
}

void TNotenPlatz::SetBalkenart(uint8_t art) {
    // Art values above 7 are refused; other beam bits are kept.
    if (art > 7) return;
    Balkenflags = (Balkenflags & ~Balkenbits::ArtMaske) | (uint32_t{art} << Balkenbits::ArtShift);
}

void TNotenPlatz::SetBalkenflagsUndArt(uint32_t ohneArt, uint8_t art) {
    // Art bits in ohneArt are dropped, so only art sets the art field.
    Balkenflags = ohneArt & ~Balkenbits::ArtMaske;
    SetBalkenart(art);
}

void TNotenPlatz::SetTremoloWert(uint8_t wert) {
    // The tremolo value sits unshifted in the TremoloMaske bits; wider values are refused.
    if (wert > Balkenbits::TremoloMaske) return;
    Balkenflags = (Balkenflags & ~Balkenbits::TremoloMaske) | wert;
}

// ---------------------------------------------------------------- tuplet bracket

void TNotenPlatz::ZeigeTriolenklammer() {
    // 1 becomes 2; any other value becomes 1.
    Triolenklammer = Triolenklammer == 1 ? 2 : 1;
}

void TNotenPlatz::SwitchTriolenklammer() {
    // 0 becomes 1; any other value becomes 0.
    Triolenklammer = Triolenklammer == 0 ? 1 : 0;
}

// ---------------------------------------------------------------- ties

void TNotenPlatz::SetzeManuellehalteboegen() {
    FuerAkkord([](TNotenPlatz& t) {
        t.Haltebogen1 = 1;
        t.Haltebogen2 = 1;
    });
}

bool TNotenPlatz::LoescheHalteboegen(int32_t tonhoehe) {
    // Clears only the first tone of that pitch; false when none has it.
    TNotenPlatz* t = GetAkkordF(tonhoehe);
    if (!t) return false;
    t->Haltebogen1 = 0;
    t->Haltebogen2 = 0;
    return true;
}

void TNotenPlatz::LoescheHalteboegen() {
    FuerAkkord([](TNotenPlatz& t) {
        t.Haltebogen1 = 0;
        t.Haltebogen2 = 0;
    });
}

// ---------------------------------------------------------------- absent entries

int32_t GetTonhoehe(const TNotenPlatz* p) {
    // A missing entry reads as pitch and value -4 and divisor 1/1, so callers need no null check.
    return p ? p->GetTonhoehe() : -4;
}
int32_t GetNotenwert(const TNotenPlatz* p) {
    return p ? p->GetNotenwert() : -4;
}
int16_t GetZaehler(const TNotenPlatz* p) {
    return p ? p->GetZaehler() : 1;
}
int16_t GetNenner(const TNotenPlatz* p) {
    return p ? p->GetNenner() : 1;
}
