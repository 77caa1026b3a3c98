/*
 * Encodes the samples with libsndfile, closes the file, then reads it back whole and rewrites it
 * with a stream serial derived from its name. The serial sits in every Ogg page under a checksum,
 * so each page's checksum is worked out anew. The first failure is logged and ends the work with
 * false.
 */
#include "tools/soundgen/ogg_writer.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace soundgen {

namespace {

// Ogg's checksum takes the highest bit first, starts from 0 and has no final inversion, so the
// common zlib crc32 can't stand in for it. The table holds the effect of each byte value and is
// built on the first call.
uint32_t ogg_crc(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

void put_le32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// FNV-1a over the base name alone, so the same file written to another directory gets the same
// serial.
uint32_t name_hash(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    uint32_t h = 2166136261u;
    for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < path.size(); ++i) {
        h = (h ^ static_cast<uint8_t>(path[i])) * 16777619u;
    }
    return h;
}

}  // namespace

bool OggWriter::write(const std::string& path, const std::vector<float>& samples, int channels, int rate,
                      double quality) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        eng::logf("soundgen: cannot write '{}': {}", path, sf_strerror(nullptr));
        return false;
    }
    double q = quality;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof(q));
    // In slices: libvorbis takes stack space in proportion to one write.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    constexpr sf_count_t kSlice = 4096;
    bool written = true;
    for (sf_count_t at = 0; at < frames && written; at += kSlice) {
        // The last slice may be short: 10000 frames go out as 4096, 4096 and 1808.
        const sf_count_t count = std::min(kSlice, frames - at);
        written = sf_writef_float(file, samples.data() + at * channels, count) == count;
    }
    if (!written) eng::logf("soundgen: writing '{}' failed: {}", path, sf_strerror(file));
    // Closing writes out the last pages, so it must come before the stamping, which opens the same
    // path again.
    sf_close(file);
    return written && stamp_serial(path, name_hash(path));
}

bool OggWriter::stamp_serial(const std::string& path, uint32_t serial) {
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 27 || bytes[at] != 'O' || bytes[at + 1] != 'g' || bytes[at + 2] != 'g' ||
            bytes[at + 3] != 'S') {
            eng::logf("soundgen: '{}' holds no Ogg page at byte {}", path, at);
            return false;
        }
        const size_t segments = bytes[at + 26];
        size_t size = 27 + segments;
        if (at + size > bytes.size()) break;
        // The segment table gives the body's size: two segments of 255 and 10 bytes make a page of
        // 27 + 2 + 265 = 294 bytes.
        for (size_t i = 0; i < segments; ++i) size += bytes[at + 27 + i];
        if (at + size > bytes.size()) {
            eng::logf("soundgen: '{}' ends inside an Ogg page at byte {}", path, at);
            return false;
        }
        put_le32(&bytes[at + 14], serial);
        // The checksum covers its own field as zero, and the new serial as well, so both must be
        // in place before it is computed.
        put_le32(&bytes[at + 22], 0);
        put_le32(&bytes[at + 22], ogg_crc(&bytes[at], size));
        at += size;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        eng::logf("soundgen: cannot rewrite '{}'", path);
        return false;
    }
    return true;
}

}  // namespace soundgen
