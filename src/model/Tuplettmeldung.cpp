// The message shown when the tuplet placement test refuses an entry.
#include "model/Navigation.h"
#include "model/NoteEinfuegen.h"
#include "model/Sprachtexte.h"

namespace {
// What the music around the cursor is, in words; empty for plain values.
std::string Umgebungstext(int32_t wert) {
    if (IstTriolenwert(wert)) return Text(16);
    if (IstSeptolenwert(wert)) return Text(17);
    if (IstQuintolenwert(wert)) return Text(18);
    return {};
}

// The entry before the cursor decides, else the note covering it.
std::string UmgebungAmCursor(const T_PS* s, int v) {
    if (const T_PS* vorher = s->Vorgaenger() ? GetPositionsanfang(s->Vorgaenger(), v) : nullptr) {
        std::string text = Umgebungstext(vorher->GetPlatz(v)->Fragmentwert);
        if (!text.empty()) return text;
    }
    const T_PS* anfang = GetNotenanfang(s, v);
    const TNote* deckend = anfang ? anfang->GetNote(v) : nullptr;
    return deckend ? Umgebungstext(deckend->Notenwert) : std::string{};
}
} // namespace

std::string Tuplettmeldung(const T_PS* s, int v, const TNoteR& r) {
    const int32_t wert = r.GetNotenwert();
    if (r.GetTeilung() == 5 || IstTriolenwert(wert) || wert == 8960) return Text(11);
    if (IstSeptolenwert(wert)) return Text(12);
    if (IstQuintolenwert(wert)) return Text(13);
    const std::string umgebung = s ? UmgebungAmCursor(s, v) : std::string{};
    if (umgebung.empty()) return Text(14);
    return Text(14) + " " + Text(15) + " " + umgebung;
}
