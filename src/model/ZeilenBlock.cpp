/*
 * Manages a block of staff lines. Slot 1 of Zeilen holds the combined line listing every track,
 * slots 2 onward hold the separate lines, and Unterzeilen holds a list of sub-lines. Counting
 * walks the slots and stops at the first gap, so inserting and removing shift lines to keep them
 * packed. The mode decides whether readers see the combined line or the separate ones. Distances
 * between lines and blocks are summed in 64 bits and clamped through Begrenze16 and Begrenze32.
 */
#include "model/ZeilenBlock.h"

#include "model/Begrenzung.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Accepts 1..32767, the positive range of int16_t.
bool GueltigeSpurnummer(int spur) {
    return spur >= 1 && spur <= std::numeric_limits<int16_t>::max();
}

// Copies one slot; an empty slot stays empty.
std::unique_ptr<TNotenZeile> Zeile(const std::unique_ptr<TNotenZeile>& z) {
    return z ? z->Kopie() : nullptr;
}
} // namespace

// A new block starts with an empty combined line and no separate lines.
TZeilenBlock::TZeilenBlock() {
    Zeilen[1] = std::make_unique<TNotenZeile>();
}

// Each line is copied through Kopie, so the two blocks share no lines.
TZeilenBlock::TZeilenBlock(const TZeilenBlock& a)
    : TaktstricheDurch(a.TaktstricheDurch), Option5(a.Option5), Gesangsoption(a.Gesangsoption),
      KlammerDurch1(a.KlammerDurch1), KlammerDurch2(a.KlammerDurch2), Name(a.Name),
      Geladen(a.Geladen), GespeicherterModus(a.GespeicherterModus), Modus(a.Modus),
      AbstandZumOberenBlock(a.AbstandZumOberenBlock), Zusatzabstand(a.Zusatzabstand) {
    for (int i = 1; i <= MaxZeilen; ++i)
        Zeilen[i] = Zeile(a.Zeilen[i]);
    for (int i = 1; i <= MaxUnterzeilen; ++i)
        Unterzeilen[i] = Zeile(a.Unterzeilen[i]);
}

// The copy is built first, so a throw while copying happens before this block changes.
TZeilenBlock& TZeilenBlock::operator=(const TZeilenBlock& anderer) {
    if (this != &anderer) {
        TZeilenBlock kopie(anderer);
        *this = std::move(kopie);
    }
    return *this;
}

// --- Counting ----------------------------------------------------------------

int TZeilenBlock::GetAnzSpur() const {
    // Separate line n + 1 sits in slot n + 2. The count stops at the first empty slot, which is
    // why lines must stay packed.
    int n = 0;
    while (n < MaxEinzelzeilen && Zeilen[n + 2])
        ++n;
    return n;
}

int TZeilenBlock::GetAnzUnterzeilen() const {
    int n = 0;
    while (n < MaxUnterzeilen && Unterzeilen[n + 1])
        ++n;
    return n;
}

int TZeilenBlock::GetAnzZeilen() const {
    // In combined mode the block shows one line, or none when slot 1 is empty.
    if (IstZusammengefasst()) return Zeilen[1] ? 1 : 0;
    return GetAnzSpur();
}

TNotenZeile* TZeilenBlock::GetNotenzeile(int k) const {
    // k = 0 is accepted and yields the combined line in either mode.
    if (k < 0 || k > MaxEinzelzeilen) return nullptr;
    if (IstZusammengefasst()) return Zeilen[1].get();
    return Zeilen[k + 1].get();
}

TNotenZeile* TZeilenBlock::GetNZeile(int k) const {
    if (k < 1 || k > MaxZeilen) return nullptr;
    return Zeilen[k].get();
}

TNotenZeile* TZeilenBlock::GetUnterzeile(int k) const {
    if (k < 1 || k > MaxUnterzeilen) return nullptr;
    return Unterzeilen[k].get();
}

TNotenZeile* TZeilenBlock::GetGesamtzeile() const {
    return Zeilen[1].get();
}

TNotenZeile* TZeilenBlock::GetNotenZeileVisible(int k) const {
    if (k < 1) return nullptr;
    const int anz = GetAnzZeilen();
    for (int j = 1; j <= anz; ++j) {
        TNotenZeile* z = GetNotenzeile(j);
        if (z && z->Sichtbar != 0 && --k == 0) return z;
    }
    return nullptr;
}

int TZeilenBlock::GetAnzZeilenVisible() const {
    const int anz = GetAnzZeilen();
    int n = 0;
    for (int j = 1; j <= anz; ++j) {
        const TNotenZeile* z = GetNotenzeile(j);
        if (z && z->Sichtbar != 0) ++n;
    }
    return n;
}

int TZeilenBlock::GetAnzVonSpur(int spur) const {
    const int anz = GetAnzZeilen();
    int n = 0;
    for (int j = 1; j <= anz; ++j) {
        const TNotenZeile* z = GetNotenzeile(j);
        if (z && z->HatSpur(spur)) ++n;
    }
    return n;
}

// Gives the first line in the current mode holding the track, or 0 when none does.
int TZeilenBlock::GetZeilenNrImBlock(int spur) const {
    const int anz = GetAnzZeilen();
    for (int j = 1; j <= anz; ++j) {
        const TNotenZeile* z = GetNotenzeile(j);
        if (z && z->HatSpur(spur)) return j;
    }
    return 0;
}

int TZeilenBlock::GetStimmenNrImBlock(int spur) const {
    // Gives the position in the combined line, whatever the mode.
    return Zeilen[1] ? Zeilen[1]->PositionVon(spur) : 0;
}

bool TZeilenBlock::HatSpuren() const {
    // Unlike counting, this check looks at every slot and does not stop at gaps.
    if (Zeilen[1] && Zeilen[1]->GetAnzSpuren() > 0) return true;
    for (int i = 2; i <= MaxZeilen; ++i) {
        if (Zeilen[i] && Zeilen[i]->GetAnzSpuren() > 0) return true;
    }
    return false;
}

bool TZeilenBlock::EnthaeltSpur(int spur) const {
    for (int i = 1; i <= MaxZeilen; ++i) {
        if (Zeilen[i] && Zeilen[i]->HatSpur(spur)) return true;
    }
    return false;
}

// --- Adding and removing ---------------------------------------------------

bool TZeilenBlock::NeueUnterzeile(int spur) {
    // Appends after the packed run. The first sub-line gets no distance above.
    const int slot = GetAnzUnterzeilen() + 1;
    if (slot > MaxUnterzeilen) return false;
    auto z = std::make_unique<TNotenZeile>();
    z->SetzeSpur(1, spur);
    z->AbstandZurOberen = slot > 1 ? AbstandNeueUnterzeile : 0;
    Unterzeilen[slot] = std::move(z);
    return true;
}

TNotenZeile* TZeilenBlock::FuegeNeueSpurEin(int spur) {
    return Einfuegen(spur, MaxEinzelzeilen + 1, true);
}

TNotenZeile* TZeilenBlock::FuegeNeueZeileEin(int spur, int position) {
    return Einfuegen(spur, position, false);
}

TNotenZeile* TZeilenBlock::Einfuegen(int spur, int position, bool anhaengen) {
    const int n = GetAnzSpur();
    // Refuses an invalid track, a full set of separate lines or a full combined line. The combined
    // line is created on demand.
    if (!GueltigeSpurnummer(spur) || n >= MaxEinzelzeilen) return nullptr;
    if (!Zeilen[1]) Zeilen[1] = std::make_unique<TNotenZeile>();
    if (Zeilen[1]->GetAnzSpuren() >= TNotenZeile::MaxSpuren) return nullptr;

    // Example: with 3 lines, position 9 is clamped to 4, which appends; position 0 becomes 1.
    const int p = anhaengen ? n + 1 : std::clamp(position, 1, n + 1);
    // Appending puts the track at the end of the combined line; inserting puts
    // it at the position of its separate line.
    Zeilen[1]->FuegeSpurEin(anhaengen ? TNotenZeile::MaxSpuren + 1 : p, spur);

    // Separate line i lives in slot i + 1: move lines p..n to p+1..n+1.
    for (int i = n; i >= p; --i)
        Zeilen[i + 2] = std::move(Zeilen[i + 1]);
    // The new separate line holds only this track.
    auto neu = std::make_unique<TNotenZeile>();
    neu->SetzeSpur(1, spur);
    if (anhaengen) {
        neu->AbstandZurOberen = p > 1 ? AbstandNeueZeile : 0;
    } else if (p > 1) {
        neu->AbstandZurOberen = AbstandEingefuegteZeile;
    } else {
        neu->AbstandZurOberen = 0;
        if (Zeilen[3]) Zeilen[3]->AbstandZurOberen = AbstandEingefuegteZeile;
    }
    TNotenZeile* ergebnis = neu.get();
    Zeilen[p + 1] = std::move(neu);

    // The result is not checked, so a full sub-line list still leaves the line added.
    NeueUnterzeile(spur);
    Geladen = false;
    return ergebnis;
}

// Closes gaps and keeps the order, for example slots 1 and 3 filled become 1 and 2.
void TZeilenBlock::PackeUnterzeilen() {
    int ziel = 1;
    for (int i = 1; i <= MaxUnterzeilen; ++i) {
        if (!Unterzeilen[i]) continue;
        if (i != ziel) Unterzeilen[ziel] = std::move(Unterzeilen[i]);
        ++ziel;
    }
}

void TZeilenBlock::EntferneUnterzeilenVon(int spur) {
    // Only the first sub-line holding the track loses it; that sub-line is dropped when it becomes
    // empty.
    for (int i = 1; i <= MaxUnterzeilen; ++i) {
        if (Unterzeilen[i] && Unterzeilen[i]->EntferneSpur(spur)) {
            if (Unterzeilen[i]->GetAnzSpuren() == 0) Unterzeilen[i].reset();
            break;
        }
    }
    PackeUnterzeilen();
}

// k is a separate-line number. The lines below it move up, and when the first line goes, its
// distance passes to the new first line. Its tracks then leave the combined line and the
// sub-lines.
bool TZeilenBlock::EntferneZeileImBlock(int k) {
    const int n = GetAnzSpur();
    if (k < 1 || k > n) return false;
    std::unique_ptr<TNotenZeile> alt = std::move(Zeilen[k + 1]);
    for (int i = k; i < n; ++i)
        Zeilen[i + 1] = std::move(Zeilen[i + 2]);
    if (k == 1 && Zeilen[2]) Zeilen[2]->AbstandZurOberen = alt->AbstandZurOberen;
    const int anz = alt->GetAnzSpuren();
    for (int i = 1; i <= anz; ++i) {
        if (Zeilen[1]) Zeilen[1]->EntferneSpur(alt->Spuren[i]);
        EntferneUnterzeilenVon(alt->Spuren[i]);
    }
    return true;
}

bool TZeilenBlock::EntferneSpur(int spur) {
    if (!GueltigeSpurnummer(spur)) return false;
    // Removes every occurrence of the track from the combined line, the separate lines and the
    // sub-lines. Separate lines left empty are dropped.
    bool geaendert = false;
    if (Zeilen[1]) {
        while (Zeilen[1]->EntferneSpur(spur))
            geaendert = true;
    }
    // The walk goes downward: dropping line k moves up only lines already visited.
    for (int k = GetAnzSpur(); k >= 1; --k) {
        TNotenZeile* z = Zeilen[k + 1].get();
        bool hatte = false;
        while (z->EntferneSpur(spur))
            hatte = true;
        if (!hatte) continue;
        geaendert = true;
        if (z->GetAnzSpuren() == 0) {
            const int n = GetAnzSpur();
            std::unique_ptr<TNotenZeile> alt = std::move(Zeilen[k + 1]);
            for (int i = k; i < n; ++i)
                Zeilen[i + 1] = std::move(Zeilen[i + 2]);
            if (k == 1 && Zeilen[2]) Zeilen[2]->AbstandZurOberen = alt->AbstandZurOberen;
        }
    }
    for (int i = 1; i <= MaxUnterzeilen; ++i) {
        if (!Unterzeilen[i]) continue;
        while (Unterzeilen[i]->EntferneSpur(spur))
            geaendert = true;
        if (Unterzeilen[i]->GetAnzSpuren() == 0) Unterzeilen[i].reset();
    }
    PackeUnterzeilen();
    return geaendert;
}

// --- Distances -----------------------------------------------------------------

int32_t TZeilenBlock::GetHoehe() const {
    // The first visible line adds only its extent; later lines also add their distance above.
    // Example: extents 5 and 4, second distance 10, E = EinheitenProLinienabstand: height = 5E +
    // 10 + 4E.
    const int anz = GetAnzZeilen();
    int64_t hoehe = 0;
    bool erste = true;
    for (int j = 1; j <= anz; ++j) {
        const TNotenZeile* z = GetNotenzeile(j);
        if (!z || z->Sichtbar == 0) continue;
        if (!erste) hoehe += z->GesamtAbstand();
        hoehe += int64_t{TNotenZeile::EinheitenProLinienabstand} * z->GetAusdehnung();
        erste = false;
    }
    return Begrenze32(hoehe);
}

int32_t TZeilenBlock::GesamtAbstand() const {
    return Begrenze32(int64_t{AbstandZumOberenBlock} + Zusatzabstand);
}

void TZeilenBlock::Abstanduebertrag_AnpassungZeile() {
    // Copies the block distance down to its first line, clamped to 16 bits; the next method copies
    // it back up.
    if (TNotenZeile* z = GetNotenzeile(1)) z->AbstandZurOberen = Begrenze16(AbstandZumOberenBlock);
}

void TZeilenBlock::Abstanduebertrag_AnpassungBlock() {
    if (const TNotenZeile* z = GetNotenzeile(1)) AbstandZumOberenBlock = z->AbstandZurOberen;
}

// --- Mode and presets -------------------------------------------------------

void TZeilenBlock::SetMode(int modus, bool temporaer) {
    // Other mode values are ignored. A temporary change leaves GespeicherterModus as it was.
    if (modus != ModusEinzeln && modus != ModusZusammen) return;
    Modus = static_cast<uint8_t>(modus);
    if (!temporaer) GespeicherterModus = static_cast<uint8_t>(modus);
}

bool TZeilenBlock::SetAufteilungPolyphon() {
    TNotenZeile* z = Zeilen[1].get();
    if (!z) return false;
    const int anz = z->GetAnzSpuren();
    // At least two tracks are needed. The first five take roles 1, 4, 5, 6, 7, the rest take 2,
    // and the last always takes 2: with 3 tracks the roles are 1, 4, 2.
    if (anz < 2) return false;
    static constexpr uint8_t Rollen[] = {1, 4, 5, 6, 7};
    for (int i = 1; i <= anz; ++i)
        z->Rolle[i] = i <= 5 ? Rollen[i - 1] : 2;
    z->Rolle[anz] = 2;
    return true;
}

void TZeilenBlock::AllesDurchziehen() {
    TaktstricheDurch = true;
    KlammerDurch1 = true;
    KlammerDurch2 = true;
}

void TZeilenBlock::KlammernUnterbrechen() {
    KlammerDurch1 = false;
    KlammerDurch2 = false;
}

void TZeilenBlock::SetGesangslayout() {
    TaktstricheDurch = false;
    Option5 = false;
    KlammerDurch1 = false;
    KlammerDurch2 = false;
    Gesangsoption = true;
}

// --- File clean-up ------------------------------------------------------------

bool TZeilenBlock::EntferneUngueltigeSpuren(int anzStimmen) {
    // Separate lines for which EntferneUngueltigeSpuren returns false are dropped and the rest are
    // packed from slot 2; sub-lines are handled the same way. Any mode value other than
    // ModusEinzeln becomes ModusZusammen. A missing combined line is created when separate lines
    // remain, and the result tells whether a combined line exists.
    if (Zeilen[1]) Zeilen[1]->EntferneUngueltigeSpuren(anzStimmen);
    int ziel = 2;
    for (int i = 2; i <= MaxZeilen; ++i) {
        if (Zeilen[i] && Zeilen[i]->EntferneUngueltigeSpuren(anzStimmen)) {
            if (i != ziel) Zeilen[ziel] = std::move(Zeilen[i]);
            ++ziel;
        } else {
            Zeilen[i].reset();
        }
    }
    for (int i = 1; i <= MaxUnterzeilen; ++i) {
        if (Unterzeilen[i] && !Unterzeilen[i]->EntferneUngueltigeSpuren(anzStimmen))
            Unterzeilen[i].reset();
    }
    PackeUnterzeilen();
    Modus = Modus == ModusEinzeln ? ModusEinzeln : ModusZusammen;
    GespeicherterModus = GespeicherterModus == ModusEinzeln ? ModusEinzeln : ModusZusammen;
    if (!Zeilen[1] && ziel > 2) Zeilen[1] = std::make_unique<TNotenZeile>();
    return Zeilen[1] != nullptr;
}
