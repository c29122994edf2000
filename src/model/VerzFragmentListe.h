#pragma once
// Ornament fragment list (`TVerzFragmentListe`): the written-out
// notes of an ornament symbol, up to 40 positions with their count,
// sounded by playback. An entry of colour 2 marks the list: the
// ornament ends the note, and that entry does not count in the duration.
#include <array>
#include <cstdint>
#include <memory>

#include "model/NotenPlatz.h"

class TVerzFragmentListe {
  public:
    static constexpr int MaxEintraege = 40;

    TVerzFragmentListe() = default;
    TVerzFragmentListe(const TVerzFragmentListe&) = delete;
    TVerzFragmentListe& operator=(const TVerzFragmentListe&) = delete;

    int GetAnzahl() const { return anzahl_; }
    TNotenPlatz* GetEintrag(int nr) const; // 1..count, else none
    // Appends an entry; refused (false, the entry is freed) when 40 are held
    // or p is empty. An entry of colour 2 marks the list.
    bool Append(std::unique_ptr<TNotenPlatz> p);
    void Leeren();

    // Sum of the note values of the entries that are notes and not of colour 2.
    int32_t GetVerzDauer() const;

    // Deep copy of every entry and the mark.
    std::unique_ptr<TVerzFragmentListe> Copy() const;

    bool Markiert = false; // an entry has colour 2

  private:
    std::array<std::unique_ptr<TNotenPlatz>, MaxEintraege + 1> eintraege_; // [1..40]
    int anzahl_ = 0;
};
