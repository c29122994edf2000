/*
 * Draws one staff row. It draws the lines, then the head with clef, key and time signature, then
 * in-row clef, key and time changes, multi-bar rests and bar lines, and finally the chords. Chords
 * go voice by voice. For each bar, Balkengruppen forms beam groups; each group gets one stem
 * direction and is drawn and beamed, and the remaining chords are drawn alone. Tuplets and ties
 * are added afterwards from the drawn geometry. Zeichne answers that geometry index-aligned with
 * the row's chord list. KopfEnde works out a head end from the same widths without drawing.
 */
#include "engraving/Zeilenmaler.h"

#include <algorithm>
#include <map>

#include "engraving/Balken.h"
#include "engraving/Balkengruppen.h"
#include "engraving/Fahnenwahl.h"
#include "engraving/GlyphAmBezug.h"
#include "engraving/Haltebogen.h"
#include "engraving/MGrafik.h"
#include "engraving/Mehrtaktbalken.h"
#include "engraving/Notenlinien.h"
#include "engraving/Textbreite.h"
#include "engraving/Tonartaufloesung.h"
#include "engraving/Tuplettgruppen.h"
#include "engraving/Tuplettklammer.h"

namespace {
// Glyph numbers of the flat, sharp and natural in the glyph table.
constexpr int Be = 4, Kreuz = 5, Aufloesung = 6;

int Zeitsignaturbreite(const TMGrafik& maler, const std::optional<Taktart>& t) {
    if (!t) return 0;
    // A time signature takes two spaces, or three when either number has two digits; with none it
    // takes nothing.
    return (t->Zaehler > 9 || t->Nenner > 9 ? 3 : 2) * maler.GetNotenlinienabstand();
}

// A voice's chords in order, by index into the row's list.
std::map<int, std::vector<int>> NachStimmen(const std::vector<TSatzAkkord>& akkorde) {
    // std::map keeps the voices in ascending order, and each voice's indices stay in row order.
    std::map<int, std::vector<int>> stimmen;
    for (int i = 0; i < static_cast<int>(akkorde.size()); ++i)
        stimmen[akkorde[i].Stimme].push_back(i);
    return stimmen;
}

// Stems the user fixed lead their group: the direction most of them ask
// for, the first one's when they are even; the heads decide only when no
// stem is fixed.
std::optional<THalsrichtung> GesetzteGruppenrichtung(const std::vector<TSatzAkkord>& akkorde,
                                                     const std::vector<int>& gruppe) {
    int auf = 0, ab = 0;
    std::optional<THalsrichtung> erste;
    for (const int i : gruppe) {
        const auto& gesetzt = akkorde[i].Halsrichtung;
        if (!gesetzt) continue;
        (*gesetzt == THalsrichtung::Auf ? auf : ab) += 1;
        if (!erste) erste = gesetzt;
    }
    // For example, two stems up against one down gives up; one each gives the direction of the
    // first set stem.
    if (auf != ab) return auf > ab ? THalsrichtung::Auf : THalsrichtung::Ab;
    return erste;
}

THalsrichtung Gruppenrichtung(const std::vector<TSatzAkkord>& akkorde,
                              const std::vector<int>& gruppe) {
    if (const auto gesetzt = GesetzteGruppenrichtung(akkorde, gruppe)) return *gesetzt;
    // Without set stems, the span from the group's lowest to highest head decides together with
    // the first chord's role. This reads front() and back() of every chord's heads, so it relies
    // on each chord having at least one.
    const TStimmrolle rolle = akkorde[gruppe.front()].Rolle;
    int unterste = 1000, oberste = -1000;
    for (const int i : gruppe) {
        unterste = std::min(unterste, akkorde[i].Koepfe.front().Position);
        oberste = std::max(oberste, akkorde[i].Koepfe.back().Position);
    }
    return BestimmeHalsrichtung(unterste, oberste, rolle);
}
} // namespace

// Key-signature accidentals stand a quarter space apart.
int TZeilenmaler::Vorzeichenschritt(int glyphe) const {
    // For example, a glyph 9 px wide with s=8 advances 11 px.
    return maler_.getBreite(glyphe) + maler_.GetNotenlinienabstand() / 4;
}

int TZeilenmaler::KopfEnde(const TZeilenInhalt& inhalt) const {
    const int s = inhalt.Lage.S;
    // Adds half a space, the clef, half a space, up to seven key accidentals plus half a space,
    // the time signature, and one more space. For example, s=8, a clef 20 px wide and three sharps
    // 9 px wide give 28+33+4+16+8 = 89 past XAnfang.
    int x = inhalt.XAnfang + s / 2 + maler_.getBreite(SchluesselGlyphe(inhalt.Schluessel)) + s / 2;
    const int anzahl = std::min(7, std::abs(inhalt.Vorzeichen));
    if (anzahl > 0) x += anzahl * Vorzeichenschritt(inhalt.Vorzeichen > 0 ? Kreuz : Be) + s / 2;
    return x + Zeitsignaturbreite(maler_, inhalt.Taktangabe) + s;
}

int TZeilenmaler::ZeichneZeilenkopf(const TZeilenInhalt& inhalt) {
    const TZeilenlage& lage = inhalt.Lage;
    const int s = lage.S;
    int x = inhalt.XAnfang + s / 2;
    ZeichneSchluessel(x, inhalt);
    x += maler_.getBreite(SchluesselGlyphe(inhalt.Schluessel)) + s / 2;
    x = ZeichneTonart(x, inhalt, inhalt.Vorzeichen);
    // the digits are drawn centred half a space left of the given x
    if (inhalt.Taktangabe) maler_.ZeichneTaktart(x + s, lage.YOben, 1, *inhalt.Taktangabe);
    // Answers the x after the time signature, or after the key when there is no time signature.
    return x + Zeitsignaturbreite(maler_, inhalt.Taktangabe);
}

// An octave clef's 8 stands small and centred under the clef's foot.
void TZeilenmaler::ZeichneSchluessel(int x, const TZeilenInhalt& inhalt) {
    const TZeilenlage& lage = inhalt.Lage;
    const int glyphe = SchluesselGlyphe(inhalt.Schluessel);
    ZeichneAmBezug(maler_, tabelle_, glyphe, x, lage.Y(SchluesselPosition(inhalt.Schluessel)));
    if (SchluesselOktave(inhalt.Schluessel) == 0) return;
    const int s = lage.S;
    const int hoehe = 2 * s;
    const int mitte = x + maler_.getBreite(glyphe) / 2;
    // The 8 is text two spaces high, centred on the clef glyph's middle and drawn one space below
    // the bottom line; the size passed is that height less GetTexthoehe2.
    maler_.ZeichneText(mitte - GeschaetzteBreite("8", hoehe) / 2, lage.YUnten() + s, "8", false,
                       hoehe - maler_.GetTexthoehe2());
}

int TZeilenmaler::ZeichneTonart(int x, const TZeilenInhalt& inhalt, int vorzeichen) {
    // Draws at most seven accidentals at the positions Tonartpositionen gives for the clef and
    // sign. With 0 nothing is drawn and x comes back unchanged; otherwise a half space follows.
    const int anzahl = std::min(7, std::abs(vorzeichen));
    const int glyphe = vorzeichen > 0 ? Kreuz : Be;
    const auto& positionen = Tonartpositionen(inhalt.Schluessel, vorzeichen > 0);
    for (int i = 0; i < anzahl; ++i) {
        ZeichneAmBezug(maler_, tabelle_, glyphe, x, inhalt.Lage.Y(positionen[i]));
        x += Vorzeichenschritt(glyphe);
    }
    return anzahl > 0 ? x + inhalt.Lage.S / 2 : x;
}

void TZeilenmaler::ZeichneKopfwechsel(const TZeilenInhalt& inhalt, const TKopfwechsel& wechsel) {
    // Naturals first cancel the range Aufzuloesende answers, at the old key's positions for the
    // old sign. The new key is drawn only when the count changed, and then the time signature.
    const auto [erste, letzte] = Aufzuloesende(wechsel.Vorher, wechsel.Vorzeichen);
    const auto& positionen = Tonartpositionen(inhalt.Schluessel, wechsel.Vorher > 0);
    int x = wechsel.X;
    for (int i = erste; i < letzte; ++i) {
        ZeichneAmBezug(maler_, tabelle_, Aufloesung, x, inhalt.Lage.Y(positionen[i]));
        x += Vorzeichenschritt(Aufloesung);
    }
    if (letzte > erste) x += inhalt.Lage.S / 2;
    if (wechsel.Vorzeichen != wechsel.Vorher) x = ZeichneTonart(x, inhalt, wechsel.Vorzeichen);
    // the digits are drawn centred half a space left of the given x
    if (wechsel.Taktangabe)
        maler_.ZeichneTaktart(x + inhalt.Lage.S, inhalt.Lage.YOben, 1, *wechsel.Taktangabe);
}

std::vector<TGezeichneterAkkord> TZeilenmaler::Zeichne(const TZeilenInhalt& inhalt) {
    TCanvas* canvas = maler_.GetCanvas();
    // Without a canvas nothing is drawn and no chord geometry is answered.
    if (!canvas) return {};
    const int lw = maler_.GetLinienbreite();
    // The staff lines are drawn first so that everything else lands on top of them.
    ZeichneNotenlinien(*canvas, inhalt.Lage, inhalt.XAnfang, inhalt.XEnde, lw);
    const int kopfEnde = ZeichneZeilenkopf(inhalt);
    // a repeat opening the row stands after the signatures, in the room the
    // spacing left for it
    if (inhalt.WiederholungAmAnfang)
        ZeichneTaktstrich(*canvas, TTaktstrichArt::WiederholungAnfang, kopfEnde + inhalt.Lage.S,
                          inhalt.Lage, inhalt.StrichUnten(), lw);
    for (const TKopfwechsel& wechsel : inhalt.Kopfwechsel)
        ZeichneKopfwechsel(inhalt, wechsel);
    if (inhalt.Vorschau) ZeichneKopfwechsel(inhalt, *inhalt.Vorschau);
    for (const TMehrtaktpause& pause : inhalt.Mehrtaktpausen)
        ZeichneMehrtaktpause(maler_, inhalt.Lage, pause);
    for (const auto& strich : inhalt.Taktstriche)
        ZeichneTaktstrich(*canvas, strich.Art, strich.X, inhalt.Lage, inhalt.StrichUnten(), lw);
    return ZeichneAkkorde(inhalt);
}

std::vector<TGezeichneterAkkord> TZeilenmaler::ZeichneAkkorde(const TZeilenInhalt& inhalt) {
    const auto& akkorde = inhalt.Akkorde;
    const TZeilenlage& lage = inhalt.Lage;
    const int s = lage.S;
    TAkkordzeichner zeichner(maler_, tabelle_, treffer_);
    std::vector<TGezeichneterAkkord> gezeichnet(akkorde.size());
    std::vector<bool> erledigt(akkorde.size(), false);
    // A chord keeps -1 when no beam group takes it.
    std::vector<int> balken(akkorde.size(), -1); // beam group of each chord
    int balkenNummer = 0;

    for (const auto& [stimme, folge] : NachStimmen(akkorde)) {
        // beam groups bar by bar
        for (size_t a = 0; a < folge.size();) {
            size_t b = a;
            // Splits the voice's chords into runs of equal Takt, taking each bar's chords as
            // consecutive in the voice.
            while (b < folge.size() && akkorde[folge[b]].Takt == akkorde[folge[a]].Takt)
                ++b;
            std::vector<TBalkenNote> noten;
            for (size_t k = a; k < b; ++k) {
                const auto& akk = akkorde[folge[k]];
                noten.push_back({akk.Beginn, akk.Notenwert, akk.Pause || akk.Koepfe.empty()});
            }
            const int takt = akkorde[folge[a]].Takt;
            // A bar number outside Taktarten falls back to a default Taktart.
            const Taktart metrum = takt >= 0 && takt < static_cast<int>(inhalt.Taktarten.size())
                                       ? inhalt.Taktarten[takt]
                                       : Taktart{};
            for (const auto& gruppe : Balkengruppen(noten, metrum)) {
                std::vector<int> indizes;
                for (const int g : gruppe)
                    indizes.push_back(folge[a + g]);
                const THalsrichtung richtung = Gruppenrichtung(akkorde, indizes);
                std::vector<TBalkenStiel> stiele;
                ++balkenNummer;
                for (const int i : indizes) {
                    gezeichnet[i] = zeichner.Zeichne(akkorde[i], lage, richtung, false);
                    erledigt[i] = true;
                    balken[i] = balkenNummer;
                    stiele.push_back({gezeichnet[i].HalsX, gezeichnet[i].YKopfFern,
                                      gezeichnet[i].YKopfNah, AnzahlFahnen(akkorde[i].Notenwert),
                                      akkorde[i].Notenwert, akkorde[i].HalsVersatz * s / 2});
                }
                const TBalkenlage balkenlage = BerechneBalkenlage(stiele, richtung, lage);
                ZeichneBalken(*maler_.GetCanvas(), balkenlage, stiele, s, maler_.GetLinienbreite());
                for (const int i : indizes) {
                    const int y = balkenlage.Y(gezeichnet[i].HalsX);
                    // Each chord's vertical extent is widened to the beam's y at its stem, so
                    // tuplet numbers placed later clear the beam.
                    gezeichnet[i].YOben = std::min(gezeichnet[i].YOben, y);
                    gezeichnet[i].YUnten = std::max(gezeichnet[i].YUnten, y);
                }
            }
            a = b;
        }
        for (const int i : folge)
            if (!erledigt[i]) gezeichnet[i] = zeichner.Zeichne(akkorde[i], lage);
        // Tuplets come after all chords of the voice are drawn, because they read every chord's
        // extent and beam number.
        ZeichneTupletts(inhalt, folge, gezeichnet, balken);

        // ties to the same tone of the voice's next chord, or to the staff end
        for (size_t k = 0; k < folge.size(); ++k) {
            const TSatzAkkord& akk = akkorde[folge[k]];
            const bool hatNaechsten = k + 1 < folge.size();
            for (const auto& kopf : akk.Koepfe) {
                if (!kopf.Gebunden) continue;
                // Ties curve above in the upper voice, and in a lone voice whose stem points down;
                // otherwise they curve below.
                const bool oben = akk.Rolle == TStimmrolle::Oben ||
                                  (akk.Rolle == TStimmrolle::Allein &&
                                   gezeichnet[folge[k]].Richtung == THalsrichtung::Ab);
                // The tie starts a quarter space right of this head. It ends a quarter space
                // before the voice's next chord, or half a space before the row end for the
                // voice's last chord. It sits half a space plus a pixel off the note.
                const int x2 = hatNaechsten ? gezeichnet[folge[k + 1]].KopfLinks - s / 4
                                            : inhalt.XEnde - s / 2;
                const int y = lage.Y(kopf.Position) + (oben ? -s / 2 - 1 : s / 2 + 1);
                ZeichneHaltebogen(*maler_.GetCanvas(),
                                  {gezeichnet[folge[k]].KopfRechts + s / 4, x2, y, oben}, s);
            }
        }
    }
    return gezeichnet;
}

// A group's number goes on the side most of its stems point to, a space
// beyond the stem ends and outside the staff; the user may ask for the
// bracket always or for no marking at all.
void TZeilenmaler::ZeichneTupletts(const TZeilenInhalt& inhalt, const std::vector<int>& folge,
                                   const std::vector<TGezeichneterAkkord>& gezeichnet,
                                   const std::vector<int>& balken) {
    const auto& akkorde = inhalt.Akkorde;
    const TZeilenlage& lage = inhalt.Lage;
    const int s = lage.S;
    for (size_t a = 0; a < folge.size();) {
        size_t b = a;
        std::vector<int32_t> werte;
        // Tuplets are found bar by bar from the note values; Tuplettgruppen answers indices
        // relative to the bar's run.
        while (b < folge.size() && akkorde[folge[b]].Takt == akkorde[folge[a]].Takt)
            werte.push_back(akkorde[folge[b++]].Notenwert);
        for (const TTuplettgruppe& g : Tuplettgruppen(werte)) {
            const int erster = folge[a + g.Erster], letzter = folge[a + g.Letzter];
            // The extremes start one space outside the staff, so the number never comes inside it.
            int auf = 0, hoechste = lage.YOben - s, tiefste = lage.YUnten() + s;
            // einBalken stays true only when the first chord is beamed and every chord of the
            // group shares its beam number.
            bool einBalken = balken[erster] >= 0;
            int wunsch = 0;
            for (int k = g.Erster; k <= g.Letzter; ++k) {
                const int i = folge[a + k];
                einBalken = einBalken && balken[i] == balken[erster];
                // The first nonzero bracket wish in the group is the one used.
                if (wunsch == 0) wunsch = akkorde[i].Tuplettklammer;
                // Headless chords neither vote on the side nor widen the extent.
                if (akkorde[i].Koepfe.empty()) continue;
                auf += gezeichnet[i].Richtung == THalsrichtung::Auf ? 1 : -1;
                hoechste = std::min(hoechste, gezeichnet[i].YOben);
                tiefste = std::max(tiefste, gezeichnet[i].YUnten);
            }
            const auto klammer = Tuplettklammer(wunsch, einBalken);
            if (!klammer) continue;
            // A tie in the vote puts the number above; for example, two stems up and one down give
            // 1, so it goes above.
            const bool oben = auf >= 0;
            ZeichneTuplett(maler_, {gezeichnet[erster].KopfLinks, gezeichnet[letzter].KopfRechts,
                                    oben ? hoechste - s : tiefste + s, oben, g.Zahl, *klammer});
        }
        a = b;
    }
}
