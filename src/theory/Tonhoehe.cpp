#include "theory/Tonhoehe.h"

#include <cstdlib>

int TransponiereTonklasse(int tonklasse, int n) {
    if (tonklasse == KeineTonklasse || tonklasse < 0) return KeineTonklasse;
    // Reduce both operands first so that no sum can overflow.
    return Mod12(Mod12(tonklasse) + Mod12(n));
}

int TonklasseRelativ(int tonhoehe, int grundton) {
    if (grundton < 0 || grundton >= KeineTonklasse || tonhoehe < 0) return -1;
    return Mod12(tonhoehe % 12 - grundton);
}

TIntervall BestimmeIntervall(int a, int b) {
    // In 64 bits so that no pair of ints can overflow the difference.
    long long abstand = std::llabs(static_cast<long long>(b) - static_cast<long long>(a));
    return TIntervall{a < b, static_cast<int>(abstand % 12), static_cast<int>(abstand / 12)};
}
