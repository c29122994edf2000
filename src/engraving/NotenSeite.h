#pragma once
// TNotenSeite: the page painter. It draws one page of the laid-out
// composition onto a canvas — systems with their staves and notes, then the
// deferred symbols and slurs, then the page furniture — and records where
// every note was drawn. One page pass runs at a time in the whole program.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engraving/Liedtext.h"
#include "engraving/MGrafik.h"
#include "engraving/NotenTreffer.h"
#include "engraving/PostZeichnen.h"
#include "engraving/Postboegen.h"
#include "engraving/SymbolTreffer.h"
#include "engraving/Symbolzeichner.h"
#include "engraving/SystemInhalt.h"
#include "theory/Akkordsymbol.h"

class TKomposition;
class TNotenlayout;
class TSystemtabelle;
class TSeitenpuffer;

class TNotenSeite : public TMGrafik {
  public:
    enum Ausgabeart { Bildschirm = 0, Drucker = 1, Export = 2 };

    TNotenSeite(const TUrsprungsSymbole& tabelle, const TGlyphBitmapQuelle* bitmaps);

    void SetSystemtabelle(const TSystemtabelle* tabelle) { systeme_ = tabelle; }
    void SetZoom(double zoom) { zoom_ = zoom; }
    double GetZoom() const { return zoom_; }
    void SetAusgabeart(int art) { ausgabeart_ = art; }
    // The page in one colour: no voice is greyed, whatever the composition's
    // option for the working view says.
    void SetEinfarbig(bool an) { einfarbig_ = an; }
    void SetPuffer(TSeitenpuffer* puffer) { puffer_ = puffer; }
    // Errors that do not stop the page (no back buffer) are told here.
    void SetMeldung(std::function<void(const std::string&)> meldung) {
        meldung_ = std::move(meldung);
    }

    // Draws page `seite`; answers false when another page pass was running
    // and nothing was drawn. An error while drawing is passed on, and the
    // next page can be drawn again.
    bool ZeichneSeite(TCanvas& canvas, TKomposition& komposition, int seite, T_PS* ersterSlice,
                      bool neuZeichnen);
    void LoescheSeite(TCanvas& canvas);
    // The page pass itself, onto the canvas already set.
    void ZeichneAb(T_PS* ersterSlice, TKomposition& komposition, int seite, int erstesSystem);

    static bool SeitenlaufAktiv();

    TPostZeichnen& GetPostZeichnen() { return post_; }
    Tpostboegen& GetPostboegen() { return boegen_; }
    const TNotenTrefferliste& GetNotenTreffer() const { return treffer_; }
    const TSymbolTrefferliste& GetSymbolTreffer() const { return symbolTreffer_; }
    // Where the chord symbols were drawn (no symbol, the slice of the chord).
    const TSymbolTrefferliste& GetAkkordsymbolTreffer() const { return akkordTreffer_; }
    // How chord symbols name their roots; the language's defaults until set.
    void SetAkkordnamen(TAkkordnamen namen) { akkordnamen_ = std::move(namen); }
    bool GetSeiteBeendet() const { return seiteBeendet_; }
    int GetSeite() const { return seite_; }
    // Page size × zoom, valid after the page edges were computed.
    int GetSeitenbreite() const { return seitenbreite_; }
    int GetSeitenhoehe() const { return seitenhoehe_; }

  private:
    void BerechneSeitenraender(TKomposition& komposition, int seite);
    void RichteCanvasEin(TCanvas& canvas);
    void ZeichneSystem(TKomposition& komposition, int system, const TSeitenmassstab& m);
    void SammleSymbole(const TZeilenInhalt& zeile,
                       const std::vector<TGezeichneterAkkord>& gezeichnet);
    void ZeichneAkkordsymbole(const TNotenlayout& layout, const std::vector<TZeilenInhalt>& zeilen,
                              const std::vector<std::vector<TGezeichneterAkkord>>& gezeichnet);
    void SammleListe(TSymbolListe* erstes, const TSatzAkkord& akkord, TSymbolOrt ort, int lokal);
    void SammleSilben(TSymbolListe* erstes, const TSatzAkkord& akkord,
                      const TGezeichneterAkkord& noten);
    void ZeichneLiedtexte(const TZeilenInhalt& zeile,
                          const std::vector<TGezeichneterAkkord>& gezeichnet);
    // Draws one symbol and records its click box.
    std::optional<TSymbolBox> ZeichneUndTrage(TSymbolListe& symbol, const T_PS* slice, int lokal,
                                              TSymbolOrt ort);
    // x of the last slice drawn on this page that starts inside the span of
    // `laenge` ticks from `anfang` (the slices in between need not be drawn);
    // none when the span holds no other drawn slice.
    std::optional<int> EndeX(const T_PS* anfang, int32_t laenge) const;
    // x of the first slice drawn on this page that starts at or after the
    // span's end.
    std::optional<int> NaechsteX(const T_PS* anfang, int32_t laenge) const;
    void ZeichneWartendeSymbole();
    void ZeichneBoegen(const TSeitenmassstab& m);
    // A slur from the notes of its voice; false when its first note was not drawn.
    bool ZeichneBogenAnNoten(TSymbolListe& symbol, const T_PS* anfang, int stimme, int s);
    void ZeichneSeitenausstattung(TKomposition& komposition, int seite);
    void ZeichneRand(TCanvas& canvas);

    const TUrsprungsSymbole& symbole_;
    const TSystemtabelle* systeme_ = nullptr;
    TSeitenpuffer* puffer_ = nullptr;
    std::function<void(const std::string&)> meldung_;
    double zoom_ = 1.0;
    int ausgabeart_ = Bildschirm;
    int seite_ = 0;
    int rechterRand_ = 0;
    int linkerRand_ = 0;
    int seitenbreite_ = 0;
    int seitenhoehe_ = 0;
    bool seiteBeendet_ = false;
    TPostZeichnen post_;
    Tpostboegen boegen_;
    TNotenTrefferliste treffer_;
    struct TBogenzeile {
        int YOben;  // top of the staff the deferred slur belongs to
        int Stimme; // the voice whose notes it joins, 0 for any
        bool Grau;  // its staff was greyed
    };
    std::vector<TBogenzeile> bogenZeilen_;
    bool einfarbig_ = false;
    bool zeileGrau_ = false;                               // the row being drawn is greyed
    std::map<const T_PS*, std::pair<int, int>> sliceOrte_; // x and staff top of the slices drawn
    // Where each voice's chord of a slice was drawn, and its staff.
    struct TNotenort {
        TGezeichneterAkkord Akkord;
        TStimmrolle Rolle = TStimmrolle::Allein;
        int ZeileY = 0;
    };
    std::map<std::pair<const T_PS*, int>, TNotenort> notenOrte_;
    int verschiebungsStimme_ = 0; // whose local displacements apply: 0 the full score's
    TSymbolTrefferliste symbolTreffer_;
    TSymbolTrefferliste akkordTreffer_;
    std::optional<TAkkordnamen> akkordnamen_;
    std::map<std::pair<int, int>, std::vector<TSilbe>> silben_; // of a row, by voice and verse
    std::string liedschrift_;
    struct TWartendesSymbol {
        TSymbolListe* Symbol;
        const T_PS* Slice;
        int Lokal;
        TSymbolOrt Ort;
        bool Grau;
    };
    // The spanning symbols of this page, drawn after its last slice; kept
    // apart from the deferred list, which outlives the page.
    std::vector<TWartendesSymbol> wartende_;
};
