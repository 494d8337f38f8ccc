#include "BundleWindow.h"
#include "LivePlayback.h"
#include "MessageLoop.h"
#include "PluginTestHost.h"
#include "PluginWindow.h"
#include "WindowCapture.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace
{
const juce::File bundle { PORVISCO_VST3_BUNDLE };
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

// The bundle loaded as a host loads it, prepared and playing audio on a thread of its own.
class PluginWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (host.isLoaded()) << host.getError();
        ASSERT_TRUE (host.getInstance().hasEditor());
        ASSERT_TRUE (host.setChannels (2));
        host.prepare (sampleRate, blockSize);
        playback = std::make_unique<LivePlayback> (host.getInstance(), LivePlayback::pluckedNotes (sampleRate), sampleRate, blockSize);
    }

    void TearDown() override { playback.reset(); }

    std::unique_ptr<juce::AudioProcessorEditor> openEditor()
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (host.getInstance().createEditorIfNeeded());
        EXPECT_NE (editor, nullptr);
        return editor;
    }

    PluginTestHost host { bundle };
    std::unique_ptr<LivePlayback> playback;
};

// The bytes the process has allocated and not freed.
std::ptrdiff_t heapInUse() { return (std::ptrdiff_t) mallinfo2().uordblks; }

// The output meter's column, read from the screen.
std::vector<juce::Colour> outputMeterPixels (const juce::Image& window)
{
    std::vector<juce::Colour> pixels;

    for (int y = 176; y < 352; ++y)
        pixels.push_back (window.getPixelAt (444, y));

    return pixels;
}
} // namespace

TEST_F (PluginWindowTest, OpensPaintedAndClosesAgainAndAgainWithAudioPlayingWithoutGrowingTheHeap)
{
    const auto openPaintAndClose = [this] {
        const auto editor = openEditor();
        ASSERT_NE (editor, nullptr);
        const PluginWindow window (*editor, "PORVISCO");
        MessageLoop::pumpFor (250);

        // On the screen: the whole window, with the pedal's light enclosure painted, as soon as
        // a busy machine gets round to it.
        juce::Image image;
        const auto painted = MessageLoop::pumpUntil ([&window, &image] {
            image = WindowCapture::capture (window);
            return image.isValid() && image.getPixelAt (140, 470).getBrightness() > 0.6f;
        },
                                                     BundleWindow::patienceMs);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getBounds(), juce::Rectangle<int> (0, 0, 512, 528));
        EXPECT_TRUE (painted) << image.getPixelAt (140, 470).toDisplayString (true);
    };

    // The first opening fills what stays for the process: typefaces, images, the X connection.
    openPaintAndClose();
    const auto heapBefore = heapInUse();

    for (int i = 0; i < 8; ++i)
        openPaintAndClose();

    // Caches of JUCE's and of the system's fill a little more at first; a window left behind
    // would hold about 60 kB each time.
    EXPECT_LT (heapInUse() - heapBefore, 200 * 1024);
    EXPECT_GT (playback->getBlocksPlayed(), (int) (1.2 * sampleRate / blockSize));
}

TEST_F (PluginWindowTest, OpeningTheWindowChangesNoParameter)
{
    // Away from every control's own start value, the filters and the mix included.
    const std::pair<const char*, float> settings[] = { { "ts9DriveKnob", 6.31f }, { "lpfHz", 7353.9f }, { "hpfHz", 250.0f }, { "globalMix", 40.0f }, { "inputGain", -3.5f }, { "msDelayForPhase", 1.25f }, { "limiterButton", 2.0f }, { "channelMode", 1.0f } };

    for (const auto& [id, value] : settings)
        ASSERT_TRUE (host.setParameter (id, value)) << id;

    MessageLoop::pumpFor (100);
    std::vector<float> before;
    for (auto* parameter : host.getInstance().getParameters())
        before.push_back (parameter->getValue());

    const auto editor = openEditor();
    ASSERT_NE (editor, nullptr);
    const PluginWindow window (*editor, "PORVISCO");
    ASSERT_TRUE (MessageLoop::pumpUntil ([&window] { return BundleWindow::isPainted (WindowCapture::capture (window)); }, BundleWindow::patienceMs));
    MessageLoop::pumpFor (500);

    for (auto* parameter : host.getInstance().getParameters())
        EXPECT_EQ (parameter->getValue(), before[(size_t) parameter->getParameterIndex()]) << parameter->getName (64);
}

TEST_F (PluginWindowTest, TheMetersMoveWithTheAudio)
{
    const auto editor = openEditor();
    ASSERT_NE (editor, nullptr);
    PluginWindow window (*editor, "PORVISCO");

    juce::Image before;
    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { before = WindowCapture::capture (window); return BundleWindow::isPainted (before); }, BundleWindow::patienceMs));

    // However late a busy machine paints them.
    EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return outputMeterPixels (WindowCapture::capture (window)) != outputMeterPixels (before); }, BundleWindow::patienceMs));
}
