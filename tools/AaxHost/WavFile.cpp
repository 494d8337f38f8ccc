/*
 * Reads a RIFF WAVE file whole into memory, and writes one back as 32-bit float. read loads every
 * byte into a Reader, whose bounds-checked reads throw on a truncated file. It then walks the
 * chunks, takes the layout from "fmt " and turns the first "data" chunk into one float vector per
 * channel through sampleAt. write builds the 44-byte header and the interleaved float frames in a
 * string stream, then hands the bytes to OutputFile::write.
 */
#include "WavFile.h"

#include "OutputFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace
{
constexpr uint16_t pcmFormat = 1;
constexpr uint16_t floatFormat = 3;
constexpr uint16_t extensibleFormat = 0xFFFE;

/** The file's bytes, read as little-endian numbers, every read checked against the end. */
class Reader
{
public:
    explicit Reader (std::vector<char> fileBytes)
        : bytes (std::move (fileBytes))
    {
    }

    template<typename Value>
    Value at (size_t offset) const
    {
        require (offset, sizeof (Value));
        Value value;
        std::memcpy (&value, bytes.data() + offset, sizeof (Value));
        return value;
    }

    std::string textAt (size_t offset, size_t length) const
    {
        require (offset, length);
        return { bytes.data() + offset, length };
    }

    void require (size_t offset, size_t length) const
    {
        // Written as a subtraction rather than offset + length, so a huge length cannot overflow
        // the sum; an offset equal to the size passes only for length zero.
        if (offset > bytes.size() || bytes.size() - offset < length)
            throw std::runtime_error ("the WAV file is cut short");
    }

    size_t size() const { return bytes.size(); }

private:
    std::vector<char> bytes;
};

/** One sample of the given format, scaled to -1..1 for integers. */
float sampleAt (const Reader& reader, size_t offset, uint16_t format, uint16_t bitsPerSample)
{
    // Format 3 is taken only at 32 bits; at any other size it falls through to the unknown-format
    // error.
    if (format == floatFormat && bitsPerSample == 32)
        return reader.at<float> (offset);

    if (format != pcmFormat)
        throw std::runtime_error ("the WAV file holds samples of an unknown format");

    switch (bitsPerSample)
    {
        case 16:
            return static_cast<float> (reader.at<int16_t> (offset)) / 32768.0f;
        case 24:
        {
            // The low two bytes are unsigned and the top byte carries the sign: bytes 00 00 80
            // give 0 + (-128 * 65536) = -8388608, which scales to exactly -1.0.
            const auto low = reader.at<uint16_t> (offset);
            const auto high = reader.at<int8_t> (offset + 2);
            return static_cast<float> (high * 65536 + low) / 8388608.0f;
        }
        case 32:
            // Dividing in double keeps the full 32-bit value until the final rounding to float;
            // -2^31 maps to -1.0.
            return static_cast<float> (static_cast<double> (reader.at<int32_t> (offset)) / 2147483648.0);
        default:
            throw std::runtime_error ("the WAV file holds samples of an unknown size");
    }
}

template<typename Value>
void put (std::ostream& stream, Value value)
{
    stream.write (reinterpret_cast<const char*> (&value), sizeof (value));
}
} // namespace

WavFile WavFile::read (const std::string& path)
{
    std::ifstream stream (path, std::ios::binary);

    if (! stream)
        throw std::runtime_error ("cannot read " + path);

    const Reader reader ({ std::istreambuf_iterator<char> (stream), std::istreambuf_iterator<char>() });

    // A file shorter than 12 bytes throws "cut short" here, before the names are compared.
    if (reader.textAt (0, 4) != "RIFF" || reader.textAt (8, 4) != "WAVE")
        throw std::runtime_error (path + " is no WAV file");

    uint16_t format = 0;
    uint16_t numChannels = 0;
    uint16_t bitsPerSample = 0;
    WavFile wav;

    // Chunks follow one another, each padded to an even length; the format comes before the data.
    for (size_t offset = 12; offset + 8 <= reader.size();)
    {
        const auto id = reader.textAt (offset, 4);
        const auto size = reader.at<uint32_t> (offset + 4);
        const auto body = offset + 8;

        if (id == "fmt ")
        {
            format = reader.at<uint16_t> (body);
            numChannels = reader.at<uint16_t> (body + 2);
            wav.sampleRate = reader.at<uint32_t> (body + 4);
            // Byte rate and block align, at body + 8 and body + 12, are skipped; the bits per
            // sample are read at body + 14.
            bitsPerSample = reader.at<uint16_t> (body + 14);

            if (format == extensibleFormat)
                format = reader.at<uint16_t> (body + 24);
        }
        else if (id == "data")
        {
            // A "data" chunk met before any "fmt " leaves numChannels at zero and lands here.
            if (numChannels == 0 || bitsPerSample % 8 != 0)
                throw std::runtime_error (path + " has no usable format before its samples");

            const size_t bytesPerSample = bitsPerSample / 8u;
            // A declared size past the file's end is clipped to the bytes present, and a partial
            // last frame is dropped: 12003 bytes of 16-bit stereo give 12003 / 4 = 3000 frames.
            const auto numFrames = std::min<size_t> (size, reader.size() - body) / (bytesPerSample * numChannels);
            wav.channels.assign (numChannels, std::vector<float> (numFrames));

            for (size_t frame = 0; frame < numFrames; ++frame)
                for (size_t channel = 0; channel < numChannels; ++channel)
                    wav.channels[channel][frame] = sampleAt (reader, body + (frame * numChannels + channel) * bytesPerSample, format, bitsPerSample);

            // Only the first "data" chunk is read; any chunks after it are ignored.
            return wav;
        }

        // The pad byte is skipped, so a chunk of size 7 moves the next header to body + 8.
        offset = body + size + (size % 2);
    }

    throw std::runtime_error (path + " holds no samples");
}

void WavFile::write (const std::string& path) const
{
    std::ostringstream stream (std::ios::binary);
    const auto numChannels = static_cast<uint16_t> (channels.size());
    // The frame count comes from the first channel alone, so every channel must be at least that
    // long.
    const auto numFrames = channels.empty() ? size_t { 0 } : channels[0].size();
    const auto dataSize = static_cast<uint32_t> (numFrames * numChannels * sizeof (float));
    const auto rate = static_cast<uint32_t> (sampleRate);

    stream.write ("RIFF", 4);
    // The 36 counts "WAVE" (4 bytes), the "fmt " header and body (8 + 16) and the "data" header
    // (8).
    put (stream, static_cast<uint32_t> (36 + dataSize));
    stream.write ("WAVEfmt ", 8);
    put (stream, uint32_t { 16 });
    put (stream, floatFormat);
    put (stream, numChannels);
    put (stream, rate);
    // This is the byte rate: at 48000 Hz in stereo, 48000 * 2 * 4 = 384000. The block align on the
    // next line is 8.
    put (stream, static_cast<uint32_t> (rate * numChannels * sizeof (float)));
    put (stream, static_cast<uint16_t> (numChannels * sizeof (float)));
    put (stream, uint16_t { 32 });
    stream.write ("data", 4);
    put (stream, dataSize);

    // Frames are interleaved, with one sample from each channel in channel order.
    for (size_t frame = 0; frame < numFrames; ++frame)
        for (const auto& channel : channels)
            put (stream, channel[frame]);

    const auto bytes = stream.str();

    // OutputFile::write reports failure as a non-empty message, which becomes the exception text.
    if (const auto error = OutputFile::write (path, bytes.data(), bytes.size()); ! error.empty())
        throw std::runtime_error (error);
}
