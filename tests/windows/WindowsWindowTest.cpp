#include "HostToolRuns.h"
#include "WindowsTools.h"

#include <juce_graphics/juce_graphics.h>

// The window opens on Windows and lays itself out as on Linux. Under Wine only its first paint
// can be seen: JUCE 7 repaints on Windows when the display's refresh signal comes, which Wine
// does not give.

using namespace HostToolRuns;
using namespace WindowsTools;

namespace
{
const juce::File linuxTestHost { PORVISCO_TEST_HOST };
const juce::File linuxBundle { PORVISCO_VST3_BUNDLE };

/** The share of pixels whose colours differ by more than a little in any channel. */
double shareOfDifferentPixels (const juce::Image& a, const juce::Image& b)
{
    auto different = 0;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y);
            const auto q = b.getPixelAt (x, y);
            const auto largest = std::max ({ std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()) });
            different += largest > 24 ? 1 : 0;
        }

    return different / (double) (a.getWidth() * a.getHeight());
}

class WindowsWindowTest : public RenderTest
{
};
} // namespace

TEST_F (WindowsWindowTest, OpensTheWindowAndLaysItOutAsOnLinux)
{
    const auto preset = resources.getChildFile ("Classic Tubescreamer.kam");
    const auto onLinux = folder.getChildFile ("linux.png");
    const auto onWindows = folder.getChildFile ("windows.png");

    // Silence in, so that the meters stand still on both systems.
    const auto silence = folder.getChildFile ("silence.wav");
    ASSERT_TRUE (AudioFileIO::writeWav (silence, juce::AudioBuffer<float> (2, 4800), sampleRate));

    ASSERT_TRUE (runs ({ linuxTestHost.getFullPathName(), "snapshot", linuxBundle.getFullPathName(), onLinux.getFullPathName(), "--preset", preset.getFullPathName(), "--input", silence.getFullPathName(), "--after-ms", "1000" }));
    ASSERT_TRUE (runs (underWine (testHost, { "snapshot", windowsPath (vst3Library), windowsPath (onWindows), "--preset", windowsPath (preset), "--input", windowsPath (silence), "--after-ms", "1000" })));

    const auto windowsImage = juce::ImageFileFormat::loadFrom (onWindows);
    const auto linuxImage = juce::ImageFileFormat::loadFrom (onLinux);
    ASSERT_EQ (windowsImage.getBounds(), juce::Rectangle<int> (512, 528));
    ASSERT_EQ (linuxImage.getBounds(), windowsImage.getBounds());

    // Text is drawn by each system's own font rasteriser, so edges of letters differ a little.
    const auto share = shareOfDifferentPixels (windowsImage, linuxImage);
    std::cout << "Windows vs Linux window: " << juce::String (share * 100.0, 2) << " % of pixels differ\n";
    EXPECT_LT (share, 0.02);

    // Kept beside the build for a person to look at.
    const juce::File reportFolder { PORVISCO_WINDOWS_REPORT_DIR };
    reportFolder.createDirectory();
    onWindows.copyFileTo (reportFolder.getChildFile ("window.png"));
}
