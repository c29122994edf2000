/*
 * Hands out document identities in 1..32767 and keeps a process-wide multiset of the identities in
 * use. NeueWerknummer draws from a clock-seeded generator and avoids only numbers registered with
 * MeldeWerknummerAn. MeldeWerknummerAb releases one registration.
 */
#include "model/Werknummer.h"

#include <chrono>
#include <random>
#include <set>

namespace {
constexpr int32_t Hoechste = 32767;

// A multiset: a number registered twice stays taken until it is released twice.
std::multiset<int32_t>& Vergeben() {
    static std::multiset<int32_t> vergeben;
    return vergeben;
}

std::mt19937& Zufall() {
    static std::mt19937 zufall(static_cast<uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return zufall;
}

// For a non-negative wert this gives 1..32767, for example 0 maps to 1 and 32767 maps to 1.
int32_t InGueltigenBereich(int64_t wert) { return static_cast<int32_t>(wert % Hoechste) + 1; }
} // namespace

int32_t NeueWerknummer(int32_t programmstartzaehler) {
    std::uniform_int_distribution<int32_t> faktor(0, 98);
    // A counter of zero or below counts as 1, so the product stays non-negative.
    const int64_t zaehler = programmstartzaehler > 0 ? programmstartzaehler : 1;
    // After 100 redraws the number is stepped up, wrapping from 32767 to 1, until it is free.
    int32_t nummer = InGueltigenBereich(faktor(Zufall()) * zaehler);
    // Redraw (then step) until the identity is unused by an open composition.
    for (int versuch = 0; WerknummerVergeben(nummer) && versuch < 100; ++versuch)
        nummer = InGueltigenBereich(faktor(Zufall()) * zaehler + versuch);
    while (WerknummerVergeben(nummer)) nummer = nummer % Hoechste + 1;
    return nummer;
}

void MeldeWerknummerAn(int32_t nummer) { Vergeben().insert(nummer); }

void MeldeWerknummerAb(int32_t nummer) {
    auto it = Vergeben().find(nummer);
    // Erases a single copy; an unknown number is ignored.
    if (it != Vergeben().end()) Vergeben().erase(it);
}

bool WerknummerVergeben(int32_t nummer) { return Vergeben().count(nummer) > 0; }
