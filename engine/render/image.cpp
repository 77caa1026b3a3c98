/*
 * Reads, decodes and writes PNG files, and gives access to single pixels of an RGBA image with 8
 * bits a channel. `decode_png` yields an image with straight alpha through stb_image.
 * `decode_png_premultiplied` writes premultiplied rows into the caller's memory: it tries the row
 * by row decoder first and turns to stb_image for formats that one does not take. `read_file` and
 * the premultiplied decoder hand their error text back, while the other loading and saving
 * functions log it.
 */
#include "engine/render/image.h"

#include <libdeflate.h>
#include <png.h>
#include <stb_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {
// Clamps first, then rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128.
std::uint8_t to_byte(float v) {
    return static_cast<std::uint8_t>(std::lround(clampf(v, 0.0f, 1.0f) * 255.0f));
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_ * 4) {
    // The pixel vector starts zeroed, which already is transparent black.
    if (fill == Color(0, 0, 0, 0)) return;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) set_pixel(x, y, fill);
}

std::optional<std::vector<std::uint8_t>> Image::read_file(const std::string& file, std::string& error) {
    std::error_code ec;
    // Checked before opening, because on some platforms a directory can be opened as a stream and
    // fails only later.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = fmt::format("Image {}: no such file", file);
        return std::nullopt;
    }
    // Opened at the end, so the position is the file's length; a stream that did not open gives
    // -1.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamsize length = in ? static_cast<std::streamsize>(in.tellg()) : -1;
    std::vector<std::uint8_t> bytes(length > 0 ? static_cast<std::size_t>(length) : 0);
    in.seekg(0);
    if (length <= 0 || !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
        error = fmt::format("Image {}: {}", file, length == 0 ? "empty file" : "cannot be read");
        return std::nullopt;
    }
    return bytes;
}

std::optional<Vec2i> Image::png_size(const std::vector<std::uint8_t>& bytes) {
    int width = 0, height = 0, channels = 0;
    // The signature comes first because stb_image also recognises other picture formats. Only the
    // header is read here, no pixels are decoded.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0 ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return Vec2i(width, height);
}

// stb_image decodes our pictures about 1.4 times as fast as libpng does (measured on a patchwork's files).
std::optional<Image> Image::decode_png(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    if (!png_size(bytes)) {
        logf("Image {}: not a readable PNG", name);
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
    // and is not used.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        logf("Image {}: broken PNG data ({})", name, stbi_failure_reason());
        return std::nullopt;
    }
    Image image;
    image.width_ = width;
    image.height_ = height;
    image.pixels_.assign(pixels, pixels + std::size_t(width) * height * 4);
    stbi_image_free(pixels);
    return image;
}

namespace {

// Straight alpha in, premultiplied out.
void premultiply_row(const std::uint8_t* from, std::uint8_t* to, int pixels) {
    // Shared by both loops: the vector loop stops with at most three pixels left, and the scalar
    // one continues from there.
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time: (v * a + 127) / 255 is exactly (t + (t >> 8)) >> 8 with t = v * a + 128.
    const __m128i zero = _mm_setzero_si128();
    // For v = 200 and a = 128, t is 25728 and the result 100, as in the scalar loop. The largest
    // sum, 65153 + 254, still fits an unsigned 16-bit lane.
    const __m128i half = _mm_set1_epi16(128);
    // Selects lanes 3 and 7, the alphas, which pass through unchanged; without the mask alpha
    // would be multiplied by itself.
    const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto two = [&](__m128i v) {
        // Spreads each pixel's alpha over its four lanes, so one multiplication serves all
        // channels.
        const __m128i a =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(v, a), half);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return _mm_or_si128(_mm_and_si128(alpha_lanes, v), _mm_andnot_si128(alpha_lanes, t));
    };
    for (; x + 4 <= pixels; x += 4, from += 16, to += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i low = two(_mm_unpacklo_epi8(v, zero));
        const __m128i high = two(_mm_unpackhi_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < pixels; ++x, from += 4, to += 4) {
        const unsigned a = from[3];
        // Opaque and fully transparent pixels skip the divisions; the formula would give the same
        // bytes.
        if (a == 255) {
            std::memcpy(to, from, 4);
        } else if (a == 0) {
            std::memset(to, 0, 4);
        } else {
            to[0] = static_cast<std::uint8_t>((from[0] * a + 127) / 255);
            to[1] = static_cast<std::uint8_t>((from[1] * a + 127) / 255);
            to[2] = static_cast<std::uint8_t>((from[2] * a + 127) / 255);
            to[3] = static_cast<std::uint8_t>(a);
        }
    }
}

}  // namespace

namespace {

std::uint32_t big_endian(const std::uint8_t* p) {
    // The casts come before the shifts: a byte is promoted to signed int, and a high byte shifted
    // by 24 would reach the sign bit.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Picks whichever neighbour (left, above, above left) is nearest to a + b - c. For 100, 120 and
// 110 the estimate is 110, so c is chosen. Ties go to a, then b, and decoding goes wrong with any
// other order.
std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

#if defined(__SSE2__)
__m128i load_pixel(const std::uint8_t* p) {
    std::int32_t v;
    // memcpy copes with any alignment and touches just four bytes, so the last pixel does not read
    // past the row.
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}

void store_pixel(std::uint8_t* p, __m128i v) {
    const std::int32_t out = _mm_cvtsi128_si32(v);
    std::memcpy(p, &out, 4);
}
#endif

// Undoes a row's filter in place; `above` is the row before, already undone (zeros for the first). The
// filters that read the pixel to the left go one pixel (four channels together) at a time.
bool unfilter_row(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t bytes) {
    constexpr std::size_t PIXEL = 4;
    // PNG defines filters 0 to 4; the caller reports any other number as broken data.
    if (filter > 4) return false;
    if (filter == 0) return true;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Filter 2 needs only the row above, so 16 bytes go at once. The rest of the row, if any, is
    // finished by the switch below, from where `i` stands.
    if (filter == 2) {
        for (; i + 16 <= bytes; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(x, b));
        }
    } else if (bytes % PIXEL == 0) {
        // Both start at zero because PNG treats the pixels before the start of a row as zero.
        __m128i a = zero, c = zero;  // the pixel to the left, and the one above that
        const __m128i one = _mm_set1_epi8(1);
        for (; i < bytes; i += PIXEL) {
            const __m128i x = load_pixel(row + i);
            const __m128i b = load_pixel(above + i);
            __m128i d;
            if (filter == 1) {
                d = _mm_add_epi8(x, a);
            } else if (filter == 3) {
                // The rounded-up mean less the carry of the odd sum is the mean rounded down.
                const __m128i mean =
                    _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
                d = _mm_add_epi8(x, mean);
            } else {
                // Widened to 16 bits, because the differences range from -510 to 510 and would
                // wrap in a byte.
                const __m128i a16 = _mm_unpacklo_epi8(a, zero), b16 = _mm_unpacklo_epi8(b, zero),
                              c16 = _mm_unpacklo_epi8(c, zero);
                __m128i pa = _mm_sub_epi16(b16, c16);  // |p - a| with p = a + b - c
                __m128i pb = _mm_sub_epi16(a16, c16);  // |p - b|
                __m128i pc = _mm_add_epi16(pa, pb);    // |p - c|
                // SSE2 has no 16-bit absolute value, so the larger of x and -x is taken. This must
                // follow the sum for `pc`, which needs the signs: differences of 10 and -10 add up
                // to 0, not 20.
                pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
                pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
                pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
                const __m128i least = _mm_min_epi16(_mm_min_epi16(pa, pb), pc);
                // Masks in the order of `paeth`: a wins a tie, b is taken only where a was not,
                // and c fills what is left.
                const __m128i take_a = _mm_cmpeq_epi16(least, pa);
                const __m128i take_b = _mm_andnot_si128(take_a, _mm_cmpeq_epi16(least, pb));
                __m128i nearest = _mm_or_si128(_mm_and_si128(take_a, a16), _mm_and_si128(take_b, b16));
                nearest = _mm_or_si128(nearest, _mm_andnot_si128(_mm_or_si128(take_a, take_b), c16));
                d = _mm_add_epi8(x, _mm_packus_epi16(nearest, zero));
            }
            store_pixel(row + i, d);
            // The next pixel builds on the restored value `d`, not on the filtered byte `x`, which
            // is why these filters cannot take several pixels at once.
            a = d;
            c = b;
        }
        return true;
    }
#endif
    switch (filter) {
        case 1:
            // The first pixel has nothing to its left and is already correct, so the loop starts
            // at the second.
            for (i = std::max(i, PIXEL); i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - PIXEL]);
            return true;
        case 2:
            for (; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            return true;
        case 3:
            // In the first pixel the left value counts as zero, so the mean is half of the byte
            // above.
            for (; i < PIXEL && i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + (above[i] >> 1));
            // The sum is an int and keeps its carry: 200 and 100 give 150. Only the final addition
            // wraps to a byte.
            for (; i < bytes; ++i)
                row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - PIXEL] + above[i]) >> 1));
            return true;
        default:
            // With left and above left both zero, the predictor always comes out as the byte
            // above.
            for (; i < PIXEL && i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            for (; i < bytes; ++i)
                row[i] =
                    static_cast<std::uint8_t>(row[i] + paeth(row[i - PIXEL], above[i], above[i - PIXEL]));
            return true;
    }
}

// Each decoding thread keeps its inflater and scratch rows: fresh buffers a picture would cost page faults.
struct DecodeScratch {
    struct Free {
        void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
    };
    // Allocation can fail and leave this null; `decode_rgba8` then leaves the picture to
    // stb_image.
    std::unique_ptr<libdeflate_decompressor, Free> inflater{libdeflate_alloc_decompressor()};
    std::vector<std::uint8_t> compressed;
    std::vector<std::uint8_t> filtered;
    std::vector<std::uint8_t> zeros;
};

// Limit in bytes, 16 MiB, above which a buffer is released after the picture instead of staying
// with the thread. A 2048x2048 picture, with its filter bytes, is just over it.
constexpr std::size_t KEPT_SCRATCH_BYTES = std::size_t(16) << 20;

// OTHER_FORMAT lets the caller try stb_image, while BROKEN ends the attempt with a reason in
// `why`.
enum class Fast { DECODED, OTHER_FORMAT, BROKEN };

// The pictures' own format, 8-bit RGBA without interlacing, inflated with libdeflate and unfiltered row by
// row straight into `to`, premultiplied on the way: no whole-picture buffer of its own. Any other format is
// left to stb_image.
Fast decode_rgba8(const std::vector<std::uint8_t>& bytes, Vec2i size, std::uint8_t* to, std::size_t stride,
                  std::string& why) {
    const std::uint8_t* data = bytes.data();
    const std::size_t length = bytes.size();
    // Signature, then IHDR: length 13, type, width, height, depth, colour type, compression, filter,
    // interlace.
    if (length < 33 || big_endian(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return Fast::OTHER_FORMAT;
    // The size must match the caller's, as `to` and `stride` were laid out for it. Depth 8 and
    // colour type 6 mean RGBA bytes, and the last zero means no interlacing.
    if (big_endian(data + 16) != std::uint32_t(size.x) || big_endian(data + 20) != std::uint32_t(size.y) ||
        data[24] != 8 || data[25] != 6 || data[26] != 0 || data[27] != 0 || data[28] != 0)
        return Fast::OTHER_FORMAT;
    thread_local DecodeScratch scratch;
    if (!scratch.inflater) return Fast::OTHER_FORMAT;
    const std::uint8_t* idat = nullptr;
    std::size_t idat_bytes = 0;
    int idat_chunks = 0;
    // Clearing drops the previous picture's data but keeps the memory for this one.
    scratch.compressed.clear();
    // Starts behind the signature and IHDR, 33 bytes. Every chunk has 12 bytes around its data:
    // length, type and checksum.
    for (std::size_t at = 33; at + 12 <= length;) {
        const std::size_t chunk = big_endian(data + at);
        // Compared by subtraction, which cannot wrap as the loop condition ensures at + 12 <=
        // length; adding a huge chunk length to `at` could overflow a 32-bit size.
        if (chunk > length - at - 12) {
            why = "a chunk runs past the end of the file";
            return Fast::BROKEN;
        }
        const std::uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            // Most files have one IDAT, inflated where it lies; several are joined first.
            if (++idat_chunks == 2) scratch.compressed.assign(idat, idat + idat_bytes);
            if (idat_chunks >= 2)
                scratch.compressed.insert(scratch.compressed.end(), type + 4, type + 4 + chunk);
            // Taken anew after each insert, since growing the vector may move it. With chunks of
            // 100, 100 and 50 bytes, the first is used in place, then the joined data has 200 and
            // finally 250.
            idat = idat_chunks == 1 ? type + 4 : scratch.compressed.data();
            idat_bytes = idat_chunks == 1 ? chunk : scratch.compressed.size();
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += chunk + 12;
    }
    if (idat_chunks == 0) {
        why = "no image data";
        return Fast::BROKEN;
    }
    const std::size_t row = std::size_t(size.x) * 4;
    // Each row is preceded by its filter byte: 100x50 pixels need 401 * 50 = 20050 bytes.
    scratch.filtered.resize((row + 1) * std::size_t(size.y));
    std::size_t inflated = 0;
    // The output buffer has the exact size, so longer data makes the call fail and shorter data is
    // caught by comparing `inflated`.
    if (libdeflate_zlib_decompress(scratch.inflater.get(), idat, idat_bytes, scratch.filtered.data(),
                                   scratch.filtered.size(), &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != scratch.filtered.size()) {
        why = "the image data does not inflate to the picture's size";
        return Fast::BROKEN;
    }
    // Stands in for the row above the first one; assigned each time because the width may differ
    // from the last picture's.
    scratch.zeros.assign(row, 0);
    const std::uint8_t* above = scratch.zeros.data();
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* line = scratch.filtered.data() + std::size_t(y) * (row + 1);
        if (!unfilter_row(line[0], line + 1, above, row)) {
            why = fmt::format("row {} has an unknown filter {}", y, line[0]);
            return Fast::BROKEN;
        }
        // Written to `to` and not back into `line`: the next row's filter refers to the straight
        // bytes, and premultiplied ones would spoil every row after this.
        premultiply_row(line + 1, to + std::size_t(y) * stride, size.x);
        above = line + 1;
    }
    if (scratch.filtered.size() > KEPT_SCRATCH_BYTES) scratch.filtered = {};
    if (scratch.compressed.size() > KEPT_SCRATCH_BYTES) scratch.compressed = {};
    return Fast::DECODED;
}

}  // namespace

// Returns nothing on success and the error text otherwise. `stride` is the distance in bytes
// between row starts in `to`, so rows can go into a wider picture. After a failure, rows decoded
// before it may already be in `to`.
std::optional<std::string> Image::decode_png_premultiplied(const std::vector<std::uint8_t>& bytes,
                                                           const std::string& name, Vec2i size,
                                                           std::uint8_t* to, std::size_t stride) {
    std::string why;
    switch (decode_rgba8(bytes, size, to, stride, why)) {
        case Fast::DECODED:
            return std::nullopt;
        case Fast::BROKEN:
            return fmt::format("Image {}: broken PNG data ({})", name, why);
        case Fast::OTHER_FORMAT:
            break;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) return fmt::format("Image {}: broken PNG data ({})", name, stbi_failure_reason());
    std::optional<std::string> error;
    // Checked before any row is written, because a picture larger than `size` would run past the
    // caller's area.
    if (width != size.x || height != size.y) {
        error = fmt::format("Image {}: is {}x{}, its header said {}x{}", name, width, height, size.x, size.y);
    } else {
        const std::size_t row = std::size_t(width) * 4;
        for (int y = 0; y < height; ++y) premultiply_row(pixels + y * row, to + y * stride, width);
    }
    stbi_image_free(pixels);
    return error;
}

std::optional<Image> Image::load_png(const std::string& file) {
    std::string error;
    auto bytes = read_file(file, error);
    if (!bytes) {
        log(error);
        return std::nullopt;
    }
    return decode_png(*bytes, file);
}

bool Image::save_png(const std::string& file) const {
    if (empty()) {
        logf("Image {}: nothing to write, the image is empty", file);
        return false;
    }
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    // A bare file name has no parent and skips this. The error code is not looked at: if the
    // folder is missing, opening the file fails and is logged.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        logf("Image {}: cannot write ({})", file, std::strerror(errno));
        return false;
    }
    // The simplified API has no compression settings, so the classic writer is used here.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, as `info` is also null when the writer itself could not be made.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        logf("Image {}: out of memory for the PNG writer", file);
        return false;
    }
    // libpng reports errors by jumping back here. The jump runs no destructors, so keep objects
    // that have one out of the calls below; `out` was made before and closes the file on return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        logf("Image {}: writing the PNG failed", file);
        return false;
    }
    png_init_io(png, out.get());
    // No row filter and the lowest compression level favour speed over file size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        png_write_row(png, pixels_.data() + std::size_t(y) * width_ * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

Color Image::get_pixel(int x, int y) const {
    // Reading outside the image gives transparent black, so callers may sample past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color(0, 0, 0, 0);
    // Rows are stored without padding: in an image 10 wide, pixel (3, 2) starts at byte (20 + 3) *
    // 4 = 92.
    const std::uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::set_pixel(int x, int y, Color c) {
    // Writes outside the image are ignored, so a shape may be drawn partly over the edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (std::size_t(y) * width_ + x) * 4;
    p[0] = to_byte(c.r);
    p[1] = to_byte(c.g);
    p[2] = to_byte(c.b);
    p[3] = to_byte(c.a);
}

void Image::flip_vertically() {
    std::size_t row = std::size_t(width_) * 4;
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle through one spare row. With height 5, rows 0
    // and 4 and rows 1 and 3 change places and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = pixels_.data() + y * row;
        std::uint8_t* b = pixels_.data() + (height_ - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

}  // namespace eng
