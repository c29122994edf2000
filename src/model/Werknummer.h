#pragma once
// Identity of a document. The undo command compares it to refuse restoring a
// snapshot of another composition, so identities of open compositions must
// differ, and the value must survive the score file's 16-bit field.
#include <cstdint>

// Draws an identity in 1..32767 from a random factor times the program-start
// counter, distinct from every identity currently registered.
int32_t NeueWerknummer(int32_t programmstartzaehler);
void MeldeWerknummerAn(int32_t nummer);
void MeldeWerknummerAb(int32_t nummer);
bool WerknummerVergeben(int32_t nummer);
