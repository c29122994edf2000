#pragma once
// TNbox: the page box of the score window. It draws the input cursor and the
// play cursor over the rendered page, keeping the pixels beneath them so that
// removing a cursor restores the page, and it holds the click rectangles of
// the selected symbols and groups. The Qt widget forwards its painting here;
// everything it draws goes through the canvas interface.
#include "engraving/Bitmap.h"
#include "engraving/Canvas.h"
#include "engraving/KlickRechtecke.h"

// A cursor's position and the page pixels under it. One input cursor and one
// play cursor exist at a time, shared by all page boxes.
struct TCursorspeicher {
    int X = -1;
    int Y = -1;
    int Zeile = 0;
    int Modus = 0;
    int SpeicherX = 0; // top-left of the saved area
    int SpeicherY = 0;
    TBitmap Hintergrund;
    bool Gezeichnet = false;
};

class TNbox {
  public:
    static constexpr TFarbe Cursorblau{0, 0, 255};
    static constexpr TFarbe Cursormagenta{255, 0, 255};

    TNbox(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}
    virtual ~TNbox() = default;

    void SetCanvas(TCanvas* canvas);
    TCanvas* GetCanvas() const { return canvas_; }
    void setNotenlinienabstand(int s);
    int GetNotenlinienabstand() const { return s_; }
    int GetStiftbreite() const { return stiftbreite_; }

    TKlickRechtecke SymbolRechtecke;
    TKlickRechtecke GruppenRechtecke;
    void EntferneAlleKlickRechtecke();

    // Input cursor at (x, y), y being the top line of the staff; mode 0 draws
    // it blue, other modes magenta.
    void ZeichneCursor(int x, int y, int zeile, int modus);
    // Draws the cursor again at its remembered position.
    void ZeichneCursorOnly();
    void EntferneCursor();
    void LoescheCursorSpeicher();
    // Set when the page under the cursor was drawn anew, so that its saved
    // pixels are stale.
    void SetNeuGezeichnet(bool neu) { neuGezeichnet_ = neu; }

    void ZeichnePlayCursor(int x, int y, int unten);
    void EntfernePlayCursor();

    void ClearPaper();
    void ClearRechteck(int x1, int y1, int x2, int y2);
    void ZeichneZeilen(int x1, int x2, int s, int anzahl, int y);

    // Suspends drawing of the input cursor in every page box (while a page
    // is being drawn, for instance).
    static void SetCursorAusgesetzt(bool aus) { cursorAusgesetzt_ = aus; }
    static const TCursorspeicher& GetEingabeCursor() { return eingabeCursor_; }
    static const TCursorspeicher& GetPlayCursor() { return playCursor_; }

  private:
    bool IstCursorfarbe(TFarbe f) const { return f == Cursorblau || f == Cursormagenta; }
    bool HintergrundZeigtCursor(const TBitmap& hintergrund) const;
    void SichereUnter(TCursorspeicher& c, int x, int y, int breite, int hoehe);
    void Doppellinie(int x, int y1, int y2, TFarbe farbe);

    TCanvas* canvas_ = nullptr;
    int breite_;
    int hoehe_;
    int s_ = 7;
    int stiftbreite_ = 1;
    bool neuGezeichnet_ = false;

    static inline bool cursorAusgesetzt_ = false;
    static inline TCursorspeicher eingabeCursor_{};
    static inline TCursorspeicher playCursor_{};
};

// The score window's page box; it adds nothing.
class TNotenbox : public TNbox {
  public:
    using TNbox::TNbox;
};
