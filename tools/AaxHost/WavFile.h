#pragma once

#include <string>
#include <vector>

/** A whole WAV file in memory, for the host tool's renders: reads 16-, 24- and 32-bit integer
    and 32-bit float samples (plain or extensible format), writes 32-bit float so that nothing a
    render produces is rounded or clipped. */
struct WavFile
{
    double sampleRate = 0.0;

    /** One vector of samples per channel, all of one length. */
    std::vector<std::vector<float>> channels;

    /** Throws std::runtime_error when the file cannot be read or is no WAV file of those kinds. */
    static WavFile read (const std::string& path);

    /** Writes the file as OutputFile does (a new file, or a regular one written over in place);
        throws std::runtime_error when the path is refused or the file cannot be written. */
    void write (const std::string& path) const;
};
