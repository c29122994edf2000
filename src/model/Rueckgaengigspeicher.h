#pragma once
// What a composition keeps for undo. The score-file layer fills it with its
// range snapshots (they are stored in the score-file records); the model
// only owns it, so that the snapshots live and die with the composition and
// let go of their slices before the chain is freed.
class TRueckgaengigSpeicher {
  public:
    virtual ~TRueckgaengigSpeicher() = default;
};
