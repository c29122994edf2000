#pragma once
// Symbol data (`TSymboldata`): the text of a symbol with its font and style
// values. Multi-line texts are a chain, one record per line; each record owns
// the next, and the chain is freed iteratively.
#include <cstdint>
#include <memory>
#include <string>

class TSymboldata {
  public:
    static constexpr size_t MaxSchriftname = 32;

    TSymboldata() = default;
    explicit TSymboldata(std::string text) : Text(std::move(text)) {}
    ~TSymboldata();
    TSymboldata(const TSymboldata&) = delete;
    TSymboldata& operator=(const TSymboldata&) = delete;

    // Keeps at most 32 characters of the name.
    void SetSchriftname(const std::string& name);
    const std::string& GetSchriftname() const { return schriftname_; }

    TSymboldata* GetNaechste() const { return naechste_.get(); }
    // Appends a line at the end of the chain; answers it.
    TSymboldata* HaengeAn(std::unique_ptr<TSymboldata> zeile);
    int AnzZeilen() const;

    // Deep copy of this record and every line after it.
    std::unique_ptr<TSymboldata> Copy() const;
    // Copy of this line alone (text, font and style), without the lines after it.
    std::unique_ptr<TSymboldata> KopiereZeile() const;

    std::string Text; // numbers are kept as text too
    // Size and style values; kept and copied, their effect is the painter's.
    int8_t StilG1 = 0, StilG2 = 0; // set together from one stored value
    int8_t StilE = 0;
    int8_t Groesse1 = 0, Groesse2 = 0; // set together from one stored value
    int8_t StilI = 0;
    int8_t StilJ = 0;
    int8_t StilK = 0;
    uint8_t StilU = 0;
    bool FlagX = false;
    bool FlagY = false;
    bool FlagP = false;

  private:
    void KopiereWerte(const TSymboldata& quelle);

    std::string schriftname_;
    std::unique_ptr<TSymboldata> naechste_;
};
