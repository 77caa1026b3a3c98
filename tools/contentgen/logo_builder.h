// Letters an expansion's logo: the game's name in the shipped Noto Sans, filled with patchwork colours, with
// a dark outline and a soft shadow so it reads over the turning collage, and the expansion's name on a band.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

class LogoBuilder {
  public:
    static constexpr int WIDTH = 1600;
    static constexpr int HEIGHT = 560;

    LogoBuilder(std::string title, std::string subtitle, std::vector<std::uint32_t> colours);

    // Writes the picture; false after a message.
    bool build(const std::filesystem::path& file) const;

  private:
    std::string title_;
    std::string subtitle_;
    std::vector<std::uint32_t> colours_;
};

}  // namespace contentgen
