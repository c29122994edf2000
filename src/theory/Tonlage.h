#pragma once
// Register limits of a voice ("Tonlage"): which register a key lies
// in, and the register text shown as the hint of the on-screen keyboard.
#include <string>

class TStimmInfo;

// Registers in the order of TStimmInfo::Lagennamen (high, middle, low).
enum TTonlagenbereich { LageHoch = 0, LageMitte = 1, LageTief = 2, LageKeine = 3 };

// The register of a key under the voice's limits. The tests are applied in
// the order low, middle, high and a later match replaces an earlier one:
//   low    lowest key <= key <= low boundary
//   middle low boundary < key < high boundary
//   high   high boundary <= key <= highest key
// A key in none of them gives LageKeine.
TTonlagenbereich Tonlagenbereich(const TStimmInfo& stimme, int tonhoehe);

// Tonlagentext (voice, key): voice name + "/" + the name of the key's register,
// or "Tonlage" (a built-in text) for a key outside all registers.
std::string Tonlagentext(const TStimmInfo& stimme, int tonhoehe);
