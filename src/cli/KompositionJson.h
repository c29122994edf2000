#pragma once
// The composition as JSON (keys in English) for velmor-cli.
#include <nlohmann/json.hpp>

class TKomposition;
class TNotenSystem;
class TNotenlayout;

namespace velmor::cli {
nlohmann::json KompositionAlsJson(TKomposition& komposition);
nlohmann::json SystemAlsJson(const TNotenSystem& system);
nlohmann::json LayoutAlsJson(const TNotenlayout& layout);
} // namespace velmor::cli
