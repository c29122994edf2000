#pragma once
// TMGrafik: the glyph painter of one drawing surface. It holds the staff space
// of the surface and the sizes derived from it, and draws glyphs, digits,
// flags, time signatures and texts onto a canvas, from the music font or from
// bitmaps.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engraving/Bitmap.h"
#include "engraving/Canvas.h"
#include "engraving/Glyphmasse.h"
#include "model/Taktart.h"

class TUrsprungsSymbole;
class TGlyphBitmapQuelle;

class TMGrafik {
  public:
    // `bitmaps` may be null: then bitmap glyphs are not drawn, as with missing
    // bitmap files.
    TMGrafik(const TUrsprungsSymbole& tabelle, const TGlyphBitmapQuelle* bitmaps);
    virtual ~TMGrafik() = default;

    void SetCanvas(TCanvas* canvas) { canvas_ = canvas; }
    TCanvas* GetCanvas() const { return canvas_; }
    // Links the settings' use-music-font flag, which the painter clears when
    // its music font cannot be used.
    void SetMusikschriftSchalter(bool* schalter) { musikschriftSchalter_ = schalter; }

    void init() { Skaliere(); }
    void initGroesseUndText(int s, const std::string& textschrift1, int schriftwahl,
                            const std::string& textschrift2);
    void initNlaAbhaengige(int s, int modus);
    void Skaliere();
    void SetZeichenMode(int modus);
    int GetZeichenMode() const { return modus_; }
    // PDF, SVG and printing: bitmaps go out as line runs.
    void SetVektorausgabe(bool an) { vektorausgabe_ = an; }

    int GetNotenlinienabstand() const { return masse_.s; }
    const TGlyphMasse& GetMasse() const { return masse_; }
    int GetLinienbreite() const { return masse_.s / 10 + 1; }
    int GetSchluesselhoehe() const { return 4 * masse_.s; }
    int GetTexthoehe1() const { return texthoehe1_; }
    int GetTexthoehe2() const { return texthoehe2_; }
    const std::string& GetMusikschrift() const { return musikschrift_; }
    bool IstJazz() const;
    bool MusikschriftInGebrauch() const;

    void SetColor(TFarbe farbe);
    void SetPenFarbe(TFarbe farbe);
    TFarbe welcheFarbe() const { return farbe_; }

    int getBreite(int glyphe) const;
    int getHoehe(int glyphe) const;

    void Zeichne(int x, int y, int glyphe);
    void DrawBitmap(int x, int y, int glyphe);
    void ZeichneGestaucht(int x, int y, int hoehe, int glyphe);
    void ZeicheFontZahl(int x, int y, int zahl);
    void ZeichneZeichenReihe(int x1, int x2, int linienlaenge, const std::string& zeichen, int y);
    // Second text font at 3s, or the first at 4s plus `zusatzhoehe`.
    void ZeichneText(int x, int y, const std::string& text, bool ersteSchrift = false, int zusatzhoehe = 0,
                     bool fett = false);
    void ZeichneFahnen(int32_t notenwert, int x, int y);
    void ZeichneTaktart(int x, int y, int stimmIndex, const Taktart& taktart);

  private:
    struct TKorrektur {
        int dx = 0;
        int dy = 0;
        int dHoehe = 0;
        int dGroesse = 0;
        int verdickung = 0;
    };
    TKorrektur Korrektur(int glyphe) const;
    void ZeichneSchriftzeichen(int x, int y, int glyphe);
    void ZeichneKleinAusSchrift(int x, int y, int glyphe);
    void ZeichneKleinAusBitmap(int x, int y, int glyphe);
    bool AusSchrift(int glyphe) const;
    const TBitmap* GlyphBitmap(int glyphe);
    void ZeichneBitmapAn(int x, int y, const TBitmap& bitmap, bool benutzer);
    void ZeichneLinienlaeufe(int x, int y, const TBitmap& bitmap);
    void ZeichneAufloesungAlsLinien(int x, int y);
    void ZeichneKreuzAlsLinien(int x, int y);
    void Linie(int x1, int y1, int x2, int y2);
    void WaehleStift();

    const TUrsprungsSymbole& tabelle_;
    const TGlyphBitmapQuelle* bitmaps_;
    TCanvas* canvas_ = nullptr;
    bool* musikschriftSchalter_ = nullptr;
    bool musikschriftVerwenden_ = true;

    TGlyphMasse masse_ = BerechneGlyphMasse(7, 0, {});
    int modus_ = 0;
    int schriftwahl_ = 0;
    std::string textschrift1_ = "Arial";
    std::string textschrift2_ = "Arial";
    std::string musikschrift_;
    int texthoehe1_ = 28;
    int texthoehe2_ = 21;
    bool vektorausgabe_ = false;
    bool farbeGesetzt_ = false;
    TFarbe farbe_ = Schwarz;
    TFarbe stiftfarbe_ = Schwarz;

    static constexpr int AnzahlCacheGlyphen = 125;
    std::array<std::optional<TBitmap>, AnzahlCacheGlyphen + 1> cache_{};
    std::array<bool, AnzahlCacheGlyphen + 1> skaliert_{};
};
