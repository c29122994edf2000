/*
 * Implements the staff line's track list: Spuren and Rolle are parallel 1-based arrays, and every
 * operation first reads the count through GetAnzSpuren, so a damaged AnzSpuren never drives a loop
 * past slot 35. The role filter narrows the counting and indexing queries to the entries with one
 * role, with role 3 selecting all. Inserting, removing and compacting shift both arrays together
 * and reset freed slots to track 0 with role 3.
 */
#include "model/NotenZeile.h"

#include <algorithm>
#include <limits>

#include "model/Ausnahmen.h"

namespace {
// The upper bound keeps the int16_t casts in SetzeSpur and FuegeSpurEin from wrapping.
bool GueltigeSpurnummer(int spur) {
    return spur >= 1 && spur <= std::numeric_limits<int16_t>::max();
}
} // namespace

TNotenZeile::TNotenZeile() {
    // Rolle has no member initializer, so every slot (index 0 included) starts with the ordinary
    // role here.
    Rolle.fill(RolleNormal);
}

int TNotenZeile::GetAnzSpuren() const {
    return std::clamp<int>(AnzSpuren, 0, MaxSpuren);
}

bool TNotenZeile::Ausgewaehlt(int index) const {
    return Rollenfilter == RolleNormal || Rolle[index] == Rollenfilter;
}

// Counts k down on each selected entry; with roles 3,1,1 and filter 1, k = 2 reaches 0 at index 3.
// Answers 0 when k is below 1 or above the number selected.
int TNotenZeile::GefilterterIndex(int k) const {
    const int anz = GetAnzSpuren();
    for (int i = 1; i <= anz; ++i) {
        if (Ausgewaehlt(i) && --k == 0) return i;
    }
    return 0;
}

int TNotenZeile::AnzSpurenGefiltert() const {
    const int anz = GetAnzSpuren();
    int n = 0;
    for (int i = 1; i <= anz; ++i) {
        if (Ausgewaehlt(i)) ++n;
    }
    return n;
}

int TNotenZeile::AnzSpurenGefiltert(const TNotenZeile* zeile) {
    return zeile ? zeile->AnzSpurenGefiltert() : 0;
}

int TNotenZeile::SpurAnStelle(int k) const {
    // 1 is answered as a plain value here, before the line is looked at, so an empty line still
    // gives 1 for k <= 0.
    if (k <= 0) return 1;
    const int anz = AnzSpurenGefiltert();
    if (anz == 0) return -1;
    // Clamping k to the selected count makes an overlarge k answer the last selected track, and
    // keeps GefilterterIndex from answering 0.
    return Spuren[GefilterterIndex(std::min(k, anz))];
}

int TNotenZeile::SpurAnStelle(const TNotenZeile* zeile, int k) {
    return zeile ? zeile->SpurAnStelle(k) : 1;
}

bool TNotenZeile::SetRollenfilter(int rolle) {
    if (rolle < 0 || rolle > 255) return false;
    Rollenfilter = static_cast<uint8_t>(rolle);
    // The filter is stored even when nothing matches; the answer only reports whether any entry
    // now counts.
    return AnzSpurenGefiltert() > 0;
}

bool TNotenZeile::SetRollenfilter(TNotenZeile* zeile, int rolle) {
    if (!zeile) throw ESonstigeException("Ungültiger Aufruf");
    return zeile->SetRollenfilter(rolle);
}

bool TNotenZeile::SetzeSpur(int k, int spur) {
    const int anz = GetAnzSpuren();
    if (k < 1 || k > MaxSpuren || k > anz + 1 || !GueltigeSpurnummer(spur)) return false;
    Spuren[k] = static_cast<int16_t>(spur);
    // Only the append case fixes the new entry's role and grows the count; overwriting an existing
    // entry keeps its role.
    if (k == anz + 1) {
        Rolle[k] = RolleNormal;
        AnzSpuren = static_cast<int16_t>(k);
    }
    return true;
}

bool TNotenZeile::FuegeSpurEin(int k, int spur) {
    const int anz = GetAnzSpuren();
    if (anz >= MaxSpuren || !GueltigeSpurnummer(spur)) return false;
    k = std::clamp(k, 1, anz + 1);
    // Shifting runs from the end backwards so no entry is overwritten before it moves; anz < 35
    // keeps index i + 1 within the arrays.
    for (int i = anz; i >= k; --i) {
        Spuren[i + 1] = Spuren[i];
        Rolle[i + 1] = Rolle[i];
    }
    Spuren[k] = static_cast<int16_t>(spur);
    Rolle[k] = RolleNormal;
    AnzSpuren = static_cast<int16_t>(anz + 1);
    return true;
}

bool TNotenZeile::EntferneSpur(int spur) {
    const int pos = PositionVon(spur);
    if (pos == 0) return false;
    const int anz = GetAnzSpuren();
    for (int i = pos; i < anz; ++i) {
        Spuren[i] = Spuren[i + 1];
        Rolle[i] = Rolle[i + 1];
    }
    // The vacated last slot is reset, so slots past the count always read track 0 and role 3.
    Spuren[anz] = 0;
    Rolle[anz] = RolleNormal;
    AnzSpuren = static_cast<int16_t>(anz - 1);
    return true;
}

void TNotenZeile::SetRolle(int spur, int rolle) {
    const int pos = PositionVon(spur);
    if (pos == 0 || rolle < 0 || rolle > 255) return;
    Rolle[pos] = static_cast<uint8_t>(rolle);
}

int TNotenZeile::GetRolle(int spur) const {
    const int pos = PositionVon(spur);
    return pos == 0 ? RolleNormal : Rolle[pos];
}

bool TNotenZeile::HatSpur(int spur) const {
    return PositionVon(spur) != 0;
}

int TNotenZeile::PositionVon(int spur) const {
    if (!GueltigeSpurnummer(spur)) return 0;
    const int anz = GetAnzSpuren();
    for (int i = 1; i <= anz; ++i) {
        if (Spuren[i] == spur) return i;
    }
    return 0;
}

int32_t TNotenZeile::GesamtAbstand() const {
    // The sum is formed in 64 bits and clamped, so a large Zusatzabstand saturates at the int32_t
    // limits.
    const int64_t summe = int64_t{AbstandZurOberen} + Zusatzabstand;
    return static_cast<int32_t>(std::clamp<int64_t>(summe, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool TNotenZeile::IstMehrstimmigOhneRollen() const {
    const int anz = GetAnzSpuren();
    // Compares each role with the first; a line with fewer than two entries answers false.
    for (int i = 2; i <= anz; ++i) {
        if (Rolle[i] != Rolle[1]) return true;
    }
    return false;
}

int TNotenZeile::GetAusdehnung() const {
    switch (Linienart) {
    case 2:
        return 10;
    case 3:
        return 6;
    case 4:
        return 8;
    case 5:
        return 2;
    default:
        return 4;
    }
}

bool TNotenZeile::EntferneUngueltigeSpuren(int anzStimmen) {
    const int anz = GetAnzSpuren();
    int neu = 0;
    for (int i = 1; i <= anz; ++i) {
        // Compaction in place: the write index never passes the read index, so every entry is read
        // before it can be overwritten.
        if (Spuren[i] >= 1 && Spuren[i] <= anzStimmen) {
            ++neu;
            Spuren[neu] = Spuren[i];
            Rolle[neu] = Rolle[i];
        }
    }
    // Clears every slot up to 35, not only those up to the old count, so stale data beyond a
    // damaged count is reset too.
    for (int i = neu + 1; i <= MaxSpuren; ++i) {
        Spuren[i] = 0;
        Rolle[i] = RolleNormal;
    }
    AnzSpuren = static_cast<int16_t>(neu);
    return neu > 0;
}
