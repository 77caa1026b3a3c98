// Draws the puzzle-piece pictures of the success screen and the piece counter, and the sparkle that the
// won piece's particles throw.
#pragma once

#include <filesystem>

namespace contentgen {

class PieceArtBuilder {
  public:
    static constexpr int PIECE_SIZE = 256;
    static constexpr int SPARKLE_SIZE = 64;

    explicit PieceArtBuilder(std::filesystem::path content_root);

    // Writes assets/ui/puzzle_piece.png (coloured, for the won piece), assets/ui/puzzle_piece_white.png (to
    // be tinted, for the counter) and assets/ui/sparkle.png; false after a message.
    bool build() const;

  private:
    std::filesystem::path root_;
};

}  // namespace contentgen
