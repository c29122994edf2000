#pragma once
// A copy of part of a score: a run of slices with the staff tracks it stands
// for, a symbol list, or a mode value. One instance is the program's music
// clipboard (cut, copy, paste); pattern files and ornament realisations are
// read into instances of their own; undo snapshots derive from it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/Slice.h"
#include "model/StimmInfo.h"
#include "model/SymbolListe.h"

class TAblage {
  public:
    enum Art : int { ArtSlices = 0, ArtSymbol = 1, ArtModus = 2 };
    static constexpr int MaxSpuren = 4;
    static constexpr int KeineSpur = -1;

    TAblage() = default;
    virtual ~TAblage();
    TAblage(const TAblage&) = delete;
    TAblage& operator=(const TAblage&) = delete;

    // Copies the slices from `erster` through `letzter` (replacing what was
    // held, track list included) and answers the last slice copied. The
    // copy keeps every voice; `SetSpur` names the tracks it stands for.
    T_PS* LegeAb(const T_PS* erster, const T_PS* letzter, int art, int anzSpuren);
    void LegeSymbolAb(const TSymbolListe* liste);
    void LegeModeAb(int32_t wert);
    void Loesche();

    bool istNotenablageLeer() const { return StartS == nullptr; }
    bool istSymbolablageLeer() const { return Symbol == nullptr; }

    // Appends a track (1..4) with a copy of its voice descriptor (may be
    // none); further tracks beyond four and bad numbers are ignored.
    void SetSpur(int spur, const TStimmInfo* info);
    // The track list while pasting: the first / next track and its voice
    // descriptor (none when none was copied); KeineSpur after the last one.
    int GetErsteSpur(const TStimmInfo** info = nullptr);
    int GetNaechsteSpur(const TStimmInfo** info = nullptr);
    void EndPaste() { spurLeser_ = 0; }
    int GetAnzSpuren() const { return static_cast<int>(spuren_.size()); }

    // Whether s is the copy's first or last slice.
    bool isSegmentRandsegmentInAblage(const T_PS* s) const { return s && (s == StartS || s == EndS); }

    T_PS* GetStartS() const { return StartS; }
    T_PS* GetEndS() const { return EndS; }
    // Takes the copied slices out (the copy is empty afterwards).
    std::unique_ptr<T_PS> NimmSlices();
    const TSymbolListe* GetSymbol() const { return Symbol.get(); }
    int GetArt() const { return art_; }
    int32_t GetModuswert() const { return moduswert_; }
    // Bar starts in the copied run plus 2.
    int GetTaktzahl() const { return taktzahl_; }
    int GetAnzSpurenAngefordert() const { return anzSpurenAngefordert_; }

    // The clipboard file form (pattern files, preset clipboard contents).
    // Save answers nothing when no slices are held. Load replaces the
    // content only when the bytes read; otherwise it raises
    // EBriskoFormatException and the content stays as it was.
    std::string Save() const;
    void Load(std::span<const uint8_t> daten);
    void SaveDatei(const std::filesystem::path& pfad) const;
    void LoadDatei(const std::filesystem::path& pfad);

  protected:
    // Takes a finished copy (chain, bar count) in place of what was held.
    void SetzeSlices(std::unique_ptr<T_PS> kopf);

    T_PS* StartS = nullptr;
    T_PS* EndS = nullptr;
    std::unique_ptr<TSymbolListe> Symbol;

  private:
    struct TSpurEintrag {
        int Spur = KeineSpur;
        std::unique_ptr<TStimmInfo> Info;
    };
    int LeseSpur(const TStimmInfo** info);
    void Tausche(TAblage& andere);

    std::unique_ptr<T_PS> kette_; // owns the slices from StartS
    int art_ = ArtSlices;
    int32_t moduswert_ = 0;
    int taktzahl_ = 0;
    int anzSpurenAngefordert_ = 0;
    std::vector<TSpurEintrag> spuren_;
    size_t spurLeser_ = 0;
};

// The program's music clipboard.
TAblage& GetAblage();
