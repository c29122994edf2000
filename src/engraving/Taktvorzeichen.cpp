#include "engraving/Taktvorzeichen.h"

#include <algorithm>
#include <array>

namespace {
// Steps in the order sharps (F C G D A E B) and flats (B E A D G C F) are added.
constexpr std::array<int, 7> KreuzFolge{3, 0, 4, 1, 5, 2, 6};
constexpr std::array<int, 7> BeFolge{6, 2, 5, 1, 4, 0, 3};

int Code(int alteration) {
    switch (alteration) {
    case -2:
        return 2;
    case -1:
        return 1;
    case 1:
        return 3;
    case 2:
        return 4;
    default:
        return 5;
    }
}
} // namespace

int TTaktvorzeichen::Tonartalteration(int stufe) const {
    const int anzahl = std::min(7, vorzeichen_ < 0 ? -vorzeichen_ : vorzeichen_);
    const auto& folge = vorzeichen_ > 0 ? KreuzFolge : BeFolge;
    for (int i = 0; i < anzahl; ++i)
        if (folge[i] == stufe) return vorzeichen_ > 0 ? 1 : -1;
    return 0;
}

int TTaktvorzeichen::Zeige(int position, int stufe, int alteration) {
    const auto it = imTakt_.find(position);
    const int inKraft = it != imTakt_.end() ? it->second : Tonartalteration(stufe);
    imTakt_[position] = alteration;
    return alteration == inKraft ? 0 : Code(alteration);
}
