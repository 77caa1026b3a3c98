// Writes float samples as an OGG Vorbis file through libsndfile, byte for byte the same each run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

class OggWriter {
  public:
    // Writes interleaved samples; false, with a message, on failure. `quality` runs from 0 to 1.
    static bool write(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                      double quality);

  private:
    // libsndfile numbers each Ogg stream from the clock; a fixed number (and the page checksums
    // that cover it) makes the files reproducible.
    static bool stamp_serial(const std::string& path, uint32_t serial);
};

}  // namespace soundgen
