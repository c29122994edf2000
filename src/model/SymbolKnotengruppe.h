#pragma once
// Node group (`TKnotengruppe`): up to 8 anchor points of a curve or line
// symbol, each an index and two coordinates.
#include <array>
#include <cstdint>

struct TKnoten {
    int16_t Index = 0;
    int16_t X = 0;
    int16_t Y = 0;
};

class TKnotengruppe {
  public:
    static constexpr int MaxKnoten = 8;

    int GetAnzahl() const { return anzahl_; }
    // 1..count, else none.
    const TKnoten* GetKnoten(int nr) const {
        return nr >= 1 && nr <= anzahl_ ? &knoten_[static_cast<size_t>(nr - 1)] : nullptr;
    }
    // Refused (false) when 8 points are held.
    bool Append(const TKnoten& k) {
        if (anzahl_ >= MaxKnoten) return false;
        knoten_[static_cast<size_t>(anzahl_++)] = k;
        return true;
    }
    void Leeren() { anzahl_ = 0; }

  private:
    std::array<TKnoten, MaxKnoten> knoten_{};
    int anzahl_ = 0;
};
