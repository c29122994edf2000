#pragma once
// The part-extract layout of one voice: its own system definition holding a
// single block with that voice's track.
#include <memory>

class TNotenSystem;

class TEinzelstimmenLayout {
  public:
    explicit TEinzelstimmenLayout(int spur);
    ~TEinzelstimmenLayout();
    TEinzelstimmenLayout(const TEinzelstimmenLayout&) = delete;
    TEinzelstimmenLayout& operator=(const TEinzelstimmenLayout&) = delete;

    int Spur() const { return spur_; }
    std::unique_ptr<TNotenSystem> System;

  private:
    int spur_;
};
