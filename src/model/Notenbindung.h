#pragma once
// Joining a newly entered note to the previous note of its voice (record
// byte 29): the same chord becomes one longer note, a different chord gets
// ties set by hand.
#include "model/Slice.h"

// s holds the new note of v. Answers the slice where the joined note now
// begins (s when nothing was joined).
T_PS* MitVorigerNoteVerbinden(T_PS* s, int v, bool manuell);
