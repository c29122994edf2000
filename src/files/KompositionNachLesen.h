#pragma once
// What a composition read from a file needs before it can be used: a first
// bar and its system when the file has none, the links between bars, parts
// and notes, the cursor and the current voice.
class TKomposition;
class T_PS;

// Each bar of the chain links back to the previous bar start and to the bar
// that owns the part record in force.
void VerknuepfeTakte(T_PS* kopf);
// Every fragment of the chain continues the last note of its voice before
// it (a fragment with no note before it stays unlinked).
void VerknuepfeFragmente(T_PS* kopf);

// Raises EBriskoFormatException when the chain does not begin with a bar.
void VervollstaendigeGeleseneKomposition(TKomposition& k);
