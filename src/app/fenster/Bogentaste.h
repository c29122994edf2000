#pragma once
// S: a slur over the marked block, from the cursor to the block's end, as the
// main window's slur command puts it in; one undoable edit.
class TNotenfenster;

bool Bogentaste(TNotenfenster& fenster);
